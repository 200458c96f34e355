/*
 * Steps siege machines and siege works through whole attacks and calls on a test grid, and checks
 * aim, scatter, damage, traps, sounds and the strength bar. A test places machines through the
 * fixture, begins an attack and lets the frame loop advance units, effects and the clock together
 * until the action reports its end. Results are read from the members' soldiers, the units' target
 * fields and the recorded feedback. Random draws start from a fixed seed, so a run can be
 * repeated.
 */
#include <gtest/gtest.h>

#include "UnitActionDoubles.h"
#include "common/GameRandom.h"
#include "map/CCallWeaponAction.h"
#include "map/mapsprite/CFieldUnits.h"
#include "map/CMapEffectSprite.h"
#include "map/buff/CTileBuffs.h"
#include "map/mapsprite/CPilicheAttackAction.h"
#include "map/mapsprite/CWeapon.h"

#include <algorithm>
#include <memory>
#include <set>

namespace {

// Owns the traps it lays while the tiles hold plain pointers to them, so the tiles have to be
// cleared before the traps are freed.
class SiegeMachines : public UnitActionTest {
protected:
    void SetUp() override
    {
        UnitActionTest::SetUp();
        seedRandom(7);
    }
    void TearDown() override
    {
        // The order matters: first the tiles let go of their traps, then the traps are freed, and
        // the base tear-down comes last.
        for (CMapTile* tile : trapTiles)
            tile->buff = nullptr;
        traps.clear();
        UnitActionTest::TearDown();
    }

    // A machine of the class on (column, row) with its own member; generalId 0 leads it without a general.
    template <class T> T* machine(int side, int armyType, int column, int row, int soldiers = 1000, int generalId = 0)
    {
        // The class comes from the template argument and the army type from the caller, with no
        // check that they match, so a test passes a fitting pair such as CTouShiJi with 40. The
        // fixture keeps the member; the unit is handed to the layer. The member is filled before
        // InitFromMember receives it.
        members.push_back(std::make_unique<FakeMember>());
        FakeMember* member = members.back().get();
        member->hasMain = generalId != 0;
        member->generalId = generalId;
        member->m_armyTypeId = armyType;
        member->soldiers = soldiers;
        auto* unit = new T(grid);
        unit->m_side = side;
        unit->InitFromMember(member, 0, column, row);
        layer->AddUnitSprite(unit);
        return unit;
    }
    // traps and trapTiles grow together, so index i in both means the same trap; a test that
    // clears one must clear the other.
    CTrapBuff* trap(int ownerSide, int column, int row)
    {
        CMapTile* tile = grid->GetTile(column, row);
        traps.push_back(std::make_unique<CTrapBuff>(tile, ownerSide, 0));
        tile->buff = traps.back().get();
        trapTiles.push_back(tile);
        return traps.back().get();
    }
    // One frame as the layer steps it: the units, the effects (finished ones go back to the pool), the clock.
    void frame()
    {
        // Walks a copy, because an update that adds or removes a unit would otherwise invalidate
        // the iteration.
        for (CMapSprite* each : std::vector<CMapSprite*>(layer->m_unitSprites))
            each->Update(0.05f);
        auto& effects = layer->m_effectSprites;
        for (std::size_t i = 0; i < effects.size();) {
            CMapEffectSprite* effect = effects[i];
            // True means the effect is still running. A finished one is taken out of the layer's
            // list before the pool gets it back, and i stays put because the next effect has moved
            // into its place.
            if (effect->Update(0.05f)) {
                ++i;
                continue;
            }
            effect->Finish();
            effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(i));
            CMapObjectPool::getInstance()->releaseEffectSprite(effect);
        }
        // 50 milliseconds match the 0.05 seconds given to the updates above; both have to change
        // together.
        advanceClock(50);
    }
    // The plain attack of the machine on the tile, stepped to its end; the frames it took, -1 if it never ended.
    int attack(CMapSprite* attacker, CMapTile* tile)
    {
        // The attack is begun without asking CanTargetTile, so a test can force one that the rule
        // would refuse. On an empty tile the target unit passed is null.
        attacker->BeginAttack(tile, tile->unit);
        for (int n = 0; n < 2000; ++n) {
            // The step comes before the frame, so a result of 0 means the action ended at once,
            // without a single frame. The limit of 2000 frames is 100 seconds of game time.
            if (attacker->StepAction(0))
                return n;
            frame();
        }
        return -1;
    }

