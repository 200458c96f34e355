#include "map/skills/CMarkerSkills.h"

#include "map/formulacalc1/FormulaTables.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"

#include <cmath>

namespace {

// The item set whose value lengthens a skill's hold: its first value from 2 pieces or its second from 4,
// some read as hundredths; most are added as the skill is used, a few as it is made.
struct HoldBonus {
    int skill, set, pieces;
    bool hundredths;
    bool whenUsed;
};

constexpr HoldBonus kHoldBonuses[] = {
    {127, 9, 4, false, true},    {129, 11, 4, true, true},   {130, 12, 4, false, true},  {139, 32, 4, false, false},
    {143, 36, 4, false, false},  {146, 39, 4, false, false}, {157, 50, 4, false, true},  {159, 52, 4, false, true},
    {161, 54, 4, false, true},   {163, 56, 4, true, true},   {164, 57, 4, false, true},  {169, 62, 2, false, true},
    {170, 63, 2, false, true},   {200, 93, 4, false, false}, {206, 99, 4, false, false}, {209, 102, 4, false, false},
    {211, 104, 4, false, false},
};

const HoldBonus* HoldBonusOf(int id)
{
    for (const HoldBonus& bonus : kHoldBonuses)
        if (bonus.skill == id)
            return &bonus;
    return nullptr;
}

bool EndsGrowth(int id)
{
    return id == 130 || id == 164;
}

} // namespace

void InstallMarkerSkills(CSkillRegistry& registry)
{
    registry.Register({127, 129, 130, 135, 139, 143, 146, 157, 159, 160, 161, 163, 164, 165,
                       169, 170, 171, 178, 179, 180, 181, 182, 196, 200, 206, 209, 210, 211},
                      MakeSkill<CMarkerSkill>);
}

int CMarkerSkill::SetRounds(const CMapSprite* caster, int id)
{
    const HoldBonus* bonus = HoldBonusOf(id);
    if (bonus == nullptr)
        return 0;
    const double value = WornSetParam(caster, bonus->set, bonus->pieces, bonus->pieces >= 4 ? 1 : 0);
    return static_cast<int>(std::trunc(bonus->hundredths ? value * 0.01 : value));
}

CMarkerSkill::CMarkerSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    if (const HoldBonus* bonus = HoldBonusOf(id); bonus && !bonus->whenUsed)
        m_rounds += SetRounds(caster, id);
}

void CMarkerSkill::Activate()
{
    LinkOwner();
    if (const HoldBonus* bonus = HoldBonusOf(m_id); bonus && bonus->whenUsed)
        m_rounds += SetRounds(Owner(), m_id);
    AttachWithCastEffect();
}

void CMarkerSkill::Deactivate()
{
    // The growth compounds from round to round while held; whatever it reached, the end puts it back to none.
    if (CMapSprite* owner = Owner(); owner && EndsGrowth(m_id)) {
        owner->m_attackGrowth = 1.0f;
        owner->m_defenceGrowth = 1.0f;
    }
    CSpecialSkill::Deactivate();
}
