// The ready decisions for one unit by battle mode on the siege map, and the battlefield module's command 3
// that hands them out (and tree 19, which asks it).
#include <gtest/gtest.h>

#include "BehaverTreeFixtures.h"
#include "ai/AiBattleQueries.h"
#include "ai/BattlefieldModule.h"
#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiUnitDeciders.h"
#include "vm/CBattleFieldVMManager.h"

#include <functional>
#include <optional>
#include <string>

namespace {

// Puts each test on the siege map. The cases place their units by column and row: in them the wall
// top is row 4 and the ladder feet are row 8, so column 6 joins the foot (6, 8) to the top (6, 4).
class UnitDeciders : public BehaverTreeTest {
protected:
    void SetUp() override
    {
        BehaverTreeTest::SetUp();
        useSiegeMap();
    }
    void TearDown() override
    {
        setModuleUnitDecider(previousDecider);
        // The observer in the tree 19 test captures a local vector by reference, so it has to be
        // removed before a later decision could call it.
        setTreeDecisionObserver(nullptr);
        BehaverTreeTest::TearDown();
    }

    // The decider changes the starting record in place, so a field it leaves alone keeps its
    // starting value. A mode other than 0 or 1 falls through to the mode 2 decider; the table
    // therefore has to name 0, 1 or 2.
    static TAIUnitDecision decideIn(int mode, CMapSprite* unit)
    {
        TAIUnitDecision d = StartingDecision(unit);
        if (mode == 0)
            DecideUnitActionMode0(unit, d);
        else if (mode == 1)
            DecideUnitActionMode1(unit, d);
        else
            DecideUnitActionMode2(unit, d);
        return d;
    }

