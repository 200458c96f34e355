// The battle AI manager: which tree a unit's turn takes, the rout check and its draws, and a battle released
// in the middle of a unit's turn.
#include <gtest/gtest.h>

#include "BattleAiFixtures.h"
#include "ai/battle/AiUnitWalk.h"
#include "common/GameRandom.h"

namespace {

// Small battles are built on the shared fixture, the few fields a decision reads are set, and the
// manager is asked directly. Outcomes that depend on chance are made exact: the generator is
// seeded, the test makes the expected draw itself, the same seed is set again and the manager is
// called. The scripted actions supply corps membership and work figures and record the texts
// shown, while the plan callback lets a test script what a tree decides. The last test carries the
// manager over from one battle to the next, so nothing of the first may remain in it.
class BattleAiManagerTest : public BattleAiTest {};

TEST_F(BattleAiManagerTest, TreeChoiceByBuffsSideModeArmyTypeAndGeneral)
{
    struct Case {
        const char* name;
        int side;
        int armyType;
        int armyClass;
        int generalId;
        std::vector<int> buffs;
        int kind;
        int mode; // the battle mode of the unit's side
        int tree; // -1: the random type drawn for it
    };
    const Case cases[] = {
        {"the escape buff flees", 1, 1, 1, 1, {kBuffEscape}, kCommandNormal, 0, 8},
        {"also for general 9598 with kind 105", 1, 1, 1, 9598, {kBuffEscape}, kCommandPinned, 0, 8},
        {"kind 100, side 0, field", 0, 1, 1, 1, {}, kCommandNormal, 0, 30},
        {"side 1 field, army type 55", 1, 55, 3, 1, {}, kCommandNormal, 0, 34},
        {"side 1 field, army type 40", 1, 40, 1, 1, {}, kCommandNormal, 0, 30},
        {"side 1 field, army type 48", 1, 48, 2, 1, {}, kCommandNormal, 0, 33},
        {"side 1 walls, army type 52", 1, 52, 3, 1, {}, kCommandNormal, 2, 35},
        {"side 1 walls, class 5", 1, 37, 5, 1, {}, kCommandNormal, 2, 18},
        {"side 1 walls, foot", 1, 1, 1, 1, {}, kCommandNormal, 2, 32},
        {"side 1 attacker, class 5", 1, 37, 5, 1, {}, kCommandNormal, 1, 17},
        {"side 0 attacker", 0, 1, 1, 1, {}, kCommandNormal, 1, 31},
        {"kind 0", 1, 1, 1, 1, {}, 0, 0, 3},
        {"kind 106", 1, 1, 1, 1, {}, kCommandUnused, 0, 13},
        {"kind 1", 1, 1, 1, 1, {}, kCommandInfighting, 0, 1},
        {"side 2 with kind 100", 2, 1, 1, 1, {}, kCommandNormal, 0, -1},
        {"general 9600 in round 1 holds", 1, 1, 1, 9600, {}, kCommandNormal, 0, 12},
        {"general 9597 before round 6 holds", 1, 1, 1, 9597, {}, kCommandChaos, 0, 12},
    };
    // Round 1 holds for all cases; the one for general 9597 depends on it, since that unit holds
    // in the rounds before 6.
    layer->m_round = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBattleUnit* unit = unitAt(c.side, 5, 5, c.armyType, c.armyClass, 5000, c.generalId);
        for (int buff : c.buffs)
            give(unit, buff);
        // The mode goes into the slot of the unit's own side and the other slot stays 0. A unit of
        // side 2 has no slot, so both are 0 there.
        layer->m_siegeRole = {c.side == 0 ? c.mode : 0, c.side == 1 ? c.mode : 0};
        // The same seed is set before the expected draw and again before the call, so a case
        // marked -1 compares two draws from the same state. Without the second seeding the manager
        // would get the next number of the sequence.
        seedRandom(17);
        int expected = c.tree;
        if (expected < 0) {
            expected = randomRange(0, 6);
            seedRandom(17);
        }
        EXPECT_EQ(manager()->ChooseTreeType(unit, c.kind), expected);
        // The next case places its unit on the same tile (5, 5), so this one has to leave first,
        // taking its buffs with it.
        layer->RemoveUnit(unit);
    }
}

