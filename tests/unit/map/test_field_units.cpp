/*
 * Checks what a battle adds after set-up: called weapons, field units, dismounted riders, siege
 * targets and links, and the defence texts. The fixture loads an open map with no corps and no
 * deployment maker, and its tests place their own sprites or write tile fields by hand before
 * asking the layer. Results are read back from the tiles and from the layer's lists, so a unit has
 * to be right in each place that refers to it.
 */
#include <gtest/gtest.h>

#include "map/CFloatingTexts.h"

#include "DeploymentFixtures.h"
#include "map/CMapEffectSprite.h"
#include "map/CTileManager.h"

namespace {

int countType(const CMapLayer& layer, int armyType)
{
    int n = 0;
    for (const CMapSprite* u : layer.m_unitSprites)
        n += u->m_armyType == armyType ? 1 : 0;
    return n;
}

} // namespace

class FieldUnitTest : public DeploymentTest {
protected:
    void SetUp() override
    {
        DeploymentTest::SetUp();
        SetDeploymentMaker(nullptr);
        writeMap("open.sgm", layoutMapText([](int, int) { return std::string(); }));
        layer->Init("open.sgm", nullptr, 1, nullptr, 2, 0, 0, 1, -1, nullptr, nullptr);
        // An ASSERT that fails inside SetUp keeps googletest from running the test body, so the
        // tests can use tiles without checking it.
        ASSERT_FALSE(layer->SetupFailed());
        tiles = layer->GetTileManager();
    }
    // A unit of side 0 carrying the weapon, standing on (column, row).
    CMapSprite* carrier(int weapon, int column, int row)
    {
        CCorps* c = corpsOf(1, 0);
        c->m_members[0]->m_weaponType = weapon;
        CMapSprite* unit = c->m_members[0]->CreateUnitSprite(kSideFirst, 0, tiles);
        layer->AddUnitSprite(unit, column, row);
        return unit;
    }
    CTileManager* tiles = nullptr;
};

TEST_F(FieldUnitTest, AUnitCallsItsWeaponOnce)
{
    CMapSprite* unit = carrier(39, 5, 5);
    layer->CallWeapon(unit, tiles->GetTile(6, 5));
    // The second call names another tile, so a tile already taken by the first weapon cannot be
    // what stops it.
    layer->CallWeapon(unit, tiles->GetTile(4, 5));
    EXPECT_EQ(countType(*layer, 39), 1);
    EXPECT_EQ(unit->m_calledWeapon, 1);
    EXPECT_EQ(unit->m_member->m_weaponType, 0) << "the army gives its weapon up";
    CMapSprite* none = carrier(0, 8, 8);
    layer->CallWeapon(none, tiles->GetTile(9, 8));
    EXPECT_EQ(none->m_calledWeapon, 0) << "no weapon: nothing called";

    CMapSprite* thrower = carrier(40, 10, 5);
    layer->CallWeapon(thrower, tiles->GetTile(11, 6));
    CMapSprite* made = tiles->GetTile(11, 6)->unit;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->m_armyType, 40);
    EXPECT_EQ(made->Soldiers(), 1500);
    // The tile named in the call is the block's lowest column and row; the block grows from there
    // to (12, 7).
    for (auto [c, r] : {std::pair{12, 6}, {12, 7}, {11, 7}})
        EXPECT_EQ(tiles->GetTile(c, r)->unit, made) << "the stone thrower covers a 2 x 2 block";
}

