/*
 * Drives attack and spell actions and checks the order of their steps, their voices and captions,
 * the generals taken and the follow-ups started. Most cases place two units, adjust a skill record
 * or a general, call attack() and then read what was recorded: trace for step numbers, feedback
 * for voices and losses, followUps.made for sub-actions and world.asked for generals. Cases that
 * must stop halfway step the action themselves. A changed skill record is a local copy that the
 * actor points to, so it has to outlive the attack.
 */
#include <gtest/gtest.h>

#include "AttackFixtures.h"
#include "general/CBattleSkillTable.h"
#include "map/CMapLayer.h"
#include "world/CCamp.h"

#include <algorithm>
#include <cstring>

namespace {

class AttackAction : public AttackTest {
protected:
    // A step that never ran answers -1 and so sorts before those that did. A check that one step
    // precedes another therefore also needs proof that the first one happened.
    int firstStepOf(int step) const
    {
        auto at = std::find(trace.begin(), trace.end(), step);
        return at == trace.end() ? -1 : static_cast<int>(at - trace.begin());
    }
    // The trace holds one entry per frame, so the count times the frame length is the time spent
    // in a step: 2 entries at 50 ms are 100 ms.
    int stepsAt(int step) const { return static_cast<int>(std::count(trace.begin(), trace.end(), step)); }
    static int indexOf(const std::vector<int>& values, int value)
    {
        auto at = std::find(values.begin(), values.end(), value);
        return at == values.end() ? -1 : static_cast<int>(at - values.begin());
    }
};

} // namespace

TEST_F(AttackAction, ACriticalBlowPausesAfterTheShoutAndTheTargetAnswersUnlessSkill56)
{
    for (const bool silenced : {false, true}) {
        SCOPED_TRACE(silenced ? "skill 56" : "no skill 56");
        feedback.voices.clear();
        trace.clear();
        // Army type 50 with skill 54 always strikes critically.
        auto* actor = troop<CCavalryMan>(kSideFirst, 50, 5, 5);
        auto* target = troop<CRifleMan>(kSideSecond, 1, 6, 5);
        give(actor, 54);
        // Skill 54 is given in both passes to keep the blow critical; skill 56 only takes away the
        // target's answer.
        if (silenced)
            give(actor, 56);
        attack(actor, 0, 6, 5);
        EXPECT_EQ(actor->m_critical, 1);
        EXPECT_EQ(stepsAt(14), 2) << "100 ms at 50 ms a frame";
        // The count above has already shown that step 14 ran, so a -1 cannot satisfy this.
        EXPECT_LT(firstStepOf(14), firstStepOf(18));
        ASSERT_FALSE(feedback.voices.empty());
        // Voice 70 is the shout of the critical blow and 71 the target's answer, which is missing
        // with skill 56.
        EXPECT_EQ(feedback.voices.front(), 70);
        EXPECT_EQ(indexOf(feedback.voices, 71) >= 0, !silenced);
        if (!silenced) {
            EXPECT_EQ(indexOf(feedback.voices, 71), 1) << "the answer comes before the blow's own voices";
        }
        // Both passes use the same two tiles, so the pair leaves the layer before the next is
        // placed.
        layer->RemoveUnit(actor);
        layer->RemoveUnit(target);
    }
}

