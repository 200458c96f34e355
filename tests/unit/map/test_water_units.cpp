/*
 * Drives boats, fire ships and fire arrows over a one-row channel and checks drift, rams, burning
 * and the losses they cost. The fixture lays the water, boat() and fireShip() place units on it,
 * and waterPhase() steps the phase together with units, effects and clock. Tests of tactics and
 * shots run the same kind of frame loop round StepAction instead. Chance is mostly handled by
 * seeding the generator before a run: one test replays the draws, others collect a range or a
 * share over many seeds or trials.
 */
#include <gtest/gtest.h>

#include "AttackFixtures.h"
#include "map/CBoatFireEffect.h"
#include "map/CFireBoatSprite.h"
#include "map/CUnitRoundParts.h"
#include "map/CWaterSpriteAIAction.h"
#include "map/buff/CMarkerBuffs.h"
#include "map/buff/CMoveBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/ArchetypeSteps.h"
#include "map/mapsprite/CBoatFire.h"

namespace {

// Row 5 is a channel of water whose current runs toward column +1; every other tile is land.
class WaterUnits : public AttackTest {
protected:
    void SetUp() override
    {
        AttackTest::SetUp();
        for (int c = 0; c < kBattleMapSide; ++c) {
            CMapTile* tile = grid->GetTile(c, kRow);
            tile->terrain = kTerrainWater;
            tile->p1 = 1;
        }
    }
    static constexpr int kRow = 5;

    // A foot unit in its boat of the type on the channel.
    TestTroop<CRifleMan>* boat(int side, int boatType, int column, int soldiers = 5000)
    {
        auto* unit = troop<CRifleMan>(side, 1, column, kRow, soldiers);
        memberOf(unit)->boatType = boatType;
        return unit;
    }
    // The fire ship as the fire-ship tactic leaves it.
    CBoatFire* fireShip(int column) { return CBoatFire::Launch(grid->GetTile(column, kRow)); }
    // The water phase run to its end, the units and effects stepped between its frames.
    void waterPhase()
    {
        CWaterSpriteAIAction phase;
        // The cap of 4000 frames, 200 units of stepped time, turns a phase that hangs into a
        // failure instead of an endless loop.
        for (int frame = 0; frame < 4000; ++frame) {
            if (phase.Step(layer, 0.05f) == IRoundAction::kDone)
                return;
            frameOfUnitsAndEffects(0.05f);
            advanceClock(50);
        }
        ADD_FAILURE() << "the water phase never ended";
    }
    // Puts the unit back on the column (between seeded runs).
    static void moveBack(CMapSprite* unit, int column) { unit->SetTile(column, kRow); }
    bool onMap(const CMapSprite* unit) const
    {
        // Compares addresses without reading the unit, so it can be asked about a sprite that has
        // left the map.
        return std::find(layer->m_unitSprites.begin(), layer->m_unitSprites.end(), unit) != layer->m_unitSprites.end();
    }
};

} // namespace

TEST_F(WaterUnits, TheBoatTypeDecidesHowFarTheCurrentCarriesABoat)
{
    struct Case {
        int boatType;
        int shortest;
        int furthest;
    };
    // Reach grows as the type number falls: 36 minus the type, so 35 gives 1 tile and 32 gives up
    // to 4.
    for (const Case& c : {Case{35, 1, 1}, Case{34, 1, 2}, Case{33, 1, 3}, Case{32, 1, 4}}) {
        // Losses pile up over the 40 runs because moveBack resets only the tile, hence the large
        // crew.
        auto* unit = boat(kSideFirst, c.boatType, 2, 200000);
        std::set<int> seen;
        for (int seed = 1; seed <= 40; ++seed) {
            seedRandom(seed);
            moveBack(unit, 2);
            waterPhase();
            seen.insert(unit->m_column - 2);
        }
        EXPECT_EQ(*seen.begin(), c.shortest) << "boat type " << c.boatType;
        EXPECT_EQ(*seen.rbegin(), c.furthest) << "boat type " << c.boatType;
        // Off the map, or the next type's boat would find the channel held by this one.
        unit->SetTile(-1, -1);
    }
}

