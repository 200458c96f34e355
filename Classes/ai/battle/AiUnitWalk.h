#pragma once

// The round actions that run units through the battle AI one after the other: each takes the next unit
// that qualifies and has not acted, derives its command kind from its buffs, asks the manager to run it every
// frame until its turn is done, and then marks it as having acted.

#include "map/BattleMapCore.h"
#include "map/IBattleRoundParts.h"

#include <vector>

class CBattleAIManager;

// The command kind by the unit's buffs, the first that matches in the caller's order: the computer side's
// action asks for frenzy before deception, the appointed-command action the other way round.
int BattleCommandKind(const CMapSprite& unit, bool appointOrder);

class CAiUnitWalk : public IRoundAction {
public:
    explicit CAiUnitWalk(CBattleAIManager& manager, bool appointOrder)
        : m_manager(manager), m_appointOrder(appointOrder)
    {
    }
    int Step(CMapLayer* layer, float dt) override;

protected:
    // Whether the unit takes its turn through this action (it has not acted and is on the grid).
    virtual bool Takes(const CMapSprite& unit) const = 0;
    // What follows a finished turn: by default the unit is marked as having acted.
    virtual void Finish(CMapSprite& unit);
    // The unit may take another turn in this action.
    void ForgetDone(const CMapSprite& unit);

private:
    CMapSprite* NextUnit(CMapLayer& layer) const;

    CBattleAIManager& m_manager;
    bool m_appointOrder;
    bool m_running = false;
    int m_kind = 0;
    CUnitLink m_unit;
    // Units whose turn this action has finished, by serial: a unit that is not marked as acted is not run
    // again unless it spends an extra action.
    std::vector<int> m_done;
};