TEST_F(BattleAiManagerTest, FranticAndDeceivedGiveTheTreeOfEachCallersOrder)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    give(unit, kBuffFrantic);
    give(unit, kBuffDupe);
    // With both buffs on the unit the flag alone decides which one wins: false reports frantic and
    // leads to tree 20, true reports deceived and leads to tree 10.
    EXPECT_EQ(BattleCommandKind(*unit, false), kCommandFrantic);
    EXPECT_EQ(BattleCommandKind(*unit, true), kCommandDeceived);
    EXPECT_EQ(manager()->ChooseTreeType(unit, BattleCommandKind(*unit, false)), 20);
    EXPECT_EQ(manager()->ChooseTreeType(unit, BattleCommandKind(*unit, true)), 10);
}

TEST_F(BattleAiManagerTest, SpecialGeneralsHoldUntilTheirLeaderHasShrunk)
{
    CBattleUnit* guard = unitAt(1, 5, 5, 1, 1, 5000, 9602);
    layer->m_round = 8;
    layer->m_unit9597Soldiers = 200000;
    EXPECT_EQ(manager()->ChooseTreeType(guard, kCommandChaos), 12);
    // One soldier below 200000 does not release the guard yet: the tree stays 12 until
    // m_activityStage is 1 as well.
    layer->m_unit9597Soldiers = 199999;
    EXPECT_EQ(manager()->ChooseTreeType(guard, kCommandChaos), 12);
    layer->m_activityStage = 1;
    EXPECT_EQ(manager()->ChooseTreeType(guard, kCommandChaos), 30);
}

TEST_F(BattleAiManagerTest, TheThinkStepMakesTheChosenClassAndLetsItDecide)
{
    CBattleUnit* unit = unitAt(1, 5, 5);
    CMapSprite* thought = nullptr;
    // The callback records the unit handed to the tree. The pointer stays null if the tree is made
    // but never asked to decide.
    plan = [&thought](CBehaverTree&, CMapSprite* u) { thought = u; };
    std::unique_ptr<CBehaverTree> tree = manager()->ThinkBeaverTree(unit, kCommandDeceived);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->m_nTreeType, 10);
    EXPECT_EQ(thought, unit);
    EXPECT_EQ(tree->Sprite(), unit);
}

// ---- the rout check

class RoutTest : public BattleAiTest {
protected:
    // Sets up a corps on the brink of a rout. The unit has 3500 of 10000 soldiers left, a loss of
    // 65 %, and the player's 8000 are more than twice that. The ally and the engine share its
    // corps 40, while the stranger is on the same side in corps 50.
    void SetUp() override
    {
        BattleAiTest::SetUp();
        unit = unitAt(1, 10, 10, 1, 1, 3500, 40);
        // The commander is the one expected to speak the rout text for the corps.
        member(unit)->m_commander = 1;
        ally = unitAt(1, 11, 10, 1, 1, 2000, 41);
        stranger = unitAt(1, 12, 10, 1, 1, 2000, 42);
        engine = unitAt(1, 13, 10, 37, 5, 500, 43);
        actions.corps = {{unit, 40}, {ally, 40}, {engine, 40}, {stranger, 50}};
        // The pair is the original strength followed by the soldiers still left.
        actions.work[unit] = {10000, 3500};
        player = unitAt(0, 2, 2, 1, 1, 8000, 60);
    }
    // Each trial on fresh units: no escape buff left from the one before.
    void freshUnits()
    {
        for (CMapSprite* u : {unit, ally, stranger, engine})
            while (u->RemoveBuff(kBuffEscape)) {
            }
        actions.texts.clear();
    }
    // Whether the check routs for the seed, and whether it drew as randomChance(chance) does.
    void expectChance(float chance, int seeds)
    {
        // The expected draw is made first and the generator's state after it is kept. CheckRout
        // then runs from the same seed and must agree in result and in final state. The state
        // comparison catches a missing or an extra draw even where the chance is 0 or 1 and the
        // result alone would tell nothing.
        for (int seed = 1; seed <= seeds; ++seed) {
            freshUnits();
            seedRandom(seed);
            const bool expected = randomChance(chance);
            const std::uint32_t after = randomState();
            seedRandom(seed);
            ASSERT_EQ(manager()->CheckRout(unit), expected ? 1 : 0) << "seed " << seed;
            ASSERT_EQ(randomState(), after) << "one draw, seed " << seed;
        }
    }

