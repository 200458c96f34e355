#include "SectionFixture.h"

#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "launch/AppDelegate.h"
#include "launch/CSection.h"
#include "launch/GameInfo.h"
#include "launch/LaunchLanguage.h"
#include "launch/WindowPlacement.h"
#include "system/SetInfo.h"
#include "system/SetInfoFile.h"

#include "base/CCDirector.h"
#include "platform/CCGLViewHeadless.h"

#include <string>

TEST(LaunchLanguage, NumbersToCodes)
{
    const struct {
        int number;
        const char* code;
    } cases[] = {{0, "en"}, {1, "ge"}, {2, "fr"},  {3, "en"},  {4, "kr"},  {5, "sp"},  {6, "cn"},  {7, "tc"},
                 {8, "ru"}, {9, "th"}, {10, "jp"}, {11, "po"}, {12, "en"}, {19, "en"}, {26, "en"}, {27, "vi"}};
    for (const auto& c : cases) {
        ASSERT_NE(languageCodeForNumber(c.number), nullptr) << c.number;
        EXPECT_STREQ(languageCodeForNumber(c.number), c.code) << c.number;
    }
    for (int outside : {28, 100, -1})
        EXPECT_EQ(languageCodeForNumber(outside), nullptr) << outside;
}

TEST(LaunchLanguage, ANumberOutsideTheTableKeepsTheCode)
{
    const std::string before = languageCode();
    const int settingWas = theSetInfo().language;
    const int idWas = languageId();
    setLanguageCode("fr");
    theSetInfo().language = 27;
    refreshLanguageCode();
    EXPECT_STREQ(languageCode(), "vi");
    EXPECT_EQ(languageId(), 27);
    theSetInfo().language = 28; // only the settings file's reader bounds it; the launch must cope too
    refreshLanguageCode();
    EXPECT_STREQ(languageCode(), "vi");
    theSetInfo().language = settingWas;
    setLanguageId(idWas);
    setLanguageCode(before.c_str());
}

TEST(GameInfo, TheTitleFollowsTheLanguageCode)
{
    const std::string json = R"({"GameInfo": {"gameTitle_en": "Varkelm Chronicle", "gameTitle_cn": "Title CN",
        "resolutionWidth": 1600, "resolutionHeight": 900, "window": 0}})";
    const struct {
        const char* code;
        const char* title;
    } cases[] = {{"en", "Varkelm Chronicle"}, {"cn", "Title CN"}, {"jp", "Varkelm Chronicle"}};
    for (const auto& c : cases) {
        TGameInfo info;
        info.title = "Varkelm Chronicle";
        EXPECT_TRUE(parseGameInfo(json, c.code, info));
        EXPECT_EQ(info.title, c.title) << c.code;
        EXPECT_EQ(info.width, 1600);
        EXPECT_EQ(info.height, 900);
        EXPECT_EQ(info.windowFlag, 0);
    }
}

TEST(GameInfo, TheShippedFileGivesTheTitleAndAWindowedStart)
{
    const TGameInfo info = readGameInfo();
    EXPECT_EQ(info.title, "Varkelm Chronicle");
    EXPECT_EQ(info.width, 1280);
    EXPECT_EQ(info.height, 720);
    EXPECT_EQ(info.windowFlag, 1);
}

TEST(GameInfo, MalformedTextsKeepTheDefaults)
{
    const struct {
        const char* json;
        bool parses;
    } cases[] = {
        {"", false},
        {"not json", false},
        {"[1, 2]", false},
        {"{\"GameInfo\": 3}", true},
        {"{\"GameInfo\": {\"gameTitle_en\": 7, \"resolutionWidth\": \"wide\"}}", true},
        {"{\"GameInfo\": {\"resolutionWidth\": -5, \"resolutionHeight\": 100000000}}", true},
        {"{\"GameInfo\": {\"resolutionWidth\": 2147483647, \"resolutionHeight\": 720}}", true},
        {"{\"GameInfo\": {\"gameTitle_en\": \"A\"", false},
    };
    for (const auto& c : cases) {
        TGameInfo info;
        EXPECT_EQ(parseGameInfo(c.json, "en", info), c.parses) << c.json;
        EXPECT_EQ(info.title, "Varkelm Chronicle") << c.json;
        EXPECT_EQ(info.width, 1280) << c.json;
        EXPECT_EQ(info.height, 720) << c.json;
    }
}

TEST(SetInfoFile, ValuesInRangeAreTakenOthersKeepTheRecord)
{
    SetInfo info;
    EXPECT_TRUE(parseSetInfo(R"({"setInfo": {"guideLevel": 2, "language": 6, "resolutionWidth": 1600,
        "resolutionHeight": 900, "windowFlag": 0, "effectVolume": 300, "DLCMainCity": "yes"}})",
                             info));
    EXPECT_EQ(info.guideLevel, 2);
    EXPECT_EQ(info.language, 6);
    EXPECT_EQ(info.resolutionWidth, 1600);
    EXPECT_EQ(info.windowFlag, 0);
    EXPECT_EQ(info.effectVolume, 50);
    EXPECT_EQ(info.DLCMainCity, 1);

    for (const char* bad :
         {"", "{", "[]", "{\"setInfo\": []}", "{\"other\": {}}", "{\"setInfo\": {\"language\": 99}}"}) {
        SetInfo untouched;
        parseSetInfo(bad, untouched);
        EXPECT_EQ(untouched.language, 0) << bad;
        EXPECT_EQ(untouched.guideLevel, 0) << bad;
    }
    const std::string huge = "{\"setInfo\": {\"pad\": \"" + std::string(kMaxSetInfoBytes, 'x') + "\"}}";
    SetInfo big;
    EXPECT_FALSE(parseSetInfo(huge, big));
}

