#include "map/skills/CMarchSkills.h"

#include "map/IBattleLayer.h"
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

// The march with the area attack (105, 147 to 149), with the equipment's share (101, 172 to 174) and with the
// per-round assault (98, 154 to 156) run one code each; they differ in the item set that lengthens their hold.
bool AreaAttack(int id)
{
    return id == 105 || (id >= 147 && id <= 149);
}
bool PlainMarch(int id)
{
    return id == 101 || (id >= 172 && id <= 174);
}
bool Assault(int id)
{
    return id == 98 || (id >= 154 && id <= 156);
}

// The item set whose second value from four pieces lengthens the hold; 0 for none.
int HoldSet(int id)
{
    static constexpr int kHoldSets[][2] = {{101, 16}, {172, 65}, {174, 67}, {105, 1}, {147, 40}, {148, 41}};
    for (const auto& [skill, set] : kHoldSets)
        if (skill == id)
            return set;
    return 0;
}

} // namespace

void InstallMarchSkills(CSkillRegistry& registry)
{
    registry.Register({82, 98, 101, 105, 147, 148, 149, 154, 155, 156, 172, 173, 174}, MakeSkill<CMarchSkill>);
    registry.Register(91, MakeSkill<CGarrisonMarchSkill>);
}

CMarchSkill::CMarchSkill(int id, CMapSprite* caster) : COwnMovePointSkill(id, caster)
{
    // The equipment's factor belongs to the share of 105, so that a rebuild of the owner's move points applies
    // the whole share again: without it the end would take back a share the rebuild had already dropped, and
    // leave the unit below its army type's march.
    if (AreaAttack(id) && caster && caster->m_member)
        m_value0 += caster->m_member->MainEquipmentEffect(kFactorEquipment);
    if (AreaAttack(id))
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
    const int holdSet = HoldSet(m_id);
    if (m_id == 82) {
        // Army type 8 marches on it; any other type is left as it is and does not hold the skill.
        if (owner->m_armyType == kMarchType) {
            ChangeOwner();
            Attach();
        }
    } else if (Assault(m_id)) {
        ChangeOwner();
        SetAssaultFlag(*owner, 1);
        Attach();
    } else if (PlainMarch(m_id)) {
        m_rounds = KeepDay() + (holdSet ? FourPieceRounds(owner, holdSet) : 0);
        const double m = owner->m_movePoints;
        const double share = MainEffect(owner, kShareEquipment) * 0.01;
        m_appliedDelta = static_cast<int>(std::trunc(m * m_value0 + share - m));
        owner->m_movePoints += m_appliedDelta;
        Attach();
    } else {
        m_rounds = KeepDay() + (holdSet ? FourPieceRounds(owner, holdSet) : 0);
        Attach();
        ChangeOwner();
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
    if (Assault(m_id) && owner && owner->m_member && owner->m_member->getArmyType())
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