TEST_F(WaterUnits, ADriftCostsSoldiersByTheTilesItCovers)
{
    auto* unit = boat(kSideFirst, 35, 2, 20000);
    seedRandom(9);
    // These draws repeat those of the phase in the same order, so that CalcWaterAmount meets the
    // generator in the same state. The result of randomRange is thrown away because only the step
    // of the generator counts. A draw added to or moved within the phase can break the match.
    ASSERT_FALSE(unit->ResistsDrift());
    randomRange(1, 2);
    const int loss = CalcWaterAmount(unit, 1.0f);
    // Rewinds the generator to where the rehearsal began. Type 35 drifts exactly one tile, from 2
    // to 3, which fits the factor 1.0 used above.
    seedRandom(9);
    waterPhase();
    EXPECT_EQ(unit->m_column, 3);
    EXPECT_EQ(20000 - unit->Soldiers(), loss);
    EXPECT_EQ(unit->m_drifted, 0) << "the marks are cleared when the phase ends";
}

TEST_F(WaterUnits, ABoatWhoseGeneralsMasterTheWaterNeverDrifts)
{
    auto* unit = boat(kSideFirst, 32, 2);
    memberOf(unit)->best[3] = 90;
    for (int seed = 1; seed <= 300; ++seed) {
        seedRandom(seed);
        waterPhase();
        ASSERT_EQ(unit->m_column, 2) << "seed " << seed;
    }
    EXPECT_EQ(unit->Soldiers(), 5000);
}

TEST_F(WaterUnits, ADriftingBoatStopsBeforeAHeldTile)
{
    auto* unit = boat(kSideFirst, 32, 2);
    auto* held = boat(kSideSecond, 35, 5);
    // Keeps the held boat in place, so column 5 stays blocked in each run. With the channel free,
    // type 32 could get as far as column 6.
    memberOf(held)->best[3] = 100;
    for (int seed = 1; seed <= 30; ++seed) {
        seedRandom(seed);
        moveBack(unit, 2);
        waterPhase();
        ASSERT_LE(unit->m_column, 4) << "seed " << seed;
    }
    EXPECT_EQ(held->m_column, 5);
    EXPECT_EQ(held->Soldiers(), 5000) << "a boat only stops before another";
}

TEST_F(WaterUnits, AFireShipRamsTheUnitItsDriftRunsIntoAndSetsItAlight)
{
    auto* ship = fireShip(3);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->m_side, kSideNeutral);
    auto* victim = boat(kSideSecond, 33, 4, 20000);
    // With the victim held at column 4, the ship drifting from column 3 must run into it.
    memberOf(victim)->best[3] = 100;
    seedRandom(4);
    waterPhase();
    EXPECT_FALSE(onMap(ship)) << "the fire ship is spent on the ram";
    const std::vector<int> losses = lossesOf(victim);
    ASSERT_FALSE(losses.empty());
    // The fire ship has no general: trunc(T / 1000) x 0 + 2 x 0 + 50.
    EXPECT_EQ(losses.front(), 50);
    EXPECT_TRUE(victim->CarriesBuff(kBuffBoatFire));
}

