/*
 * Builds battle maps as text, loads them through the layer's Init and checks which tiles a side
 * may deploy on and where its units end up. Each test writes its map file before the Init that
 * reads it. The first test reads its results through layout(); the others set the deployment maker
 * to null before Init and then call the layer's own methods. A fake unit is put on a tile by bare
 * pointer, so it is taken off again before it goes out of scope.
 */
#include <gtest/gtest.h>

#include "DeploymentFixtures.h"
#include "map/CTileManager.h"

#include <set>

namespace {

// One map and the answers expected from it. In the table edge 2 goes with facing 1, edge 0 with 3
// and edge 1 with 0, which fits (edge + 3) % 4.
struct EdgeCase {
    const char* what;
    std::function<bool(int, int)> groupTwoTile; // role-1 tiles of group 2
    int edge;
    int facing;
};

} // namespace

TEST_F(DeploymentTest, TheComputerSideFacesAwayFromTheEdgeItsTilesLieOn)
{
    const EdgeCase cases[] = {
        {"mostly columns 0 and 1", [](int c, int r) { return (c <= 1 && r >= 2 && r <= 21) || (c == 5 && r == 5); }, 2,
         1},
        {"no role-1 tile", [](int, int) { return false; }, 0, 3},
        {"equal counts on edges 1 and 3", [](int c, int r) { return (r == 23 || r == 5) && c >= 2 && c <= 4; }, 1, 0},
        {"corners and the middle count for nothing", [](int c, int r) { return (c < 2 && r < 2) || r == 15; }, 0, 3},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        CMapLayer::DestroyInstance();
        layer = new CMapLayer;
        layer->ResetUnitIdPools(0);
        writeMap("edge.sgm", gridMapText(kBattleMapSide, kBattleMapSide, [&c](int col, int row) -> std::string {
                     if (col >= kBattleMapSide || row >= kBattleMapSide)
                         return "";
                     // Row 0 goes to group 1 before the case is asked, so a case cannot claim
                     // tiles there. The corner case names columns 0 and 1 of rows 0 and 1, but
                     // gives group 2 just (0, 1) and (1, 1) of them.
                     if (row == 0)
                         return "but=\"1\" p0=\"1\"";
                     return c.groupTwoTile(col, row) ? "but=\"1\" p0=\"2\"" : "";
                 }));
        layer->Init("edge.sgm", corpsOf(1, 0), 1, corpsOf(1, 0), 2, 0, 0, 1, -1, nullptr, nullptr);
        ASSERT_NE(layout(), nullptr);
        // With three tiles in row 23 and three in row 5 the counts tie and the answer is edge 1;
        // with no tile at all it is edge 0.
        EXPECT_EQ(layout()->FindDeploymentEdge(2), c.edge);
        ASSERT_EQ(layout()->EnemyUnits().size(), 1u);
        EXPECT_EQ(layout()->EnemyUnits()[0]->m_facing, c.facing);
        EXPECT_EQ(layout()->EnemyUnits()[0]->m_layoutMark, 2);
        layer->ReleaseBattle();
    }
}

TEST_F(DeploymentTest, EdgeZeroOffersTheTwoRightColumnsLessTheTilesThatCannotTakeAUnit)
{
    writeMap("cols.sgm", gridMapText(kBattleMapSide, kBattleMapSide, [](int c, int r) -> std::string {
                 if (c >= kBattleMapSide || r >= kBattleMapSide)
                     return "";
                 if (r == 0 && c < 4)
                     return "but=\"1\" p0=\"1\"";
                 if (c == 22 && r == 3)
                     return "block=\"1\"";
                 if (c == 22 && r == 4)
                     return "ba=\"7\"";
                 if (c == 23 && r == 5)
                     return "btt=\"5\""; // marsh: a tile buff from set-up
                 return "";
             }));
    SetDeploymentMaker(nullptr);
    layer->Init("cols.sgm", nullptr, 1, nullptr, 2, 0, 0, 1, -1, nullptr, nullptr);
    FakeUnit standing(kSideSecond);
    layer->GetTileManager()->GetTile(23, 9)->unit = &standing;
    layer->ClearDeployment(0);
    // The second argument is the edge, the third the side whose m_deployTiles list is filled.
    layer->DeploySide(nullptr, 0, 0);
    const auto& tiles = layer->m_deployTiles[0];
    // Two columns of 24 rows make 48 tiles; (22, 3) is blocked, (22, 4) has a ba value, (23, 5) a
    // buff and (23, 9) a unit, which leaves 44.
    EXPECT_EQ(tiles.size(), 44u);
    std::set<const CMapTile*> unique(tiles.begin(), tiles.end());
    EXPECT_EQ(unique.size(), tiles.size());
    for (const CMapTile* t : tiles)
        EXPECT_TRUE(t->column == 22 || t->column == 23);
    // The edge asked for stays 0, so the siege role overrides it. Two rows of 24 tiles give the
    // full 48, as none of the four unusable tiles lies on them.
    layer->m_siegeRole[1] = 2;
    layer->DeploySide(nullptr, 0, 1);
    ASSERT_EQ(layer->m_deployTiles[1].size(), 48u) << "a siege defender deploys on rows 10 and 11";
    for (const CMapTile* t : layer->m_deployTiles[1])
        EXPECT_TRUE(t->row == 10 || t->row == 11);
    layer->GetTileManager()->GetTile(23, 9)->unit = nullptr;
}