    std::vector<std::unique_ptr<CTrapBuff>> traps;
    std::vector<CMapTile*> trapTiles;
};

TEST_F(SiegeMachines, TheCatapultKeepsItsAimByTheMainGeneralsAbilityFour)
{
    // The chance grows from 0.3 by 0.005 for each point and stops at 0.8: 50 gives 0.3 + 0.25 =
    // 0.55, while 150 would give 1.05 and is held to 0.8.
    EXPECT_DOUBLE_EQ(CPilicheAttackAction::KeepAimChance(0), 0.3);
    EXPECT_DOUBLE_EQ(CPilicheAttackAction::KeepAimChance(50), 0.55);
    EXPECT_DOUBLE_EQ(CPilicheAttackAction::KeepAimChance(100), 0.8);
    EXPECT_DOUBLE_EQ(CPilicheAttackAction::KeepAimChance(150), 0.8);
    struct Case {
        int ability;
        double kept;
    };
    for (const Case c : {Case{100, 0.8}, Case{0, 0.3}}) {
        SCOPED_TRACE(c.ability);
        CGeneral& general = freshGeneral(4301);
        general.setAbilityTotal(4, c.ability);
        // Makes sure the ability really reads as 100 or 0 before the draws, since the expected
        // share depends on it.
        ASSERT_EQ(general.getAbility(4), c.ability);
        CTouShiJi* catapult = machine<CTouShiJi>(kSideFirst, 40, 3, 3, 1500, 4301);
        CMapTile* aim = grid->GetTile(12, 12);
        int kept = 0;
        const int shots = 10000;
        for (int n = 0; n < shots; ++n) {
            CPilicheAttackAction scatter;
            scatter.Setup(catapult, aim);
            scatter.Scatter();
            // The aim is not among the scatter candidates, so a stone that ends on it was kept
            // there and not scattered back by chance.
            kept += scatter.GetAimTile() == aim ? 1 : 0;
        }
        // Three standard deviations of 10,000 draws are below 0.015 for either chance.
        EXPECT_NEAR(static_cast<double>(kept) / shots, c.kept, 0.015);
    }
}

TEST_F(SiegeMachines, AStoneAimedAtTheGateNeverFallsOnTheRowAboveAndAnAimWithoutNeighboursIsKept)
{
    CTouShiJi* catapult = machine<CTouShiJi>(kSideFirst, 40, 3, 3, 1500);
    CCityGate* gate = machine<CCityGate>(kSideSecond, kArmyTypeCityGate, 11, 8, 5000);
    gate->SetTiles(grid->GetTile(11, 8), grid->GetTile(12, 8));
    CPilicheAttackAction scatter;
    scatter.Setup(catapult, grid->GetTile(11, 8));
    // An inner tile has eight neighbours. The three in row 7 are left out for the gate, which
    // leaves (10, 8), (12, 8), (10, 9), (11, 9) and (12, 9).
    ASSERT_EQ(scatter.Candidates().size(), 5u);
    for (const CMapTile* tile : scatter.Candidates())
        EXPECT_GE(tile->row, 8);
    std::set<const CMapTile*> landed;
    for (int n = 0; n < 2000; ++n) {
        // Scatter may have moved the aim, so it is set afresh for each draw; otherwise the stones
        // would wander off from tile to tile.
        scatter.Setup(catapult, grid->GetTile(11, 8));
        scatter.Scatter();
        EXPECT_GE(scatter.GetAimTile()->row, 8);
        landed.insert(scatter.GetAimTile());
    }
    EXPECT_EQ(landed.size(), 6u) << "the aim and each of the five tiles left";

    // A corner has three neighbours; a map of one tile has none, and the aim stays.
    scatter.Setup(catapult, grid->GetTile(0, 0));
    EXPECT_EQ(scatter.Candidates().size(), 3u);
    CTileManager single(layer);
    ASSERT_TRUE(single.LoadMapFromText(gridMapText(1, 1, [](int, int) { return std::string(); }), "1x1", nullptr));
    // The neighbours are looked up through the catapult's tile manager, so it is pointed at the
    // one-tile map for this part.
    catapult->m_tileManager = &single;
    for (int n = 0; n < 50; ++n) {
        scatter.Setup(catapult, single.GetTile(0, 0));
        EXPECT_TRUE(scatter.Candidates().empty());
        scatter.Scatter();
        EXPECT_EQ(scatter.GetAimTile(), single.GetTile(0, 0));
    }
    // single is destroyed when the test returns while the catapult lives on in the layer, so the
    // pointer must go back to the fixture's grid.
    catapult->m_tileManager = grid;
}

