#include "map/skills/CValueSkills.h"

#include "map/CMapLayer.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/skills/SkillFamilies.h"
#include "map/skills/SkillRegistry.h"

#include <cmath>

namespace {

constexpr int kRainstorm = 4;
constexpr int kFine = 0;

} // namespace

void InstallValueSkills(CSkillRegistry& registry)
{
    registry.Register({39, 53}, MakeSkill<CExtraActionSkill>);
    registry.Register({9, 49}, MakeSkill<CWeatherSkill>);
}

int SkillSetBonusRounds(const CMapSprite* caster, int id)
{
    return caster ? static_cast<int>(GetEquipmentSetBonus(caster, id)) : 0;
}

CExtraActionSkill::CExtraActionSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    m_rounds += SkillSetBonusRounds(caster, id);
}

void CExtraActionSkill::Activate()
{
    LinkOwner();
    if (CMapSprite* owner = Owner())
        owner->m_skillCounter = static_cast<int>(std::trunc(owner->m_skillCounter + Param(0)));
    AttachWithCastEffect();
}

CWeatherSkill::CWeatherSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    if (id == 9)
        m_rounds += SkillSetBonusRounds(caster, id);
}

void CWeatherSkill::Activate()
{
    LinkOwner();
    CMapLayer* layer = CMapLayer::GetCurrent();
    if (layer) {
        const int r = layer->CurrentRound();
        const int n = m_rounds;
        const int weather = m_id == 9 ? static_cast<int>(std::trunc(Param(6))) : kRainstorm;
        for (int k = r + 1; k <= r + n - 1; ++k)
            Plan(k, weather);
        if (m_id == 49)
            Plan(r + n, kFine);
    }
    AttachWithCastEffect();
    if (layer && layer->m_tacticCounter <= 0)
        layer->m_tacticCounter = 1;
}

void CWeatherSkill::Plan(int round, int weather) const
{
    CMapLayer* layer = CMapLayer::GetCurrent();
    // Only the table's own entries are written: a skill cast late in a long battle plans no further.
    if (layer && round >= 0 && round < CMapLayer::kWeatherPlanRounds)
        layer->m_weatherPlan[static_cast<std::size_t>(round)][0] = weather;
}