TEST(WindowPlacement, AWindowedStartIsCentredOnTheWorkArea)
{
    int x = 0;
    int y = 0;
    centredWindowPosition(1920, 1040, 1286, 749, x, y);
    EXPECT_EQ(x, (1920 - 1286) / 2);
    EXPECT_EQ(y, (1040 - 749) / 2);
    centredWindowPosition(1920, 1040, 1281, 721, x, y); // halves rounded toward zero
    EXPECT_EQ(x, 319);
    EXPECT_EQ(y, 159);
}

class Launch : public SectionFixture {
protected:
    void SetUp() override
    {
        SectionFixture::SetUp();
        // The launch opens its own window: start it without the fixture's view.
        cocos2d::Director::getInstance()->reset();
        cocos2d::Director::getInstance()->setOpenGLView(nullptr);
        m_widthWas = theSetInfo().resolutionWidth;
        m_heightWas = theSetInfo().resolutionHeight;
        m_windowWas = theSetInfo().windowFlag;
    }
    void TearDown() override
    {
        theSetInfo().resolutionWidth = m_widthWas;
        theSetInfo().resolutionHeight = m_heightWas;
        theSetInfo().windowFlag = m_windowWas;
        endCurrentSection();
        cocos2d::Director::getInstance()->reset();
        cocos2d::Director::getInstance()->setOpenGLView(view);
        SectionFixture::TearDown();
    }
    int m_widthWas = 0;
    int m_heightWas = 0;
    int m_windowWas = 1;
};

TEST_F(Launch, AWindowedStartOpensTheGameInfoSizeAndEntersTheLogo)
{
    AppDelegate app;
    cocos2d::Rect asked;
    int fullScreenTries = 0;
    app.setWindowOpeners(
        [&](const std::string&, int, int) -> cocos2d::GLView* {
            ++fullScreenTries;
            return nullptr;
        },
        [&](const std::string& title, const cocos2d::Rect& rect) -> cocos2d::GLView* {
            asked = rect;
            return cocos2d::GLViewHeadless::create(title, rect.size.width, rect.size.height);
        });
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(app.windowTitle(), "Varkelm Chronicle");
    EXPECT_EQ(fullScreenTries, 0);
    EXPECT_FLOAT_EQ(asked.size.width, 1280.f);
    EXPECT_FLOAT_EQ(asked.size.height, 720.f);
    ASSERT_NE(currentSection(), nullptr);
    EXPECT_EQ(currentSection()->kind, CSection::kLogo);
    EXPECT_TRUE(static_cast<bool>(cocos2d::Director::getInstance()->getFrameHook()));
}

TEST_F(Launch, AFailedFullScreenViewGivesAnEightHundredBySixHundredWindow)
{
    theSetInfo().resolutionWidth = 1920;
    theSetInfo().resolutionHeight = 1080;
    theSetInfo().windowFlag = 0;
    AppDelegate app;
    cocos2d::Rect asked;
    int fullScreenTries = 0;
    app.setWindowOpeners(
        [&](const std::string&, int, int) -> cocos2d::GLView* {
            ++fullScreenTries;
            return nullptr;
        },
        [&](const std::string& title, const cocos2d::Rect& rect) -> cocos2d::GLView* {
            asked = rect;
            return cocos2d::GLViewHeadless::create(title, rect.size.width, rect.size.height);
        });
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(fullScreenTries, 1);
    EXPECT_FLOAT_EQ(asked.size.width, 800.f);
    EXPECT_FLOAT_EQ(asked.size.height, 600.f);
}

namespace {
class FailingPlatform : public SectionPlatform {
public:
    int initPlatform() override { return 1; }
};
} // namespace

TEST_F(Launch, APlatformThatDoesNotStartEndsTheLaunchBeforeAnyWindow)
{
    FailingPlatform failing;
    failing.writable = platform.writable;
    CPlatformSdk::setInstance(&failing);
    AppDelegate app;
    int windows = 0;
    app.setWindowOpeners(
        [&](const std::string&, int, int) -> cocos2d::GLView* { return ++windows, nullptr; },
        [&](const std::string&, const cocos2d::Rect&) -> cocos2d::GLView* { return ++windows, nullptr; });
    EXPECT_FALSE(app.applicationDidFinishLaunching());
    EXPECT_EQ(windows, 0);
    EXPECT_EQ(currentSection(), nullptr);
    // The director was told to end: let it, so the next test starts from a live one.
    cocos2d::Director::getInstance()->mainLoop(0.f);
    CPlatformSdk::setInstance(&platform);
}