TEST_F(SiegeMachines, AStoneOnAnEmptyTileDealsNothingButSpringsTheEnemyTrapWhereItFalls)
{
    CTouShiJi* catapult = machine<CTouShiJi>(kSideFirst, 40, 10, 4, 1500);
    // The catapult covers a block of two by two tiles, named in a circle from (10, 4).
    catapult->SetTiles(grid->GetTile(10, 4), grid->GetTile(11, 4), grid->GetTile(11, 5), grid->GetTile(10, 5));
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        // Takes down the previous seed's traps in the same order as TearDown: tiles first, then
        // the traps they pointed to.
        for (CMapTile* tile : trapTiles)
            tile->buff = nullptr;
        traps.clear();
        trapTiles.clear();
        std::vector<CTrapBuff*> enemy;
        // Nine traps cover the aim (12, 14) and all its neighbours, so wherever the stone scatters
        // it meets exactly one of them.
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr)
                enemy.push_back(trap(kSideSecond, 12 + dc, 14 + dr));
        // Laid after the nine, so that indices 0 to 8 of trapTiles still match those of enemy.
        CTrapBuff* own = trap(kSideFirst, 20, 20);
        feedback.numbers.clear();
        ASSERT_GE(attack(catapult, grid->GetTile(12, 14)), 0);
        // After the attack this field holds the tile where the stone fell, which can differ from
        // the tile that was aimed at.
        CMapTile* fell = catapult->m_actionTargetTile;
        ASSERT_NE(fell, nullptr);
        // Each trap must be spent if, and only if, its own tile is the one that was hit.
        for (std::size_t i = 0; i < enemy.size(); ++i)
            EXPECT_EQ(enemy[i]->IsActive() == 0, trapTiles[i] == fell) << "only the trap where the stone fell";
        int sprung = 0;
        for (CTrapBuff* t : enemy)
            sprung += t->IsActive() ? 0 : 1;
        EXPECT_EQ(sprung, 1);
        EXPECT_TRUE(own->IsActive());
        EXPECT_TRUE(feedback.numbers.empty()) << "no damage on an empty tile";
        EXPECT_EQ(catapult->m_step, 0);
    }
}

