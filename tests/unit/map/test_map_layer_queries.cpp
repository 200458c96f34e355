/*
 * Queries of the battle layer are checked here against small hand-built battles. The fixture
 * supplies the current layer, the grid, and addUnit, which creates a unit, registers it with the
 * layer and gives it a member in the members list at the same index. A test places units, asks the
 * layer one question and compares the answer, often by pointer identity. Units that a test creates
 * with new and does not register stay its own to delete, which is how the weak links are tested.
 */
#include <gtest/gtest.h>

#include <set>

#include "BattleLayerFixtures.h"
#include "map/CBattleBuffs.h"
#include "map/CImpactEffects.h"

using BattleLayerQueries = BattleLayerTest;

TEST_F(BattleLayerQueries, TheNewLayerIsCurrentAtOnceAndForTheRules)
{
    EXPECT_EQ(CMapLayer::GetCurrent(), layer);
    EXPECT_EQ(CurrentMapLayer(), layer);
    // Destroying the instance must empty both ways of reaching the layer, or rule code would go on
    // using a deleted object.
    CMapLayer::DestroyInstance();
    EXPECT_EQ(CMapLayer::GetCurrent(), nullptr);
    EXPECT_EQ(CurrentMapLayer(), nullptr);
    layer = new CMapLayer; // for the tear-down
}

TEST_F(BattleLayerQueries, RoundWeatherWrapsAtThreeHundredSixty)
{
    // Round r gets kind r % 6 and wind 1 + r % 8, so neighbouring rounds differ and an index that
    // is off by one shows up.
    for (int round = 0; round < CMapLayer::kWeatherPlanRounds; ++round)
        layer->SetRoundWeather(round, round % 6, 1 + round % 8);
    // Round 359 is the last entry: 359 % 6 = 5 and 1 + 359 % 8 = 8. Round 360 reads entry 0 again,
    // and 725 - 2 * 360 = 5 gives kind 5 and wind 6.
    struct Case {
        int round, kind, wind;
    } cases[] = {{0, 0, 1}, {5, 5, 6}, {359, 5, 8}, {360, 0, 1}, {365, 5, 6}, {725, 5, 6}};
    for (const Case& c : cases) {
        // The plan holds no -1, so an output the call leaves unwritten fails the comparison.
        int kind = -1, wind = -1;
        layer->GetRoundWeather(c.round, kind, wind);
        EXPECT_EQ(kind, c.kind) << c.round;
        EXPECT_EQ(wind, c.wind) << c.round;
    }
}

TEST_F(BattleLayerQueries, RandomUnitIsAFightingUnitOfTheSideOrNull)
{
    addUnit(kSideFirst, kCategoryMachine);
    addUnit(kSideSecond, 1);
    EXPECT_EQ(layer->PickRandomUnit(kSideFirst), nullptr) << "a machine is not a fighting unit";
    EXPECT_EQ(layer->PickRandomUnit(kSideNeutral), nullptr);
    CBattleUnit* a = addUnit(kSideFirst, 2);
    CBattleUnit* b = addUnit(kSideFirst, 3);
    // The pick is random, so twenty draws check that nothing but a or b comes back; they do not
    // demand that both turn up.
    for (int i = 0; i < 20; ++i) {
        CMapSprite* picked = layer->PickRandomUnit(kSideFirst);
        EXPECT_TRUE(picked == a || picked == b);
    }
}

TEST_F(BattleLayerQueries, NearestUnitKeepsTheFirstOfEqualDistances)
{
    // The units east and north both stand two tiles from (5, 5), one along the row and one along
    // the column. With equal distances the order of the candidate list decides, so swapping the
    // list swaps the answer.
    CBattleUnit* from = addUnit(kSideFirst, 1, 1, 5, 5);
    CBattleUnit* east = addUnit(kSideSecond, 1, 2, 7, 5);
    CBattleUnit* north = addUnit(kSideSecond, 1, 3, 5, 3);
    CBattleUnit* far = addUnit(kSideSecond, 1, 4, 9, 9);
    EXPECT_EQ(layer->FindNearestUnit(from, {east, north, far}), east);
    EXPECT_EQ(layer->FindNearestUnit(from, {far, north, east}), north);
    EXPECT_EQ(layer->FindNearestUnit(from, {}), nullptr);
}

TEST_F(BattleLayerQueries, UnitsByIdAndByGeneral)
{
    CBattleUnit* first = addUnit(kSideFirst, 1, 40);
    CBattleUnit* later = addUnit(kSideSecond, 1, 40);
    first->m_unitId = 3;
    later->m_unitId = 9;
    EXPECT_EQ(layer->FindUnitByGeneral(40), later) << "the later of two units of one general";
    EXPECT_EQ(layer->FindUnitByGeneral(41), nullptr);
    EXPECT_EQ(layer->FindUnitById(3), first);
    EXPECT_EQ(layer->FindUnitById(4), nullptr);
}

