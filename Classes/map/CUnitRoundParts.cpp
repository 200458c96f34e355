#include "map/CUnitRoundParts.h"

#include "map/CMapLayer.h"
#include "map/CSpriteAttackAction.h"
#include "map/CSpriteMoveAction.h"
#include "map/mapsprite/UnitFeedback.h"

std::unique_ptr<IRoundAction> CUnitRoundParts::CreateAction(ERoundAction kind, CMapLayer* layer,
                                                            const TRoundActionArgs& args)
{
    switch (kind) {
    case ERoundAction::UnitMove: {
        if (args.unit == nullptr)
            break;
        if (layer)
            layer->m_chosenDestination = args.tile;
        auto move = std::make_unique<CSpriteMoveAction>();
        move->Setup(args.unit, args.tile ? args.tile : args.unit->m_tile, args.kind);
        return move;
    }
    case ERoundAction::UnitAttack:
    case ERoundAction::UnitSpell:
        if (args.unit == nullptr)
            break;
        {
            std::unique_ptr<CSpriteAttackAction> action;
            if (kind == ERoundAction::UnitSpell)
                action = std::make_unique<CSpriteSpellSSAction>();
            else
                action = std::make_unique<CSpriteAttackAction>();
            action->Setup(args.kind < 0 ? 0 : args.kind, args.unit, args.tile);
            return action;
        }
    case ERoundAction::CallWeapon:
        if (layer)
            layer->CallWeapon(args.unit, args.tile);
        return std::make_unique<CScriptedAction>(1);
    default:
        break;
    }
    return CScriptedRoundParts::CreateAction(kind, layer, args);
}

void CUnitRoundParts::TakeDamage(CMapSprite& unit, CMapSprite* attacker, int amount, int flag)
{
    unit.TakeDamage(attacker, amount, flag);
}

int CUnitRoundParts::MoveState(const CMapSprite& unit) const
{
    return unit.m_moveState;
}

void CUnitRoundParts::StopMoveSounds(const CMapSprite& unit)
{
    unitFeedback()->StopMoveSound(const_cast<CMapSprite&>(unit));
}
