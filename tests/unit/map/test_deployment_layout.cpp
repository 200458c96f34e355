#include <gtest/gtest.h>

#include "DeploymentFixtures.h"
#include "general/CGeneral.h"
#include "map/CTileManager.h"

namespace {

// Group A's trap tiles of kind 0 on row 2 (columns 0..trapTiles-1), its barricade sites on row 3 (columns
// 0..sites-1; the first `marshSites` of them marsh), group B's traps and sites on rows 21 and 20, a marsh
// tile at (5, 10) and a miasma tile at (6, 10).
std::string purchaseMap(int trapTiles, int sites, int marshSites = 0)
{
    return layoutMapText([=](int c, int r) -> std::string {
        if (r == 2 && c < trapTiles)
            return "trap=\"100000\" p0=\"1\"";
        if (r == 3 && c < sites)
            return std::string("trap=\"000001\" p0=\"1\"") + (c < marshSites ? " btt=\"5\"" : "");
        if (r == 21 && c < 5)
            return "trap=\"100000\" p0=\"2\"";
        if (r == 20 && c < 5)
            return "trap=\"000001\" p0=\"2\"";
        if (r == 10 && c == 5)
            return "btt=\"5\"";
        if (r == 10 && c == 6)
            return "btt=\"6\"";
        return "";
    });
}

} // namespace

TEST_F(DeploymentTest, AFieldBattleIsPlacedByTapsWithTrapsDeclinedAndBarricadesBought)
{
    writeMap("lay.sgm", purchaseMap(5, 3));
    CCorps* own = corpsOf(4, 650);
    own->m_forceKind = CCorps::kForceKindSpecial;
    CCorps* enemy = corpsOf(2, 0);
    layer->Init("lay.sgm", own, 1, enemy, 2, 0, 0, 1, -1, nullptr, nullptr);
    ASSERT_NE(layout(), nullptr);
    CTileManager* tiles = layer->GetTileManager();

    layout()->Update(0);
    EXPECT_EQ(layout()->PromptId(), 2856);
    layout()->OnTileTapped(tiles->GetTile(0, 0), 0, 0);
    EXPECT_EQ(unitsOfSide(kSideFirst), 0) << "a tap while the prompt shows does nothing";
    layout()->OnPromptButton(2); // by hand
    for (int unit = 0; unit < 4; ++unit) {
        layout()->Update(0);
        layout()->OnTileTapped(tiles->GetTile(unit, 23), 0, 0);
        EXPECT_EQ(unitsOfSide(kSideFirst), unit) << "a tile of the other group does not take the unit";
        layout()->OnTileTapped(tiles->GetTile(unit, 0), 0, 0);
        EXPECT_EQ(unitsOfSide(kSideFirst), unit + 1);
        layout()->OnTileTapped(tiles->GetTile(unit + 5, 0), 0, 0);
        EXPECT_EQ(unitsOfSide(kSideFirst), unit + 1) << "one tap places one unit";
    }
    EXPECT_EQ(answer(1), 2860);
    EXPECT_EQ(layout()->PromptId(), 1017) << "650 money and four units: two traps offered";
    EXPECT_EQ(layout()->TrapCount(), 2);
    EXPECT_EQ(answer(1), 1017);
    EXPECT_EQ(answer(1), 2858) << "laid automatically";
    EXPECT_EQ(trapsOfSide(kSideFirst), 2);
    EXPECT_EQ(layout()->OwnMoney(), 50);
    EXPECT_EQ(answer(2), 2861) << "declined";
    EXPECT_EQ(layout()->PromptId(), 1017) << "offered again";
    EXPECT_EQ(layout()->OwnMoney(), 650) << "the 600 come back";
    EXPECT_EQ(trapsOfSide(kSideFirst), 0);
    EXPECT_EQ(buffsOfType(CMarshlandTileBuff::kType), 1) << "the terrain's buffs stay";
    EXPECT_EQ(buffsOfType(CMiasmalplaceTileBuff::kType), 1);
    EXPECT_NE(tiles->GetTile(5, 10)->buff, nullptr);
    EXPECT_EQ(answer(2), 1017);
    EXPECT_EQ(layout()->PromptId(), 1018) << "no traps: the barricade offer";
    EXPECT_EQ(layout()->BarricadeCount(), 3) << "four offered, three sites";
    EXPECT_EQ(answer(1), 1018);
    EXPECT_EQ(answer(1), 2864);
    EXPECT_EQ(layout()->OwnMoney(), 350);
    EXPECT_EQ(layer->GetNeutralUnits().size(), 3u);
    EXPECT_EQ(answer(1), 2865);
    EXPECT_EQ(layout()->Update(0), ITask::TASK_FINISHED);
    EXPECT_TRUE(layout()->IsFinished());
    EXPECT_EQ(unitsOfSide(kSideSecond), 2) << "the computer side is arranged";
    EXPECT_EQ(layout()->UnplacedCount(), 0);
    layer->Update(0);
    EXPECT_EQ(layer->m_deployDone, 1);
}

