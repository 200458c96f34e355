#include "SectionFixture.h"

#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "launch/AppDelegate.h"
#include "launch/CSection.h"
#include "launch/LaunchLanguage.h"
#include "launch/PlatformServices.h"
#include "launch/WindowPlacement.h"
#include "platform/Platform.h"
#include "litedataserver/PlayTimeDialogs.h"
#include "gui/setsystemui/DisplayModes.h"
#include "system/SetInfo.h"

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
        // A null result means the number is outside the table, so it is ruled out before the codes
        // are compared.
        ASSERT_NE(languageCodeForNumber(c.number), nullptr) << c.number;
        EXPECT_STREQ(languageCodeForNumber(c.number), c.code) << c.number;
    }
    // The last number in the table is 27, so 28 is the first one past it; -1 tries the lower side.
    for (int outside : {28, 100, -1})
        EXPECT_EQ(languageCodeForNumber(outside), nullptr) << outside;
}

TEST(LaunchLanguage, ANumberOutsideTheTableKeepsTheCode)
{
    // Copied into a string, so the old code survives the changes below and can be put back at the
    // end.
    const std::string before = languageCode();
    const int settingWas = theSetInfo().language;
    const int idWas = languageId();
    installPlatformLinks();
    // Starts from a code other than the expected one, so "vi" can only come from the refresh.
    setLanguageCode("fr");
    theSetInfo().language = 27;
    refreshLanguageCode();
    EXPECT_STREQ(languageCode(), "vi");
    EXPECT_EQ(languageId(), 27);
    theSetInfo().language = 28; // nothing bounds the stand-in number: the launch must cope
    // There is no code for 28, so the "vi" of the previous refresh stays.
    refreshLanguageCode();
    EXPECT_STREQ(languageCode(), "vi");
    // The setting, the id and the code are held separately, and each is restored by itself.
    theSetInfo().language = settingWas;
    setLanguageId(idWas);
    setLanguageCode(before.c_str());
}

TEST(WindowPlacement, AWindowedStartIsCentredOnTheWorkArea)
{
    int x = 0;
    int y = 0;
    centredWindowPosition(1920, 1040, 1286, 749, x, y);
    // Works out as 634 / 2 = 317 across and 291 / 2 = 145 down, the second already dropping a
    // half.
    EXPECT_EQ(x, (1920 - 1286) / 2);
    EXPECT_EQ(y, (1040 - 749) / 2);
    centredWindowPosition(1920, 1040, 1281, 721, x, y); // halves rounded toward zero
    EXPECT_EQ(x, 319);
    EXPECT_EQ(y, 159);
}

// Runs the real application start on top of the section fixture. It takes the fixture's view away
// so that the launch has to open one, and gives it back afterwards.
class Launch : public SectionFixture {
protected:
    void SetUp() override
    {
        SectionFixture::SetUp();
        // The launch opens its own window: start it without the fixture's view.
        cocos2d::Director::getInstance()->reset();
        cocos2d::Director::getInstance()->setOpenGLView(nullptr);
        // The whole settings object is copied, because both the tests and the launch write to it.
        m_settingsWas = theSetInfo();
        // A monitor that offers both sizes the tests ask for.
        displayModes().clear();
        setDisplayModeSource([] { return std::vector<MonitorMode>{{1920, 1080, 32}, {1280, 720, 32}}; });
    }
    void TearDown() override
    {
        setDisplayModeSource(nullptr);
        displayModes().clear();
        theSetInfo() = m_settingsWas;
        endCurrentSection();
        // The director is reset before the view is handed back, so the base fixture's TearDown
        // finds its own view in place.
        cocos2d::Director::getInstance()->reset();
        cocos2d::Director::getInstance()->setOpenGLView(view);
        SectionFixture::TearDown();
    }
    SetInfo m_settingsWas;
};

