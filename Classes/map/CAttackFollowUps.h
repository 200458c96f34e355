#pragma once

// The sub-actions an attack may chain onto a successful blow (the vice general's strike, sniping, added
// statuses, the generals' duel, the joint attack of allies), as the attack action reaches them. The attack
// action owns the one it runs and steps it until it answers 3; while it runs, the battle's slot of its kind
// names it. The slots belong to one battle: its set-up and tear-down empty them, so a battle torn down in the
// middle of an action leaves nothing behind. Until the follow-ups are built, the installed default answers
// every roll with "no" and makes sub-actions that finish at once.

#include "map/IBattleRoundParts.h"

#include <array>
#include <cstddef>
#include <memory>

class CMapSprite;
struct TBattleSkill;

enum class EFollowUp {
    ViceStrike,  // the vice general joins the blow
    Snipe,       // an archer's sniper wounds a general of the target
    AddStatus,   // the blow adds statuses to the target
    Duel,        // the two units' generals fight
    JointAttack, // allies that reach the target join in
    Count,
};

// The sub-actions of the attack under way, by kind; null where none runs. Not owning.
class CFollowUpSlots {
public:
    IRoundAction* Get(EFollowUp kind) const { return m_slots[index(kind)]; }
    void Set(EFollowUp kind, IRoundAction* action) { m_slots[index(kind)] = action; }
    // Empties the slot only when it still names the action.
    void Release(EFollowUp kind, const IRoundAction* action)
    {
        if (m_slots[index(kind)] == action)
            m_slots[index(kind)] = nullptr;
    }
    void Clear() { m_slots.fill(nullptr); }
    bool Empty() const
    {
        for (IRoundAction* each : m_slots)
            if (each)
                return false;
        return true;
    }

private:
    static std::size_t index(EFollowUp kind) { return static_cast<std::size_t>(kind); }
    std::array<IRoundAction*, static_cast<std::size_t>(EFollowUp::Count)> m_slots{};
};

// Makes the sub-actions and rolls the vice general's joining. Each Create answers a sub-action the caller owns,
// stepped through Step(layer, dt) until it answers IRoundAction::kDone; null counts as finished.
class IAttackFollowUps {
public:
    virtual ~IAttackFollowUps() = default;
    // 1 when the unit's vice general joins its blow (asked after the battle skill's InReachaction roll).
    virtual int ViceGeneralJoinRoll(const CMapSprite& unit);
    virtual std::unique_ptr<IRoundAction> CreateViceStrike(CMapSprite* unit);
    // The kind is the attack's action kind.
    virtual std::unique_ptr<IRoundAction> CreateSniper(int kind, CMapSprite* shooter, CMapSprite* target);
    virtual std::unique_ptr<IRoundAction> CreateAddStatus(const TBattleSkill* record, CMapSprite* actor,
                                                          CMapSprite* target);
    // The player-side unit first; both null when neither is of side 0 (the duel then finishes at once).
    virtual std::unique_ptr<IRoundAction> CreateDuel(CMapSprite* first, CMapSprite* second);
    virtual std::unique_ptr<IRoundAction> CreateJointAttack(CMapSprite* actor, CMapSprite* target);
};

// Never null: the default when nothing is installed. The setter returns what it replaces (null for the
// default); null puts the default back.
IAttackFollowUps* attackFollowUps();
IAttackFollowUps* setAttackFollowUps(IAttackFollowUps* followUps);
