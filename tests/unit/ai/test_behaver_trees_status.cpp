// The trees of units under a status, the random temperaments, the pinned unit and the siege engines.
#include <gtest/gtest.h>

#include "BehaverTreeFixtures.h"
#include "common/GameRandom.h"

#include <cstdlib>
#include <set>

namespace {

using StatusTrees = BehaverTreeTest;

// An enemy stands right beside the unit, so the empty call list shows the chaos command itself
// holds it back, not a lack of targets. The turn still has to report 1, and the tree built for the
// same unit must leave both the move tile and the target unset.
TEST_F(StatusTrees, AChaoticUnitDoesNothingOnItsTurn)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    give(unit, kBuffChaos);
    unitAt(0, 6, 5);
    EXPECT_EQ(runTurn(unit, kCommandChaos), 1);
    EXPECT_TRUE(actions.calls.empty());
    auto tree = decide<CBehaverTree0>(unit);
    EXPECT_EQ(tree->Sprite(), unit);
    EXPECT_EQ(tree->m_pMoveTargetTitle, nullptr);
    EXPECT_EQ(tree->Target(), nullptr);
}

// Enemies on both sides of the ladder foot would tempt a temperament that weighs attacks. Types 2
// to 5 must ignore them and take the wall tile linked to (6, 8), which is (6, 4).
TEST_F(StatusTrees, ARandomTemperamentOnALadderAlwaysClimbs)
{
    useSiegeMap();
    CBattleUnit* climber = unitAt(0, 6, 8);
    give(climber, kBuffLadder);
    unitAt(1, 7, 8);
    unitAt(1, 6, 9);
    for (int type : {2, 3, 4, 5}) {
        SCOPED_TRACE(type);
        auto tree = decide<CTemperamentTree>(climber, type);
        EXPECT_EQ(tree->m_pMoveTargetTitle, tile(6, 4)) << "the linked wall tile";
        EXPECT_EQ(tree->Target(), nullptr);
        EXPECT_EQ(tree->m_nActionKind, 0);
    }
    // Type 13 goes through the same class but is the exception: with the same ladder buff and the
    // same neighbours, its move tile must be something other than the wall tile.
    auto commander = decide<CTemperamentTree>(climber, 13);
    EXPECT_NE(commander->m_pMoveTargetTitle, tile(6, 4)) << "the commander chooser does not climb";
}

// The target has to come from the unit's own side although its m_side still reads 1 after the
// decision. Anything that flips the side to find targets must therefore restore it before the tree
// is handed back.
TEST_F(StatusTrees, AnInfightingUnitTurnsOnItsComradesWithPlainMeansAndKeepsItsSide)
{
    CBattleUnit* unit = unitAt(1, 10, 10);
    // With every skill at 100, a forbidden action kind cannot be missing merely because the unit
    // lacks the skill for it.
    for (int skill = 0; skill <= 18; ++skill)
        member(unit)->skillLevels[skill] = 100;
    CBattleUnit* comrade = unitAt(1, 11, 10);
    unitAt(1, 12, 11);
    unitAt(0, 2, 2);
    const std::set<int> forbidden = {5, 8, 10, 11, 13, 14, 15, 16, 17, 20};
    for (int seed = 1; seed <= 6; ++seed) {
        seedRandom(seed);
        auto tree = decide<CBehaverTree1>(unit);
        EXPECT_EQ(unit->m_side, 1);
        EXPECT_EQ(forbidden.count(tree->m_nActionKind), 0u) << tree->m_nActionKind;
        ASSERT_NE(tree->Target(), nullptr);
        EXPECT_EQ(tree->Target()->m_side, 1) << "a comrade";
    }
    (void)comrade;
}

// The buff is given without naming a provoker. The enemy next to the unit must not be taken as a
// substitute: the buff goes and the turn is left empty.
TEST_F(StatusTrees, AProvokedUnitWhoseProvokerIsGoneLosesTheBuffAndWaits)
{
    CBattleUnit* unit = unitAt(1, 10, 10);
    give(unit, kBuffProvocation);
    unitAt(0, 11, 10);
    auto tree = decide<CBehaverTree7>(unit);
    EXPECT_FALSE(unit->HasBuff(kBuffProvocation));
    EXPECT_EQ(tree->m_pMoveTargetTitle, nullptr);
    EXPECT_EQ(tree->Target(), nullptr);
    EXPECT_EQ(tree->m_nActionKind, -1);
}

TEST_F(StatusTrees, FleeingAndDeceivedUnitsHeadForTheExitAndStayOnIt)
{
    tile(0, 23)->role = kTileRoleExit;
    for (int type : {8, 10}) {
        SCOPED_TRACE(type);
        CBattleUnit* onExit = unitAt(1, 0, 23);
        auto staying = decide<CExitTree>(onExit, type);
        EXPECT_EQ(staying->Exit(), tile(0, 23));
        EXPECT_EQ(staying->m_pMoveTargetTitle, tile(0, 23));
        EXPECT_EQ(staying->Target(), nullptr);
        onExit->SetTile(-1, -1);

        CBattleUnit* away = unitAt(1, 6, 17);
        auto fleeing = decide<CExitTree>(away, type);
        ASSERT_NE(fleeing->m_pMoveTargetTitle, nullptr);
        const CMapTile* to = fleeing->m_pMoveTargetTitle;
        // Steps to the exit at (0, 23) are column + (23 - row). The unit starts at (6, 17), so 6 +
        // 6 = 12, and the move must bring that below 12.
        EXPECT_LT(to->column + (23 - to->row), 6 + 6) << "closer to the exit";
        away->SetTile(-1, -1);
    }
}

