#include "map/skills/CMarchSkills.h"

#include "map/CMapLayer.h"
#include "map/formulacalc1/FormulaUnit.h"
#include "map/skills/CSupplySkills.h"
#include "map/skills/CSupportSkills.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"
#include "map/skills/SkillTargets.h"

#include <cmath>

namespace {

constexpr int kMarchType = 8;
constexpr int kAssaultBonus = 48;
constexpr int kAssaultFlag = 51;
constexpr int kShareEquipment = 164;
constexpr int kFactorEquipment = 125;

} // namespace

void InstallMarchSkills(CSkillRegistry& registry)
{
    registry.Register({82, 98, 101, 105}, MakeSkill<CMarchSkill>);
    registry.Register(91, MakeSkill<CGarrisonMarchSkill>);
}

CMarchSkill::CMarchSkill(int id, CMapSprite* caster) : COwnMovePointSkill(id, caster)
{
    // The equipment's factor belongs to the share of 105, so that a rebuild of the owner's move points applies
    // the whole share again: without it the end would take back a share the rebuild had already dropped, and
    // leave the unit below its army type's march.
    if (id == 105 && caster && caster->m_member)
        m_value0 += caster->m_member->MainEquipmentEffect(kFactorEquipment);
    if (id == 105)
        m_rounds = 0;
}

void CMarchSkill::Activate()
{
    LinkOwner();
    CMapSprite* owner = Owner();
    if (owner == nullptr) {
        PlayCastEffect();
        return;
    }
    switch (m_id) {
    case 82:
        // Army type 8 marches on it; any other type is left as it is and does not hold the skill.
        if (owner->m_armyType == kMarchType) {
            ChangeOwner();
            Attach();
        }
        break;
    case 98:
        ChangeOwner();
        SetAssaultFlag(*owner, 1);
        Attach();
        break;
    case 101: {
        m_rounds = KeepDay() + FourPieceRounds(owner, 16);
        const double m = owner->m_movePoints;
        const double share = MainEffect(owner, kShareEquipment) * 0.01;
        m_appliedDelta = static_cast<int>(std::trunc(m * m_value0 + share - m));
        owner->m_movePoints += m_appliedDelta;
        Attach();
        break;
    }
    default:
        m_rounds = KeepDay() + FourPieceRounds(owner, 1);
        Attach();
        ChangeOwner();
        break;
    }
    PlayCastEffect();
}

void CMarchSkill::SetAssaultFlag(CMapSprite& owner, int on) const
{
    if (owner.m_equipEffects.Effect(kAssaultBonus) != 0.0f)
        owner.m_equipEffects.SetCounter(kAssaultFlag, on);
}

void CMarchSkill::Deactivate()
{
    CMapSprite* owner = Owner();
    if (m_id == 98 && owner && owner->m_member && owner->m_member->getArmyType())
        SetAssaultFlag(*owner, 0);
    COwnMovePointSkill::Deactivate();
}

CGarrisonMarchSkill::CGarrisonMarchSkill(int id, CMapSprite* caster) : CSideMovePointSkill(id, caster)
{
    m_value0 = Param(2);
}

void CGarrisonMarchSkill::Activate()
{
    LinkOwner();
    if (const CMapSprite* owner = Owner(); owner && IsGarrisonSide(*owner))
        for (CMapSprite* unit : FightingAllies(*owner))
            Change(*unit);
    AttachWithCastEffect();
}

void CGarrisonMarchSkill::ReapplyModifier(CMapSprite* unit)
{
    if (const CMapSprite* owner = Owner(); owner && IsGarrisonSide(*owner))
        CSideMovePointSkill::ReapplyModifier(unit);
}
