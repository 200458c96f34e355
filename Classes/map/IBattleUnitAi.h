#pragma once

// The battle AI as the layer reaches it: told of a battle's set-up (once the tile manager exists) and of its
// tear-down, and asked for the round actions that run units by themselves: the computer side's turn and a
// side's appointed units. None is installed in a bare layer; the round machine then takes those actions from
// the round parts like every other.

#include "map/IBattleRoundParts.h"

#include <memory>

class CMapLayer;

class IBattleUnitAi {
public:
    virtual ~IBattleUnitAi() = default;
    virtual void BindLayer(CMapLayer* layer) = 0;
    virtual void Reset() = 0;
    // ERoundAction::EnemyAi or ERoundAction::Appoint (side in the arguments); null leaves it to the round parts.
    virtual std::unique_ptr<IRoundAction> CreateTurn(ERoundAction kind, CMapLayer* layer,
                                                     const TRoundActionArgs& args) = 0;
};

// Null when none is installed. The setter returns the one it replaces.
IBattleUnitAi* battleUnitAi();
IBattleUnitAi* setBattleUnitAi(IBattleUnitAi* ai);

// The action of the kind from the installed battle AI, else from the round parts.
std::unique_ptr<IRoundAction> CreateUnitAiAction(ERoundAction kind, CMapLayer* layer, const TRoundActionArgs& args);
