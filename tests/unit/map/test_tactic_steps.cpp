/*
 * Runs single tactics and a raid blow on a real grid, frame by frame, and checks what they leave
 * behind: soldiers, morale, buffs, log lines and the actor's own step state. A test places troops,
 * starts the action through stepAction and reads the units once it has ended. Where damage depends
 * on chance, the test seeds the generator, calls the formulas itself to get the expected number,
 * then seeds again so that the step draws the same values.
 */
#include <gtest/gtest.h>

#include "AttackFixtures.h"
#include "BattleLogLines.h"
#include "map/buff/CControlBuffs.h"
#include "map/formulacalc1/FormulaCalc.h"

namespace {

// A unit's own step of an action kind run frame by frame (the action's rolls are the test's: the tactic
// landed unless told otherwise), with the units and effects of the map stepped between the frames.
class TacticSteps : public AttackTest {
protected:
    int stepAction(CMapSprite* unit, int kind, int column, int row, bool landed = true, int frames = 4000)
    {
        unit->BeginAction(kind, grid->GetTile(column, row));
        // Set after BeginAction, so that the test's outcome is the one the step finds.
        unit->m_hitSucceeded = landed ? 1 : 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Asked before time moves on, so an action that ends in its first call returns 0.
            // Several tests use this to tell that it ended at once.
            if (unit->StepAction(0))
                return frame;
            frameOfUnitsAndEffects(0.05f);
            advanceClock(50);
        }
        // Reports the failure but lets the test go on, so an action that does not finish cannot
        // hang the run.
        ADD_FAILURE() << "the step of kind " << kind << " never ended";
        return frames;
    }
    void water(int column, int row) { grid->GetTile(column, row)->terrain = kTerrainWater; }
    int buffsOf(const CMapSprite* unit, int type) const
    {
        return static_cast<int>(std::count_if(unit->m_buffs.begin(), unit->m_buffs.end(),
                                              [type](const CBuffer* b) { return b->m_type == type && b->m_active; }));
    }
    // A battle begun afresh in the same process: a new layer and grid, the old battle's objects gone.
    void nextBattle()
    {
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        // Replaces the fixture's own layer and grid, so the helpers work on the new battle. Unit
        // pointers taken before this call must not be used after it.
        layer = new CMapLayer;
        grid = new CTileManager(layer);
        // A failed assertion leaves only this function, not the test that called it.
        ASSERT_TRUE(grid->LoadMapFromText(
            gridMapText(kBattleMapSide, kBattleMapSide, [](int, int) { return std::string(); }), "24x24", nullptr));
        layer->SetTileManager(grid);
        layer->ResetUnitIdPools(0);
    }
};

} // namespace

TEST_F(TacticSteps, TheTacticsEdgesAsTheyAreAskedFor)
{
    struct Case {
        const char* what;
        int kind;
        int targetMorale;
        int expectedMorale;
    };
    for (const Case& c :
         {Case{"inspired at 95 gains at most 5", 9, 95, 100}, Case{"inspired at 100 gains nothing", 9, 100, 100},
          Case{"inspired at 60 gains the tactic's fifteen", 9, 60, 75}}) {
        const int row = 3;
        auto* actor = troop<CRifleMan>(kSideFirst, 1, 3, row);
        auto* target = troop<CRifleMan>(kSideFirst, 1, 4, row);
        memberOf(target)->morale = c.targetMorale;
        // The recorder keeps the lines of earlier cases, so only those added from here on are
        // searched.
        const std::size_t lines = feedback.lines.size();
        stepAction(actor, c.kind, 4, row);
        EXPECT_EQ(memberOf(target)->morale, c.expectedMorale) << c.what;
        const bool gained = c.expectedMorale > c.targetMorale;
        const bool logged = std::any_of(feedback.lines.begin() + static_cast<long>(lines), feedback.lines.end(),
                                        [target](const auto& l) { return l.text == 644 && l.unit == target; });
        EXPECT_EQ(logged, gained) << c.what;
        // Both units leave the map, because the next case places its troops on the same two tiles.
        actor->SetTile(-1, -1);
        target->SetTile(-1, -1);
    }
}