TEST_F(WaterUnits, AFireShipSetsEachBoatBesideItAlightEightTimesInTenButNeverOneThatBurns)
{
    // The boat above the ship stands on row 4, which is land in the fixture, so three tiles there
    // become water first.
    for (int c = 3; c <= 5; ++c)
        grid->GetTile(c, kRow - 1)->terrain = kTerrainWater;
    auto* ship = fireShip(4);
    // Enough soldiers to burn in every trial.
    auto* left = boat(kSideFirst, 32, 3, 5000000);
    auto* above = troop<CRifleMan>(kSideSecond, 1, 4, kRow - 1, 5000000);
    auto* burning = boat(kSideSecond, 34, 5, 5000000);
    ASSERT_TRUE((new CBoatFireBuff(grid))->Attach(burning->m_tile, 34));
    const int trials = 2000;
    int leftCaught = 0;
    int aboveCaught = 0;
    seedRandom(21);
    for (int i = 0; i < trials; ++i) {
        ship->SpreadFire();
        // RemoveBuff counts the catch and puts the fire out in one go; a fire left burning would
        // block the next trial, as it does for the third boat.
        leftCaught += left->RemoveBuff(kBuffBoatFire);
        aboveCaught += above->RemoveBuff(kBuffBoatFire);
        int fires = 0;
        for (const CBuffer* b : burning->m_buffs)
            fires += b->m_type == kBuffBoatFire && b->m_active ? 1 : 0;
        ASSERT_EQ(fires, 1) << "a burning boat is not set alight again";
    }
    // With 2000 trials the standard deviation of the share is about 0.009, so 0.04 allows more
    // than four of them: 1520 to 1680 catches.
    EXPECT_NEAR(static_cast<double>(leftCaught) / trials, 0.8, 0.04);
    EXPECT_NEAR(static_cast<double>(aboveCaught) / trials, 0.8, 0.04);
}

TEST_F(WaterUnits, TheRoundsHandTheFireShipItsRoundAndTheWaterPhaseToTheWaterAction)
{
    CUnitRoundParts parts;
    EXPECT_NE(dynamic_cast<CWaterSpriteAIAction*>(parts.CreateAction(ERoundAction::Water, layer, {}).get()), nullptr);
    auto* ship = fireShip(4);
    auto* right = boat(kSideFirst, 32, 5, 200000);
    seedRandom(1);
    for (int i = 0; i < 20 && !right->CarriesBuff(kBuffBoatFire); ++i)
        parts.FireShipRound(*ship);
    EXPECT_TRUE(right->CarriesBuff(kBuffBoatFire));
}

TEST_F(WaterUnits, AFireShipTacticLandingOnOpenWaterLeavesAThousandSoldierHulk)
{
    auto* actor = boat(kSideFirst, 32, 2);
    actor->BeginAction(40, grid->GetTile(6, kRow));
    // Forces the hit, so the outcome does not hang on a roll.
    actor->m_hitSucceeded = 1;
    // Declared outside the loop so that the check below can tell a finished action from one that
    // used up all 4000 frames.
    int frame = 0;
    for (; frame < 4000 && !actor->StepAction(0); ++frame) {
        frameOfUnitsAndEffects(0.05f);
        advanceClock(50);
    }
    ASSERT_LT(frame, 4000);
    CMapSprite* hulk = grid->GetTile(6, kRow)->unit;
    ASSERT_NE(hulk, nullptr) << "a straight current never stops the fire boat";
    EXPECT_NE(dynamic_cast<CBoatFire*>(hulk), nullptr);
    EXPECT_EQ(hulk->m_armyType, kArmyTypeFireShip);
    EXPECT_EQ(hulk->Soldiers(), 1000);
    EXPECT_EQ(hulk->m_side, kSideNeutral);
    EXPECT_TRUE(onMap(hulk));
}

TEST_F(WaterUnits, AFireShipTacticStrikesTheUnitItReaches)
{
    auto* actor = boat(kSideFirst, 32, 2);
    auto* target = boat(kSideSecond, 34, 6, 30000);
    memberOf(actor)->setAbility(13, 50);
    memberOf(actor)->setAbility(14, 50);
    const int expected = CalcCommandAmount(actor, target);
    actor->BeginAction(40, grid->GetTile(6, kRow));
    actor->m_hitSucceeded = 1;
    for (int frame = 0; frame < 4000 && !actor->StepAction(0); ++frame) {
        frameOfUnitsAndEffects(0.05f);
        advanceClock(50);
    }
    const std::vector<int> losses = lossesOf(target);
    ASSERT_FALSE(losses.empty());
    EXPECT_EQ(losses.front(), expected);
    EXPECT_TRUE(target->CarriesBuff(kBuffBoatFire));
}

