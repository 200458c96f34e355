/*
 * Holds numbers that outlast the cast itself: the owner's count of further actions and the layer's
 * planned weather. The constructors fix how many rounds a skill runs, and Activate then links the
 * owner, writes the numbers and attaches with the cast effect. The weather skill writes through
 * Plan, which checks each round first.
 */
#include "map/skills/CValueSkills.h"

#include "map/IBattleLayer.h"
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
    // The parameter adds to what the counter already holds, so repeated casts stack.
    if (CMapSprite* owner = Owner())
        owner->m_skillCounter = static_cast<int>(std::trunc(owner->m_skillCounter + Param(0)));
    AttachWithCastEffect();
}

CWeatherSkill::CWeatherSkill(int id, CMapSprite* caster) : CSpecialSkill(id, caster)
{
    // Skill 49 gets no set bonus here; its rounds stay as the base class set them.
    if (id == 9)
        m_rounds += SkillSetBonusRounds(caster, id);
}

void CWeatherSkill::Activate()
{
    LinkOwner();
    IBattleLayer* layer = CurrentBattleLayer();
    if (layer) {
        const int r = layer->CurrentRound();
        const int n = m_rounds;
        const int weather = m_id == 9 ? static_cast<int>(std::trunc(Param(6))) : kRainstorm;
        // With r = 5 and n = 3, rounds 6 and 7 get the weather and skill 49 then writes kFine into
        // round 8. With n = 1 the loop plans nothing.
        for (int k = r + 1; k <= r + n - 1; ++k)
            Plan(k, weather);
        if (m_id == 49)
            Plan(r + n, kFine);
    }
    AttachWithCastEffect();
    if (layer)
        layer->MarkTacticLanded();
}

void CWeatherSkill::Plan(int round, int weather) const
{
    IBattleLayer* layer = CurrentBattleLayer();
    // Only the table's own entries are written: a skill cast late in a long battle plans no further.
    if (layer && round >= 0 && round < IBattleLayer::kWeatherPlanRounds)
        layer->PlanWeatherKind(round, weather);
}
