/*
 * Checks how the music manager turns JSON text into lists of paths by key, and how those lists are
 * read by index or by random draw. The tests share one process-wide manager, so each loads its own
 * text and the fixture afterwards puts the shipped lists back. Failures are covered on two paths:
 * a broken shipped file ends in the fatal stop, while a broken story file falls back to the
 * shipped lists.
 */
#include <gtest/gtest.h>

#include <string>

#include "CommonTestFiles.h"
#include "FatalStopCapture.h"
#include "common/BgMusicConfigManager.h"
#include "common/GameRandom.h"
#include "system/SetInfo.h"

namespace {

class BgMusicConfigTest : public ::testing::Test {
protected:
    // The settings are reset before the reload, so no story path set by a test is still in force
    // when the shipped lists are read again.
    void TearDown() override
    {
        theSetInfo() = SetInfo();
        music->readConfig();
    }
    CBgMusicConfigManager* music = CBgMusicConfigManager::getInstance();
};

TEST_F(BgMusicConfigTest, RepeatedKeysCollectTheirPathsInFileOrder)
{
    ASSERT_EQ(music->readText(R"({"bgMusicConfig":[
        {"key":"cityBg","path":[{"path":"c1"},{"path":"c2"}]},
        {"key":"soloBg"},
        7,
        {"path":[{"path":"no key"}]},
        {"key":"cityBg","path":[{"path":"c3"},{"nope":1},5,{"path":"c4"},{"path":"c5"}]}]})"),
              1);
    std::string out = "stale";
    music->getCityMusic(out, 4);
    EXPECT_EQ(out, "c5");
    EXPECT_EQ(music->table().at("cityBg").size(), 5u);
    // An entry with a key but no path still makes an empty list, so soloBg counts beside cityBg.
    // The bare 7 and the entry without a key add nothing.
    EXPECT_EQ(music->table().size(), 2u);

    struct Case {
        const char* key;
        int index;
        const char* expected;
    } cases[] = {{"cityBg", 0, "c1"}, {"cityBg", 5, ""}, {"cityBg", -1, ""}, {"soloBg", 0, ""}, {"bigmapBg", 0, ""}};
    for (const auto& c : cases) {
        // The stale text shows that a failed lookup clears the output instead of leaving it as it
        // was.
        out = "stale";
        music->getMusic(c.key, c.index, out);
        EXPECT_EQ(out, c.expected) << c.key << " " << c.index;
    }
    music->getRandomMusic("soloBg", out);
    EXPECT_EQ(out, "");
}

TEST_F(BgMusicConfigTest, RandomDrawsOnlyWithTwoOrMorePaths)
{
    music->readText(R"({"bgMusicConfig":[{"key":"one","path":[{"path":"x"}]},
        {"key":"three","path":[{"path":"p0"},{"path":"p1"},{"path":"p2"}]}]})");
    seedRandom(42);
    const auto before = randomState();
    std::string out;
    music->getRandomMusic("one", out);
    EXPECT_EQ(out, "x");
    EXPECT_EQ(randomState(), before);

    music->getRandomMusic("three", out);
    // Rewinding to the same state lets the test draw the expected index, 0 to 2, itself and then
    // repeat the manager's draw. Equal end states show that the manager took just that one draw.
    setRandomState(before);
    const int expected = randomRange(0, 3);
    const auto afterOne = randomState();
    setRandomState(before);
    music->getRandomMusic("three", out);
    EXPECT_EQ(out, "p" + std::to_string(expected));
    EXPECT_EQ(randomState(), afterOne);
}

TEST_F(BgMusicConfigTest, MalformedTexts)
{
    // The result tells only whether the text is JSON: 0 for a parse failure, 1 for valid JSON of
    // the wrong shape, which leaves no paths behind.
    struct Case {
        const char* text;
        int result;
    } cases[] = {
        {"", 0},
        {"{", 0},
        {"[1,2]", 1},
        {R"({"bgMusicConfig":{"key":"cityBg"}})", 1},
        {R"({"other":[]})", 1},
        {R"({"bgMusicConfig":[{"key":5,"path":[]}]})", 1},
        {R"({"bgMusicConfig":[{"key":"k","path":"p"}]})", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(music->readText(c.text), c.result) << c.text;
        for (const auto& [key, list] : music->table())
            EXPECT_TRUE(list.empty()) << c.text << " " << key;
    }
}

// The shipped lists are part of the install: a broken file once left the game without music and named nothing.
TEST_F(BgMusicConfigTest, ABrokenShippedFileStopsTheProgramNamingTheFileAndWhy)
{
    for (const char* text : {"", "{\"bgMusicConfig\":[{\"key\":\"cityBg\"", "music"}) {
        SCOPED_TRACE(text);
        FrontDataFolder front("bgmusic-shipped");
        front.write(CBgMusicConfigManager::kShippedFile, text);
        FatalStopCapture stop;
        EXPECT_THROW(music->readConfig(), FatalStop);
        EXPECT_NE(stop.text.find("config/soundConfig.json"), std::string::npos) << stop.text;
        EXPECT_NE(stop.text.find("not JSON"), std::string::npos) << stop.text;
    }
}

TEST_F(BgMusicConfigTest, StoryFileReplacesTheDefaultLists)
{
    TempFolder stage("bgmusic");
    stage.write("mystory/soundConfig.json", R"({"bgMusicConfig":[{"key":"soloBg","path":[{"path":"mine"}]}]})");
    stage.write("broken/soundConfig.json", "{oops");
    theSetInfo().setStoryBasePath(stage.path() + "/");

    EXPECT_EQ(music->readStoryConfig("mystory"), 1);
    std::string out;
    music->getRandomMusic("soloBg", out);
    EXPECT_EQ(out, "mine");
    music->getBigMapMusic(out, 0);
    EXPECT_EQ(out, "") << "keys missing from the story's file give no music";

    // The lists still come from mystory at this point, which has no diplomacyBg. Finding the
    // shipped track therefore proves that a failed story read loads the defaults again.
    for (const char* story : {"nofile", "broken"}) {
        EXPECT_EQ(music->readStoryConfig(story), 0) << story;
        music->getRandomMusic("diplomacyBg", out);
        EXPECT_EQ(out, "sound/music/theme_court.ogg") << story;
    }
}

} // namespace
