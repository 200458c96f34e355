/*
 * Carries out one cast from start to end: look for an enemy that negates it, create the skill,
 * activate it, and keep or delete the object. Activation decides whether the object is kept, so
 * IsKept is asked only afterwards.
 */
#include "map/skills/SkillUseSequence.h"

#include "map/IBattleLayer.h"
#include "map/skills/CSpecialSkill.h"
#include "map/skills/SkillRegistry.h"

namespace {

constexpr int kNegatingSkill = 81;

CMapSprite* findNegator(const CMapSprite& unit)
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (layer == nullptr)
        return nullptr;
    for (CMapSprite* other : layer->UnitSprites())
        if (other && other->m_side != unit.m_side && IsCombatCategory(other->m_armyClass) &&
            other->HasSpecialSkill(kNegatingSkill))
            return other;
    return nullptr;
}

} // namespace

CSpecialSkill* CastSpecialSkill(CMapSprite& unit)
{
    // This comes before the unit's own skill is looked up, so skill 81 is spent even if the unit
    // has none.
    if (CMapSprite* negator = findNegator(unit)) {
        if (IBattleLayer* layer = CurrentBattleLayer())
            layer->RemoveUnitSkill(kNegatingSkill, negator);
        return nullptr;
    }
    const int id = unit.m_member ? unit.m_member->MainSpecialSkill() : 0;
    CSpecialSkill* skill = SpecialSkillRegistry().Create(id, &unit);
    if (skill == nullptr)
        return nullptr;
    skill->Activate();
    if (skill->IsKept())
        return skill;
    // A recast only refreshed the held skill: what this object holds would never be taken back.
    skill->TakeBackHeld();
    delete skill;
    return nullptr;
}
