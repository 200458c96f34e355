/*
 * Changes the move points of one unit or of many and remembers the exact delta given, so that the
 * end subtracts that amount and not a share worked out anew from points that may have moved since.
 * Activation links the owner first, because the later steps reach it through that link. Giving a
 * modifier again works out a new delta from the current points and stores it over the old one.
 */
#include "map/skills/CMovePointSkills.h"

#include "map/buff/CHurtEffectBuffs.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillTargets.h"

#include <algorithm>

void InstallMovePointSkills(CSkillRegistry& registry)
{
    registry.Register({3, 8, 25}, MakeSkill<COwnMovePointSkill>);
    registry.Register({19, 26}, MakeSkill<CSideMovePointSkill>);
}

COwnMovePointSkill::COwnMovePointSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    m_value0 = Param(0);
}

void COwnMovePointSkill::Activate()
{
    LinkOwner();
    if (m_id == 8) {
        Attach();
        if (CMapSprite* owner = Owner())
            (new CHurtEffect5Buff(owner->m_tileManager))->Attach(owner, m_id);
        ChangeOwner();
    } else {
        ChangeOwner();
        Attach();
    }
    PlayCastEffect();
}

// The stored delta is overwritten, not added to, so a repeated call relies on points that no
// longer contain the earlier share; otherwise the end would take back just the last one.
void COwnMovePointSkill::ChangeOwner()
{
    if (CMapSprite* owner = Owner()) {
        m_appliedDelta = MovePointShare(owner->m_movePoints, m_value0);
        owner->m_movePoints += m_appliedDelta;
    }
}

void COwnMovePointSkill::ReapplyModifier(CMapSprite* unit)
{
    if (unit != nullptr && unit == Owner())
        ChangeOwner();
}

void COwnMovePointSkill::TakeBackHeld()
{
    if (CMapSprite* owner = Owner())
        owner->m_movePoints -= m_appliedDelta;
    // Zeroed so that a second call subtracts nothing more.
    m_appliedDelta = 0;
}

CSideMovePointSkill::CSideMovePointSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    // Skill 26 keeps its factor in the second parameter, and Factor() picks the value by the same
    // id test.
    if (id == 26)
        m_value1 = Param(1);
    else
        m_value0 = Param(0);
}

void CSideMovePointSkill::Activate()
{
    LinkOwner();
    if (const CMapSprite* owner = Owner()) {
        const IMapLayerQueries* layer = CurrentMapLayer();
        if (m_id == 26 && layer) {
            for (CMapSprite* unit : layer->UnitSprites())
                if (unit && unit->m_side == owner->m_side && unit->m_onWater)
                    Change(*unit);
        } else if (m_id != 26) {
            for (CMapSprite* unit : FightingAllies(*owner))
                Change(*unit);
        }
    }
    AttachWithCastEffect();
}

void CSideMovePointSkill::Change(CMapSprite& unit)
{
    const int delta = MovePointShare(unit.m_movePoints, Factor());
    unit.m_movePoints += delta;
    const auto same = std::find_if(m_deltaByUnit.begin(), m_deltaByUnit.end(),
                                   [&unit](const std::pair<CUnitLink, int>& e) { return e.first.Get() == &unit; });
    // One entry per unit: a unit given 20 and later 30 keeps a single entry of 30, which is what
    // the end subtracts.
    if (same != m_deltaByUnit.end())
        same->second = delta;
    else
        m_deltaByUnit.emplace_back(CUnitLink(&unit), delta);
}

void CSideMovePointSkill::ReapplyModifier(CMapSprite* unit)
{
    const CMapSprite* owner = Owner();
    if (unit && owner && unit->m_side == owner->m_side && unit->m_armyClass >= 1 && unit->m_armyClass <= 4)
        Change(*unit);
}

void CSideMovePointSkill::TakeBackHeld()
{
    // A unit that has gone leaves an empty link and is passed over.
    for (const auto& [link, delta] : m_deltaByUnit)
        if (CMapSprite* unit = link.Get())
            unit->m_movePoints -= delta;
    m_deltaByUnit.clear();
}
