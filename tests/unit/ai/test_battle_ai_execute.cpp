// The shared execution machine of the trees: the move, the cast and its follow-up, the attack, the chain
// attacks and the two special-skill bonus attacks, with their caps.
#include <gtest/gtest.h>

#include "BattleAiFixtures.h"
#include "common/GameRandom.h"

#include <algorithm>

namespace {

// Runs whole turns with a scripted decision and checks the moves, casts and attacks that follow. A
// test stores its decision in plan, runTurn carries the turn through and returns its frames, and
// actions records what was done, on which tile and with which kind. Fields of actions such as
// stopShort, hits and damage set how the actions turn out. The plan and the recorded calls stay
// until replaced or cleared, so a test with several turns clears the calls in between.
class ExecutionTest : public BattleAiTest {
protected:
    // The plan: move to the tile and attack the unit standing at (column, row) with the kind.
    void attackPlan(CMapTile* stand, CMapSprite* target, int kind)
    {
        // Captures the pointers by value, because the plan runs later, during the turn, when the
        // arguments are gone. The target may be null.
        plan = [stand, target, kind](CBehaverTree& tree, CMapSprite*) {
            tree.m_pMoveTargetTitle = stand;
            tree.SetTarget(target);
            tree.m_nActionKind = kind;
        };
    }
};

TEST_F(ExecutionTest, AMoveThenAnAttackOnTheTarget)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    CBattleUnit* enemy = unitAt(0, 7, 5);
    attackPlan(tile(6, 5), enemy, 0);
    // The return value is the number of frames the turn took.
    EXPECT_EQ(runTurn(unit), 2) << "the attack starts in the frame the two-frame move ends, and ends in it";
    ASSERT_EQ(actions.calls.size(), 2u);
    EXPECT_EQ(actions.calls[0].what, "move");
    EXPECT_EQ(actions.calls[0].tile, tile(6, 5));
    EXPECT_EQ(actions.calls[1].what, "attack");
    // An attack is recorded with the tile it strikes, (7, 5), not the tile the unit stands on.
    EXPECT_EQ(actions.calls[1].tile, tile(7, 5));
    EXPECT_EQ(actions.calls[1].kind, 0);
}

TEST_F(ExecutionTest, AMoveThatStopsShortDoesNotAttack)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    CBattleUnit* enemy = unitAt(0, 7, 5);
    // The move ends before (6, 5). The attack was planned from that tile, so it is dropped instead
    // of being made from wherever the unit stopped.
    actions.stopShort = true;
    attackPlan(tile(6, 5), enemy, 0);
    EXPECT_GT(runTurn(unit), 0);
    EXPECT_EQ(actions.ofWhat("move").size(), 1u);
    EXPECT_TRUE(actions.ofWhat("attack").empty());
}

TEST_F(ExecutionTest, AUnitDefeatedDuringItsMoveDoesNotAct)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    CBattleUnit* enemy = unitAt(0, 7, 5);
    // The unit falls while moving, so the turn must end without any further action by it.
    actions.defeatOnMove = true;
    attackPlan(tile(6, 5), enemy, 0);
    EXPECT_GT(runTurn(unit), 0);
    EXPECT_TRUE(actions.ofWhat("attack").empty());
    EXPECT_TRUE(actions.ofWhat("spell").empty());
}

TEST_F(ExecutionTest, PlacedEnginesNeverMoveAndAimAtTheLayersPick)
{
    // Army types 37 and 41 share this rule. The plan names no target, so a shot can come only from
    // the layer's own pick.
    for (int type : {37, 41}) {
        SCOPED_TRACE(type);
        actions.calls.clear();
        CBattleUnit* engine = unitAt(1, 5, 5, type, 5);
        CBattleUnit* enemy = unitAt(0, 9, 9);
        actions.engineTarget = enemy;
        attackPlan(tile(6, 5), nullptr, 0);
        EXPECT_GT(runTurn(engine), 0);
        EXPECT_TRUE(actions.ofWhat("move").empty());
        EXPECT_TRUE(actions.ofWhat("attack").empty()) << "it does not stand on the move target";
        // Asked to stay where it stands, it shoots at the unit the layer picks.
        actions.calls.clear();
        // Planned for the tile it already stands on, the engine may act. It shoots at (9, 9),
        // although the plan's target is null.
        attackPlan(engine->m_tile, nullptr, 0);
        EXPECT_GT(runTurn(engine), 0);
        ASSERT_EQ(actions.calls.size(), 1u);
        EXPECT_EQ(actions.calls[0].tile, enemy->m_tile);
        // Both units leave the layer so that the next type can be placed on the same tiles.
        layer->RemoveUnit(engine);
        layer->RemoveUnit(enemy);
    }
}