TEST_F(FieldUnitTest, ACatapultAnchorNeedsAllFourTilesFreeNearTheListTile)
{
    CMapSprite* unit = carrier(40, 0, 12);
    CMapTile* out = nullptr;
    // The 5 x 5 block around (11, 16) spans columns 9 to 13 and rows 14 to 18. An anchor at (9,
    // 16) covers columns 9 and 10 in rows 16 and 17, so it fits.
    std::vector<CMapTile*> list = {tiles->GetTile(11, 16)};
    EXPECT_EQ(layer->FindCatapultAnchor(unit, list, out), tiles->GetTile(9, 16));
    EXPECT_EQ(out, tiles->GetTile(11, 16));
    FakeUnit blocker(kSideSecond);
    // One unit on (10, 17) spoils that square. An anchor at (13, 16) needs column 14, which is
    // outside the block of (11, 16) but inside that of (12, 16), columns 10 to 14.
    tiles->GetTile(10, 17)->unit = &blocker;
    // Cleared first, or the tile left by the first call would hide what the failed search does
    // with out.
    out = nullptr;
    EXPECT_EQ(layer->FindCatapultAnchor(unit, list, out), nullptr)
        << "(11, 16) is the list tile itself and (13, 16) reaches outside its 5 x 5 block";
    EXPECT_EQ(out, nullptr);
    list = {tiles->GetTile(12, 16)};
    EXPECT_EQ(layer->FindCatapultAnchor(unit, list, out), tiles->GetTile(13, 16)) << "within (12, 16)'s block";
    tiles->GetTile(10, 17)->unit = nullptr;
}

TEST_F(FieldUnitTest, SiegeTargetsAreTheFixedTilesOfEachSide)
{
    const std::vector<CMapTile*> none;
    EXPECT_EQ(layer->ChooseSiegeTarget(nullptr, 1, none), tiles->GetTile(12, 7))
        << "no distance to compare: the second candidate";
    // From column 0 the candidates (11, 7) and (12, 7) are 11 and 12 columns away; from column 20
    // they are 9 and 8, so the answer changes to the nearer one.
    EXPECT_EQ(layer->ChooseSiegeTarget(tiles->GetTile(0, 7), 1, none), tiles->GetTile(11, 7));
    EXPECT_EQ(layer->ChooseSiegeTarget(tiles->GetTile(20, 7), 1, none), tiles->GetTile(12, 7));
    // (5, 5) is nearer to (20, 7) than (2, 2) is, but it is not one of side 0's fixed tiles, so
    // being listed does not help it.
    EXPECT_EQ(layer->ChooseSiegeTarget(tiles->GetTile(20, 7), 0, {tiles->GetTile(5, 5), tiles->GetTile(2, 2)}),
              tiles->GetTile(2, 2))
        << "a listed candidate wins";
    EXPECT_EQ(layer->ChooseSiegeTarget(tiles->GetTile(20, 7), 2, none), nullptr);
}

TEST_F(FieldUnitTest, FieldUnitsAreMadeOnlyForTheirThreeArmyTypes)
{
    CMapSprite* bed = layer->CreateFieldUnit(tiles->GetTile(3, 3), -1, 37);
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->Soldiers(), 1000) << "negative soldiers mean 1000";
    EXPECT_EQ(bed->m_side, kSideSecond) << "side 0 is not on edge 3";
    CMapSprite* barricade = layer->CreateFieldUnit(tiles->GetTile(4, 4), 600, 43);
    ASSERT_NE(barricade, nullptr);
    EXPECT_EQ(barricade->m_side, kSideNeutral);
    EXPECT_EQ(layer->GetNeutralUnits().size(), 1u);
    // The tile is free and the soldier count is the barricade's, so it is the army type that makes
    // the call return null.
    EXPECT_EQ(layer->CreateFieldUnit(tiles->GetTile(5, 5), 600, 1), nullptr);
}