TEST_F(BattleLayerQueries, OpponentsIncludeNeutralFightersAndNeverMachines)
{
    addUnit(kSideFirst, 1);
    CBattleUnit* enemy = addUnit(kSideSecond, 2);
    addUnit(kSideSecond, kCategoryMachine);
    CBattleUnit* neutral = addUnit(kSideNeutral, 4);
    addUnit(kSideNeutral, kCategoryMachine);
    std::vector<CMapSprite*> out;
    layer->CollectOpponents(kSideFirst, out);
    // The result keeps the order in which the units were added, and neither machine is in it.
    EXPECT_EQ(out, (std::vector<CMapSprite*>{enemy, neutral}));
    // The neutral list itself does not filter by category: the fighter and the machine both count.
    EXPECT_EQ(layer->GetNeutralUnits().size(), 2u);
}

TEST_F(BattleLayerQueries, AnEffectsOwnerReadsEmptyOnceTheUnitIsDestroyed)
{
    // Not registered through addUnit, so the test may delete the unit itself while the effect and
    // the selection still refer to it.
    auto* unit = new CBattleUnit(grid);
    CMapEffectSprite* effect = CMapObjectPool::getInstance()->acquireBomoEffect();
    layer->AddEffectSprite(effect, unit);
    layer->SetSelectedUnit(unit);
    EXPECT_EQ(effect->m_owner.Get(), unit);
    EXPECT_EQ(layer->SelectedUnit(), unit);
    delete unit;
    EXPECT_EQ(effect->m_owner.Get(), nullptr);
    EXPECT_EQ(layer->SelectedUnit(), nullptr);
}

TEST_F(BattleLayerQueries, RelinkingDetachesFromTheFirstUnit)
{
    CBattleUnit* a = addUnit(kSideFirst, 1);
    auto* b = new CBattleUnit(grid);
    CUnitLink link;
    CMapLayer::LinkWeak(link, a);
    // The link now follows b. Deleting b must empty it although a, the earlier target, is still
    // alive.
    CMapLayer::LinkWeak(link, b);
    delete b;
    EXPECT_EQ(link.Get(), nullptr);
    // A link emptied by its unit's destruction can be used again.
    CMapLayer::LinkWeak(link, a);
    EXPECT_EQ(link.Get(), a);
}

TEST_F(BattleLayerQueries, UnitsStayInSortKeyOrder)
{
    CBattleUnit* units[4];
    // Sorted by key the indexes are 1 (key 1), 3 (key 3), then 0 and 2 (both key 5). Equal keys
    // keep the order of insertion.
    const int keys[] = {5, 1, 5, 3};
    for (int i = 0; i < 4; ++i) {
        units[i] = new CBattleUnit(grid);
        units[i]->m_sortKey = keys[i];
        layer->AddUnitSprite(units[i]);
    }
    EXPECT_EQ(layer->UnitSprites(), (std::vector<CMapSprite*>{units[1], units[3], units[0], units[2]}));
}

TEST_F(BattleLayerQueries, UnitIdsComeFromTheSidesPool)
{
    EXPECT_EQ(layer->TakeUnitId(kSideFirst), 0) << "empty before set-up fills the pools";
    layer->ResetUnitIdPools(0);
    EXPECT_EQ(layer->TakeUnitId(kSideFirst), 1000);
    EXPECT_EQ(layer->TakeUnitId(kSideFirst), 1001);
    EXPECT_EQ(layer->TakeUnitId(kSideSecond), 2000);
    EXPECT_EQ(layer->TakeUnitId(kSideNeutral), 2001) << "every side but 0 shares the second pool";
    layer->ResetUnitIdPools(2);
    EXPECT_EQ(layer->TakeUnitId(kSideFirst), 2000) << "a seat other than 0 or 1 swaps the pools";
    EXPECT_EQ(layer->TakeUnitId(kSideSecond), 1000);
}

TEST_F(BattleLayerQueries, ASideOfFortyUnitsGetsFortyDistinctIds)
{
    layer->ResetUnitIdPools(0);
    std::set<int> ids;
    // Forty takes run from 2000 to 2039. The set drops duplicates, so a size of 40 proves the ids
    // distinct.
    for (int i = 0; i < 40; ++i)
        ids.insert(layer->TakeUnitId(kSideSecond));
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(ids.count(0), 0u) << "no unit past the pool's size gets id 0";
    EXPECT_EQ(*ids.rbegin(), 2039) << "the numbering goes on past the pool's size";
}

