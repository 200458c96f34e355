/*
 * Builds the action object for a requested kind and hands single unit operations on to the unit or
 * its helpers. CreateAction deals with unit, water and machine kinds itself, then tries
 * BattleEvent, and leaves whatever neither of them built to CScriptedRoundParts. Actions that need
 * a tile, unit, side or start call get it before they are returned, and the caller owns the result
 * through the unique_ptr.
 */
#include "map/CUnitRoundParts.h"

#include "map/CCallWeaponAction.h"
#include "map/CMapLayer.h"
#include "map/CSpriteAttackAction.h"
#include "map/CSpriteMoveAction.h"
#include "map/CWaterSpriteAIAction.h"
#include "map/action/CAOEMoraleAction.h"
#include "map/action/CBattleEventActions.h"
#include "map/action/CCommandedMoves.h"
#include "map/action/COpeninginSpiration.h"
#include "map/action/CSpriteTalkingAction.h"
#include "map/mapsprite/CBoatFire.h"
#include "map/mapsprite/UnitFeedback.h"

namespace {

// Any kind other than appoint and escape becomes a dismount, so callers must pass only the three
// commanded kinds, as CreateAction does. The tile is handed over unchecked and may be null.
std::unique_ptr<IRoundAction> CommandedMove(ERoundAction kind, CMapTile* tile)
{
    std::unique_ptr<CCommandedMove> move;
    if (kind == ERoundAction::UnitAppoint)
        move = std::make_unique<CAppointAction>();
    else if (kind == ERoundAction::UnitEscape)
        move = std::make_unique<CEscapearAction>();
    else
        move = std::make_unique<CDismountChangeAction>();
    move->SetTargetTile(tile);
    return move;
}

// The opening, the morale waves and the round's events; null for the other kinds.
std::unique_ptr<IRoundAction> BattleEvent(ERoundAction kind, const TRoundActionArgs& args)
{
    // A null result is no failure: it tells CreateAction to go on to the scripted parts.
    switch (kind) {
    case ERoundAction::Opening: {
        auto opening = std::make_unique<COpeninginSpiration>();
        opening->Start();
        return opening;
    }
    case ERoundAction::MoraleWave:
    case ERoundAction::FallMorale: {
        // Both morale kinds build the same wave in the same mode; only the side and strength in
        // args can make them differ.
        auto wave = std::make_unique<CAOEMoraleAction>(CAOEMoraleAction::EMode::Run, args.side, args.strength);
        wave->BindLayer();
        return wave;
    }
    case ERoundAction::RedThunder:
        return std::make_unique<CRedSpriteThunderAction>();
    case ERoundAction::BlueThunder:
        return std::make_unique<CBlueSpriteThunderAction>();
    case ERoundAction::SuperThunder:
        return std::make_unique<CSpriteSuperThunderAction>();
    case ERoundAction::PhoenixFire:
        return std::make_unique<CPhoenixFireAction>();
    case ERoundAction::XuanWu:
        return std::make_unique<CXuanWuAction>();
    case ERoundAction::XuanWuPattern:
        return std::make_unique<CXuanWuTZSLBAction>();
    case ERoundAction::RedFire:
        return std::make_unique<CRedSpriteBeFiredAction>();
    case ERoundAction::BlueFire:
        return std::make_unique<CBlueSpriteBeFiredAction>();
    case ERoundAction::RedAccident:
        return std::make_unique<CRedAccidentDeadSprite>();
    case ERoundAction::BlueAccident:
        return std::make_unique<CBlueAccidentDeadSprite>();
    case ERoundAction::Talk: {
        auto talk = std::make_unique<CSpriteTalkingAction>();
        talk->SetDefaultDelay();
        return talk;
    }
    default:
        return nullptr;
    }
}

} // namespace

// A unit kind without a unit leaves the switch by break and ends in the scripted version, not in a
// null result.
std::unique_ptr<IRoundAction> CUnitRoundParts::CreateAction(ERoundAction kind, CMapLayer* layer,
                                                            const TRoundActionArgs& args)
{
    switch (kind) {
    case ERoundAction::UnitMove: {
        if (args.unit == nullptr)
            break;
        // Written even when args.tile is null, so a destination from an earlier move does not
        // linger on the layer.
        if (layer)
            layer->m_chosenDestination = args.tile;
        auto move = std::make_unique<CSpriteMoveAction>();
        // Without a target tile the unit's own tile becomes the destination. The kind is passed on
        // unchanged, negative values included, unlike in the attack case.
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
            // Spell and attack share this setup and differ only in the class created. A negative
            // kind becomes 0, so -1 acts as kind 0.
            action->Setup(args.kind < 0 ? 0 : args.kind, args.unit, args.tile);
            return action;
        }
    case ERoundAction::UnitAppoint:
    case ERoundAction::UnitEscape:
    case ERoundAction::UnitDismount:
        return CommandedMove(kind, args.tile);
    case ERoundAction::Water:
        return std::make_unique<CWaterSpriteAIAction>();
    case ERoundAction::CallWeapon: {
        auto call = std::make_unique<CCallWeaponAction>();
        call->SetPlaceTile(args.tile);
        return call;
    }
    default:
        if (std::unique_ptr<IRoundAction> event = BattleEvent(kind, args))
            return event;
        break;
    }
    return CScriptedRoundParts::CreateAction(kind, layer, args);
}

// The cast decides by the object's class, not by its army type; a unit that is no CBoatFire is
// left alone.
void CUnitRoundParts::FireShipRound(CMapSprite& unit)
{
    if (auto* ship = dynamic_cast<CBoatFire*>(&unit))
        ship->SpreadFire();
}

// Forwarding to the unit keeps the rounds on the same damage rule as the unit's other losses.
void CUnitRoundParts::TakeDamage(CMapSprite& unit, CMapSprite* attacker, int amount, int flag)
{
    unit.TakeDamage(attacker, amount, flag);
}

int CUnitRoundParts::MoveState(const CMapSprite& unit) const
{
    return unit.m_moveState;
}

// The cast is needed because StopMoveSound takes a non-const unit while this interface passes a
// const one.
void CUnitRoundParts::StopMoveSounds(const CMapSprite& unit)
{
    unitFeedback()->StopMoveSound(const_cast<CMapSprite&>(unit));
}
