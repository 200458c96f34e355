#pragma once

// The round actions that run units through the battle AI one after the other: each takes the next unit
// that qualifies and has not acted, makes it the selected unit and logs its turn, derives its command kind
// from its buffs, asks the manager to run it every frame until its turn is done, and then marks it as having
// acted. Between units the defeated are removed (a decided battle ends the action) and a blow that fell on a
// side shakes its morale.

#include "map/BattleMapCore.h"
#include "map/IBattleRoundParts.h"

#include <memory>
#include <vector>

class CAOEMoraleAction;
class CBattleAIManager;

// The command kind by the unit's buffs, the first that matches in the caller's order: the computer side's
// action asks for frenzy before deception, the appointed-command action the other way round.
int BattleCommandKind(const CMapSprite& unit, bool appointOrder);

class CAiUnitWalk : public IRoundAction {
public:
    CAiUnitWalk(CBattleAIManager& manager, bool appointOrder);
    ~CAiUnitWalk() override;
    int Step(CMapLayer* layer, float dt) override;

protected:
    // Whether the unit takes its turn through this action (it has not acted and is on the grid).
    virtual bool Takes(const CMapSprite& unit) const = 0;
    // The battle log's line of the unit's turn.
    virtual void Announce(const CMapLayer& layer, const CMapSprite& unit) const;
    // What follows a finished turn: by default the unit is marked as having acted.
    virtual void Finish(CMapSprite& unit);
    // The computer side shows the blow on illustration 54 before its morale wave.
    virtual bool IllustratesBlow() const { return false; }
    // The unit may take another turn in this action.
    void ForgetDone(const CMapSprite& unit);

private:
    enum class EPhase { NextUnit, Running, Illustration, Wave };
    CMapSprite* NextUnit(CMapLayer& layer) const;
    int StartNext(CMapLayer& layer);
    int AfterTurn(CMapLayer& layer);
    void StartWave(CMapLayer& layer);

    CBattleAIManager& m_manager;
    bool m_appointOrder;
    EPhase m_phase = EPhase::NextUnit;
    bool m_anyRun = false;
    int m_kind = 0;
    CUnitLink m_unit;
    std::unique_ptr<CAOEMoraleAction> m_wave;
    // Units whose turn this action has finished, by serial: a unit that is not marked as acted is not run
    // again unless it spends an extra action.
    std::vector<int> m_done;
};