TEST_F(DeploymentTest, ACorpsShortOfTilesPlacesWhatFitsAndParksTheRest)
{
    // Everything blocked but three tiles of the right edge: five units, three tiles, retries on edges 0..2.
    writeMap("short.sgm", gridMapText(kBattleMapSide, kBattleMapSide, [](int c, int r) -> std::string {
                 if (c >= kBattleMapSide || r >= kBattleMapSide)
                     return "";
                 // (10, 0) is free as well, yet three of the five units find a place and no more,
                 // so this tile of row 0 is not offered.
                 if (r == 0 && c == 10)
                     return "but=\"1\" p0=\"1\"";
                 if (c == 23 && r >= 5 && r <= 7)
                     return "";
                 return "block=\"1\"";
             }));
    SetDeploymentMaker(nullptr);
    CCorps* corps = corpsOf(5, 0);
    layer->Init("short.sgm", nullptr, 1, corps, 0, 0, 0, 1, -1, nullptr, nullptr);
    ASSERT_FALSE(layer->SetupFailed());
    const int parked = layer->DeployCorps(corps);
    EXPECT_EQ(parked, 2);
    EXPECT_EQ(unitsOfSide(kSideSecond), 3);
    EXPECT_EQ(layer->m_sideUnits[1].size(), 3u) << "only the placed units stay listed";
    EXPECT_TRUE(layer->m_deployTiles[1].empty());
    EXPECT_EQ(layer->m_deployDone, 1);
}

TEST_F(DeploymentTest, WithoutAFreeEdgeTileTheSideTakesTheRoleOneTilesOfItsEdgeNumber)
{
    // The right edge is blocked whole; role-1 tiles of group 0 lie in the middle, of group 1 on row 0.
    writeMap("mid.sgm", gridMapText(kBattleMapSide, kBattleMapSide, [](int c, int r) -> std::string {
                 if (c >= kBattleMapSide || r >= kBattleMapSide)
                     return "";
                 // Tested before row 0, so (22, 0) and (23, 0) are blocked too and edge 0 has no
                 // free tile left.
                 if (c >= 22)
                     return "block=\"1\"";
                 if (r == 12 && c >= 5 && c < 9)
                     return "but=\"1\" p0=\"0\"";
                 if (r == 0)
                     return "but=\"1\" p0=\"1\"";
                 return "";
             }));
    SetDeploymentMaker(nullptr);
    layer->Init("mid.sgm", nullptr, 1, nullptr, 0, 0, 0, 1, -1, nullptr, nullptr);
    layer->ClearDeployment(1);
    // Side 1 asks for edge 0. Were the group taken from the side's number, the 22 tiles of row 0
    // would come back instead of the four in row 12.
    layer->DeploySide(nullptr, 0, 1);
    ASSERT_EQ(layer->m_deployTiles[1].size(), 4u);
    for (const CMapTile* t : layer->m_deployTiles[1])
        EXPECT_EQ(t->row, 12);
}

TEST_F(DeploymentTest, AWeaponStandsOnAFreeTileNextToItsUnit)
{
    writeMap("open.sgm", layoutMapText([](int c, int r) -> std::string {
                 return c == 6 && r == 5 ? "btt=\"5\"" : (c == 4 && r == 4 ? "ba=\"6\"" : "");
             }));
    SetDeploymentMaker(nullptr);
    layer->Init("open.sgm", nullptr, 1, nullptr, 2, 0, 0, 1, -1, nullptr, nullptr);
    CTileManager* tiles = layer->GetTileManager();
    CCorps* corps = corpsOf(1, 0);
    corps->m_members[0]->m_weaponType = 38;
    CMapSprite* unit = corps->m_members[0]->CreateUnitSprite(kSideFirst, 0, tiles);
    layer->AddUnitSprite(unit, 5, 5);
    // Six of the eight neighbours of (5, 5) qualify, since (6, 5) and (4, 4) are ruled out. Asking
    // 20 times gives a wrong pick more chances to show than one call would.
    for (int draw = 0; draw < 20; ++draw) {
        CMapTile* out = nullptr;
        CMapTile* spot = layer->FindWeaponTile(unit, {}, out);
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(out, unit->m_tile);
        EXPECT_LE(std::abs(spot->column - 5), 1);
        EXPECT_LE(std::abs(spot->row - 5), 1);
        EXPECT_NE(spot, unit->m_tile) << "its own tile holds it";
        EXPECT_NE(spot, tiles->GetTile(6, 5)) << "marsh carries a buff";
        EXPECT_NE(spot, tiles->GetTile(4, 4)) << "a wall top is no weapon ground";
    }
    unit->m_member->m_weaponType = 0;
    CMapTile* out = nullptr;
    EXPECT_EQ(layer->FindWeaponTile(unit, {}, out), nullptr) << "no weapon, no spot";
}