    ModuleUnitDecider previousDecider;
};

// What a case expects: the unit it names as target (null for none), the move tile and the kind (unset: not
// checked).
struct TExpected {
    std::function<CMapSprite*()> target;
    // Passing nullptr fills the optional with a null tile and so demands that no move was chosen.
    // Passing std::nullopt leaves it empty and drops the check.
    std::optional<CMapTile*> move;
    // A case that leaves the kind out still checks for -1; it takes an explicit std::nullopt to
    // skip the check.
    std::optional<int> kind = -1;
};

struct TDeciderCase {
    std::string name;
    int mode;
};

// One case of the table on a fresh siege map each.
class DeciderCases : public UnitDeciders, public ::testing::WithParamInterface<int> {};

// The parameter is an index into the table. The whole table is built in each instance, but just
// the chosen setup runs, so the units of the other cases are not on the map.
TEST_P(DeciderCases, EachModeDecidesByItsSteps)
{
    using Setup = std::function<std::pair<CMapSprite*, TExpected>()>;
    auto none = [] { return nullptr; };
    const std::vector<std::pair<TDeciderCase, Setup>> cases = {
        {{"a wall troop with no option and no enemy on the wall stays put", 1},
         [&] {
             CBattleUnit* u = unitAt(0, 5, 4);
             unitAt(1, 20, 20);
             return std::pair<CMapSprite*, TExpected>{u, {none, nullptr, -1}};
         }},
        {{"a side-1 climber attacks side 0 on its ladder top with kind 0 from its own tile", 1},
         [&] {
             CBattleUnit* u = unitAt(1, 6, 8);
             give(u, kBuffLadder);
             CBattleUnit* top = unitAt(0, 6, 4);
             return std::pair<CMapSprite*, TExpected>{u, {[top] { return top; }, tile(6, 8), 0}};
         }},
        {{"a climber whose own side holds the ladder top does nothing", 1},
         [&] {
             CBattleUnit* u = unitAt(1, 6, 8);
             give(u, kBuffLadder);
             unitAt(1, 6, 4);
             return std::pair<CMapSprite*, TExpected>{u, {none, nullptr, -1}};
         }},
        {{"cavalry at a ladder foot steps off its horse", 1},
         [&] {
             CBattleUnit* u = unitAt(0, 3, 8, 3, 2);
             return std::pair<CMapSprite*, TExpected>{u, {none, std::nullopt, 105}};
         }},
        {{"a ram with the gate gone decides nothing", 1},
         [&] {
             // A tile of (-1, -1) takes the gate off the map, which leaves the ram without its
             // goal.
             gate->SetTile(-1, -1);
             CBattleUnit* u = unitAt(0, 11, 12, 38, kArmyClassEngine);
             return std::pair<CMapSprite*, TExpected>{u, {none, nullptr, -1}};
         }},
        {{"an off-wall troop with no option stays while an army-type-42 unit is on the map", 2},
         [&] {
             CBattleUnit* u = unitAt(1, 10, 1);
             unitAt(0, 22, 22, 42, kArmyClassEngine);
             // Staying is expressed here as a move to the unit's own tile, while the wall troop in
             // mode 1 that stays put has no move tile at all.
             return std::pair<CMapSprite*, TExpected>{u, {none, tile(10, 1), -1}};
         }},
        {{"on the wall with an enemy beside it but no own flag the unit stays", 2},
         [&] {
             CBattleUnit* u = unitAt(1, 5, 4);
             unitAt(0, 6, 4);
             return std::pair<CMapSprite*, TExpected>{u, {none, tile(5, 4), -1}};
         }},
        {{"with the own flag on the map the unit fights the enemy on the wall", 2},
         [&] {
             CBattleUnit* u = unitAt(1, 5, 4);
             CBattleUnit* enemy = unitAt(0, 6, 4);
             // This unit is the flag. The other two stand exactly as in the case before, so the
             // flag alone turns staying into fighting.
             unitAt(1, 9, 1, kArmyTypeUnpassable, kArmyClassEngine);
             return std::pair<CMapSprite*, TExpected>{u, {[enemy] { return enemy; }, std::nullopt, std::nullopt}};
         }},
        {{"a siege engine of the wall's side never moves or acts", 2},
         [&] {
             CBattleUnit* u = unitAt(1, 9, 2, 39, kArmyClassEngine);
             unitAt(0, 9, 3);
             return std::pair<CMapSprite*, TExpected>{u, {none, nullptr, -1}};
         }},
        {{"with no option and no enemy the plain decider keeps the starting record", 0},
         [&] {
             CBattleUnit* u = unitAt(1, 15, 15);
             return std::pair<CMapSprite*, TExpected>{u, {none, nullptr, -1}};
         }},
    };
    // Guards the table access below when the instantiated range and the table no longer match.
    ASSERT_LT(static_cast<std::size_t>(GetParam()), cases.size());
    const auto& [c, setup] = cases[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    auto [unit, expected] = setup();
    const TAIUnitDecision d = decideIn(c.mode, unit);
    EXPECT_EQ(d.pTargetUnit, expected.target());
    if (expected.move) {
        EXPECT_EQ(d.pMoveTile, *expected.move);
    }
    if (expected.kind) {
        EXPECT_EQ(d.nActionKind, *expected.kind);
    }
    EXPECT_EQ(d.pUnit, unit);
    EXPECT_EQ(d.pEngineTile, nullptr);
}

// The end of the range has to grow with the table. Ten cases use the indexes 0 to 9; an eleventh
// would not run until the range ends at 11.
INSTANTIATE_TEST_SUITE_P(OnTheSiegeMap, DeciderCases, ::testing::Range(0, 10));

// The mode is taken from m_siegeRole by side: side 0 of {7, 2} gives 7, side 1 of {1, -1} gives
// -1, and side 2 has no entry in the two-element array. The command still answers 1 in these
// cases.
TEST_F(UnitDeciders, ACommandForASideWithoutADeciderGivesTheStartingRecord)
{
    struct TCase {
        const char* name;
        std::array<int, 2> modes;
        int side;
    };
    for (const TCase& c : {TCase{"mode 7", {7, 2}, 0}, TCase{"mode -1", {1, -1}, 1}, TCase{"side 2", {0, 0}, 2}}) {
        SCOPED_TRACE(c.name);
        layer->m_siegeRole = c.modes;
        CBattleUnit* unit = unitAt(c.side, 15, 15);
        // An enemy right beside the unit gives a decider something to attack, so an empty record
        // shows that none ran.
        unitAt(c.side == 0 ? 1 : 0, 15, 16);
        TModuleUnitDecision record;
        // Set to a value other than -1 so that the check below proves the command overwrote the
        // caller's record.
        record.actionKind = 5;
        EXPECT_EQ(CBattleFieldVMManager::getInstance()->decideUnit(unit, record), 1);
        EXPECT_EQ(record.target, nullptr);
        EXPECT_EQ(record.moveTile, nullptr);
        EXPECT_EQ(record.actionKind, -1);
        EXPECT_EQ(record.engineTile, nullptr);
        EXPECT_EQ(record.actingUnit, unit);
        // Both units leave the map because the next case uses the same two tiles. The enemy was
        // not kept in a variable and is reached through its tile.
        tile(15, 16)->unit->SetTile(-1, -1);
        unit->SetTile(-1, -1);
    }
}

TEST_F(UnitDeciders, TheEngineTileArrivesInTheFourthFieldOfTheCommandsRecord)
{
    // An attacker carrying a thrower (weapon type 40) below the wall puts it down before anything else.
    CBattleUnit* unit = unitAt(0, 10, 19);
    member(unit)->m_weaponType = 40;
    std::vector<CMapTile*> standTiles;
    CollectStandTiles(unit, standTiles);
    CMapTile* standTile = nullptr;
    // The expected tiles come from the same search on the same map: the return value is where the
    // engine goes, and standTile is filled with the tile the unit takes to put it there. The
    // record has to carry both.
    CMapTile* engineTile = layer->FindWeaponTile(unit, standTiles, standTile);
    ASSERT_NE(engineTile, nullptr);
    TModuleUnitDecision record;
    EXPECT_EQ(CBattleFieldVMManager::getInstance()->decideUnit(unit, record), 1);
    EXPECT_EQ(record.engineTile, engineTile);
    EXPECT_EQ(record.actingUnit, unit);
    EXPECT_EQ(record.moveTile, standTile);
    EXPECT_EQ(record.target, nullptr);
    EXPECT_EQ(record.actionKind, -1);
}

TEST_F(UnitDeciders, AForcedTree19RunsThroughCommand3ToAFinishedTurn)
{
    layer->m_siegeRole = {0, 0};
    gate->SetTile(-1, -1);
    CBattleUnit* unit = unitAt(0, 5, 15);
    CBattleUnit* enemy = unitAt(1, 6, 15);
    // The installed decider passes the request on to the module's command. The setter returns the
    // decider it replaces, which TearDown puts back.
    previousDecider = setModuleUnitDecider(
        [](CMapSprite* u, TModuleUnitDecision& d) { return CBattleFieldVMManager::getInstance()->decideUnit(u, d); });
    // The requested tree type is ignored, so the turn runs tree 19 whatever type the unit would
    // have been given.
    setBehaverTreeMaker([](int) { return makeGameBehaverTree(19); });
    std::vector<int> types;
    setTreeDecisionObserver([&types](const CBehaverTree& tree) { types.push_back(tree.m_nTreeType); });
    ASSERT_GT(runTurn(unit), 0);
    EXPECT_EQ(types, std::vector<int>{19});
    bool acted = false;
    // Looks for a call by this unit that is not a move and is aimed at the enemy's tile; a move
    // alone would not count as carrying out the decision.
    for (const TAiActionCall& call : actions.calls)
        acted = acted || (call.unit == unit && call.what != "move" && call.tile == enemy->m_tile);
    EXPECT_TRUE(acted) << "the plain decider's option against the neighbour is carried out";
}

// With a null decider the tree has to end its turn without recording an action, even though an
// enemy stands on the next tile.
TEST_F(UnitDeciders, Tree19WithoutAModuleStandsItsTurn)
{
    CBattleUnit* unit = unitAt(0, 5, 15);
    unitAt(1, 6, 15);
    previousDecider = setModuleUnitDecider(nullptr);
    setBehaverTreeMaker([](int) { return makeGameBehaverTree(19); });
    ASSERT_GT(runTurn(unit), 0);
    EXPECT_TRUE(actions.calls.empty());
}

// Calls the battlefield routines directly on a unit info and a record, without the command in
// between.
class BattlefieldRoutines : public UnitDeciders {};

TEST_F(BattlefieldRoutines, TheApproachSkipsEnemiesWithoutALeadingGeneral)
{
    layer->m_siegeRole = {0, 0};
    gate->SetTile(-1, -1);
    member(gate)->hasMain = false; // no general leads the gate
    CBattleUnit* unit = unitAt(0, 5, 15);
    // This enemy is placed before the other one, is nearer and lies at a lower column than the
    // unit. Choosing it by mistake would therefore show in the target.
    CBattleUnit* leaderless = unitAt(1, 2, 22);
    member(leaderless)->hasMain = false;
    CBattleUnit* far = unitAt(1, 20, 15);
    UnitInfo info;
    aiGetUnitInfo(unit, &info);
    TModuleUnitDecision record = battlefield::startingDecision(unit);
    EXPECT_EQ(battlefield::approachFirstEnemy(info, record), 1);
    EXPECT_EQ(record.target, far);
    EXPECT_EQ(record.actionKind, -1);
    ASSERT_NE(record.moveTile, nullptr);
    EXPECT_GT(record.moveTile->column, 5) << "the nearest stand tile lies toward the enemy";
    EXPECT_EQ(record.actingUnit, unit);
}

TEST_F(BattlefieldRoutines, WithoutAStandTileTheApproachAnswersNoTileAndKeepsTheRecord)
{
    layer->m_siegeRole = {0, 0};
    gate->SetTile(-1, -1);
    member(gate)->hasMain = false;
    CBattleUnit* unit = unitAt(0, 5, 15);
    unitAt(1, 20, 15);
    UnitInfo info;
    // The info is taken while the unit still has a tile; the unit leaves the map afterwards.
    aiGetUnitInfo(unit, &info);
    unit->SetTile(-1, -1); // off the map it has no tile to stand on
    TModuleUnitDecision record = battlefield::startingDecision(unit);
    // The 7 marks the record. It has to survive, because a routine that answers 0 leaves the
    // record as it was.
    record.actionKind = 7;
    EXPECT_EQ(battlefield::approachFirstEnemy(info, record), 0);
    EXPECT_EQ(record.target, nullptr);
    EXPECT_EQ(record.moveTile, nullptr);
    EXPECT_EQ(record.actionKind, 7);
    EXPECT_EQ(battlefield::randomStep(info, record), 0);
    EXPECT_EQ(record.moveTile, nullptr);
}

TEST_F(BattlefieldRoutines, TheRandomStepDrawsOneOfTheStandTiles)
{
    CBattleUnit* unit = unitAt(0, 5, 15);
    UnitInfo info;
    aiGetUnitInfo(unit, &info);
    std::vector<CMapTile*> standTiles;
    CollectStandTiles(unit, standTiles);
    TModuleUnitDecision record = battlefield::startingDecision(unit);
    EXPECT_EQ(battlefield::randomStep(info, record), 1);
    // The draw is random, so the test accepts whichever tile belongs to the unit's stand tiles.
    EXPECT_NE(std::find(standTiles.begin(), standTiles.end(), record.moveTile), standTiles.end());
    EXPECT_EQ(record.actionKind, -1);
}

} // namespace