TEST_F(TacticSteps, AChargeThatDoesNotBreakThroughDealsHalfItsDamageRoundedDownAndNoMoraleLoss)
{
    auto* actor = troop<CCavalryMan>(kSideFirst, 13, 3, 3);
    auto* target = troop<CRifleMan>(kSideSecond, 1, 4, 3);
    // Ability 8 below 5 never breaks through, and still strikes.
    memberOf(actor)->setAbility(8, 4);
    for (int seed : {3, 11, 29}) {
        seedRandom(seed);
        // The roll comes before the damage, in the order the step draws them. Swapping the two
        // would change the expected number.
        ASSERT_EQ(RollRushChance(actor, target), 0);
        const int full = CalcRushHurtValue(actor, target);
        // Half of 1 rounds down to 0, and then a blow could not be told from no blow.
        ASSERT_GT(full, 1);
        seedRandom(seed);
        // The target loses soldiers with each seed, so the count and the expected damage are taken
        // anew in each pass.
        const int before = target->Soldiers();
        feedback.lines.clear();
        stepAction(actor, 17, 4, 3);
        EXPECT_EQ(before - target->Soldiers(), full / 2) << "seed " << seed;
        EXPECT_EQ(memberOf(target)->morale, 100);
        EXPECT_EQ(feedback.find(645), nullptr) << "no morale loss is logged";
    }
}

TEST_F(TacticSteps, AChargeThatBreaksThroughDealsItsFullDamageAndTenMorale)
{
    auto* actor = troop<CCavalryMan>(kSideFirst, 13, 3, 3);
    // Enough soldiers to take the full blow without the loss being cut short.
    auto* target = troop<CRifleMan>(kSideSecond, 1, 4, 3, 50000);
    memberOf(actor)->setAbility(8, 100); // (100 / 5)^2 / 10 / (defence + 20): at least 0.25 for these types
    int seed = 1;
    // Looks for a seed whose roll breaks through. The loop has no limit and relies on the chance:
    // (100 / 5)^2 / 10 is 40, and divided by at most 160 it stays at 0.25 or more.
    for (;; ++seed) {
        seedRandom(seed);
        if (RollRushChance(actor, target))
            break;
    }
    // Seeds again and repeats the roll, so the damage is drawn from the same point as in the step.
    seedRandom(seed);
    RollRushChance(actor, target);
    const int full = CalcRushHurtValue(actor, target);
    seedRandom(seed);
    const int before = target->Soldiers();
    stepAction(actor, 17, 4, 3);
    EXPECT_EQ(before - target->Soldiers(), full);
    EXPECT_EQ(memberOf(target)->morale, 90);
}

TEST_F(TacticSteps, ChainingBoatsBindsOnlyTheEnemyBoatsBesideTheTarget)
{
    for (int c = 2; c <= 8; ++c)
        for (int r = 2; r <= 6; ++r)
            water(c, r);
    auto* actor = troop<CBowMen>(kSideFirst, 25, 3, 4);
    auto* target = troop<CBowMen>(kSideSecond, 25, 6, 4);
    // The target stands alone in this first run. As it leaves no buff, the counts of 1 further
    // down come from the second run.
    stepAction(actor, 10, 6, 4);
    EXPECT_EQ(buffsOf(target, kBuffLinkGrounded), 0) << "no enemy boat beside the target: no buff";

    auto* beside = troop<CBowMen>(kSideSecond, 25, 7, 4);
    auto* ownBeside = troop<CBowMen>(kSideFirst, 25, 5, 4); // of the acting side: not bound
    stepAction(actor, 10, 6, 4);
    EXPECT_EQ(buffsOf(target, kBuffLinkGrounded), 1);
    EXPECT_EQ(buffsOf(beside, kBuffLinkGrounded), 1);
    EXPECT_EQ(buffsOf(ownBeside, kBuffLinkGrounded), 0);
    // The actor goes on to other actions, so leftover candidates could be bound by a later one.
    EXPECT_EQ(actor->m_chainCount, 0) << "the candidates go with the step";
    EXPECT_EQ(actor->m_chainCandidates[0].Get(), nullptr);
}

