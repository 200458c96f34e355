/*
 * The movement search of the tile grid is run on tiny maps whose expected costs can be worked out
 * by hand. A table row describes the terrain, the other units, the fires and the points; the test
 * builds the grid, runs ComputeMoveCosts from (0, 0) and reads cost and remaining points off the
 * tiles. Further tests cover a unit outside the grid and the cost that a tile remembers between
 * questions.
 */
#include <gtest/gtest.h>

#include "MapFakes.h"
#include "map/CTileManager.h"

#include <functional>
#include <string>
#include <vector>

// Move costs and the reachable set of a unit standing at (0, 0) on side 0.

namespace {

struct Other {
    int side;
    int armyType;
    int column;
    int row;
};

struct Expect {
    int column;
    int row;
    int moveCost;
    // Points left on arrival. -1 marks a tile that was not reached; 10000 marks one that can be
    // entered but ends the move there.
    int remaining;
};

struct MoveCase {
    const char* what;
    int width;
    int height;
    // Gives the attribute text of the tile at a column and row; an empty text is plain land, which
    // costs 5.
    std::function<std::string(int, int)> tiles;
    std::vector<Other> others;
    // Tiles on fire. Fire adds 15 after the terrain is settled: own class 5 + 15 = 20, other class
    // 5 * 2 + 15 = 25. Doubling last would give 40.
    std::vector<std::pair<int, int>> burning;
    int movePoints;
    // With 1, free tiles beside an enemy end the move. For the enemy at (2, 1) these include (2,
    // 0) and (1, 1), so (3, 0) behind them keeps its plain cost of 5 but stays unreached at -1.
    int zoneOfControl;
    std::vector<Expect> expect;
};

std::function<std::string(int, int)> at(int column, int row, std::string attributes)
{
    // Captured by value, because the returned function outlives the arguments of this call.
    return [=](int c, int r) { return c == column && r == row ? attributes : std::string(); };
}

const std::function<std::string(int, int)> kPlain = [](int, int) { return std::string(); };

TEST(MoveCosts, TableOfCases)
{
    // In the first row water costs 10 and uses up all 10 points, so the land behind it shows cost
    // 5 and -1. It costs 5, not 10, because its class is compared with the tile the unit started
    // on, not with the water before it. In the last row 20 - 11 = 9, 9 - 4 = 5 and 5 - 5 = 0.
    const MoveCase cases[] = {
        {"water beside land: the class is compared with the unit's own tile",
         3,
         1,
         at(1, 0, "btt=\"8\""),
         {},
         {},
         10,
         0,
         {{1, 0, 10, 0}, {2, 0, 5, -1}}},
        {"burning tile of the other class: doubled, then the fire extra",
         3,
         1,
         at(1, 0, "btt=\"8\""),
         {},
         {{1, 0}},
         30,
         0,
         {{1, 0, 25, 5}, {2, 0, 5, 0}}},
        {"burning tile of the own class", 3, 1, kPlain, {}, {{1, 0}}, 30, 0, {{1, 0, 20, 10}, {2, 0, 5, 5}}},
        {"a friendly unit is passed at its cost",
         3,
         1,
         kPlain,
         {{0, 1, 1, 0}},
         {},
         10,
         0,
         {{1, 0, 5, 5}, {2, 0, 5, 0}}},
        {"an enemy is never entered", 3, 1, kPlain, {{1, 1, 1, 0}}, {}, 30, 0, {{1, 0, 10000, -1}, {2, 0, 5, -1}}},
        {"a neutral obstacle is never entered",
         3,
         1,
         kPlain,
         {{2, 1, 1, 0}},
         {},
         30,
         0,
         {{1, 0, 10000, -1}, {2, 0, 5, -1}}},
        {"a friendly army type 45 is never entered",
         3,
         1,
         kPlain,
         {{0, kArmyTypeUnpassable, 1, 0}},
         {},
         30,
         0,
         {{1, 0, 10000, -1}, {2, 0, 5, -1}}},
        {"a blocked tile is never entered",
         3,
         1,
         at(1, 0, "block=\"1\""),
         {},
         {},
         30,
         0,
         {{1, 0, 10000, -1}, {2, 0, 5, -1}}},
        {"zone of control: a free tile beside an enemy ends the move",
         5,
         2,
         kPlain,
         {{1, 1, 2, 1}},
         {},
         20,
         1,
         {{1, 0, 5, 15}, {2, 0, 10000, 10000}, {1, 1, 10000, 10000}, {0, 1, 5, 15}, {3, 0, 5, -1}, {2, 1, 10000, -1}}},
        {"zone of control: a neutral obstacle exerts none",
         5,
         2,
         kPlain,
         {{2, 1, 2, 1}},
         {},
         20,
         1,
         {{2, 0, 5, 10}, {3, 0, 5, 5}, {1, 1, 5, 10}}},
        {"without zone of control an enemy's neighbours are passed",
         5,
         2,
         kPlain,
         {{1, 1, 2, 1}},
         {},
         20,
         0,
         {{2, 0, 5, 10}, {3, 0, 5, 5}}},
        {"a passage tile ends the move",
         3,
         1,
         at(1, 0, "ba=\"7\""),
         {},
         {},
         20,
         0,
         {{1, 0, 10000, 10000}, {2, 0, 5, -1}}},
        {"terrain costs: marsh 11, forest road 4",
         4,
         1,
         [](int c, int) { return c == 1   ? std::string("btt=\"5\"")
                                 : c == 2 ? std::string("btt=\"3\"")
                                          : ""; },
         {},
         {},
         20,
         0,
         {{1, 0, 11, 9}, {2, 0, 4, 5}, {3, 0, 5, 0}}},
    };
    for (const MoveCase& c : cases) {
        CTileManager grid;
        ASSERT_TRUE(grid.LoadMapFromText(gridMapText(c.width, c.height, c.tiles), "m", nullptr)) << c.what;
        FakeUnit unit(0);
        placeUnit(grid, unit, 0, 0);
        std::vector<FakeUnit> others;
        // Tiles keep pointers to the units placed on them. Without the reserve, a growing vector
        // would move the earlier units and leave those pointers dangling.
        others.reserve(c.others.size());
        for (const Other& o : c.others) {
            others.emplace_back(o.side, o.armyType);
            placeUnit(grid, others.back(), o.column, o.row);
        }
        // One buff serves every burning tile, since a tile merely points at it.
        CBuffer fire(kBuffFire);
        for (const auto& [column, row] : c.burning)
            grid.GetTile(column, row)->buff = &fire;
        ASSERT_EQ(grid.ComputeMoveCosts(&unit, c.movePoints, c.zoneOfControl), 1) << c.what;
        // The starting tile costs nothing, so the unit still has all its points there.
        EXPECT_EQ(grid.GetTile(0, 0)->remaining, c.movePoints) << c.what;
        for (const Expect& e : c.expect) {
            const CMapTile* t = grid.GetTile(e.column, e.row);
            EXPECT_EQ(t->moveCost, e.moveCost) << c.what << " at " << e.column << "," << e.row;
            EXPECT_EQ(t->remaining, e.remaining) << c.what << " at " << e.column << "," << e.row;
        }
    }
}

TEST(MoveCosts, AUnitOffTheGridChangesNothing)
{
    CTileManager grid;
    ASSERT_TRUE(grid.LoadMapFromText(plainGrid(3, 1), "m", nullptr));
    // A mark left on purpose: a search that reset the grid before checking the unit's position
    // would wipe the 7.
    grid.GetTile(1, 0)->remaining = 7;
    FakeUnit unit(0);
    // Column 3 is the first one past a grid three wide.
    unit.m_column = 3;
    unit.m_row = 0;
    EXPECT_EQ(grid.ComputeMoveCosts(&unit, 10, 0), 0);
    EXPECT_EQ(grid.GetTile(1, 0)->remaining, 7);
}

TEST(MoveCosts, TheTileAnswersItsOwnCostOnce)
{
    CTileManager grid;
    ASSERT_TRUE(grid.LoadMapFromText(gridMapText(2, 1, at(1, 0, "btt=\"8\"")), "m", nullptr));
    CMapTile* water = grid.GetTile(1, 0);
    // The first question fixes the answer: seen from land the water costs 10, and asking as a
    // water unit still yields 10 until the marks are reset.
    EXPECT_EQ(water->GetMoveCost(kTerrainClassLand), 10);
    EXPECT_EQ(water->GetMoveCost(kTerrainClassWater), 10) << "kept until the marks are reset";
    grid.ResetTurnMarks();
    EXPECT_EQ(water->GetMoveCost(kTerrainClassWater), 5);

    // Surrounded, a burning tile costs the selected unit all its points.
    FakeLayer layer;
    FakeUnit selected(0);
    selected.movePoints = 17;
    layer.selected = &selected;
    layer.surrounded = true;
    CBuffer fire(kBuffFire);
    CMapTile* land = grid.GetTile(0, 0);
    land->buff = &fire;
    // Not 5 + 15 = 20 as for an ordinary fire, but exactly the 17 points the selected unit has.
    EXPECT_EQ(land->GetMoveCost(kTerrainClassLand, &layer), 17);
}

} // namespace