TEST_F(Launch, AWindowedStartOpensTheGameInfoSizeAndEntersTheLogo)
{
    AppDelegate app;
    cocos2d::Rect asked;
    int fullScreenTries = 0;
    // The first opener is for full screen, the second for a window. Both capture locals by
    // reference, so those must outlive the launch.
    app.setWindowOpeners(
        [&](const std::string&, int, int) -> cocos2d::GLView* {
            ++fullScreenTries;
            return nullptr;
        },
        [&](const std::string& title, const cocos2d::Rect& rect) -> cocos2d::GLView* {
            asked = rect;
            // A headless view of the requested size lets the launch go on without a display.
            return cocos2d::GLViewHeadless::create(title, rect.size.width, rect.size.height);
        });
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_EQ(app.windowTitle(), "Varkelm Chronicle");
    EXPECT_EQ(fullScreenTries, 0);
    EXPECT_FLOAT_EQ(asked.size.width, 1280.f);
    EXPECT_FLOAT_EQ(asked.size.height, 720.f);
    EXPECT_EQ(theSetInfo().displayModeIndex, 3);
    EXPECT_EQ(theSetInfo().storyBasePath, platform.writable);
    // The platform reaches the game's own screens, and its language is the settings' one.
    EXPECT_NE(playTimeDialogs(), nullptr);
    // Changed only after the launch, so the check shows that the platform reads the live setting
    // and not a value kept from the start.
    theSetInfo().language = 6;
    EXPECT_EQ(CPlatformSdk::getInstance()->getLanguageId(), 6);
    EXPECT_FALSE(platform::fullScreenFlag());
    ASSERT_NE(currentSection(), nullptr);
    EXPECT_EQ(currentSection()->kind, CSection::kLogo);
    EXPECT_TRUE(static_cast<bool>(cocos2d::Director::getInstance()->getFrameHook()));
}

TEST_F(Launch, AFailedFullScreenViewGivesAnEightHundredBySixHundredWindow)
{
    theSetInfo().resolutionwidth = 1920;
    theSetInfo().resolutionheight = 1080;
    // Zero asks for full screen. The opener below returns null, which the launch takes as a failed
    // attempt; it tries once and then turns to the window opener with 800 by 600, not with the
    // size in the settings.
    theSetInfo().iswindowed = 0;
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
    // The fallback is a window: the input boxes stay the system's.
    EXPECT_FALSE(platform::fullScreenFlag());
}

namespace {
TEST_F(Launch, AFullScreenViewMakesTheInputBoxesAskInTheGameScreens)
{
    theSetInfo().resolutionwidth = 1920;
    theSetInfo().resolutionheight = 1080;
    theSetInfo().iswindowed = 0;
    AppDelegate app;
    // The window opener gives null here, so the launch can succeed only through the full-screen
    // view.
    app.setWindowOpeners(
        [&](const std::string& title, int w, int h) -> cocos2d::GLView* {
            return cocos2d::GLViewHeadless::create(title, static_cast<float>(w), static_cast<float>(h));
        },
        [&](const std::string&, const cocos2d::Rect&) -> cocos2d::GLView* { return nullptr; });
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_TRUE(platform::fullScreenFlag());
    // The flag is shared by the process and the fixture's TearDown does not touch it, so it is
    // cleared here for the tests that expect it false.
    platform::setFullScreenFlag(false);
}

class FailingPlatform : public SectionPlatform {
public:
    // A result other than zero reports a failed start; everything else is inherited from the
    // working platform.
    int initPlatform() override { return 1; }
};
} // namespace

TEST_F(Launch, APlatformThatDoesNotStartEndsTheLaunchBeforeAnyWindow)
{
    FailingPlatform failing;
    failing.writable = platform.writable;
    // The instance now points at a local object, so the fixture's platform must be set again
    // before this test returns.
    CPlatformSdk::setInstance(&failing);
    AppDelegate app;
    int windows = 0;
    // Either opener would raise the count before returning null, so zero proves that no window was
    // even tried.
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