// Built on DeploymentTest because FieldUnitTest sets the deployment maker to null, while this test
// works through layout().
TEST_F(DeploymentTest, OnTheActivityMapASecondEliteGuardTakesTheNextSpot)
{
    writeMap("act.sgm", layoutMapText([](int, int) { return std::string(); }));
    CCorps* enemy = corpsOf(2, 0, 51);
    layer->Init("act.sgm", corpsOf(1, 0), 1, enemy, 2, 0, 0, 1, -1, nullptr, nullptr);
    layer->m_specialBattle[1] = 1; // the activity map is known by its background, which a test map lacks
    CTileManager* tiles = layer->GetTileManager();
    FakeUnit taken(kSideFirst);
    tiles->GetTile(10, 6)->unit = &taken;
    ASSERT_EQ(layout()->EnemyUnits().size(), 2u);
    // (10, 6) is held, so the first guard lands on (16, 6); with both of these taken the second
    // goes to (10, 8).
    EXPECT_TRUE(layout()->PlaceEnemyUnit(layout()->EnemyUnits()[0]));
    EXPECT_EQ(layout()->EnemyUnits()[0]->m_tile, tiles->GetTile(16, 6));
    EXPECT_TRUE(layout()->PlaceEnemyUnit(layout()->EnemyUnits()[1]));
    EXPECT_EQ(layout()->EnemyUnits()[1]->m_tile, tiles->GetTile(10, 8));
    tiles->GetTile(10, 6)->unit = nullptr;
}

TEST_F(FieldUnitTest, ADismountedUnitKeepsItsTileSideAndBuffs)
{
    struct Case {
        int armyType;
        int footType;
    };
    const Case cases[] = {{13, 46}, {19, 11}, {14, 47}};
    // Each case leaves its new unit standing, so the next one starts two columns further on: 2, 4,
    // 6.
    int column = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.armyType);
        CCorps* corps = corpsOf(1, 0, c.armyType);
        CMapSprite* unit = corps->m_members[0]->CreateUnitSprite(kSideSecond, 1, tiles);
        ASSERT_NE(unit, nullptr);
        layer->AddUnitSprite(unit, column, 5);
        layer->m_sideUnits[1].push_back(unit);
        unit->AddBuff(new CBuffer(kBuffVolley));
        unit->m_calledWeapon = 1;
        CMapSprite* old = unit;
        // DismountUnit takes the pointer by reference and makes it point at the new unit. From
        // here on old is just an address to compare and is not read through.
        layer->DismountUnit(unit);
        ASSERT_NE(unit, old);
        EXPECT_EQ(unit->m_armyType, c.footType);
        EXPECT_EQ(unit->m_side, kSideSecond);
        EXPECT_EQ(tiles->GetTile(column, 5)->unit, unit);
        EXPECT_TRUE(unit->CarriesBuff(kBuffVolley)) << "the buffs go with it";
        EXPECT_EQ(unit->m_calledWeapon, 1);
        EXPECT_EQ(layer->m_unitSprites.back(), unit);
        EXPECT_EQ(std::count(layer->m_unitSprites.begin(), layer->m_unitSprites.end(), old), 0);
        // The old sprite was listed for side 1 by hand above; it is taken out, and the new one is
        // not put in its place.
        EXPECT_TRUE(layer->m_sideUnits[1].empty());
        column += 2;
    }
}

TEST_F(FieldUnitTest, SiegeLinksAndTheirHolders)
{
    CMapTile* foot = tiles->GetTile(3, 3);
    CMapTile* top = tiles->GetTile(3, 5);
    foot->kind = kTileKindLink;
    top->kind = kTileKindPassageEnd;
    // The two kinds with the same p1 make a pair; the tiles need not touch, as row 4 lies between
    // them.
    foot->p1 = top->p1 = 1;
    int state = 9;
    EXPECT_EQ(layer->FindLinkedTileState(foot, state), top);
    EXPECT_EQ(state, 0);
    FakeUnit neutral(kSideNeutral), enemy(kSideSecond);
    top->unit = &enemy;
    EXPECT_EQ(layer->FindLinkedTileState(foot, state), top);
    EXPECT_EQ(state, 2);
    top->unit = &neutral;
    EXPECT_EQ(layer->FindLinkedTileState(foot, state), nullptr) << "an obstacle holds the wall top";
    EXPECT_EQ(state, -1);
    top->unit = nullptr;
    std::vector<CMapTile*> tops, feet;
    layer->CollectLinkPairs(tops, feet);
    EXPECT_EQ(tops, std::vector<CMapTile*>{top});
    EXPECT_EQ(feet, std::vector<CMapTile*>{foot});
    foot->block = 1;
    tops.clear();
    feet.clear();
    layer->CollectLinkPairs(tops, feet);
    EXPECT_TRUE(tops.empty()) << "a blocked foot links nothing";
    foot->block = 0;
    foot->kind = top->kind = 0;
    foot->p1 = top->p1 = 0;

    // (5, 5) and (5, 6) keep each other, (10, 10) has no neighbour in the list and goes, and the
    // rest stay in their order.
    std::vector<CMapTile*> list = {tiles->GetTile(5, 5), tiles->GetTile(5, 6), tiles->GetTile(10, 10),
                                   tiles->GetTile(0, 0)};
    CMapLayer::RemoveIsolatedTiles(list, tiles);
    EXPECT_EQ(list, (std::vector<CMapTile*>{tiles->GetTile(5, 5), tiles->GetTile(5, 6), tiles->GetTile(0, 0)}))
        << "a lone tile goes; one on the map's edge is kept";
}

