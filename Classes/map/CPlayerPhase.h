#pragma once

// The player's phase of a round: the player picks a unit of side 0, the tile it moves to, a command from its
// action menu and, for most commands, a target; the unit moves and acts, skills and chances add further
// attacks, and the unit is marked as having acted. The picks come from the input controller, the menu and the
// layer's touch handlers; the phase waits on them in its numbered states, which the round machine hands it.

#include "map/IBattleRoundParts.h"

#include <memory>
#include <vector>

class CMapLayer;
class CMapSprite;
class CMapTile;

class CPlayerPhase final : public IBattlePlayerPhase {
public:
    // What Step answers besides 0 (waiting) and 1 (the phase is over): the battle is decided or being left.
    static constexpr int kDecided = 2;

    void Begin(CMapLayer* layer) override;
    int Step(CMapLayer* layer, float dt) override;
    int State() const { return m_state; }
    // How often the end-of-phase prompt was shown since Begin.
    int PromptsShown() const { return m_promptsShown; }
    // The follow-up attack counters of the last unit, for the battle log and the tests.
    int HitsAllowed() const { return m_hitsAllowed; }
    int SweepCount() const { return m_sweepCount; }

private:
    // What a step of the phase leads to: wait for the next frame, go on at once, or leave the phase.
    enum Flow { kWait, kGoOn, kOver, kToEndCheck };
    // Where the follow-ups stand between their attacks.
    enum FollowStage {
        kFollowStart,
        kMultiHit,
        kSweep,
        kSweepWalk,
        kSkill56,
        kSkill68,
        kChanceA,
        kChanceB,
        kFollowDone
    };

    Flow Run(CMapLayer& layer, float dt);
    Flow AfterAction(CMapLayer& layer);
    Flow StartPick(CMapLayer& layer);
    Flow WaitUnit(CMapLayer& layer);
    Flow UnitPicked(CMapLayer& layer, CMapSprite& unit);
    Flow WaitDestination(CMapLayer& layer);
    Flow ActionRange(CMapLayer& layer, CMapSprite& unit);
    Flow WaitCommand(CMapLayer& layer);
    Flow RunCommand(CMapLayer& layer, CMapSprite& unit, int command);
    Flow WaitTarget(CMapLayer& layer);
    Flow WaitWeaponPlacement(CMapLayer& layer);
    Flow PickDestinationAgain(CMapLayer& layer);
    Flow Act(CMapLayer& layer, CMapSprite& unit);
    Flow AfterMove(CMapLayer& layer);
    Flow FollowUps(CMapLayer& layer);
    void StartMultiHit(CMapLayer& layer, CMapSprite& unit);
    Flow MultiHit(CMapLayer& layer, CMapSprite& unit);
    Flow Sweep(CMapLayer& layer, CMapSprite& unit, FollowStage next);
    Flow SweepWalk(CMapLayer& layer, CMapSprite& unit);
    // Where a finished walk returns to (the multi-hit loop's first pass is then over).
    FollowStage EndSweep();
    Flow Skill56(CMapLayer& layer, CMapSprite& unit);
    Flow FinishUnit(CMapLayer& layer);
    Flow AfterFall(CMapLayer& layer);
    Flow EndingTest(CMapLayer& layer);
    Flow PhaseCheck(CMapLayer& layer);
    Flow WaitPrompt(CMapLayer& layer);

    // Starts an action of the unit and waits for it in the state.
    Flow Start(CMapLayer& layer, ERoundAction kind, CMapSprite* unit, CMapTile* tile, int state);
    Flow AttackTile(CMapLayer& layer, CMapSprite& unit, CMapTile* tile, int state);
    // The removal after an attack; kToEndCheck when the battle is decided, kGoOn otherwise.
    Flow Removed(CMapLayer& layer) const;
    // The operation the other machine replays, when the battle is online.
    void SendOperation(CMapLayer& layer, const CMapSprite& unit, const CMapTile* target, int command) const;
    // The next queued operation of the other player takes the place of a pick; false when none applies.
    bool ReplayQueued(CMapLayer& layer);
    bool Movable(const CMapSprite& unit) const;
    CMapTile* EffectiveTarget(const CMapLayer& layer, bool forSkill) const;
    void ShowSkillName(CMapLayer& layer, CMapSprite& unit) const;

    int m_state = 11;
    std::unique_ptr<IRoundAction> m_action;
    double m_clock = 0.0;
    double m_deadline = 0.0;
    int m_promptsShown = 0;
    // Follow-ups.
    FollowStage m_follow = kFollowStart;
    FollowStage m_sweepReturn = kSkill56;
    int m_hitsDone = 0;
    int m_hitsAllowed = 0;
    int m_multiSkill = 0;
    int m_sweepPending = 0;
    int m_firstPass = 0;
    int m_sweepCount = 0;
    std::size_t m_sweepIndex = 0;
    int m_skill56Active = 0;
};
