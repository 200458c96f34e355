/*
 * Loads small maps whose cells carry chosen attributes and asks CTileManager for related tiles:
 * the nearest one, the other half of a pair, the ends of a passage or an exit to flee to. The
 * attributes ba, but, p0 and p1 decide these relations, so each test marks just the cells it needs
 * and leaves the rest plain. Lookups by position need DeriveTileGeometry after loading; those that
 * depend on occupancy need units put down with placeUnit first.
 */
#include <gtest/gtest.h>

#include "MapFakes.h"
#include "map/CTileManager.h"

#include <string>

// Lookups over the playable cells: geometry, nearest tiles, pairs, links and exits.

namespace {

// Attributes by cell for a map text, "" elsewhere.
struct Marks {
    // Indexed by row and then column, the reverse of GetTile(column, row): at[1][2] describes
    // GetTile(2, 1).
    std::string at[6][6];
};

std::string markedMap(int width, int height, const Marks& marks)
{
    // The callback is asked about the extra row and column as well. The bounds test keeps larger
    // maps from reading past the array; a 5 x 5 map, with its 6 x 6 corners, just fits.
    return gridMapText(width, height, [&](int c, int r) { return r < 6 && c < 6 ? marks.at[r][c] : ""; });
}

TEST(TileQueries, DerivedCornersCentresAndShade)
{
    CTileManager grid;
    // Corner (1, 1) lies in the extra row and is the lower-right point of tile (0, 0), so its
    // height of 1 changes that tile's shape without belonging to a playable cell.
    const std::string text = gridMapText(2, 1, [](int c, int r) {
        return std::string("height=\"") + (c == 1 && r == 1 ? "1" : "0") + "\"" + (c == 0 && r == 0 ? " ba=\"6\"" : "");
    });
    ASSERT_TRUE(grid.LoadMapFromText(text, "m", nullptr));
    grid.DeriveTileGeometry();
    const CMapTile* t = grid.GetTile(0, 0);
    EXPECT_EQ(t->corners[0].x, 0);
    EXPECT_EQ(t->corners[2].x, 100);
    EXPECT_EQ(t->corners[2].y, 130) << "the lower-right point is raised by its elevation";
    // The centre is the midpoint of corners 0 and 2: (0 + 100) / 2 = 50 and (0 + 130) / 2 = 65.
    EXPECT_FLOAT_EQ(t->centerX, 50);
    EXPECT_FLOAT_EQ(t->centerY, 65);
    EXPECT_FLOAT_EQ(t->worldZ, -15.0f);
    EXPECT_EQ(t->combatHeight, -4);
    // The last column's right neighbour is itself.
    const CMapTile* edge = grid.LatticeRecord(2, 0);
    EXPECT_EQ(edge->corners[1].x, edge->x);
    EXPECT_FLOAT_EQ(grid.GetTile(1, 0)->worldX, 112.75f);
}

TEST(TileQueries, APointBetweenTwoCentresGivesTheFirstInRowOrder)
{
    CTileManager grid;
    ASSERT_TRUE(grid.LoadMapFromText(plainGrid(3, 2), "m", nullptr));
    grid.DeriveTileGeometry();
    // The centres are 100 apart, so (100, 50) is equally far from (50, 50) and (150, 50), and the
    // earlier tile must win. The next point is a tie between two rows of column 1; the last one
    // has a clear nearest centre at (250, 150).
    EXPECT_EQ(grid.TileAtPoint(100, 50), grid.GetTile(0, 0));
    EXPECT_EQ(grid.TileAtPoint(150, 100), grid.GetTile(1, 0));
    EXPECT_EQ(grid.TileAtPoint(260, 160), grid.GetTile(2, 1));
}

TEST(TileQueries, PairedTilesAndTheRowBelow)
{
    Marks marks;
    marks.at[0][0] = "ba=\"8\" p0=\"1\"";
    marks.at[1][2] = "ba=\"9\" p0=\"1\"";
    marks.at[0][1] = "ba=\"8\" p0=\"2\"";
    marks.at[2][3] = "ba=\"9\" p0=\"2\""; // in the last playable row
    CTileManager grid;
    ASSERT_TRUE(grid.LoadMapFromText(markedMap(4, 3, marks), "m", nullptr));
    // From kind 8 the partner is the kind 9 tile with the same p0, here (2, 1), but the answer is
    // the tile one row below it. The other direction gives the kind 8 tile itself.
    EXPECT_EQ(grid.FindPairedTile(grid.GetTile(0, 0)), grid.GetTile(2, 2));
    EXPECT_EQ(grid.FindPairedTile(grid.GetTile(2, 1)), grid.GetTile(0, 0));
    // The partner is (3, 2) in the last playable row, so there is no tile below it to return.
    EXPECT_EQ(grid.FindPairedTile(grid.GetTile(1, 0)), nullptr);
    // Row 3 is outside this 4 x 3 map, so GetTile passes on null, and null must come back.
    EXPECT_EQ(grid.FindPairedTile(grid.GetTile(3, 3)), nullptr);
    EXPECT_EQ(grid.FindPairedTile(grid.GetTile(1, 1)), nullptr);
}

TEST(TileQueries, PassageLinks)
{
    Marks marks;
    // Four cells share p1 = 5: kind 4 is the foot, kind 7 the passage and two of kind 6 the top.
    // The second top shows which one is picked when several match.
    marks.at[2][0] = "ba=\"4\" p1=\"5\"";
    marks.at[1][0] = "ba=\"7\" p1=\"5\"";
    marks.at[0][0] = "ba=\"6\" p1=\"5\"";
    marks.at[0][1] = "ba=\"6\" p1=\"5\"";
    marks.at[2][2] = "ba=\"4\" p1=\"0\"";
    marks.at[0][2] = "ba=\"6\" p1=\"0\"";
    CTileManager grid;
    ASSERT_TRUE(grid.LoadMapFromText(markedMap(3, 3, marks), "m", nullptr));
    const CMapTile* foot = grid.GetTile(0, 2);
    EXPECT_EQ(grid.FindLinkedTile(foot), grid.GetTile(0, 0)) << "the first in row order";
    EXPECT_EQ(grid.FindLinkSource(grid.GetTile(1, 0)), foot);
    EXPECT_EQ(grid.FindPassageSource(grid.GetTile(0, 1)), foot);
    EXPECT_EQ(grid.FindPassageTarget(grid.GetTile(0, 1)), grid.GetTile(0, 0));
    EXPECT_EQ(grid.FindLinkedTile(grid.GetTile(2, 2)), nullptr) << "link number 0 links nothing";
    EXPECT_EQ(grid.FindLinkSource(foot), nullptr);
    CTileManager::TileList links;
    // Only the foot with link number 5 is collected; the kind 4 cell with number 0 doesn't count,
    // although a kind 6 cell has the same 0.
    EXPECT_EQ(grid.CollectSiegeLinks(links), 1);
    EXPECT_EQ(links[0], foot);
    FakeUnit blocker(0);
    placeUnit(grid, blocker, 0, 1);
    links.clear();
    EXPECT_EQ(grid.CollectSiegeLinks(links), 0) << "an occupied passage links nothing";
    // The tiles are two rows apart, so this distance isn't a plain count of tiles.
    EXPECT_EQ(CTileManager::OffsetTileDistance(grid.GetTile(0, 0), foot), 6);
    // The arguments are the tile left and the tile entered. A step between two kind 6 tiles, as in
    // the last check, doesn't count as leaving.
    EXPECT_TRUE(CTileManager::IsStepOntoKind6(grid.GetTile(0, 1), grid.GetTile(0, 0)));
    EXPECT_TRUE(CTileManager::IsStepOffKind6(grid.GetTile(0, 0), grid.GetTile(0, 1)));
    EXPECT_FALSE(CTileManager::IsStepOffKind6(grid.GetTile(0, 0), grid.GetTile(1, 0)));
}

TEST(TileQueries, TheNearestExitStaysOnTheUnitsSideOfThePassages)
{
    Marks marks;
    marks.at[0][1] = "ba=\"6\" but=\"3\"";    // wall-top exit, next to the wall unit
    marks.at[0][4] = "ba=\"6\"";              // the wall unit stands here
    marks.at[1][4] = "but=\"3\"";             // ground exit right below the wall unit
    marks.at[4][0] = "but=\"3\"";             // a farther ground exit
    marks.at[3][1] = "but=\"3\" block=\"1\""; // blocked exits are never chosen
    marks.at[0][3] = "ba=\"6\" but=\"3\" block=\"1\"";
    CTileManager grid;
    ASSERT_TRUE(grid.LoadMapFromText(markedMap(5, 5, marks), "m", nullptr));
    FakeUnit onWall(0), onGround(0);
    placeUnit(grid, onWall, 4, 0);
    placeUnit(grid, onGround, 1, 1); // the wall-top exit above is nearer than any ground exit
    // The ground exit is one tile away and the chosen one three, so level comes before distance.
    EXPECT_EQ(grid.FindNearestExit(&onWall), grid.GetTile(1, 0));
    // Column 4, row 1 is 3 tiles away and column 0, row 4 is 1 + 3 = 4; the closer (1, 3) is
    // blocked.
    EXPECT_EQ(grid.FindNearestExit(&onGround), grid.GetTile(4, 1));
    EXPECT_TRUE(IsExitTile(grid.GetTile(4, 1)));
    EXPECT_FALSE(IsExitTile(grid.GetTile(4, 0)));
    // Never placed on the grid, so there is no tile to measure from.
    FakeUnit offGrid(0);
    EXPECT_EQ(grid.FindNearestExit(&offGrid), nullptr);
    // The unit on (4, 0) rules out the nearest kind 6 tile. The next one, (3, 0), is returned
    // although it is marked as blocked: here free means unoccupied.
    EXPECT_EQ(grid.FindNearestFreeKind6(grid.GetTile(4, 4)), grid.GetTile(3, 0));
}

// A city of 7 x 9 tiles: its exit at (6, 0) inside, the wall on row 2 with the gate way in column 3, the wall's
// face on rows 3 and 4 blocked but for the ladder of column 1 and the gate way, the ladder foot on (1, 5) and the
// gate on (3, 5); outside, the exit at (0, 8) and a walled-in corner at (6, 8).
std::string walledCity()
{
    return gridMapText(7, 9, [](int c, int r) -> std::string {
        if (r == 0 && c == 6)
            return "but=\"3\"";
        // The ladder's cells in column 1 share p1 = 1 from the foot on row 5 to the wall top on
        // row 2, which makes them one passage.
        if (r == 2 && c != 3)
            return c == 1 ? "ba=\"6\" p1=\"1\"" : "ba=\"6\"";
        if (r == 3 || r == 4)
            return c == 1 ? "ba=\"7\" p1=\"1\"" : c == 3 ? "" : "block=\"1\"";
        if (r == 5 && (c == 1 || c == 3))
            return c == 1 ? "ba=\"4\" p1=\"1\"" : "ba=\"1\"";
        // These two are the side neighbours of (6, 8), so a unit there has no way out.
        if ((r == 7 && c == 6) || (r == 8 && c == 5))
            return "block=\"1\"";
        if (r == 8 && c == 0)
            return "but=\"3\"";
        return "";
    });
}

TEST(TileQueries, AFleeingUnitHeadsForAnExitItCanWalkTo)
{
    // From (5, 5) the city's exit is 1 + 5 = 6 tiles off and the outer one 5 + 3 = 8, so distance
    // alone would send the besieger to the held gate. From the walled-in corner neither exit can
    // be reached, and plain nearness decides: 6 tiles to (0, 8) against 8 to (6, 0).
    struct {
        const char* what;
        int side;
        int column;
        int row;
        bool gateHeld;
        int exitColumn;
        int exitRow;
    } cases[] = {
        {"a besieger turns from the nearer exit behind the held gate", 0, 5, 5, true, 0, 8},
        {"with the gate gone the way into the city is open", 0, 5, 5, false, 6, 0},
        {"the city's own gate lets its side through", 1, 5, 5, true, 6, 0},
        {"a besieger inside the city takes the city's exit", 0, 4, 1, true, 6, 0},
        {"walled in, the nearest exit of the level is all there is", 0, 6, 8, true, 0, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CTileManager grid;
        ASSERT_TRUE(grid.LoadMapFromText(walledCity(), "m", nullptr));
        // Declared outside the condition so that it still exists when the search runs; inside, it
        // would be destroyed right after being placed.
        FakeUnit gate(1, kArmyTypeCityGate);
        if (c.gateHeld)
            placeUnit(grid, gate, 3, 5);
        FakeUnit unit(c.side);
        placeUnit(grid, unit, c.column, c.row);
        EXPECT_EQ(grid.FindNearestExit(&unit), grid.GetTile(c.exitColumn, c.exitRow));
    }
}

TEST(TileQueries, GateWayIsOpenWhileFreeAndTheGateIsGone)
{
    FakeLayer layer;
    CTileManager grid(&layer);
    ASSERT_TRUE(grid.LoadMapFromText(plainGrid(24, 24), "m", nullptr));
    EXPECT_TRUE(grid.IsGateWayOpen(1, 0));
    FakeUnit gate(1, kArmyTypeCityGate);
    placeUnit(grid, gate, 11, 9);
    // The grid learns from its layer which tile holds the gate, so placing the unit isn't the
    // whole setup.
    layer.gate = grid.GetTile(11, 9);
    EXPECT_FALSE(grid.IsGateWayOpen(0, 0));
    EXPECT_TRUE(grid.IsGateWayOpen(0, 1)) << "ignoring the gate";
    FakeUnit stander(0);
    placeUnit(grid, stander, 12, 8);
    // The second unit shuts the way for a first argument of 0 even when the gate is ignored, but
    // not for 1.
    EXPECT_FALSE(grid.IsGateWayOpen(0, 1));
    EXPECT_TRUE(grid.IsGateWayOpen(1, 1));
    CTileManager small;
    ASSERT_TRUE(small.LoadMapFromText(plainGrid(5, 5), "m", nullptr));
    EXPECT_FALSE(small.IsGateWayOpen(1, 1)) << "the gate way lies outside the grid";
}

TEST(TileQueries, WaterAtlasFrames)
{
    struct {
        float time;
        int column;
        int row;
    } cases[] = {{0.0f, 0, 0}, {44.9f, 4, 5}, {45.0f, 0, 0}, {9.5f, 1, 1}, {90.2f, 0, 0}};
    for (const auto& c : cases) {
        // Starting at -1, which is no valid cell, reveals an output that was not written.
        int column = -1, row = -1;
        CTileManager::WaterAtlasCell(c.time, column, row);
        EXPECT_EQ(column, c.column) << c.time;
        EXPECT_EQ(row, c.row) << c.time;
    }
}

} // namespace
