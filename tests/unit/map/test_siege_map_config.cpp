/*
 * Checks how the siege range table is parsed, how it is turned into tile lists and distance marks
 * on a grid, and how the range finder picks targets from it. A small table in text form and a 24
 * by 24 grid are loaded before each fixture test, with siege type 0 chosen; the finder tests
 * switch to type 1. A range request reads the entry of the centre tile, writes a distance on the
 * tiles and fills the caller's list, so both outputs are checked.
 */
#include <gtest/gtest.h>

#include "../common/LogLines.h"
#include "MapFakes.h"
#include "common/GameRandom.h"
#include "map/CSiegeMapConfig.h"
#include "map/CSiegeRangeFinder.h"

#include <algorithm>
#include <string>

// The siege maps' hand-made range table and the battle AI's target pick on it.

namespace {

// Centre (5, 5) of type 0: ring i holds the tile (5 + i + 1, 5); (5, 7) is in rings 2 and 5, (4, 5) in ring 1
// is blocked, and a pair off the grid is skipped.
const char* kTable = R"(<siegemapcofig>
  <siegemap type="0">
    <tile pt="5,5">
      <mapping distance="1">6,5;4,5;30,30</mapping>
      <mapping distance="2">7,5;5,7</mapping>
      <mapping distance="3">8,5</mapping>
      <mapping distance="4">9,5</mapping>
      <mapping distance="5">10,5;5,7</mapping>
      <mapping distance="6">11,5</mapping>
      <mapping distance="7">12,5</mapping>
      <mapping distance="8">13,5</mapping>
    </tile>
    <tile pt="5,5"><mapping distance="1">0,0</mapping></tile>
    <tile pt="2,2"><mapping distance="1">3,2;garbage;2,3</mapping></tile>
  </siegemap>
  <siegemap type="2"><tile pt="1,1"><mapping distance="1">1,2</mapping></tile></siegemap>
  <siegemap type="1"><tile pt="10,5"><mapping distance="1">10,6;15,9;9,5</mapping></tile>
    <tile pt="3,3"><mapping distance="1">3,4;4,3;2,3</mapping></tile></siegemap>
</siegemapcofig>)";

// The grid has one blocked tile, (4, 5). With 24 columns and rows, the pair (30, 30) in the table
// falls outside it.
struct SiegeFixture : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(config.LoadSiegeMapConfigFromText(kTable, "table"));
        const std::string text =
            gridMapText(24, 24, [](int c, int r) { return c == 4 && r == 5 ? std::string("block=\"1\"") : ""; });
        ASSERT_TRUE(grid.LoadMapFromText(text, "m", nullptr));
        config.SetSiegeType(0);
    }
    // Returns how many times the tile is listed, not just whether it is, because a tile of two
    // rings appears twice.
    int count(const CTileManager::TileList& list, int column, int row)
    {
        return static_cast<int>(std::count(list.begin(), list.end(), grid.GetTile(column, row)));
    }

    CSiegeMapConfig config;
    CTileManager grid;
};

TEST_F(SiegeFixture, ReadsTheTablesAndKeepsTheFirstEntryOfACentre)
{
    // Three tile elements give two entries, since the centre (5, 5) occurs twice.
    EXPECT_EQ(config.EntryCount(0), 2u);
    EXPECT_EQ(config.EntryCount(1), 2u);
    const CSiegeRangeEntry* entry = config.FindEntry(0, 5, 5);
    ASSERT_NE(entry, nullptr);
    // All three pairs are kept, even (30, 30): the table is read without a grid, and a pair
    // outside it drops out only when tiles are collected.
    EXPECT_EQ(entry->rings[0].size(), 3u) << "the first entry wins";
    EXPECT_EQ(config.FindEntry(0, 2, 2)->rings[0].size(), 2u) << "a piece that is no pair is skipped";
    EXPECT_EQ(config.FindEntry(0, 1, 1), nullptr) << "type 2 is no table";
}

TEST_F(SiegeFixture, RingsUpToOneMoreThanNAndTheCentre)
{
    struct {
        int n;
        int rings;
    } cases[] = {{0, 1}, {2, 3}, {5, 6}, {6, 7}, {9, 7}};
    // The number of rings read is n + 1, at most 7: n 0 reads ring 1, n 5 reads six, and both 6
    // and 9 read all seven.
    for (const auto& c : cases) {
        CTileManager::TileList list;
        const int size = config.GetRangeTiles(&grid, grid.GetTile(5, 5), c.n, &list);
        EXPECT_EQ(size, static_cast<int>(list.size()));
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.back(), grid.GetTile(5, 5)) << "the centre comes last";
        // Ring k has its own tile at (5 + k, 5), so ring 3 is seen by (8, 5) being listed.
        for (int ring = 1; ring <= 7; ++ring)
            EXPECT_EQ(count(list, 5 + ring, 5), ring <= c.rings ? 1 : 0) << "n " << c.n << " ring " << ring;
        EXPECT_EQ(count(list, 13, 5), 0) << "distance 8 is no ring";
    }
}

