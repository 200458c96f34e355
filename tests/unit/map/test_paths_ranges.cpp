/*
 * Runs CTileManager on small maps built from text and checks its path searches and range marks.
 * ComputeMoveCosts has to come before FindPath, which stays inside the reachable set, while
 * FindTerrainPath works without that set. For ranges, MarkRange writes the steps left into the
 * tiles' remaining field, and CollectRangeTiles then lists tiles and fills rangeDistance. Both
 * results live in the tiles themselves, so a later call replaces them unless SaveRange has kept a
 * copy.
 */
#include <gtest/gtest.h>

#include "MapFakes.h"
#include "map/CTileManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

// Paths through the move range, and range marks around a centre.

namespace {

TEST(Paths, RunThroughTheReachableSetOnly)
{
    CTileManager grid;
    ASSERT_TRUE(grid.LoadMapFromText(plainGrid(5, 1), "m", nullptr));
    FakeUnit unit(0);
    placeUnit(grid, unit, 0, 0);
    grid.ComputeMoveCosts(&unit, 10, 0);
    CTileManager::TileList reach;
    grid.CollectReachable(reach);
    ASSERT_EQ(reach.size(), 3u);

    // The list starts with a stale tile, so the size check below also shows that FindPath empties
    // it first.
    CTileManager::TileList path{grid.GetTile(4, 0)};
    EXPECT_EQ(grid.FindPath(&unit, grid.GetTile(2, 0), path), 2);
    ASSERT_EQ(path.size(), 2u);
    EXPECT_EQ(path[0], grid.GetTile(1, 0)) << "the first step, not the start";
    EXPECT_EQ(path[1], grid.GetTile(2, 0));
    // A result of 0 stands both for already being there and for no path, so a caller can't tell
    // the two apart by the number.
    EXPECT_EQ(grid.FindPath(&unit, grid.GetTile(0, 0), path), 0) << "to the own tile";
    EXPECT_TRUE(path.empty());
    EXPECT_EQ(grid.FindPath(&unit, grid.GetTile(3, 0), path), 0) << "outside the reachable set";

    // The terrain-only search ignores the move range, and the move-range delegate comes back after it.
    EXPECT_EQ(grid.FindTerrainPath(&unit, grid.GetTile(4, 0), path), 4);
    // Had the terrain search left its own rule in place, this would find the three steps to column
    // 3.
    EXPECT_EQ(grid.FindPath(&unit, grid.GetTile(3, 0), path), 0);
}

TEST(Paths, TheTerrainPathGoesAroundBlocksAndNotIntoThem)
{
    CTileManager grid;
    const std::string text =
        gridMapText(3, 2, [](int c, int r) { return c == 1 && r == 0 ? std::string("block=\"1\"") : ""; });
    ASSERT_TRUE(grid.LoadMapFromText(text, "m", nullptr));
    FakeUnit unit(0);
    placeUnit(grid, unit, 0, 0);
    CTileManager::TileList path;
    // The four steps are (0, 1), (1, 1), (2, 1) and (2, 0). Steps go along rows and columns; a
    // diagonal step would make the way shorter.
    EXPECT_EQ(grid.FindTerrainPath(&unit, grid.GetTile(2, 0), path), 4);
    EXPECT_EQ(grid.FindTerrainPath(&unit, grid.GetTile(1, 0), path), 0) << "a blocked target";
}

TEST(Ranges, MarkRangeCoversExactlyTheTilesWithinN)
{
    CTileManager grid;
    ASSERT_TRUE(grid.LoadMapFromText(plainGrid(24, 24), "m", nullptr));
    CMapTile* centre = grid.GetTile(5, 9);
    // With the centre in column 5, a range of 7 runs over the left edge, so clipping is compared
    // as well.
    for (int n : {0, 1, 3, 7}) {
        grid.MarkRange(centre, n, 0);
        int marked = 0, expected = 0;
        for (int r = 0; r < 24; ++r)
            for (int c = 0; c < 24; ++c) {
                const CMapTile* t = grid.GetTile(c, r);
                marked += t->remaining >= 0;
                expected += CTileManager::TileDistance(t, centre) <= n;
                // MarkRange alone leaves this at -1; the distances are filled in by
                // CollectRangeTiles.
                EXPECT_EQ(t->rangeDistance, -1);
            }
        EXPECT_EQ(marked, expected) << n;
    }
    // The neighbour was marked by the range of 7 before, so its -1 below shows that a new call
    // clears the old marks.
    grid.MarkRange(centre, 0, 0);
    EXPECT_EQ(centre->remaining, 0) << "n 0 marks the centre";
    EXPECT_EQ(grid.GetTile(6, 9)->remaining, -1);
}

TEST(Ranges, BlocksStopTheMarksButPassagesDoNot)
{
    for (const char* kind : {"0", "7"}) {
        CTileManager grid;
        const std::string text = gridMapText(
            4, 1, [&](int c, int) { return c == 1 ? "block=\"1\" ba=\"" + std::string(kind) + "\"" : std::string(); });
        ASSERT_TRUE(grid.LoadMapFromText(text, "m", nullptr));
        // The last argument 1 makes blocks count. The map is one row high, so there is no way
        // around column 1, and column 3 is just within the range of 3.
        grid.MarkRange(grid.GetTile(0, 0), 3, 1);
        const bool passage = kind[0] == '7';
        EXPECT_EQ(grid.GetTile(1, 0)->remaining >= 0, passage) << kind;
        EXPECT_EQ(grid.GetTile(3, 0)->remaining >= 0, passage) << kind;
        grid.MarkRange(grid.GetTile(0, 0), 3, 0);
        EXPECT_GE(grid.GetTile(3, 0)->remaining, 0) << "ignoring blocks";
    }
}

TEST(Ranges, BlockedTilesStayOnlyAroundAWallTop)
{
    for (const char* centreKind : {"0", "6"}) {
        CTileManager grid;
        const std::string text = gridMapText(3, 3, [&](int c, int r) {
            if (c == 1 && r == 0)
                return std::string("block=\"1\"");
            return c == 1 && r == 1 ? "ba=\"" + std::string(centreKind) + "\"" : std::string();
        });
        ASSERT_TRUE(grid.LoadMapFromText(text, "m", nullptr));
        CMapTile* centre = grid.GetTile(1, 1);
        // Blocks are ignored while marking, so the blocked tile is marked in both cases and it is
        // CollectRangeTiles that drops it. The centre and its four neighbours make 5 tiles, or 4
        // without the blocked one.
        grid.MarkRange(centre, 1, 0);
        CTileManager::TileList list;
        grid.CollectRangeTiles(centre, list);
        const bool wallTop = centreKind[0] == '6';
        EXPECT_EQ(list.size(), wallTop ? 5u : 4u) << centreKind;
        EXPECT_EQ(std::find(list.begin(), list.end(), grid.GetTile(1, 0)) != list.end(), wallTop);
        // The distance is written even when the tile is left out of the list.
        EXPECT_EQ(grid.GetTile(1, 0)->rangeDistance, 1);
        EXPECT_EQ(centre->rangeDistance, 0);
    }
}

TEST(Ranges, SaveAndRestoreKeepTheFirstResult)
{
    CTileManager grid;
    ASSERT_TRUE(grid.LoadMapFromText(plainGrid(4, 4), "m", nullptr));
    CTileManager::TileList list;
    grid.MarkRange(grid.GetTile(0, 0), 2, 0);
    grid.CollectRangeTiles(grid.GetTile(0, 0), list);
    // The save has to follow CollectRangeTiles, or the distances checked at the end would not be
    // in it.
    grid.SaveRange();
    grid.MarkRange(grid.GetTile(3, 3), 1, 0);
    EXPECT_EQ(grid.GetTile(0, 0)->remaining, -1);
    grid.RestoreRange();
    EXPECT_EQ(grid.GetTile(0, 0)->remaining, 2);
    EXPECT_EQ(grid.GetTile(1, 1)->rangeDistance, 2);
    // The restore replaces the second range and does not merge with it: its centre is unmarked
    // again.
    EXPECT_EQ(grid.GetTile(3, 3)->remaining, -1);
}

} // namespace