TEST_F(DeploymentTest, GoingBackLiftsThePlacedUnitsAndPlacesThemAgain)
{
    writeMap("lay.sgm", purchaseMap(0, 0));
    layer->Init("lay.sgm", corpsOf(3, 0), 1, corpsOf(1, 0), 2, 0, 0, 1, -1, nullptr, nullptr);
    EXPECT_EQ(answer(1), 2856) << "automatic";
    EXPECT_EQ(unitsOfSide(kSideFirst), 3);
    EXPECT_EQ(answer(2), 2860) << "back";
    EXPECT_EQ(unitsOfSide(kSideFirst), 0);
    EXPECT_EQ(layout()->PromptId(), 2856);
    EXPECT_EQ(answer(1), 2856);
    EXPECT_EQ(answer(1), 2860);
    EXPECT_TRUE(layout()->IsFinished()) << "no purse: nothing to buy";
    EXPECT_EQ(unitsOfSide(kSideFirst), 3);
}

TEST_F(DeploymentTest, DecliningBarricadesRefundsExactlyWhatWasCharged)
{
    // Two sites, one of them marsh: counted free, but a barricade is laid only on a tile without a buff.
    writeMap("lay.sgm", purchaseMap(0, 2, 1));
    CCorps* own = corpsOf(4, 300);
    own->m_forceKind = CCorps::kForceKindSpecial;
    layer->Init("lay.sgm", own, 1, corpsOf(1, 0), 2, 0, 0, 1, -1, nullptr, nullptr);
    EXPECT_EQ(answer(1), 2856);
    EXPECT_EQ(answer(1), 2860);
    EXPECT_EQ(layout()->BarricadeCount(), 2);
    EXPECT_EQ(answer(1), 1018);
    EXPECT_EQ(answer(1), 2864);
    EXPECT_EQ(layer->GetNeutralUnits().size(), 1u) << "the second found no site";
    EXPECT_EQ(layout()->OwnMoney(), 200) << "only the placed barricade is paid";
    EXPECT_EQ(answer(2), 2865);
    EXPECT_EQ(layout()->PromptId(), 1018);
    EXPECT_EQ(layout()->OwnMoney(), 300) << "and exactly that comes back";
    EXPECT_TRUE(layer->GetNeutralUnits().empty());
}

TEST_F(DeploymentTest, FewerFreeTrapTilesLayFewerTraps)
{
    writeMap("lay.sgm", purchaseMap(1, 0));
    CCorps* own = corpsOf(4, 1200);
    own->m_forceKind = CCorps::kForceKindSpecial;
    layer->Init("lay.sgm", own, 1, corpsOf(1, 0), 2, 0, 0, 1, -1, nullptr, nullptr);
    EXPECT_EQ(answer(1), 2856);
    EXPECT_EQ(answer(1), 2860);
    EXPECT_EQ(layout()->TrapCount(), 1) << "four offered, one tile";
    EXPECT_EQ(answer(1), 1017);
    EXPECT_EQ(answer(1), 2858);
    EXPECT_EQ(trapsOfSide(kSideFirst), 1);
    EXPECT_EQ(layout()->OwnMoney(), 900);
}