TEST_F(TacticSteps, AMissingTargetEndsTheTacticsThatNeedOneWithoutEffect)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 3, 3);
    CGeneral& general = freshGeneral(memberOf(actor)->generalId);
    // The roll is left as landed, so only the empty tile can end these tactics.
    for (int kind : {8, 9, 10, 13, 14, 15, 16, 17}) {
        // A fresh recorder for each kind, so a failure names the kind that caused it.
        feedback = RecordingFeedback();
        const int frames = stepAction(actor, kind, 8, 8);
        EXPECT_EQ(frames, 0) << "kind " << kind << " ends at once";
        EXPECT_TRUE(feedback.sounds.empty()) << "kind " << kind;
        EXPECT_TRUE(feedback.bubbles.empty()) << "kind " << kind;
        EXPECT_TRUE(feedback.lines.empty()) << "kind " << kind;
        EXPECT_TRUE(feedback.effects.empty()) << "kind " << kind;
        // Back at step 0, the same actor can begin the next kind.
        EXPECT_EQ(actor->m_step, 0);
    }
    EXPECT_EQ(general.getExp(), 0) << "no training without a target";
}

TEST_F(TacticSteps, FallingStonesWaitForTheStonesAndKeepNothingOfThemAfterwards)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 3, 3);
    auto* target = troop<CRifleMan>(kSideSecond, 1, 4, 3);
    memberOf(actor)->setAbility(14, 90);
    const int before = target->Soldiers();
    seedRandom(5);
    // Worked out before the step, while the target still has all its soldiers.
    const int expected = CalcStoneHurtValue(actor, target);
    stepAction(actor, 13, 4, 3);
    EXPECT_EQ(before - target->Soldiers(), expected);
    EXPECT_EQ(actor->m_tacticEffect.Get(), nullptr) << "the stones' link goes with the step";
}

TEST_F(TacticSteps, ASecondBattleInTheSameProcessStartsWithNoChainOrStonesOfTheFirst)
{
    for (int c = 2; c <= 8; ++c)
        water(c, 4);
    auto* actor = troop<CBowMen>(kSideFirst, 25, 3, 4);
    // The returned pointers are not needed; the two boats only have to stand side by side to be
    // chained.
    troop<CBowMen>(kSideSecond, 25, 6, 4);
    troop<CBowMen>(kSideSecond, 25, 7, 4);
    stepAction(actor, 10, 6, 4);

    nextBattle();
    // The new grid is loaded from plain map text, so the water has to be laid again.
    for (int c = 2; c <= 8; ++c)
        water(c, 4);
    auto* second = troop<CBowMen>(kSideFirst, 25, 3, 4);
    // No boat stands beside this one, so a buff could come only from a candidate kept from the
    // first battle.
    auto* target = troop<CBowMen>(kSideSecond, 25, 6, 4);
    // Read before the action starts, which could itself reset these fields.
    EXPECT_EQ(second->m_chainCount, 0);
    EXPECT_EQ(second->m_tacticEffect.Get(), nullptr);
    stepAction(second, 10, 6, 4);
    EXPECT_EQ(buffsOf(target, kBuffLinkGrounded), 0) << "nothing of the first battle's chain is bound";
}

TEST_F(TacticSteps, DiscordFailsOnAShieldwallAndTakesFiveMoraleElsewhereToldOnce)
{
    const BattleLogLines log;
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 3, 3);
    auto* shieldwall = troop<CRifleMan>(kSideSecond, 8, 4, 3);
    auto* other = troop<CRifleMan>(kSideSecond, 1, 3, 4);
    // The tactic counts as landed here too, so it is the target's troop type that turns it away.
    stepAction(actor, 8, 4, 3);
    EXPECT_EQ(memberOf(shieldwall)->morale, 100);
    EXPECT_FALSE(shieldwall->CarriesBuff(kBuffInfighting));
    stepAction(actor, 8, 3, 4);
    EXPECT_EQ(memberOf(other)->morale, 95);
    // One line for both runs together: the shieldwall lost nothing, and the other unit's loss is
    // told once.
    EXPECT_EQ(log.Count(645), 1);
    EXPECT_EQ(feedback.find(645), nullptr) << "the tactic does not tell the loss again";
    EXPECT_TRUE(other->CarriesBuff(kBuffInfighting));
}

TEST_F(TacticSteps, CalmingLiftsEveryAbnormalStatusAndARunningCountdown)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 3, 3);
    auto* ally = troop<CRifleMan>(kSideFirst, 1, 4, 3);
    ASSERT_TRUE((new CChaosBuff(grid))->Attach(ally));
    ally->m_countdown = 3;
    stepAction(actor, 16, 4, 3);
    EXPECT_FALSE(ally->HasAbnormalBuff());
    // The countdown is lifted by setting it to 99999, not to 0.
    EXPECT_EQ(ally->m_countdown, 99999);
}