    CBattleUnit* unit = nullptr;
    CBattleUnit* ally = nullptr;
    CBattleUnit* stranger = nullptr;
    CBattleUnit* engine = nullptr;
    CBattleUnit* player = nullptr;
};

TEST_F(RoutTest, SixtyFivePercentLostAgainstMoreThanTwiceTheSoldiersRoutsAboutSixtyInAHundred)
{
    // The fixed seed makes the count the same on each run, so the limits below cannot fail by bad
    // luck.
    seedRandom(76);
    int routs = 0;
    const int trials = 1000;
    for (int i = 0; i < trials; ++i) {
        freshUnits();
        routs += manager()->CheckRout(unit);
    }
    // 0.6 of 1,000 trials: the mean 600 and a standard deviation of 15.5; four and a half deviations apart.
    EXPECT_GE(routs, 530);
    EXPECT_LE(routs, 670);
}

TEST_F(RoutTest, ARoutSendsTheWholeCorpsFleeingAndTheCommanderSaysSo)
{
    // With 500 of 10000 left the loss is 95 %, where the rout is certain, so no seed is needed.
    actions.work[unit] = {10000, 500};
    ASSERT_EQ(manager()->CheckRout(unit), 1);
    EXPECT_TRUE(unit->HasBuff(kBuffEscape));
    EXPECT_TRUE(ally->HasBuff(kBuffEscape));
    EXPECT_FALSE(stranger->HasBuff(kBuffEscape)) << "another corps";
    EXPECT_FALSE(engine->HasBuff(kBuffEscape)) << "not a fighting unit";
    ASSERT_EQ(actions.texts.size(), 1u);
    EXPECT_EQ(actions.texts[0].first, unit);
    EXPECT_EQ(actions.texts[0].second, CBattleAIManager::kTextRout);
    // The routed unit's own turn flees.
    EXPECT_EQ(manager()->ChooseTreeType(ally, kCommandNormal), 8);
}

TEST_F(RoutTest, NinetyFivePercentLostAlwaysRoutsAndMoreThanHalfThePlayersNeverDoes)
{
    actions.work[unit] = {10000, 500};
    expectChance(1.0f, 50);
    actions.work[unit] = {10000, 3500};
    // Half of 6000 is 3000, fewer than the 3500 soldiers left, so the chance drops to 0 although
    // the loss is still 65 %.
    member(player)->soldiers = 6000;
    expectChance(0.0f, 200);
    actions.work[unit] = {10000, 500};
    // Twice 500 is 1000, one more than the player has. Even a loss that would otherwise be certain
    // to rout gives nothing.
    member(player)->soldiers = 999;
    expectChance(0.0f, 50);
}

TEST_F(RoutTest, EachBandHoldsToItsEdges)
{
    struct Band {
        int current;
        float chance;
    };
    // Out of 10,000: a loss of exactly 60 % is no rout, of exactly 70 % still the band that ends there.
    const Band bands[] = {{4001, 0.0f},  {4000, 0.0f}, {3999, 0.6f}, {3001, 0.6f}, {3000, 0.6f}, {2999, 0.75f},
                          {2000, 0.75f}, {1999, 0.9f}, {1000, 0.9f}, {999, 1.0f},  {0, 1.0f}};
    // 8000 is twice 4000, so every row from 4000 down passes the comparison with the player and
    // its chance comes from the loss alone. The row 4001 would fail that comparison too.
    member(player)->soldiers = 8000;
    for (const Band& band : bands) {
        SCOPED_TRACE(band.current);
        actions.work[unit] = {10000, band.current};
        expectChance(band.chance, 120);
    }
    // The remaining soldiers at exactly half of the player's still rout; one more do not.
    actions.work[unit] = {10000, 3500};
    // The player's count is moved instead of the unit's, so the loss stays at 65 % and its chance
    // at 0.6: 3500 is exactly half of 7000 but more than half of 6999.
    member(player)->soldiers = 7000;
    expectChance(0.6f, 60);
    member(player)->soldiers = 6999;
    expectChance(0.0f, 60);
}