TEST_F(DeploymentTest, TrapsAreLaidByHandWithTheChosenKind)
{
    writeMap("lay.sgm", purchaseMap(3, 0));
    CCorps* own = corpsOf(2, 600);
    own->m_forceKind = CCorps::kForceKindSpecial;
    layer->Init("lay.sgm", own, 1, corpsOf(1, 0), 2, 0, 0, 1, -1, nullptr, nullptr);
    CTileManager* tiles = layer->GetTileManager();
    EXPECT_EQ(answer(1), 2856);
    EXPECT_EQ(answer(1), 2860);
    EXPECT_EQ(answer(1), 1017);
    EXPECT_EQ(answer(2), 2858) << "by hand";
    ASSERT_EQ(layer->MenuEntries().size(), 5u) << "the trap menu";
    EXPECT_EQ(layer->MenuEntries()[0].enabled, 1);
    EXPECT_EQ(layer->MenuEntries()[1].enabled, 0) << "no tile takes kind 1";
    layout()->OnTileTapped(tiles->GetTile(0, 2), 0, 0);
    EXPECT_EQ(trapsOfSide(kSideFirst), 0) << "no kind chosen yet";
    layout()->StartTrapPlacement(0);
    layout()->OnTileTapped(tiles->GetTile(0, 2), 0, 0);
    layout()->Update(0);
    layout()->StartTrapPlacement(0);
    layout()->OnTileTapped(tiles->GetTile(0, 2), 0, 0);
    EXPECT_EQ(trapsOfSide(kSideFirst), 1) << "a tile with a trap takes no second";
    layout()->OnTileTapped(tiles->GetTile(1, 2), 0, 0);
    layout()->Update(0);
    EXPECT_EQ(trapsOfSide(kSideFirst), 2);
    EXPECT_EQ(layout()->PromptId(), 2861);
    EXPECT_EQ(layout()->OwnMoney(), 0);
}

TEST_F(DeploymentTest, TheComputerSidePaysForItsTrapsAndBarricades)
{
    writeMap("lay.sgm", purchaseMap(0, 0));
    CCorps* enemy = corpsOf(2, 1000);
    enemy->m_forceKind = CCorps::kForceKindSpecial;
    layer->Init("lay.sgm", corpsOf(1, 0), 1, enemy, 2, 0, 0, 1, -1, nullptr, nullptr);
    EXPECT_EQ(answer(1), 2856);
    EXPECT_EQ(answer(1), 2860);
    EXPECT_TRUE(layout()->IsFinished());
    EXPECT_EQ(trapsOfSide(kSideSecond), 2) << "two units, 1000 money: two traps of 300";
    EXPECT_EQ(layer->GetNeutralUnits().size(), 2u) << "then two barricades of 100";
    EXPECT_EQ(layout()->EnemyMoney(), 200);
}

TEST_F(DeploymentTest, ASevenMemberCorpsIsPagedAndPlacedInFull)
{
    writeMap("lay.sgm", purchaseMap(0, 0));
    layer->Init("lay.sgm", corpsOf(7, 0), 1, corpsOf(1, 0), 2, 0, 0, 1, -1, nullptr, nullptr);
    EXPECT_EQ(layout()->Rows().size(), 7u);
    layout()->Update(0);
    layout()->OnPromptButton(2);
    for (int unit = 0; unit < 7; ++unit) {
        layout()->Update(0);
        EXPECT_EQ(layout()->ShownPageStart(), unit < 6 ? 0 : 6) << "row " << unit;
        layout()->OnTileTapped(layer->GetTileManager()->GetTile(unit, 0), 0, 0);
    }
    EXPECT_EQ(unitsOfSide(kSideFirst), 7);
}

TEST_F(DeploymentTest, AutomaticPlacementWithoutFreeTilesParksAndReports)
{
    // Two deployment tiles for three units of either side.
    writeMap("few.sgm", gridMapText(kBattleMapSide, kBattleMapSide, [](int c, int r) -> std::string {
                 if (r == 0 && c < 2)
                     return "but=\"1\" p0=\"1\"";
                 if (r == 23 && c < 2)
                     return "but=\"1\" p0=\"2\"";
                 return "";
             }));
    layer->Init("few.sgm", corpsOf(3, 0), 1, corpsOf(3, 0), 2, 0, 0, 1, -1, nullptr, nullptr);
    EXPECT_EQ(answer(1), 2856);
    EXPECT_EQ(unitsOfSide(kSideFirst), 2);
    EXPECT_EQ(answer(1), 2860);
    EXPECT_TRUE(layout()->IsFinished());
    EXPECT_EQ(unitsOfSide(kSideSecond), 2);
    EXPECT_EQ(layout()->UnplacedCount(), 2) << "one unit of each side is parked in the pool";
}

