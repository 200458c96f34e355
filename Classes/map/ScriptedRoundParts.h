#pragma once

// The stand-ins the rounds run with until the battle units' actions, the special skills, the battle AI and
// the player's phase are built: every action finishes after a set number of steps and does nothing else, and
// the player's phase ends when it is asked to or after a set number of steps.

#include "map/IBattleRoundParts.h"

#include <array>
#include <cstddef>

class CScriptedAction : public IRoundAction {
public:
    explicit CScriptedAction(int steps) : m_left(steps) {}
    int Step(CMapLayer*, float) override { return --m_left <= 0 ? kDone : 0; }

private:
    int m_left;
};

class CScriptedRoundParts : public IBattleRoundParts {
public:
    CScriptedRoundParts() { m_steps.fill(1); }
    std::unique_ptr<IRoundAction> CreateAction(ERoundAction kind, CMapLayer* layer,
                                               const TRoundActionArgs& args) override;
    // The steps each action of the kind takes, at least 1.
    void SetSteps(ERoundAction kind, int steps) { m_steps[static_cast<std::size_t>(kind)] = steps; }

private:
    std::array<int, static_cast<std::size_t>(ERoundAction::Count)> m_steps{};
};

class CScriptedPlayerPhase : public IBattlePlayerPhase {
public:
    explicit CScriptedPlayerPhase(int steps = 1) : m_steps(steps) {}
    void Begin(CMapLayer*) override { m_left = m_steps; }
    // Ends when the phase's end is asked for, the battle is being left or its steps are spent.
    int Step(CMapLayer* layer, float dt) override;
    void SetSteps(int steps) { m_steps = steps; }

private:
    int m_steps;
    int m_left = 0;
};
