// The offered display modes, the start-up choice and the game information file.
#include "gui/setsystemui/DisplayModes.h"
#include "gui/setsystemui/GameInfo.h"
#include "system/SetInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A monitor with a fixed list of modes; the list of offered modes is built afresh for each test.
class DisplayModes : public ::testing::Test {
protected:
    // The settings record, the game information mode and the mode list are process-wide, so each
    // is copied before it is overwritten, and TearDown puts the copies back. Otherwise one test
    // would hand its values to the next.
    void SetUp() override
    {
        m_settingsWas = theSetInfo();
        m_gameInfoWas = gameInfoDisplayMode();
        m_listWas = displayModes();
        // An empty list makes the next use ask the monitor again; a filled one would be kept as it
        // is.
        displayModes().clear();
        gameInfoDisplayMode() = {1280, 720, 1};
        theSetInfo() = SetInfo();
        // The source reads the member at the time of the call, so a test can change monitor after
        // SetUp and the next build sees the change.
        setDisplayModeSource([this] {
            ++asked;
            return monitor;
        });
    }
    void TearDown() override
    {
        // The source holds a pointer to this fixture, so it has to go before the fixture is
        // destroyed.
        setDisplayModeSource(nullptr);
        displayModes() = m_listWas;
        gameInfoDisplayMode() = m_gameInfoWas;
        theSetInfo() = m_settingsWas;
    }
    const std::vector<DisplayMode>& list() { return displayModes(); }

    // 1280 x 720 stands here twice and 800 x 600 is no candidate, so the four entries must come
    // out as two sizes, each once in either half of the offered list.
    std::vector<MonitorMode> monitor = {{1920, 1080, 32}, {1280, 720, 32}, {1280, 720, 32}, {800, 600, 32}};
    int asked = 0;

private:
    SetInfo m_settingsWas;
    DisplayMode m_gameInfoWas;
    std::vector<DisplayMode> m_listWas;
};

// The third number is the window flag. Full screens come first, then windows, so 1280 x 720 has
// index 1 as a full screen and index 3 as a window.
const std::vector<DisplayMode> kFourModes = {{1920, 1080, 0}, {1280, 720, 0}, {1920, 1080, 1}, {1280, 720, 1}};

} // namespace

TEST_F(DisplayModes, SupportedSizesGiveAFullScreenAndAWindowEntryInTheCandidatesOrder)
{
    buildDisplayModes();
    EXPECT_EQ(list(), kFourModes);
    monitor.clear();
    buildDisplayModes(); // built once: a later change of the monitor is not seen
    EXPECT_EQ(list(), kFourModes);
    EXPECT_EQ(asked, 1);

    // In these cases a size counts at 32 bits per pixel and is passed over at 16 or 24. A size
    // without a window entry makes the second half shorter than the first.
    const struct {
        const char* name;
        std::vector<MonitorMode> monitor;
        std::vector<DisplayMode> offered;
    } cases[] = {
        {"a size only at 16 bits per pixel", {{1920, 1080, 16}, {1280, 720, 32}}, {{1280, 720, 0}, {1280, 720, 1}}},
        {"the largest size has no window", {{3840, 2160, 32}}, {{3840, 2160, 0}}},
        {"3240 x 1920 in both halves",
         {{3240, 1920, 32}, {1366, 768, 32}},
         {{3240, 1920, 0}, {1366, 768, 0}, {3240, 1920, 1}, {1366, 768, 1}}},
        {"no candidate", {{1024, 768, 32}, {1280, 720, 24}}, {}},
    };
    for (const auto& c : cases) {
        // Without this the list of the case before would stay and the new monitor would not be
        // asked.
        displayModes().clear();
        monitor = c.monitor;
        buildDisplayModes();
        EXPECT_EQ(list(), c.offered) << c.name;
    }
    // An empty list is built again at each use.
    const int askedBefore = asked;
    // The last case offered nothing, so the list is still empty here and the build has to ask once
    // more.
    buildDisplayModes();
    EXPECT_EQ(asked, askedBefore + 1);
}

TEST_F(DisplayModes, AnIndexOutsideTheListGivesTheGameInfoMode)
{
    // This mode is not among the four offered, so a fallback cannot be mistaken for a listed
    // entry.
    gameInfoDisplayMode() = {1600, 900, 0};
    const struct {
        int index;
        DisplayMode mode;
    } cases[] = {
        {3, {1280, 720, 1}}, {0, {1920, 1080, 0}}, {4, {1600, 900, 0}}, {50, {1600, 900, 0}}, {-1, {1600, 900, 0}}};
    for (const auto& c : cases) {
        DisplayMode got;
        // The list holds indexes 0 to 3. Index 4 is the first one past the end and -1 the first
        // one before it; both give the fallback.
        getDisplayMode(got.width, got.height, got.windowed, c.index);
        EXPECT_EQ(got, c.mode) << c.index;
    }
    ASSERT_EQ(list().size(), 4u); // getDisplayMode built it
    // The window flag is compared as a number, not as true or false: 1 finds the third entry,
    // while 2 matches none and gives -1.
    EXPECT_EQ(findDisplayMode(1920, 1080, 1), 2);
    EXPECT_EQ(findDisplayMode(1920, 1080, 2), -1);
}