namespace {

// The route's first leg never stops; the second is rolled against the start tile's current.
double StopShare(CTileManager* grid, int secondCurrent, int routes)
{
    // Columns 0 and 1 keep the fixture's current of 1, so it changes once, on entering column 2.
    // The literal 5 has to match kRow, which is protected in the fixture and out of reach for a
    // free function.
    grid->GetTile(2, 5)->p1 = secondCurrent;
    for (int c = 3; c < kBattleMapSide; ++c)
        grid->GetTile(c, 5)->p1 = secondCurrent;
    int stopped = 0;
    for (int i = 0; i < routes; ++i) {
        seedRandom(1000 + i);
        const auto route = CFireBoatSprite::PlanRoute(grid, grid->GetTile(0, 5), grid->GetTile(8, 5));
        // The start tile is not part of the route: 1 tile means a stop at column 1, 8 tiles mean
        // the full run to column 8.
        stopped += route.size() == 1 ? 1 : 0;
        EXPECT_TRUE(route.size() == 1 || route.size() == 8);
    }
    return static_cast<double>(stopped) / routes;
}

} // namespace

TEST_F(WaterUnits, AFireBoatRouteStopsWhereTheCurrentTurnsOrReverses)
{
    const int routes = 10000;
    // A binomial share of 10,000 routes keeps within four standard deviations: 0.012 at 0.1, 0.016 at 0.2.
    EXPECT_NEAR(StopShare(grid, 2, routes), 0.1, 0.012) << "a right angle stops one time in ten";
    EXPECT_NEAR(StopShare(grid, 4, routes), 0.1, 0.012) << "so does the other right angle";
    EXPECT_NEAR(StopShare(grid, 3, routes), 0.2, 0.016) << "a reversal stops one time in five";
    // Each call rewrites the current from column 2 on, so this one undoes the reversal. The share
    // must be exactly zero, so 500 routes do.
    EXPECT_EQ(StopShare(grid, 1, 500), 0.0) << "a straight current never stops it";
}

TEST_F(WaterUnits, AFireBoatRouteEndsOnTheFirstUnitItMeetsAndFindsNothingOverLand)
{
    boat(kSideSecond, 32, 4);
    const auto route = CFireBoatSprite::PlanRoute(grid, grid->GetTile(0, 5), grid->GetTile(8, 5));
    ASSERT_EQ(route.size(), 4u);
    EXPECT_EQ(route.back(), grid->GetTile(4, 5));
    EXPECT_TRUE(CFireBoatSprite::PlanRoute(grid, grid->GetTile(0, 5), grid->GetTile(0, 8)).empty());
}

TEST_F(WaterUnits, ARamsBlowBackCostsTheRammerSoldiersButEarnsNoOneAnything)
{
    auto* rammer = boat(kSideFirst, 32, 3, 30000);
    auto* rammed = boat(kSideSecond, 35, 4, 30000);
    rammer->BeginAction(0, grid->GetTile(4, kRow));
    // Action 0 against a neighbouring boat has to turn into kind 25, the ram; otherwise the rest
    // would test another kind of attack.
    ASSERT_EQ(rammer->m_actionKind, 25);
    for (int frame = 0; frame < 4000 && !rammer->StepAction(0); ++frame) {
        frameOfUnitsAndEffects(0.05f);
        advanceClock(50);
    }
    ASSERT_LT(rammed->Soldiers(), 30000);
    ASSERT_LT(rammer->Soldiers(), 30000) << "the rammed boat struck back";
    // Both boats lost soldiers, yet one entry was made: the blow-back leaves none.
    EXPECT_EQ(world.kills.size(), 1u) << "only the ram itself is counted";
}

