/*
 * Checks the readers behind the city scene's data without building a scene: plate positions for
 * each level, and the table of walkers. Each reader fills a container that the caller passes in.
 * What that container holds after bad input matters as much as the values read, since broken text
 * resets the plate modes but leaves the walkers as they were.
 */
#include <gtest/gtest.h>

#include "city/CitySceneTables.h"

#include <string>

namespace {

struct PositionCase {
    const char* text;
    float x;
    float y;
};

TEST(PlatePositions, TextsGiveTheirPoints)
{
    // Dashes only separate, so a leading or doubled one is skipped and no number comes out
    // negative. A part that is not a number reads as 0, as in "abc-7", and a third part is
    // ignored.
    const PositionCase cases[] = {
        {"812-466", 812, 466}, {"-812-466", 812, 466}, {"812", 812, 0}, {"812--466", 812, 466}, {"", 0, 0},
        {"abc-7", 0, 7},       {" 12- 34", 12, 34},    {"1-2-3", 1, 2}, {"---", 0, 0},
    };
    for (const PositionCase& c : cases) {
        const PlatePoint p = parsePlatePosition(c.text);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.text;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.text;
    }
    EXPECT_FLOAT_EQ(parsePlatePosition(nullptr).x, 0);
    // Only the first 511 bytes are read: a number cut there still parses, what follows is gone.
    const std::string longText = std::string(507, '-') + "12-345678";
    // The 507 dashes and "12-3" fill the 511 bytes exactly, so the second number is cut from
    // 345678 to 3.
    const PlatePoint cut = parsePlatePosition(longText.c_str());
    EXPECT_FLOAT_EQ(cut.x, 12);
    EXPECT_FLOAT_EQ(cut.y, 3);
}

TEST(PlatePositions, ModesAreReadByLevelAndKeyOrder)
{
    PlateModes modes;
    readPlatePositions(R"({"mode2": {"shuyuan": "1-2", "guangchang": "30-40", "jishi": 5},
                           "mode0": "not an object", "mode3": {}})",
                       modes);
    // A mode counts as having positions only when its member is an object. Text in mode0 and an
    // absent mode1 do not count, while the empty object of mode3 does.
    EXPECT_FALSE(modes[0].hasPositions);
    EXPECT_FALSE(modes[1].hasPositions);
    ASSERT_TRUE(modes[2].hasPositions);
    EXPECT_TRUE(modes[3].hasPositions);
    // A position's index comes from the reader's own order of keys, not from the order in the
    // text: "guangchang" is written second here but lands at 10.
    EXPECT_FLOAT_EQ(modes[2].positions[0].x, 1);
    EXPECT_FLOAT_EQ(modes[2].positions[0].y, 2);
    EXPECT_FLOAT_EQ(modes[2].positions[10].x, 30);
    // A key that is not a text, or is missing, reads as the point 0.
    EXPECT_FLOAT_EQ(modes[2].positions[2].x, 0);
    EXPECT_FLOAT_EQ(modes[2].positions[5].y, 0);
    // The tags do not rise with the index, so code must go through this lookup instead of adding
    // to a base tag. An index past the last point gives -1.
    EXPECT_EQ(platePointTag(0), 2005);
    EXPECT_EQ(platePointTag(10), 2006);
    EXPECT_EQ(platePointTag(11), 2013);
    EXPECT_EQ(platePointTag(12), -1);
}

TEST(PlatePositions, BrokenTextLeavesEveryModeWithout)
{
    for (const char* text : {"", "{", "[1, 2]", "{\"mode0\": {\"shuyuan\": \"1-2\"", "null"}) {
        PlateModes modes;
        // The flag is set beforehand so that the test can tell a reader that clears the modes from
        // one that merely leaves them untouched.
        modes[0].hasPositions = true;
        readPlatePositions(text, modes);
        for (const PlateMode& m : modes)
            EXPECT_FALSE(m.hasPositions) << text;
    }
}