// Staying put is expressed as a move tile equal to the unit's own tile, not as null.
TEST_F(StatusTrees, APinnedUnitNeverMovesAndABoardedOneNeverSetsFire)
{
    CBattleUnit* unit = unitAt(1, 10, 10);
    for (int skill = 0; skill <= 18; ++skill)
        member(unit)->skillLevels[skill] = 100;
    unitAt(0, 11, 10);
    unitAt(0, 10, 11);
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        auto tree = decide<CBehaverTree12>(unit);
        EXPECT_EQ(tree->m_pMoveTargetTitle, unit->m_tile);
    }
    unit->m_onBoat = 1;
    for (int seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        auto tree = decide<CBehaverTree12>(unit);
        EXPECT_EQ(tree->m_pMoveTargetTitle, unit->m_tile);
        EXPECT_NE(tree->m_nActionKind, 11);
        // The options are checked as well as the drawn action, so kind 11 must not even be
        // offered; otherwise twenty lucky draws could hide it.
        for (const TAICanAttackInfo& o : tree->Chosen())
            EXPECT_NE(o.nActionKind, 11);
    }
}

TEST_F(StatusTrees, TheSpecialGeneralsWaitOutTheirPhases)
{
    struct Case {
        int general;
        int round;
        int leaderSoldiers;
        bool waits;
    };
    // The rows sit on the edges of each rule: in round 2, 9598 waits at 350000 soldiers and
    // attacks at 349999, 9600 does the same around 250000, and 9597 waits through round 5 and acts
    // in round 6.
    const Case cases[] = {
        {9598, 1, 0, true},       {9598, 2, 350000, true}, {9598, 2, 349999, false}, {9600, 2, 250000, true},
        {9600, 2, 249999, false}, {9597, 5, 0, true},      {9597, 6, 0, false},      {9602, 2, 0, true},
    };
    for (const Case& c : cases) {
        // General and round are packed into one number for the failure trace: 9598 in round 2
        // reads 959802.
        SCOPED_TRACE(c.general * 100 + c.round);
        layer->m_round = c.round;
        layer->m_unit9597Soldiers = c.leaderSoldiers;
        CBattleUnit* unit = unitAt(1, 10, 10, 1, 1, 5000, c.general);
        unitAt(0, 11, 10);
        auto tree = decide<CBehaverTree12>(unit);
        EXPECT_EQ(tree->m_pMoveTargetTitle, unit->m_tile);
        if (c.waits)
            EXPECT_EQ(tree->m_nActionKind, -1);
        else
            EXPECT_NE(tree->m_nActionKind, -1) << "it attacks its neighbour";
        // The loop walks a copy of the list, so it holds even if taking a unit off its tile
        // changes the layer's own list. Clearing the board keeps one case's units out of the next.
        for (CMapSprite* u : std::vector<CMapSprite*>(layer->UnitSprites()))
            u->SetTile(-1, -1);
    }
}

TEST_F(StatusTrees, ABatteringRamIdlesOnceTheGateIsOpen)
{
    useSiegeMap();
    CBattleUnit* ram = unitAt(0, 11, 9, 38, kArmyClassEngine);
    auto closed = decide<CBehaverTree17>(ram);
    EXPECT_EQ(closed->Target(), gate) << "it strikes the gate";
    // Taking the gate off its tile stands for its fall. The ram's position is unchanged, so only
    // the gate can account for the different decision.
    gate->SetTile(-1, -1);
    auto open = decide<CBehaverTree17>(ram);
    EXPECT_EQ(open->m_pMoveTargetTitle, nullptr);
    EXPECT_EQ(open->Target(), nullptr);
    EXPECT_EQ(open->m_nActionKind, -1);
}

} // namespace

namespace {

// A provocation that names its provoker.
class NamedProvocation : public CBuffer {
public:
    explicit NamedProvocation(CMapSprite* provoker) : CBuffer(kBuffProvocation) { m_provoker.Link(provoker); }
    CMapSprite* Provoker() const override { return m_provoker.Get(); }

private:
    CUnitLink m_provoker;
};

// Both enemies are one step from the unit, so distance cannot settle the choice; only the buff's
// provoker can.
TEST_F(StatusTrees, AProvokedUnitGoesForItsProvoker)
{
    CBattleUnit* unit = unitAt(1, 10, 10);
    CBattleUnit* provoker = unitAt(0, 11, 10);
    CBattleUnit* nearer = unitAt(0, 10, 11);
    unit->AddBuff(new NamedProvocation(provoker));
    auto tree = decide<CBehaverTree7>(unit);
    EXPECT_EQ(tree->Provoker(), provoker);
    EXPECT_EQ(tree->Target(), provoker) << "not the other neighbour";
    ASSERT_NE(tree->m_pMoveTargetTitle, nullptr);
    // The move tile must be exactly one step from the provoker at (11, 10). The unit's own tile
    // (10, 10) gives 1 + 0 = 1, so attacking without moving also passes.
    EXPECT_EQ(std::abs(tree->m_pMoveTargetTitle->column - 11) + std::abs(tree->m_pMoveTargetTitle->row - 10), 1);
    EXPECT_TRUE(unit->HasBuff(kBuffProvocation));
    (void)nearer;
}

} // namespace