TEST_F(ExecutionTest, ADeployTileIsUsedWhenThereIsNoTarget)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    // Sets the deploy tile alone; the target stays unset, which is what lets the deployment
    // happen.
    plan = [this](CBehaverTree& tree, CMapSprite*) { tree.m_pDeployTitle = tile(6, 6); };
    EXPECT_EQ(runTurn(unit), 1);
    ASSERT_EQ(actions.deployed.size(), 1u);
    EXPECT_EQ(actions.deployed[0], tile(6, 6));
}

TEST_F(ExecutionTest, TheAttackKindAfterACastAtTheTargetGoesByTheSkill)
{
    struct Case {
        int skill;
        int kind; // -1: the turn ends with the cast
    };
    // The kind of the follow-up attack depends on the skill cast: 2 and 56 give 4, 28 gives 11,
    // and a group of others gives the plain 0. Skills 3 and 109 have no follow-up.
    const Case cases[] = {{2, 4},  {56, 4}, {5, 1},  {28, 11}, {14, 6}, {12, 0},
                          {36, 0}, {44, 0}, {54, 0}, {68, 0},  {3, -1}, {109, -1}};
    useSkillTable();
    CBattleUnit* unit = unitAt(1, 5, 5);
    CBattleUnit* enemy = unitAt(0, 6, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        actions.calls.clear();
        member(unit)->specialSkill = c.skill;
        // Kind 20 is the cast. The unit stays on its own tile, so no move is recorded and the
        // spell is the first call.
        attackPlan(unit->m_tile, enemy, 20);
        EXPECT_GT(runTurn(unit), 0);
        ASSERT_GE(actions.calls.size(), 1u);
        EXPECT_EQ(actions.calls[0].what, "spell");
        EXPECT_EQ(actions.calls[0].tile, enemy->m_tile);
        if (c.kind < 0) {
            EXPECT_EQ(actions.calls.size(), 1u);
        } else {
            ASSERT_EQ(actions.calls.size(), 2u);
            EXPECT_EQ(actions.calls[1].what, "attack");
            EXPECT_EQ(actions.calls[1].kind, c.kind);
        }
    }
}

TEST_F(ExecutionTest, ASpecialSkillIsAnnouncedByItsType)
{
    useSkillTable();
    CBattleUnit* unit = unitAt(1, 5, 5);
    CBattleUnit* enemy = unitAt(0, 6, 5);
    for (int skill : {49, 52, 110}) {
        actions.logged.clear();
        member(unit)->specialSkill = skill;
        attackPlan(unit->m_tile, enemy, 20);
        runTurn(unit);
        ASSERT_EQ(actions.logged.size(), 1u);
        // Skills from 109 on are logged with 1000 added, so 110 appears as 1110, while 49 and 52
        // appear as they are.
        EXPECT_EQ(actions.logged[0], skill >= 109 ? 1000 + skill : skill);
    }
    actions.logged.clear();
    // Skill 100 is cast under the same plan but is not announced.
    member(unit)->specialSkill = 100;
    runTurn(unit);
    EXPECT_TRUE(actions.logged.empty());
}

// Sets up a unit of army type 17 with its target and three more enemies in a row, plus one ally
// among the possible targets.
class ChainTest : public ExecutionTest {
protected:
    void SetUp() override
    {
        ExecutionTest::SetUp();
        unit = unitAt(1, 5, 5, 17, 3);
        target = unitAt(0, 6, 5);
        for (int column : {7, 8, 9})
            others.push_back(unitAt(0, column, 5));
        ally = unitAt(1, 6, 6);
        parts.useTargets = true;
        // The ally comes second, right behind the target. A chain that went by position and not by
        // side would hit it before the enemies on columns 7, 8 and 9.
        parts.targets = {target->m_tile, ally->m_tile};
        for (CMapSprite* other : others)
            parts.targets.push_back(other->m_tile);
        attackPlan(unit->m_tile, target, 3);
    }
    CBattleUnit* unit = nullptr;
    CBattleUnit* target = nullptr;
    CBattleUnit* ally = nullptr;
    std::vector<CBattleUnit*> others;
};

TEST_F(ChainTest, ArmyType17WithKind3HitsAtMostTwoFurtherEnemiesOfTheTargetsSide)
{
    EXPECT_GT(runTurn(unit), 0);
    const std::vector<TAiActionCall> attacks = actions.ofWhat("attack");
    // The planned attack and two chained ones. The enemy on column 9 is also in the list but is
    // beyond the limit.
    ASSERT_EQ(attacks.size(), 3u);
    EXPECT_EQ(attacks[0].tile, target->m_tile);
    EXPECT_EQ(attacks[1].tile, others[0]->m_tile);
    EXPECT_EQ(attacks[2].tile, others[1]->m_tile);
    // Left set, the flag would carry over into the next action.
    EXPECT_EQ(layer->m_freeNextAction, 0) << "the chain flag is cleared after the chain";
}