TEST(WalkerTable, WalkersAreReadWithTheFirstOfAnIdKept)
{
    std::map<int, TCitySceneInfoItem> walkers;
    const auto read = readWalkerTable(R"({"any": [
        {"ID": 7, "MissionTalk": "first", "Loop": 1, "TimeMin": 2, "TimeMax": 5, "GeneralID": 30, "CityType": 4},
        {"ID": 7, "MissionTalk": "second"},
        {"ID": 3, "MissionTalk": "?", "Loop": "yes", "TimeMin": 1.5},
        {"MissionTalk": "no id"}
    ], "more": 1})",
                                      walkers);
    ASSERT_EQ(read, WalkerTableRead::Read);
    // Four rows leave three walkers: the second row with ID 7 is dropped, and the row without an
    // ID becomes walker 0. The array is found whatever its name is.
    ASSERT_EQ(walkers.size(), 3u);
    const TCitySceneInfoItem& seven = walkers.at(7);
    EXPECT_STREQ(seven.MissionTalk, "first");
    EXPECT_EQ(seven.Loop, 1);
    EXPECT_EQ(seven.TimeMax, 5);
    EXPECT_EQ(seven.GeneralID, 30);
    EXPECT_EQ(seven.CityType, 4);
    EXPECT_EQ(seven.node, nullptr);
    EXPECT_FLOAT_EQ(seven.wait, -1);
    // Ill-typed numbers read as 0; a missing ID is walker 0.
    EXPECT_EQ(walkers.at(3).Loop, 0);
    EXPECT_EQ(walkers.at(3).TimeMin, 0);
    EXPECT_STREQ(walkers.at(0).MissionTalk, "no id");
}

TEST(WalkerTable, AnOverlongOrMissingTalkIsLeftOut)
{
    // The talk has room for 31 characters and the closing null. A row with 32 is dropped whole,
    // not shortened, as are rows whose talk is a number or absent and entries that are not
    // objects.
    const std::string fits(31, 'a');
    const std::string overlong(32, 'b');
    std::map<int, TCitySceneInfoItem> walkers;
    const std::string text = R"({"w": [{"ID": 1, "MissionTalk": ")" + fits + R"("}, {"ID": 2, "MissionTalk": ")" +
                             overlong + R"("}, {"ID": 3, "MissionTalk": 12}, {"ID": 4}, 5]})";
    ASSERT_EQ(readWalkerTable(text, walkers), WalkerTableRead::Read);
    ASSERT_EQ(walkers.size(), 1u);
    EXPECT_EQ(walkers.at(1).MissionTalk, fits);
}

TEST(WalkerTable, MalformedTextsAreRefusedOrKeepTheMap)
{
    struct Case {
        const char* text;
        WalkerTableRead read;
        std::size_t walkersAfter; // the map held one walker before
    };
    const Case cases[] = {
        {"", WalkerTableRead::NotJson, 1},
        {"{\"a\": [", WalkerTableRead::NotJson, 1},
        {"[{\"ID\": 1}]", WalkerTableRead::NotObject, 1},
        {"17", WalkerTableRead::NotObject, 1},
        {"{}", WalkerTableRead::Read, 0},
        {"{\"a\": {\"ID\": 1}}", WalkerTableRead::Read, 0},
    };
    for (const Case& c : cases) {
        std::map<int, TCitySceneInfoItem> walkers;
        // The walker put in beforehand shows whether the map was touched: a refused text keeps it,
        // while any JSON object, even an empty one, replaces the contents. Only a text that is not
        // JSON fills in a reason.
        walkers[99].ID = 99;
        std::string why;
        EXPECT_EQ(readWalkerTable(c.text, walkers, &why), c.read) << c.text;
        EXPECT_EQ(walkers.size(), c.walkersAfter) << c.text;
        EXPECT_EQ(why.empty(), c.read != WalkerTableRead::NotJson) << c.text;
    }
}

} // namespace