TEST_F(DisplayModes, TheStartUsesTheSettingsModeWhenOfferedElseTheGameInfoModeAndWritesItBack)
{
    const struct {
        const char* name;
        DisplayMode settings;
        std::vector<MonitorMode> monitor;
        DisplayMode opened;
        int index;
    } cases[] = {
        {"the default window", {1280, 720, 1}, {{1280, 720, 32}}, {1280, 720, 1}, 1},
        {"a full screen offered", {1920, 1080, 0}, {{1920, 1080, 32}, {1280, 720, 32}}, {1920, 1080, 0}, 0},
        {"a window of the largest size", {3840, 2160, 1}, {{3840, 2160, 32}}, {1600, 900, 0}, -1},
        {"a size the monitor lacks", {1920, 1080, 1}, {{1280, 720, 32}}, {1600, 900, 0}, -1},
        {"an empty list", {1280, 720, 1}, {}, {1600, 900, 0}, -1},
    };
    for (const auto& c : cases) {
        displayModes().clear();
        // The fallback is set again for each case, so that no case depends on what an earlier one
        // left there.
        gameInfoDisplayMode() = {1600, 900, 0};
        monitor = c.monitor;
        SetInfo& settings = theSetInfo();
        settings.resolutionwidth = c.settings.width;
        settings.resolutionheight = c.settings.height;
        settings.iswindowed = c.settings.windowed;
        DisplayMode got;
        resolveStartupDisplayMode(got.width, got.height, got.windowed);
        EXPECT_EQ(got, c.opened) << c.name;
        // With 1280 x 720 alone the list is the full screen at 0 and the window at 1, so the
        // default window gets index 1. A fallback is marked with -1, even though the record then
        // holds its size.
        EXPECT_EQ(settings.displayModeIndex, c.index) << c.name;
        EXPECT_EQ((DisplayMode{settings.resolutionwidth, settings.resolutionheight, settings.iswindowed}), c.opened)
            << c.name;
    }
}

TEST_F(DisplayModes, AGameInfoFileWithOnlyTheWindowFlagMakesTheFallbackAFullScreen)
{
    std::string title = kProductTitle;
    // The text names no size, so the 1280 x 720 from SetUp must stay while the flag goes from 1 to
    // 0.
    ASSERT_TRUE(parseGameInfo(R"({"GameInfo":{"window":0}})", "en", title, gameInfoDisplayMode()));
    EXPECT_EQ(gameInfoDisplayMode(), (DisplayMode{1280, 720, 0}));
    EXPECT_EQ(title, kProductTitle);
    // The record now asks for a 1024 x 720 window, which no entry matches, so the start has to
    // take the fallback just changed by the parse.
    theSetInfo().resolutionwidth = 1024; // not offered
    DisplayMode got;
    resolveStartupDisplayMode(got.width, got.height, got.windowed);
    EXPECT_EQ(got, (DisplayMode{1280, 720, 0}));
}

TEST(GameInfo, TheTitleFollowsTheLanguageCode)
{
    const std::string json = R"({"GameInfo": {"gameTitle_en": "Varkelm Chronicle", "gameTitle_cn": "Title CN",
        "resolutionWidth": 1600, "resolutionHeight": 900, "window": 0}})";
    const struct {
        const char* code;
        const char* title;
    } cases[] = {{"en", "Varkelm Chronicle"}, {"cn", "Title CN"}, {"jp", "Before"}, {"", "Before"}};
    // A code without a title member of its own leaves the title alone, yet the text still parses
    // and the mode is still taken from it.
    for (const auto& c : cases) {
        std::string title = "Before";
        DisplayMode mode{1280, 720, 1};
        EXPECT_TRUE(parseGameInfo(json, c.code, title, mode));
        EXPECT_EQ(title, c.title) << c.code;
        EXPECT_EQ(mode, (DisplayMode{1600, 900, 0})) << c.code;
    }
}

TEST(GameInfo, TheShippedFileGivesTheTitleAndAWindowedStart)
{
    // This test runs without the fixture, so it saves and restores the process-wide mode itself.
    const DisplayMode was = gameInfoDisplayMode();
    // None of these numbers is in the expected result, so the comparison holds only if all three
    // values were replaced.
    gameInfoDisplayMode() = {1, 1, 7};
    std::string title;
    readGameInfo(title);
    EXPECT_EQ(title, "Varkelm Chronicle");
    EXPECT_EQ(gameInfoDisplayMode(), (DisplayMode{1280, 720, 1}));
    gameInfoDisplayMode() = was;
}

TEST(GameInfo, MalformedTextsKeepTheValuesBefore)
{
    // The first four texts are not complete JSON. The others are, but hold values that cannot be
    // used: a wrong type, a fraction, 4294967296, which is beyond an int, or sizes such as -5.
    const struct {
        const char* json;
        bool parses;
    } cases[] = {
        {"", false},
        {"not json", false},
        {"{\"GameInfo\": {\"gameTitle_en\": \"A\"", false},
        {"{\"GameInfo\": {}} trailing", false},
        {"[1, 2]", true},
        {"{\"GameInfo\": 3}", true},
        {"{\"GameInfo\": {\"gameTitle_en\": 7, \"resolutionWidth\": \"wide\", \"window\": 1.5}}", true},
        {"{\"GameInfo\": {\"gameTitle_en\": null, \"window\": 4294967296}}", true},
        {"{\"GameInfo\": {\"resolutionWidth\": -5, \"resolutionHeight\": 100000000}}", true},
        {"{\"GameInfo\": {\"resolutionWidth\": 2147483647, \"resolutionHeight\": 720}}", true},
    };
    for (const auto& c : cases) {
        std::string title = kProductTitle;
        DisplayMode mode{1280, 720, 1};
        // The result tells whether the text is JSON, not whether anything was taken from it.
        EXPECT_EQ(parseGameInfo(c.json, "en", title, mode), c.parses) << c.json;
        EXPECT_EQ(title, kProductTitle) << c.json;
        EXPECT_EQ(mode, (DisplayMode{1280, 720, 1})) << c.json;
    }
}