TEST_F(TacticSteps, DeceitAndProvocationLandOnlyOnATargetWithoutTheirStatus)
{
    struct Case {
        const char* what;
        int kind;
        int status;
        bool carriesAlready;
        int expectedMorale;
    };
    int row = 2;
    for (const Case& c :
         {Case{"a deceit lands", 14, kBuffDupe, false, 95}, Case{"no second deceit", 14, kBuffDupe, true, 100},
          Case{"a provocation lands", 15, kBuffProvocation, false, 95},
          Case{"no second provocation", 15, kBuffProvocation, true, 100}}) {
        // The units of earlier cases stay on the map, so each case moves two rows on, from row 4
        // to row 10.
        row += 2;
        auto* actor = troop<CRifleMan>(kSideFirst, 1, 3, row);
        auto* target = troop<CRifleMan>(kSideSecond, 1, 4, row);
        if (c.carriesAlready)
            target->AddBuff(new CBuffer(c.status));
        stepAction(actor, c.kind, 4, row);
        // Morale tells the cases apart, since the status is there afterwards either way. A tactic
        // that lands costs 5, a refused one nothing.
        EXPECT_EQ(memberOf(target)->morale, c.expectedMorale) << c.what;
        EXPECT_TRUE(target->CarriesBuff(c.status)) << c.what;
        // The buff put on by hand was given no provoker, so only a fresh provocation is asked for
        // one.
        if (c.kind == 15 && !c.carriesAlready) {
            const CBuffer* bound = target->GetBuff(kBuffProvocation);
            ASSERT_NE(bound, nullptr);
            EXPECT_EQ(bound->Provoker(), actor) << "bound to the provoking unit";
        }
    }
}

TEST_F(TacticSteps, SettingFireBurnsTheTargetTileAndMaddensAnElephant)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 3, 3);
    auto* elephants = troop<CCavalryMan>(kSideSecond, 19, 5, 3, 50000);
    stepAction(actor, 11, 5, 3);
    const CMapTile* tile = grid->GetTile(5, 3);
    ASSERT_NE(tile->buff, nullptr);
    EXPECT_EQ(tile->buff->m_type, kBuffFire);
    EXPECT_TRUE(elephants->CarriesBuff(kBuffFrantic));
    // A failed roll on an empty tile: the action ends in its first call and leaves the tile
    // without a buff.
    EXPECT_EQ(stepAction(actor, 11, 7, 7, false), 0) << "a fire that did not take ends at once";
    EXPECT_EQ(grid->GetTile(7, 7)->buff, nullptr);
}

TEST_F(TacticSteps, AHiddenUnitsRaidBlowStrikesByItsFormulaAndItsSkills)
{
    struct Case {
        const char* what;
        int skill;
        bool confused;
        int moraleLoss;
    };
    // Read from the skill's own parameter and cut to a whole number, so the test follows the
    // loaded skill data.
    const int skill88Loss = static_cast<int>(CMapSprite::SkillParam(88, 0));
    int row = 2;
    for (const Case& c : {Case{"a plain blow", 0, false, 0}, Case{"skill 11 confuses", 11, true, 0},
                          Case{"skill 88 costs morale", 88, false, skill88Loss}}) {
        row += 2;
        auto* hidden = troop<CRifleMan>(kSideFirst, 1, 3, row);
        auto* walker = troop<CRifleMan>(kSideSecond, 1, 4, row, 50000);
        if (c.skill)
            give(hidden, c.skill);
        // Begun before the seed is set, so a draw made while starting cannot shift the blow's
        // numbers.
        hidden->BeginAttack(walker->m_tile, walker);
        seedRandom(13);
        const int expected = CalcSkillHurtValue(0, hidden, walker, 0, 0, 0.0f);
        seedRandom(13);
        int frame = 0;
        // StepAttack returns 3 when the blow is over; the frame limit stops a blow that does not
        // get there.
        for (; frame < 4000 && hidden->StepAttack() != 3; ++frame) {
            frameOfUnitsAndEffects(0.05f);
            advanceClock(50);
        }
        // Compares the whole list, so a second blow would fail the test even if the first one was
        // right.
        EXPECT_EQ(lossesOf(walker), std::vector<int>{expected}) << c.what;
        EXPECT_EQ(walker->CarriesBuff(kBuffChaos), c.confused) << c.what;
        EXPECT_EQ(100 - memberOf(walker)->morale, c.moraleLoss) << c.what;
    }
}
