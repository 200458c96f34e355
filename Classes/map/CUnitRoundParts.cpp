#include "map/CUnitRoundParts.h"

#include "general/CBattleSkillTable.h"
#include "map/CMapLayer.h"
#include "map/CSpriteMoveAction.h"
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