TEST_F(SiegeMachines, BoltBatteryAndStoneCartAimOnlyTwoRowsOnAndMore)
{
    CChuangNu* battery = machine<CChuangNu>(kSideSecond, 37, 5, 5);
    CPiLiChe* cart = machine<CPiLiChe>(kSideSecond, 41, 8, 5);
    struct Case {
        int row;
        bool aims;
    };
    // Both machines stand in row 5 and shoot towards higher rows. Row 6 is one row on and refused,
    // row 7 is two rows on and accepted, and row 3 is two rows away but behind them.
    for (const Case c : {Case{3, false}, Case{5, false}, Case{6, false}, Case{7, true}, Case{12, true}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(battery->CanTargetTile(0, battery->m_tile, grid->GetTile(5, c.row)), c.aims);
        EXPECT_EQ(cart->CanTargetTile(0, cart->m_tile, grid->GetTile(8, c.row)), c.aims);
    }
}

TEST_F(SiegeMachines, OnlyAPlainAttackOfAFightingClassAimsAtTheCampBanner)
{
    CCAmpBanner* banner = machine<CCAmpBanner>(kSideSecond, 45, 7, 4, 2000);
    struct Case {
        int armyClass;
        int kind;
        bool aims;
    };
    // Classes 1 to 3 may aim with kind 0, classes 4 and 5 may not, and another kind is refused
    // even for a class that passes with kind 0.
    for (const Case c : {Case{1, 0, true}, Case{2, 0, true}, Case{3, 0, true}, Case{4, 0, false}, Case{5, 0, false},
                         Case{1, 1, false}, Case{3, 5, false}}) {
        SCOPED_TRACE(testing::Message() << c.armyClass << " " << c.kind);
        CBattleUnit attacker(grid);
        attacker.m_armyClass = c.armyClass;
        EXPECT_EQ(banner->CanBeTargetedBy(&attacker, c.kind), c.aims);
    }
}

TEST_F(SiegeMachines, AnAttackGivenToAWorkWithoutAShotEndsAtOnceWithoutDamage)
{
    CBattleUnit* enemy = unitOf(kSideFirst, 1, 10, 11);
    CCAmpBanner* banner = machine<CCAmpBanner>(kSideSecond, 45, 10, 10, 2000);
    CCityGate* gate = machine<CCityGate>(kSideSecond, 44, 12, 10, 5000);
    CLuJiaoJuMa* barricade = machine<CLuJiaoJuMa>(kSideNeutral, 43, 14, 10, 500);
    CSaiMenDaoChe* cart = machine<CSaiMenDaoChe>(kSideSecond, 42, 16, 10, 3000);
    EXPECT_EQ(barricade->m_side, kSideNeutral);
    // The four pointers have different types, so the list names their common base; a bare brace
    // list would not compile here.
    for (CWeapon* work : std::initializer_list<CWeapon*>{banner, gate, barricade, cart}) {
        SCOPED_TRACE(work->m_machineKind);
        EXPECT_EQ(attack(work, enemy->m_tile), 0) << "finished on its first step";
        EXPECT_EQ(memberOf(enemy)->soldiers, 5000);
        EXPECT_EQ(work->m_step, 0);
    }
    // The gate and the barricade refuse the tile by their own rule, whereas the banner accepts it
    // and still deals no damage, so having a target does not imply having a shot.
    EXPECT_FALSE(gate->CanTargetTile(0, gate->m_tile, enemy->m_tile));
    EXPECT_FALSE(barricade->CanTargetTile(0, barricade->m_tile, enemy->m_tile));
    EXPECT_TRUE(banner->CanTargetTile(0, banner->m_tile, enemy->m_tile)) << "its target rule stays the base one";
}

TEST_F(SiegeMachines, ACatapultStoneTakesExactlyOneSoldierFromTheCampBanner)
{
    CTouShiJi* catapult = machine<CTouShiJi>(kSideFirst, 40, 10, 4, 1500);
    catapult->SetTiles(grid->GetTile(10, 4), grid->GetTile(11, 4), grid->GetTile(11, 5), grid->GetTile(10, 5));
    CCAmpBanner* banner = machine<CCAmpBanner>(kSideSecond, 45, 7, 14, 2000);
    // The banner covers two tiles, so a stone that scatters from (7, 14) to (8, 14) hits it as
    // well.
    banner->SetTiles(grid->GetTile(7, 14), grid->GetTile(8, 14));
    int hits = 0;
    for (int shot = 0; shot < 12; ++shot) {
        const int before = memberOf(banner)->soldiers;
        ASSERT_GE(attack(catapult, grid->GetTile(7, 14)), 0);
        const int lost = before - memberOf(banner)->soldiers;
        EXPECT_TRUE(lost == 0 || lost == 1) << lost;
        // A soldier is lost exactly when the attack ended with the banner as its target; a stone
        // that scattered away must cost nothing.
        EXPECT_EQ(lost == 1, catapult->m_targetUnit == banner);
        hits += lost;
    }
    // Guards against twelve misses in a row, which would satisfy the checks in the loop without
    // showing a hit.
    EXPECT_GT(hits, 0);
}

TEST_F(SiegeMachines, TheBoltBatteryAndTheRamStrikeTheirTarget)
{
    CBattleUnit* target = unitOf(kSideFirst, 1, 5, 9);
    CChuangNu* battery = machine<CChuangNu>(kSideSecond, 37, 5, 5);
    // More than 0 frames: unlike the works without a shot, the battery needs time before its
    // attack is over.
    ASSERT_GT(attack(battery, target->m_tile), 0);
    EXPECT_LT(memberOf(target)->soldiers, 5000);
    EXPECT_EQ(std::count(feedback.sounds.begin(), feedback.sounds.end(), 29), 1);

    // Read again because the battery has already reduced the target; the ram's damage is measured
    // from here.
    const int before = memberOf(target)->soldiers;
    CGongChengChe* ram = machine<CGongChengChe>(kSideSecond, 38, 5, 8);
    const int frames = attack(ram, target->m_tile);
    // 40 frames of 0.05 seconds are the two seconds.
    EXPECT_GE(frames, 40) << "the ram's blow is followed by two seconds";
    EXPECT_LT(memberOf(target)->soldiers, before);
}

TEST_F(SiegeMachines, TheDamagedFillShowsAtFortyPerCentForOneTileAndHalfForLargerWorks)
{
    struct Case {
        int soldiersLeft;
        bool oneTileDamaged;
        bool largeDamaged;
    };
    CChuangNu* battery = machine<CChuangNu>(kSideSecond, 37, 5, 5, 1000);
    CCityGate* gate = machine<CCityGate>(kSideSecond, 44, 11, 8, 1000);
    gate->SetTiles(grid->GetTile(11, 8), grid->GetTile(12, 8));
    CTouShiJi* catapult = machine<CTouShiJi>(kSideFirst, 40, 3, 3, 1000);
    // The limits themselves count as damaged: of 1000 soldiers, 500 marks the gate and the
    // catapult and 501 does not, 400 marks the battery and 401 does not.
    for (const Case c : {Case{1000, false, false}, Case{501, false, false}, Case{500, false, true},
                         Case{401, false, true}, Case{400, true, true}, Case{0, true, true}}) {
        SCOPED_TRACE(c.soldiersLeft);
        for (CWeapon* m : std::initializer_list<CWeapon*>{battery, gate, catapult})
            memberOf(m)->soldiers = c.soldiersLeft;
        EXPECT_EQ(battery->BarLayout().damaged, c.oneTileDamaged);
        EXPECT_EQ(gate->BarLayout().damaged, c.largeDamaged);
        EXPECT_EQ(catapult->BarLayout().damaged, c.largeDamaged);
        // The lost part is a share of the full strength: 400 of 1000 left gives 0.6.
        EXPECT_FLOAT_EQ(battery->BarLayout().lost, 1.0f - c.soldiersLeft / 1000.0f);
    }
    const CMapTile* gateTile = grid->GetTile(11, 8);
    const TMachineBar bar = gate->BarLayout();
    // The bar is placed relative to the first of the gate's two tiles.
    EXPECT_FLOAT_EQ(bar.top, gateTile->centerY - 195);
    EXPECT_FLOAT_EQ(bar.left, gateTile->centerX - 20);
    EXPECT_FLOAT_EQ(catapult->BarLayout().fillWidth, 160);
}

TEST_F(SiegeMachines, ACalledMachineNeedsItsUnitToArriveAndComesOnce)
{
    CBattleUnit* unit = unitOf(kSideFirst, 1, 3, 10);
    // The member's weapon type decides which machine is called; the count below looks for units of
    // this same army type.
    memberOf(unit)->m_weaponType = 38;
    layer->SetSelectedUnit(unit);
    layer->m_machineTile = grid->GetTile(9, 11);
    // Runs one call to its end or to the limit of 4000 frames. FAIL returns from the lambda only,
    // so the checks after it still run.
    const auto callTo = [this, unit](int column, int row) {
        // The unit stands somewhere else at each call, so the marks and move costs of the last one
        // are thrown away and the reach is worked out anew before the walk.
        grid->ResetTurnMarks();
        grid->ComputeMoveCosts(unit, 300, 0);
        CTileManager::TileList reach;
        grid->CollectReachable(reach);
        CCallWeaponAction call;
        call.SetPlaceTile(grid->GetTile(column, row));
        for (int n = 0; n < 4000; ++n) {
            if (call.Step(layer, 0.05f) == IRoundAction::kDone)
                return;
            frame();
        }
        FAIL() << "the call never ended";
    };
    const auto machines = [this] {
        return std::count_if(layer->m_unitSprites.begin(), layer->m_unitSprites.end(),
                             [](const CMapSprite* u) { return u->m_armyType == 38; });
    };
    // An enemy trap on the way stops the walk short of the tile.
    trap(kSideSecond, 5, 10);
    callTo(8, 10);
    // The walk ended without an arrival, so neither the machine nor its sound may appear, although
    // the call itself reports that it is done.
    EXPECT_NE(unit->m_moveState, 7);
    EXPECT_EQ(machines(), 0);
    EXPECT_EQ(std::count(feedback.sounds.begin(), feedback.sounds.end(), 20), 0);

    // Starts from where the trap stopped the unit; the failed call has not used up the machine.
    callTo(8, 11);
    EXPECT_EQ(unit->m_tile, grid->GetTile(8, 11));
    EXPECT_EQ(machines(), 1);
    EXPECT_EQ(std::count(feedback.sounds.begin(), feedback.sounds.end(), 20), 1);
    callTo(8, 12);
    EXPECT_EQ(machines(), 1) << "a machine is called once";
}

} // namespace