TEST_F(BattleLayerQueries, SoldierSumsAndOutnumbering)
{
    CBattleUnit* a = addUnit(kSideFirst, 1);
    CBattleUnit* b = addUnit(kSideSecond, 1);
    CBattleUnit* machine = addUnit(kSideSecond, kCategoryMachine);
    // The members list follows the order of the addUnit calls, so the 9000 belong to the machine.
    // Counting them would make the second sum 11000 and turn the outnumbering round.
    members[0]->soldiers = 3000;
    members[1]->soldiers = 2000;
    members[2]->soldiers = 9000;
    int s0 = 0, s1 = 0;
    layer->SumSideSoldiers(s0, s1);
    EXPECT_EQ(s0, 3000);
    EXPECT_EQ(s1, 2000);
    EXPECT_FALSE(layer->IsOutnumbered(a));
    EXPECT_TRUE(layer->IsOutnumbered(b));
    (void)machine;
}

TEST_F(BattleLayerQueries, TacticsAreBarredByAStrongerEnemyCommander)
{
    CBattleUnit* own = addUnit(kSideFirst, 1);
    CBattleUnit* enemy = addUnit(kSideSecond, 1);
    members[0]->setAbility(14, 60);
    members[1]->setAbility(14, 70);
    // A higher ability on the other side, 70 against 60, bars nothing by itself; the bar appears
    // once the enemy owns the special skill added below.
    EXPECT_TRUE(layer->CanUseTactics(own));
    auto* skill = new CSpecialSkill(20);
    skill->m_owner.Link(enemy);
    layer->AddSpecialSkill(skill);
    EXPECT_FALSE(layer->CanUseTactics(own));
    EXPECT_TRUE(layer->CanUseTactics(enemy)) << "its own skill does not bar its side";
    // Army type 50 is exempt from the bar, with the enemy's skill still in place.
    own->m_armyType = 50;
    EXPECT_TRUE(layer->CanUseTactics(own));
}

TEST_F(BattleLayerQueries, MoraleWaveCount)
{
    // The answers run from 1 to 10. With nobody on the map, 2000 listed give 3 and 100000 give 10,
    // while 10000 on the map against 500 listed give 1.
    struct Case {
        int onMap, listed, count;
    } cases[] = {{50000, 0, 10}, {0, 0, 1}, {0, 2000, 3}, {10000, 500, 1}, {0, 100000, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(CMapLayer::MoraleWaveCount(c.onMap, c.listed), c.count) << c.onMap << " " << c.listed;
}

TEST_F(BattleLayerQueries, AppointTwiceRestoresTheBuffs)
{
    CBattleUnit* foot = addUnit(kSideFirst, 1, 1, -1, -1, 3);
    CBattleUnit* carried = addUnit(kSideFirst, 1, 2, -1, -1, 20);
    CBattleUnit* machine = addUnit(kSideFirst, kCategoryMachine, 3, -1, -1, 41);
    CBattleUnit* enemy = addUnit(kSideSecond, 1, 4, -1, -1, 3);
    carried->AddBuff(new CAppointBuff(grid)); // one already carries it: the press takes it off
    // The toggle looks at the side as a whole: since one unit carries the buff, this press strips
    // it and gives it to nobody. The next press finds no carrier and gives it to the eligible
    // units.
    layer->ToggleAppointBuffs();
    for (CBattleUnit* u : {foot, carried, machine, enemy})
        EXPECT_FALSE(u->HasBuff(kBuffAppoint));
    layer->ToggleAppointBuffs();
    EXPECT_TRUE(foot->HasBuff(kBuffAppoint));
    EXPECT_TRUE(carried->HasBuff(kBuffAppoint));
    EXPECT_FALSE(machine->HasBuff(kBuffAppoint)) << "army type 41 is not eligible";
    EXPECT_FALSE(enemy->HasBuff(kBuffAppoint));
    layer->ToggleAppointBuffs();
    EXPECT_FALSE(foot->HasBuff(kBuffAppoint));
    EXPECT_FALSE(carried->HasBuff(kBuffAppoint));
    // One buff came off carried at the first press and two came off at the third, which makes
    // three.
    EXPECT_EQ(CMapObjectPool::getInstance()->buffCount(), 3) << "removed buffs are parked until the tear-down";
}

TEST_F(BattleLayerQueries, RemovingAUnitParksItAndClearsItsTile)
{
    CBattleUnit* unit = addUnit(kSideNeutral, 4, 1, 2, 2);
    // Removal hands the unit to the pool instead of deleting it, so the tile's pointer must be
    // cleared or the grid would still show a parked unit at (2, 2).
    layer->RemoveUnit(unit);
    EXPECT_TRUE(layer->UnitSprites().empty());
    EXPECT_TRUE(layer->GetNeutralUnits().empty());
    EXPECT_EQ(grid->GetTile(2, 2)->unit, nullptr);
    EXPECT_EQ(CMapObjectPool::getInstance()->unitCount(), 1);
}