TEST_F(FieldUnitTest, AnAttackedUnitShowsTheDefenceOfItsTroopType)
{
    struct Case {
        const char* what;
        int defenderType;
        int defenderAction;
        bool volley;
        int attackerCategory;
        int attackerAction;
        int mode; // 99: the defence text, else the guard text with this mode
        int text; // 0: none
    };
    // In the guard rows no text comes unless the defender carries the volley buff. Mode 0 gives a
    // text although the attacker's action is 5; mode -1 looks at that action, so 0 gives text 60
    // and 4 gives none.
    const Case cases[] = {
        {"shields against horse", 5, 0, false, 2, 0, 99, 50},
        {"shields against foot", 5, 0, false, 1, 0, 99, 0},
        {"shields busy acting", 5, 2, false, 2, 0, 99, 0},
        {"pikes against horse", 7, 0, false, 2, 0, 99, 60},
        {"type 29 against anything", 29, 0, false, 3, 0, 99, 48},
        {"a charging type 17", 17, 3, false, 1, 0, 99, 58},
        {"guard of type 9 asked by mode 0", 9, 0, true, 1, 5, 0, 54},
        {"guard asked by the attacker's action", 7, 0, true, 2, 0, -1, 60},
        {"guard not asked by another action", 7, 0, true, 2, 4, -1, 0},
        {"no volley, no guard", 9, 0, false, 1, 0, 0, 0},
        {"bowmen of type 3 on guard against foot", 3, 0, true, 1, 0, 0, 55},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->m_skillTexts.clear();
        FakeUnit defender(kSideFirst, c.defenderType), attacker(kSideSecond);
        defender.m_actionKind = c.defenderAction;
        if (c.volley)
            defender.buffs.insert(kBuffVolley);
        attacker.m_category = c.attackerCategory;
        attacker.m_actionKind = c.attackerAction;
        // The two methods take the units in opposite order: the defence call has the defender
        // first, the guard call the attacker.
        if (c.mode == 99)
            layer->ShowDefenceSkillText(&defender, &attacker);
        else
            layer->ShowGuardSkillText(&attacker, &defender, c.mode);
        ASSERT_EQ(layer->m_skillTexts.size(), c.text ? 1u : 0u);
        if (c.text) {
            EXPECT_EQ(layer->m_skillTexts[0]->m_index, c.text);
        }
        // The labels go back to the pool while m_skillTexts still holds their pointers, so the
        // list has to be cleared before its next use, as the top of the loop and the line after it
        // do.
        for (CSkillNameText* label : layer->m_skillTexts)
            CMapObjectPool::getInstance()->releaseSkillName(label);
    }
    layer->m_skillTexts.clear();
    FakeUnit alone(kSideFirst, 5);
    layer->ShowDefenceSkillText(&alone, &alone);
    EXPECT_TRUE(layer->m_skillTexts.empty()) << "a unit does not defend against itself";
}
