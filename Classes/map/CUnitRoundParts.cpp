#include "map/CUnitRoundParts.h"

#include "general/CBattleSkillTable.h"
#include "map/CMapLayer.h"
#include "map/CSpriteMoveAction.h"
#include "map/action/CAOEMoraleAction.h"
#include "map/action/CBattleEventActions.h"
#include "map/action/CCommandedMoves.h"
#include "map/action/COpeninginSpiration.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/mapsprite/UnitFeedback.h"

namespace {

// A unit's action from its beginning to the end of its own step: it begins (cost, facing, target), its
// success is rolled, and its StepAction runs to its end. What the attack pipeline adds around it (messages,
// criticals, illustrations, duels, follow-ups) comes with that pipeline.
class CUnitActAction : public IRoundAction {
public:
    CUnitActAction(CMapSprite* unit, int kind, CMapTile* tile, bool spell) : m_kind(kind), m_tile(tile), m_spell(spell)
    {
        m_unit.Link(unit);
    }
    int Step(CMapLayer*, float) override
    {
        CMapSprite* unit = m_unit.Get();
        if (unit == nullptr)
            return kDone;
        if (!m_begun) {
            m_begun = true;
            unit->BeginAction(m_kind, m_tile);
            unit->m_hitSucceeded = m_spell ? 1 : RollActionSuccess(*unit);
            unit->m_critical = 0;
            unit->m_flankStrike = 0;
        }
        return unit->StepAction(0) ? kDone : 0;
    }

private:
    CUnitLink m_unit;
    int m_kind;
    CMapTile* m_tile;
    bool m_spell;
    bool m_begun = false;
};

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
    switch (kind) {
    case ERoundAction::Opening: {
        auto opening = std::make_unique<COpeninginSpiration>();
        opening->Start();
        return opening;
    }
    case ERoundAction::MoraleWave:
    case ERoundAction::FallMorale: {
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
    default:
        return nullptr;
    }
}

} // namespace

int RollActionSuccess(CMapSprite& unit)
{
    const int kind = unit.m_actionKind;
    const TBattleSkill* skill = unit.GetActionSkill(kind, unit.m_actionTargetTile);
    const int rule = skill ? skill->SkillType1 : 0;
    if (rule == 0)
        return 1;
    if (rule == 1)
        return kind == 1 || kind == 4 ? 1 : CheckTacticsSuccess(kind, &unit, unit.m_targetUnit);
    if (rule == 2)
        return unit.HasSpecialSkill(85) ? 1 : CheckActionSuccess(kind, &unit, unit.m_targetUnit);
    return 0;
}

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
        return std::make_unique<CUnitActAction>(args.unit, args.kind < 0 ? 0 : args.kind, args.tile,
                                                kind == ERoundAction::UnitSpell);
    case ERoundAction::UnitAppoint:
    case ERoundAction::UnitEscape:
    case ERoundAction::UnitDismount:
        return CommandedMove(kind, args.tile);
    case ERoundAction::CallWeapon:
        if (layer)
            layer->CallWeapon(args.unit, args.tile);
        return std::make_unique<CScriptedAction>(1);
    default:
        if (std::unique_ptr<IRoundAction> event = BattleEvent(kind, args))
            return event;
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