TEST_F(ChainTest, UnderSkills36_14Or12TheChainHasNoLimit)
{
    for (int skill : {36, 14, 12}) {
        SCOPED_TRACE(skill);
        actions.calls.clear();
        unit->m_specialSkillKinds = {skill};
        EXPECT_GT(runTurn(unit), 0);
        // The target and all three others are struck; the ally is still passed over.
        EXPECT_EQ(actions.ofWhat("attack").size(), 4u);
    }
}

TEST_F(ChainTest, OtherTroopsOrKindsDoNotChain)
{
    // The army type stays 17 and only the kind changes, so the kind alone is enough to prevent the
    // chain.
    attackPlan(unit->m_tile, target, 0);
    EXPECT_GT(runTurn(unit), 0);
    EXPECT_EQ(actions.ofWhat("attack").size(), 1u);
}

TEST_F(ExecutionTest, Skill68StrikesUntilTheTargetFallsAndStopsAtTheCap)
{
    // With Parmar0 at 1.0 the strikes go on as long as the target stands, which makes the counts
    // below exact.
    useSkillTable({{68, R"({"ID": 68, "Cost": 0, "ArmyClass": 0, "SelectTarget": 0, "Parmar0": 1.0})"}});
    CBattleUnit* unit = unitAt(1, 5, 5);
    unit->m_specialSkillKinds = {68};
    CBattleUnit* enemy = unitAt(0, 6, 5, 1, 1, 2500);
    actions.damage = 1000;
    attackPlan(unit->m_tile, enemy, 0);
    EXPECT_GT(runTurn(unit), 0);
    // The 2,500 soldiers drop to 1,500, then 500, and the third blow defeats the unit, which is
    // then gone from the layer.
    EXPECT_EQ(actions.ofWhat("attack").size(), 3u) << "the attack and two strikes take the 2,500 soldiers";
    const std::vector<CMapSprite*>& left = layer->UnitSprites();
    EXPECT_EQ(std::count(left.begin(), left.end(), enemy), 0);

    // Damage that never defeats: the strikes stop at the cap, and no draw is made past it.
    actions.calls.clear();
    actions.damage = 0;
    CBattleUnit* rock = unitAt(0, 6, 5, 1, 1, 2500);
    attackPlan(unit->m_tile, rock, 0);
    // The think step draws twice (the rout check and the random tree type), then one draw for each strike.
    seedRandom(9);
    // Makes the expected draws by hand from the same seed and keeps the resulting state. One draw
    // too many or too few in the real turn would end in a different state.
    for (int i = 0; i < 2 + CBehaverTree::kRepeatCap; ++i)
        randomRaw();
    const std::uint32_t afterCapDraws = randomState();
    // Seeded again so that the turn starts from the same point as the draws made by hand.
    seedRandom(9);
    EXPECT_GT(runTurn(unit), 0);
    EXPECT_EQ(actions.ofWhat("attack").size(), 1u + CBehaverTree::kRepeatCap);
    EXPECT_EQ(randomState(), afterCapDraws);
}

TEST_F(ExecutionTest, Skill56BonusAttacksRepeatWhileTheyHitUpToTheCap)
{
    useSkillTable({{56, R"({"ID": 56, "Cost": 0, "ArmyClass": 0, "SelectTarget": 0, "Parmar0": 1.0})"}});
    CBattleUnit* unit = unitAt(1, 5, 5, 2, 2);
    unit->m_specialSkillKinds = {56};
    CBattleUnit* enemy = unitAt(0, 6, 5);
    parts.useTargets = true;
    // The single target remains in the list, so each bonus attack finds it again and only the cap
    // ends the series.
    parts.targets = {enemy->m_tile};
    attackPlan(unit->m_tile, enemy, 4);
    EXPECT_GT(runTurn(unit), 0);
    EXPECT_EQ(actions.ofWhat("attack").size(), 1u + CBehaverTree::kRepeatCap);
    // Both marks of a bonus attack must be cleared when the series ends, even when the cap stops
    // it.
    EXPECT_EQ(layer->m_freeNextActionBySkill, 0);
    EXPECT_EQ(CBattleGlobal::getInstance()->m_bonusAttack, 0);

    // A miss ends the bonus attacks.
    actions.calls.clear();
    // Two attacks are left: the planned one and the first bonus attack, whose miss ends the
    // series. A miss of the planned attack does not prevent that first bonus.
    actions.hits = false;
    EXPECT_GT(runTurn(unit), 0);
    EXPECT_EQ(actions.ofWhat("attack").size(), 2u);
}

} // namespace