TEST_F(AttackAction, TheActionWaitsForItsIllustrationAndCaptionsIt)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5);
    troop<CRifleMan>(kSideSecond, 1, 6, 5);
    // The qualified call reads the base class's record, and the copy can be changed without
    // touching the original. The actor then gets the changed copy through its record pointer.
    TBattleSkill record = *actor->CBattleUnit::GetActionSkill(0, actor->m_tile);
    // Page 0 counts as an illustration; other cases write -1 to have none.
    record.Illustration = 0;
    record.InReachaction = record.SoloRate = record.Outreachaction = 0;
    actor->record = &record;
    CSpriteAttackAction action;
    action.Setup(0, actor, grid->GetTile(6, 5));
    // Ten frames are 500 ms, yet the action may not move on, because it waits for the screen and
    // not for the clock.
    for (int frame = 0; frame < 10; ++frame) {
        action.Step(layer, 0.05f);
        advanceClock(50);
    }
    EXPECT_EQ(action.step(), 8) << "held while the screen shows";
    ASSERT_EQ(screen.shown.size(), 1u);
    screen.finished = true;
    run(action, 4000);
    // The frames held at step 8 above are not in the trace, so index 0 is the first step after the
    // screen closed.
    EXPECT_EQ(firstStepOf(18), 0) << "the unit's own step follows the illustration";

    // The preset text shows whether the call wrote at all; an empty buffer could not tell an
    // untouched caption from a cleared one.
    char caption[256] = "unchanged";
    TIllustrationInfo page;
    page.TextID = 9999;
    action.IllustrationText(&page, caption, sizeof caption);
    EXPECT_STREQ(caption, "unchanged") << "other text ids write nothing";
    // The captions name what the action filled in: the skill's name for 2813 and 2814, the actor for all.
    ASSERT_NE(action.skillName()[0], 0);
    for (const int id : {2813, 2814, 2815, 2816}) {
        page.TextID = id;
        // Cleared for each id, so that a page that writes nothing cannot pass on the caption of
        // the page before.
        caption[0] = 0;
        action.IllustrationText(&page, caption, sizeof caption);
        EXPECT_NE(std::strstr(caption, action.actorName()), nullptr) << id << ": " << caption;
        EXPECT_EQ(std::strstr(caption, action.skillName()) != nullptr, id == 2813 || id == 2814) << id;
    }
}

TEST_F(AttackAction, TheSpellActionAlwaysSucceedsAndClearsTheActionFlagAtItsEnd)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5);
    troop<CRifleMan>(kSideSecond, 1, 6, 5);
    CSpriteSpellSSAction action;
    action.Setup(20, actor, grid->GetTile(6, 5));
    // The skill's use plays over a few frames: the cry's pause (skipped here) and the casting animation.
    int answer = 0;
    for (int frame = 0; frame < 50 && answer != IRoundAction::kDone; ++frame) {
        answer = action.Step(layer, 0.05f);
        // Checked after each step, so success has to hold during the whole spell and not just at
        // its end.
        EXPECT_EQ(actor->m_hitSucceeded, 1);
        // The clock is not advanced in this loop, so the pause is ended by zeroing the wake time;
        // only the animation is left to play.
        actor->m_wakeTime = 0;
        actor->Update(0.05f);
    }
    EXPECT_EQ(answer, IRoundAction::kDone);
    EXPECT_EQ(layer->m_actionInProgress, 0);
    EXPECT_TRUE(followUps.made.empty());
}

TEST_F(AttackAction, ARemovedActorEndsTheActionAtTheNextStep)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5);
    troop<CRifleMan>(kSideSecond, 1, 6, 5);
    CSpriteAttackAction action;
    action.Setup(0, actor, grid->GetTile(6, 5));
    EXPECT_EQ(action.Step(layer, 0.05f), 0);
    // The action was set up with this unit and is still running when the unit goes. Its next step
    // has to notice that and finish.
    layer->RemoveUnit(actor);
    EXPECT_EQ(action.Step(layer, 0.05f), IRoundAction::kDone);
    EXPECT_EQ(action.step(), 0);
}

TEST_F(AttackAction, AFailedActionStillPlaysItsOwnStepWithoutSuccess)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5);
    auto* target = troop<CRifleMan>(kSideSecond, 1, 6, 5);
    TBattleSkill record = *actor->CBattleUnit::GetActionSkill(0, actor->m_tile);
    record.SkillType1 = 3; // a rule that never succeeds
    actor->record = &record;
    attack(actor, 0, 6, 5);
    EXPECT_EQ(actor->m_hitSucceeded, 0);
    EXPECT_EQ(actor->m_critical, 0);
    // Index 0 means that voice 68 is the first one heard, so no shout came before it.
    EXPECT_EQ(indexOf(feedback.voices, 68), 0) << "the melee's own voice, no critical shout";
    // The failed rule rules out the critical blow and the follow-ups, not the damage.
    EXPECT_EQ(lossesOf(target).size(), 1u) << "the blow itself still lands";
    EXPECT_TRUE(followUps.made.empty());
}

