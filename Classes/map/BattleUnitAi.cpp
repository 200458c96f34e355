/*
 * Creates a unit's action by asking the installed AI first and falling back to the battle round
 * parts when none is installed or it answers null; the AI is not owned here.
 */
#include "map/IBattleUnitAi.h"

namespace {
IBattleUnitAi* s_ai = nullptr;
}

IBattleUnitAi* battleUnitAi()
{
    return s_ai;
}

IBattleUnitAi* setBattleUnitAi(IBattleUnitAi* ai)
{
    IBattleUnitAi* previous = s_ai;
    s_ai = ai;
    return previous;
}

std::unique_ptr<IRoundAction> CreateUnitAiAction(ERoundAction kind, CMapLayer* layer, const TRoundActionArgs& args)
{
    if (s_ai != nullptr)
        if (std::unique_ptr<IRoundAction> turn = s_ai->CreateTurn(kind, layer, args))
            return turn;
    return battleRoundParts()->CreateAction(kind, layer, args);
}