TEST_F(WaterUnits, AHiddenBoatRamsWithoutABlowBack)
{
    auto* rammer = boat(kSideFirst, 32, 3, 30000);
    boat(kSideSecond, 35, 4, 30000);
    (new CHideBuff(grid))->Attach(rammer);
    rammer->BeginAction(0, grid->GetTile(4, kRow));
    for (int frame = 0; frame < 4000 && !rammer->StepAction(0); ++frame) {
        frameOfUnitsAndEffects(0.05f);
        advanceClock(50);
    }
    EXPECT_EQ(rammer->Soldiers(), 30000);
}

TEST_F(WaterUnits, FireArrowsSetABoatAlightByTheirOwnChance)
{
    struct Case {
        const char* who;
        bool fromBoat; // a boat's fire arrows, else an archer's from the shore
        double chance;
    };
    for (const Case& c : {Case{"a boat's fire arrows", true, 0.3}, Case{"an archer's from the shore", false, 0.5}}) {
        CMapSprite* shooter = c.fromBoat ? static_cast<CMapSprite*>(boat(kSideFirst, 32, 2))
                                         : troop<CBowMen>(kSideFirst, 25, 2, kRow - 3);
        auto* target = boat(kSideSecond, 33, 4, 5000000);
        const int trials = 200;
        int caught = 0;
        for (int i = 0; i < trials; ++i) {
            seedRandom(300 + i);
            shooter->BeginAction(6, target->m_tile);
            shooter->m_hitSucceeded = 1;
            for (int frame = 0; frame < 4000 && !shooter->StepAction(0); ++frame) {
                frameOfUnitsAndEffects(0.05f);
                advanceClock(50);
            }
            // Fire is taken off the boat and any buff on its tile is switched off, so that each
            // trial starts without the last one's fire.
            caught += target->RemoveBuff(kBuffBoatFire);
            if (CMapTile* tile = target->m_tile; tile->buff)
                tile->buff->Deactivate();
        }
        // Over 200 trials the standard deviation is about 0.03, so the margin is about three of
        // them.
        EXPECT_NEAR(static_cast<double>(caught) / trials, c.chance, 0.1) << c.who;
        shooter->SetTile(-1, -1);
        target->SetTile(-1, -1);
    }
}

TEST_F(WaterUnits, ABurningBoatShowsTheFireOfItsType)
{
    struct Case {
        int boatType;
        const char* file;
    };
    for (const Case& c :
         {Case{32, "boat_zougefire.txt"}, Case{33, "boat_mengchongfire.txt"}, Case{34, "boat_doujianfire.txt"},
          Case{35, "boat_louchuanfire.txt"}, Case{kArmyTypeFireShip, "boat_zougefire.txt"}, Case{31, nullptr}}) {
        const char* file = CBoatFireEffect::FireFile(c.boatType);
        EXPECT_EQ(file ? std::string(file) : std::string(), c.file ? std::string(c.file) : std::string())
            << "boat type " << c.boatType;
        CBoatFireEffect effect;
        effect.Reset();
        auto* unit = boat(kSideFirst, 32, 6);
        // The unit itself stays a type 32 boat; the type passed here picks the file. For 31, which
        // has none, the unit is recorded but no frame is shown.
        effect.ShowForBoat(unit->m_tile, unit, c.boatType);
        EXPECT_EQ(effect.m_unit, unit);
        EXPECT_EQ(effect.HasFrame(), c.file != nullptr) << "boat type " << c.boatType;
        unit->SetTile(-1, -1);
    }
}

TEST_F(WaterUnits, AUnitBurnsInItsOwnBoatAndAFireShipInItsHulk)
{
    EXPECT_EQ(archetype::BoatTypeOf(*fireShip(8)), kArmyTypeFireShip);
    EXPECT_EQ(archetype::BoatTypeOf(*boat(kSideFirst, 34, 10)), 34);
    EXPECT_EQ(archetype::BoatTypeOf(*boat(kSideFirst, 0, 12)), 32) << "a member without a boat sails the smallest";
}