struct GateCartCase {
    const char* what;
    int money;
    bool tech43;
    int defence;
    bool offered;
};

TEST_F(DeploymentTest, ASiegeDefenderIsOfferedTheGateCartOnlyWhenItCanBuyIt)
{
    writeMap("sg2.sgm", siegeMapText());
    const GateCartCase cases[] = {
        {"all three met", 1000, true, 4000, true},
        {"999 money", 999, true, 4000, false},
        {"no technology 43", 5000, false, 5000, false},
        {"defence 3,999", 5000, true, 3999, false},
    };
    for (const GateCartCase& c : cases) {
        SCOPED_TRACE(c.what);
        CMapLayer::DestroyInstance();
        layer = new CMapLayer;
        layer->ResetUnitIdPools(0);
        CCamp camp;
        camp.setTech(43, c.tech43 ? 1 : 0);
        CCity city;
        city.id = 50;
        city.money = c.money;
        city.defence = c.defence;
        CCorps* defender = corpsOf(1, 0);
        defender->m_workCity = &city;
        CGeneral commander(9001);
        commander.camp = &camp;
        defender->m_commander = &commander;
        layer->Init("sg", defender, 3, corpsOf(1, 0), 1, -1, 0, 0, 2, &city, nullptr);
        ASSERT_FALSE(layer->SetupFailed());
        EXPECT_EQ(layout()->GateCartOffered(kSideFirst), c.offered);
        if (c.offered) {
            CFieldFightLayout oneTile;
            oneTile.InitLayout(layer, defender, 3, 2, nullptr, 1, 1, layer->m_deployTiles[0], {},
                               {layer->GetTileManager()->GetTile(11, 8)}, 0);
            EXPECT_FALSE(oneTile.GateCartOffered(kSideFirst)) << "a cart needs two gate-way tiles";
            oneTile.Detach({});
        }
        EXPECT_EQ(answer(1), 2856);
        EXPECT_EQ(answer(1), 2860);
        if (c.offered) {
            EXPECT_EQ(answer(1), 1019);
            EXPECT_EQ(layout()->UnplacedCount(), 0);
            EXPECT_EQ(city.money, c.money - 1000);
            EXPECT_EQ(layer->GetTileManager()->GetTile(12, 8)->unit, layer->GetTileManager()->GetTile(11, 8)->unit)
                << "the cart stands on both gate-way tiles";
        }
        EXPECT_EQ(layout()->Update(0), ITask::TASK_FINISHED) << "a siege battle finishes too";
        layer->ReleaseBattle();
    }
}

TEST_F(DeploymentTest, TheBattlesMenuAndTapsReachTheLayout)
{
    writeMap("lay.sgm", purchaseMap(3, 0));
    CCorps* own = corpsOf(1, 300);
    own->m_forceKind = CCorps::kForceKindSpecial;
    layer->Init("lay.sgm", own, 1, corpsOf(1, 0), 2, 0, 0, 1, -1, nullptr, nullptr);
    IBattleDeployment* deployment = layer->m_fieldLayout;
    ASSERT_NE(deployment, nullptr);
    EXPECT_EQ(answer(2), 2856) << "by hand";
    EXPECT_EQ(deployment->Phase(), 0);
    deployment->OnTap(layer->GetTileManager()->GetTile(2, 0), 0, 0);
    EXPECT_EQ(unitsOfSide(kSideFirst), 1) << "the input controller's tap places the unit";
    EXPECT_EQ(answer(1), 2860);
    EXPECT_EQ(answer(1), 1017);
    EXPECT_EQ(answer(2), 2858);
    EXPECT_EQ(deployment->Phase(), 1) << "traps are laid";
    ASSERT_FALSE(layer->MenuEntries().empty());
    layer->OnMenuEntryClicked(0); // the trap menu's first kind
    deployment->OnTap(layer->GetTileManager()->GetTile(1, 2), 0, 0);
    EXPECT_EQ(trapsOfSide(kSideFirst), 1) << "the menu's kind was taken and the tap laid it";
}