TEST_F(RoutTest, NoWorkNoOriginOrNoPlayerSoldiersNeverRoutButStillDraw)
{
    actions.work.clear();
    expectChance(0.0f, 30);
    // An original strength of 0 gives no share of loss to work out.
    actions.work[unit] = {0, 3500};
    expectChance(0.0f, 30);
    actions.work[unit] = {10000, 500};
    // The loss is 95 % here, so the missing player soldiers are what prevents the rout.
    layer->RemoveUnit(player);
    expectChance(0.0f, 30);
}

TEST_F(RoutTest, UnitsOutsideTheCheckDrawNothing)
{
    CBattleUnit* special = unitAt(1, 3, 3, 50, 2);
    CBattleUnit* playerSide = unitAt(0, 4, 3);
    // With 10 of 10000 left, these two would rout for certain if the check went on to weigh their
    // losses.
    actions.work[special] = {10000, 10};
    actions.work[playerSide] = {10000, 10};
    for (CMapSprite* u : std::initializer_list<CMapSprite*>{special, playerSide, engine}) {
        seedRandom(5);
        const std::uint32_t before = randomState();
        EXPECT_EQ(manager()->CheckRout(u), 0);
        // An unchanged state shows that the unit was turned away before the draw. The return value
        // alone would not, since a unit without work figures also gives 0 but does draw.
        EXPECT_EQ(randomState(), before);
    }
}

// ---- a battle released during a unit's turn

TEST_F(BattleAiManagerTest, ABattleReleasedDuringAUnitsTurnLeavesNoTreeAndTheNextStartsClean)
{
    // The manager is registered as the unit AI for this test, and the one it replaces is put back
    // at the end.
    IBattleUnitAi* previousAi = setBattleUnitAi(manager());
    CBattleUnit* unit = unitAt(1, 5, 5);
    // A move of 50 frames cannot finish in the single step below, so the turn is still open and
    // its tree alive when the battle goes.
    actions.moveFrames = 50;
    plan = [this](CBehaverTree& tree, CMapSprite*) { tree.m_pMoveTargetTitle = tile(6, 5); };
    EXPECT_EQ(manager()->RunUnitAI(unit, kCommandNormal, 0.1f), 0);
    ASSERT_NE(manager()->CurrentTree(), nullptr);
    // The tear-down of the battle frees the unit with its layer.
    CMapLayer::DestroyInstance();
    EXPECT_EQ(manager()->CurrentTree(), nullptr);
    EXPECT_EQ(manager()->m_state, 0);

    // The next battle.
    layer = new CMapLayer;
    grid = new CTileManager(layer);
    ASSERT_TRUE(grid->LoadMapFromText(
        gridMapText(kBattleMapSide, kBattleMapSide, [](int, int) { return std::string(); }), "24x24", nullptr));
    layer->SetTileManager(grid);
    manager()->BindLayer(layer);
    CBattleUnit* next = unitAt(1, 3, 3);
    actions.moveFrames = 1;
    actions.calls.clear();
    plan = nullptr;
    // With no plan set the turn ends within one call and asks for no action. A move left over from
    // the first battle would show up in the recorded calls.
    EXPECT_EQ(manager()->RunUnitAI(next, kCommandNormal, 0.1f), 3);
    EXPECT_TRUE(actions.calls.empty());
    EXPECT_EQ(manager()->LastUnit(), next);
    setBattleUnitAi(previousAi);
}

} // namespace