TEST_F(SiegeFixture, ATileInTwoRingsTakesTheSmallerDistanceAndIsListedTwice)
{
    CTileManager::TileList list;
    // n 6 reads all seven rings and so meets (5, 7) in ring 2 and again in ring 5; the mark must
    // stay at 2.
    config.GetRangeTiles(&grid, grid.GetTile(5, 5), 6, &list);
    EXPECT_EQ(count(list, 5, 7), 2);
    EXPECT_EQ(grid.GetTile(5, 7)->rangeDistance, 2);
    EXPECT_EQ(grid.GetTile(11, 5)->rangeDistance, 6);
    EXPECT_EQ(grid.GetTile(5, 5)->rangeDistance, 0);
    EXPECT_EQ(grid.GetTile(0, 0)->rangeDistance, -1) << "the marks are cleared first";
}

TEST_F(SiegeFixture, BlockedRingTilesAreMarkedButNotListedABlockedCentreIsListed)
{
    CTileManager::TileList list;
    config.GetRangeTiles(&grid, grid.GetTile(5, 5), 0, &list);
    EXPECT_EQ(count(list, 4, 5), 0);
    // The mark alone does not tell that a tile is in range: a blocked tile carries its distance
    // without being listed.
    EXPECT_EQ(grid.GetTile(4, 5)->rangeDistance, 1);
    grid.GetTile(5, 5)->block = 1;
    // Emptied so that the count below comes from the second call alone.
    list.clear();
    config.GetRangeTiles(&grid, grid.GetTile(5, 5), 0, &list);
    EXPECT_EQ(count(list, 5, 5), 1);
}

// The cases in turn are no list, a centre without an entry, no siege type chosen, and a config
// into which no table was loaded.
TEST_F(SiegeFixture, NoTableNoEntryOrNoListAnswersZero)
{
    CTileManager::TileList list;
    EXPECT_EQ(config.GetRangeTiles(&grid, grid.GetTile(5, 5), 2, nullptr), 0);
    EXPECT_EQ(config.GetRangeTiles(&grid, grid.GetTile(6, 6), 2, &list), 0);
    config.SetSiegeType(CSiegeMapConfig::kNoSiegeMap);
    EXPECT_EQ(config.GetRangeTiles(&grid, grid.GetTile(5, 5), 2, &list), 0);
    EXPECT_TRUE(list.empty());
    CSiegeMapConfig empty;
    empty.SetSiegeType(0);
    EXPECT_EQ(empty.GetRangeTiles(&grid, grid.GetTile(5, 5), 2, &list), 0);
}

TEST(SiegeMapConfig, AnUnreadableTableStaysEmpty)
{
    // Set up before the load so that it catches the line naming the broken source.
    LogLines log;
    CSiegeMapConfig config;
    EXPECT_FALSE(config.LoadSiegeMapConfigFromText("<siegemapcofig><siegemap", "broken.txt"));
    EXPECT_TRUE(log.contains("broken.txt"));
    EXPECT_EQ(config.EntryCount(0), 0u);
    EXPECT_EQ(config.EntryCount(1), 0u);
}

TEST_F(SiegeFixture, TargetsLeaveOutTheWallTopTheLinkSourceAndTheTileBehindTheGate)
{
    config.SetSiegeType(1);
    // Turns the first tile of the ring around (10, 5) into a wall top. Of (10, 6), (15, 9) and (9,
    // 5), only the last is left.
    grid.GetTile(10, 6)->kind = kTileKindPassageEnd;
    CSiegeRangeFinder finder(&config);
    finder.SetTileManager(&grid);
    FakeUnit archer(0);
    placeUnit(grid, archer, 10, 5);
    CTileManager::TileList out;
    finder.CollectTargetsAround(&archer, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], grid.GetTile(9, 5));
    // The archer's own tile closes the list, as the centre does in every range.
    EXPECT_EQ(out[1], grid.GetTile(10, 5));
}

TEST_F(SiegeFixture, PickTargetPrefersATowerAndStillReturnsTheOnlyOne)
{
    config.SetSiegeType(1);
    CSiegeRangeFinder finder(&config);
    finder.SetTileManager(&grid);
    // The three tiles around the archer at (3, 3) hold a tower, a hidden enemy and a unit of its
    // own side, so the tower is the only one that can be picked.
    FakeUnit archer(0), tower(1, kArmyTypeSiegeTower), hidden(1), friendUnit(0);
    placeUnit(grid, archer, 3, 3);
    placeUnit(grid, tower, 3, 4);
    placeUnit(grid, hidden, 4, 3);
    placeUnit(grid, friendUnit, 2, 3);
    hidden.buffs.insert(kBuffHidden);
    // The pick may draw random numbers; 40 seeds show that no draw returns null or another unit
    // while the tower is available.
    for (int seed = 1; seed <= 40; ++seed) {
        seedRandom(seed);
        EXPECT_EQ(finder.PickTarget(&archer), &tower) << seed;
    }
    // With the tower hidden as well nothing is left to pick, and the answer is null rather than a
    // hidden unit.
    tower.buffs.insert(kBuffHidden);
    EXPECT_EQ(finder.PickTarget(&archer), nullptr);
}

} // namespace
