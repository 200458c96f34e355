/*
 * Registers and runs two kinds of move-point skill that also look at the fighting units on the
 * owner's part of the field. The first leaves the points to its base class and keeps a flag on the
 * owner, and its end heals those units' wounded. The second divides its bonus by their number and
 * stores the resulting delta, so that giving it again and taking it back use the same amount.
 */
#include "map/skills/CMarkMoveSkills.h"

#include "map/BattleEffects.h"
#include "map/IBattleLayer.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillTargets.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<CMapSprite*> FightingOnCastersPart(const CMapSprite& caster)
{
    std::vector<CMapSprite*> units;
    if (const IBattleLayer* layer = CurrentBattleLayer())
        for (CMapSprite* unit : layer->UnitSprites())
            if (unit && IsFightingUnit(*unit) && OnCastersPart(caster, *unit))
                units.push_back(unit);
    return units;
}

} // namespace

void InstallMarkMoveSkills(CSkillRegistry& registry)
{
    registry.Register({131, 184}, MakeSkill<CSkillMarkSkill>);
    registry.Register({133, 188, 189, 190, 191, 192}, MakeSkill<CSharedBonusSkill>);
}

// A unit of a third side is on the part of both sides, while a caster of a third side has the
// first side opposite it.
bool OnCastersPart(const CMapSprite& caster, const CMapSprite& unit)
{
    const int opposite = caster.m_side == kSideFirst ? kSideSecond : kSideFirst;
    return unit.m_side != opposite;
}

// ---- the skill mark

CSkillMarkSkill::CSkillMarkSkill(int id, CMapSprite* caster) : COwnMovePointSkill(id, caster)
{
    // Replaces the Param(0) that the base constructor stored, so the inherited change of points
    // works with this factor.
    m_value0 = Param(1);
}

void CSkillMarkSkill::Activate()
{
    COwnMovePointSkill::Activate();
    if (CMapSprite* owner = Owner())
        owner->m_skill131Mark = 1;
}

void CSkillMarkSkill::Deactivate()
{
    if (CMapSprite* owner = Owner()) {
        owner->m_skill131Mark = 0;
        for (CMapSprite* unit : FightingOnCastersPart(*owner)) {
            if (unit->m_member == nullptr || unit->m_member->getWounded() <= 0)
                continue;
            // Read before the healing, which changes the count that is to be shown.
            const int healed = unit->m_member->getWounded();
            unit->m_member->healWounded(1.0f);
            FloatNumberOver(unit, healed, 2);
        }
    }
    COwnMovePointSkill::Deactivate();
}

// ---- the shared bonus

void CSharedBonusSkill::Activate()
{
    LinkOwner();
    if (CMapSprite* owner = Owner()) {
        const float equipment = owner->m_member ? owner->m_member->MainEquipmentEffect(183) * 0.01f : 0.0f;
        // Without a battle layer the list is empty; the floor of 1 keeps the division below from
        // dividing by zero.
        const int n = std::max(1, static_cast<int>(FightingOnCastersPart(*owner).size()));
        owner->m_skillShareCount = n;
        // With an equipment effect of 10, a Param(2) of 1.5 and three units, the factor is (0.1 +
        // 1.5 - 1) / 3 + 1 = 1.2.
        m_appliedDelta = MovePointShare(owner->m_movePoints, (equipment + Param(2) - 1.0) / n + 1.0);
        owner->m_movePoints += m_appliedDelta;
    }
    AttachWithCastEffect();
}

void CSharedBonusSkill::ReapplyModifier(CMapSprite* unit)
{
    if (unit != nullptr && unit == Owner())
        unit->m_movePoints += m_appliedDelta;
}

void CSharedBonusSkill::TakeBackHeld()
{
    if (CMapSprite* owner = Owner())
        owner->m_movePoints -= m_appliedDelta;
    m_appliedDelta = 0;
}

void CSharedBonusSkill::Deactivate()
{
    if (CMapSprite* owner = Owner())
        owner->m_skillShareCount = 0;
    CSpecialSkill::Deactivate();
}