TEST_F(AttackAction, CaptureChanceByTheWinnersAndTheGeneralsAbilities)
{
    struct Case {
        int best12;
        int ability10;
        double chance;
    };
    // The values fit 0.1 + 0.008 * best12 - 0.004 * ability10, never below 0.1: 150 and 100 give
    // 0.1 + 1.2 - 0.4 = 0.9, while 0 and 100 stay at 0.1. There is no cap at 1, as 150 and 0 give
    // 1.3.
    for (const Case& c : {Case{0, 0, 0.1}, Case{0, 100, 0.1}, Case{100, 0, 0.9}, Case{100, 100, 0.5}, Case{150, 0, 1.3},
                          Case{150, 100, 0.9}})
        EXPECT_NEAR(GeneralCaptureChance(c.best12, c.ability10), c.chance, 1e-9) << c.best12 << " " << c.ability10;
}

TEST_F(AttackAction, TheWinnerTakesTheBeatenGeneralsButACommandersMainGeneralStays)
{
    for (const bool commander : {false, true}) {
        SCOPED_TRACE(commander ? "the loser leads the corps" : "a plain member");
        world.asked.clear();
        // The second pass fights on row 9 instead of 5, away from anything the first left behind.
        auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5 + (commander ? 4 : 0));
        auto* target = troop<CRifleMan>(kSideSecond, 1, 6, 5 + (commander ? 4 : 0), 1);
        memberOf(actor)->best[12] = 300; // certain: the chance is at least 1.1
        memberOf(target)->viceId = 990;
        // Both generals start from a fresh record, because the vice general 990 appears in both
        // passes.
        for (int id : {memberOf(target)->generalId, 990})
            freshGeneral(id);
        target->m_isCommander = commander ? 1 : 0;
        attack(actor, 0, 6, 5 + (commander ? 4 : 0));
        ASSERT_TRUE(target->IsDefeated() || std::find(layer->m_unitSprites.begin(), layer->m_unitSprites.end(),
                                                      target) == layer->m_unitSprites.end());
        ASSERT_FALSE(world.asked.empty());
        EXPECT_EQ(world.asked.front(), 990) << "the vice general is asked for first";
        // With a commander only the vice general is asked for; a plain member loses the vice and
        // then the main general.
        EXPECT_EQ(world.asked.size(), commander ? 1u : 2u);
        layer->RemoveUnit(actor);
    }
}

TEST_F(AttackAction, ABeatenCampLeaderIsNeverTakenButHisViceGeneralIs)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5);
    auto* target = troop<CRifleMan>(kSideSecond, 1, 6, 5, 1);
    memberOf(actor)->best[12] = 300;
    memberOf(target)->viceId = 991;
    CGeneral* leader = &freshGeneral(memberOf(target)->generalId);
    freshGeneral(991);
    CCamp camp;
    // The camp is a local object, so the general's pointer to it is cleared again before the test
    // returns.
    leader->camp = &camp;
    LeaderLinks links(leader);
    // The links object is local as well, and the previous one is put back right after the attack,
    // the only part that needs it.
    IGeneralLinks* previous = setGeneralLinks(&links);
    attack(actor, 0, 6, 5);
    setGeneralLinks(previous);
    leader->camp = nullptr;
    EXPECT_EQ(world.asked, std::vector<int>{991});
}

TEST_F(AttackAction, ATargetKilledByTheBlowStartsNoFollowUp)
{
    for (const int soldiers : {1, 50000}) {
        SCOPED_TRACE(soldiers);
        followUps.made.clear();
        auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, soldiers == 1 ? 5 : 10);
        auto* target = troop<CRifleMan>(kSideSecond, 1, 6, soldiers == 1 ? 5 : 10, soldiers);
        TBattleSkill record = *actor->CBattleUnit::GetActionSkill(0, actor->m_tile);
        // Rates of 1.0 make the duel and the joint attack certain, so their absence in the
        // one-soldier pass can only come from the target's death.
        record.SoloRate = record.Outreachaction = 1.0f;
        record.Illustration = -1;
        actor->record = &record;
        // Gives the two targets different generals: 1 % 7 = 1 makes 501, and 50000 % 7 = 6 makes
        // 506.
        memberOf(target)->generalId = 500 + soldiers % 7;
        attack(actor, 0, 6, soldiers == 1 ? 5 : 10);
        if (soldiers == 1) {
            EXPECT_TRUE(followUps.made.empty());
        } else {
            // The order counts too: status first, then the duel, then the joint attack.
            EXPECT_EQ(followUps.made, (std::vector<std::string>{"status", "duel", "joint"}));
            layer->RemoveUnit(target);
        }
        layer->RemoveUnit(actor);
    }
}

TEST_F(AttackAction, TheFollowUpSlotNamesTheSubActionOnlyWhileItRuns)
{
    // Answers 0 twice and kDone at the third step, which keeps the sub-action alive long enough to
    // be seen in its slot.
    class Held : public IRoundAction {
    public:
        int Step(CMapLayer*, float) override { return ++steps < 3 ? 0 : kDone; }
        int steps = 0;
    };
    class HeldStatus : public IAttackFollowUps {
    public:
        std::unique_ptr<IRoundAction> CreateAddStatus(const TBattleSkill*, CMapSprite*, CMapSprite*) override
        {
            auto held = std::make_unique<Held>();
            made = held.get();
            return held;
        }
        // A bare pointer for comparison only. The action receives ownership from CreateAddStatus,
        // so this must not be followed once the action has dropped the object.
        IRoundAction* made = nullptr;
    } status;
    setAttackFollowUps(&status);
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5);
    troop<CRifleMan>(kSideSecond, 1, 6, 5, 50000);
    {
        // The inner scope destroys the action while the local factory is still installed; only
        // then is the fixture's own one put back.
        CSpriteAttackAction action;
        action.Setup(0, actor, grid->GetTile(6, 5));
        // Stops at step 25, where the action is waiting for its follow-up. The target's 50000
        // soldiers matter here, since a dead target would start none.
        for (int frame = 0; frame < 4000 && action.step() != 25; ++frame) {
            action.Step(layer, 0.05f);
            frameOfUnitsAndEffects(0.05f);
            advanceClock(50);
        }
        ASSERT_EQ(action.step(), 25);
        EXPECT_EQ(layer->m_followUpSlots.Get(EFollowUp::AddStatus), status.made);
        // The battle goes away in the middle of the action.
        layer->ReleaseBattle();
        EXPECT_TRUE(layer->m_followUpSlots.Empty());
    }
    setAttackFollowUps(&followUps);
}

TEST_F(AttackAction, ASecondAttackFromTheSameTileIsMarkedAndAMoveClearsTheMark)
{
    auto* actor = troop<CRifleMan>(kSideFirst, 1, 5, 5);
    troop<CRifleMan>(kSideSecond, 1, 6, 5, 50000);
    troop<CRifleMan>(kSideSecond, 1, 6, 7, 50000);
    TBattleSkill record = *actor->CBattleUnit::GetActionSkill(0, actor->m_tile);
    record.Illustration = -1;
    // With these rates at zero no duel, joint attack or reaction mixes into the three attacks.
    record.SoloRate = record.Outreachaction = record.InReachaction = 0;
    actor->record = &record;
    attack(actor, 0, 6, 5);
    EXPECT_EQ(actor->m_sameAttackTile, 0);
    attack(actor, 0, 6, 5);
    EXPECT_EQ(actor->m_sameAttackTile, 1);
    // From (5, 7) the actor has the second enemy beside it, so the third attack differs from the
    // second by a new tile of its own.
    actor->SetTile(5, 7);
    attack(actor, 0, 6, 7);
    EXPECT_EQ(actor->m_sameAttackTile, 0);
}

TEST_F(AttackAction, WithoutAPlayerSideUnitTheDuelIsMadeWithoutUnits)
{
    auto* actor = troop<CRifleMan>(kSideSecond, 1, 5, 5);
    // The actor is on the second side and the target neutral, so neither can be the player's unit
    // in the duel.
    troop<CRifleMan>(kSideNeutral, 1, 6, 5, 50000);
    TBattleSkill record = *actor->CBattleUnit::GetActionSkill(0, actor->m_tile);
    record.Illustration = -1;
    record.SoloRate = 1.0f;
    record.Outreachaction = record.InReachaction = 0;
    actor->record = &record;
    attack(actor, 0, 6, 5);
    // The list is searched instead of compared whole, so another follow-up made beside the duel
    // does no harm.
    EXPECT_NE(std::find(followUps.made.begin(), followUps.made.end(), "duel without units"), followUps.made.end());
}
