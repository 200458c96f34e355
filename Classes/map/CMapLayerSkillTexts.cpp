// The passive texts an attacked unit shows for the defence of its troop type: shield walls and pikes against
// horse, a charge's stand, the volley of bowmen on guard.

#include "map/CMapLayer.h"

#include "map/BattleEffects.h"

namespace {

constexpr int kCategoryHorse = 2;

// The defence text of the troop types that stand against a charge, by army type; 0 for the others.
int guardTextOf(int armyType)
{
    switch (armyType) {
    case 5:
        return 50;
    case 7:
        return 60;
    case 9:
        return 54;
    default:
        return 0;
    }
}

} // namespace

void CMapLayer::ShowUnitSkillText(const CMapSprite* unit, int textId)
{
    if (unit == nullptr)
        return;
    FloatSkillNameOver(unit, textId);
}

void CMapLayer::ShowDefenceSkillText(const CMapSprite* defender, const CMapSprite* attacker)
{
    if (defender == nullptr || defender == attacker)
        return;
    const int type = defender->m_armyType;
    const bool byHorse = attacker && attacker->m_category == kCategoryHorse;
    if ((type == 5 || type == 7 || type == 9 || type == 29) && defender->m_actionKind == 0) {
        if (type == 5 && byHorse)
            ShowUnitSkillText(defender, 50);
        else if (type == 7 && byHorse)
            ShowUnitSkillText(defender, 60);
        else if (type == 29)
            ShowUnitSkillText(defender, 48);
    } else if (type == 17 && defender->m_actionKind == 3) {
        ShowUnitSkillText(defender, 58);
    }
}

void CMapLayer::ShowGuardSkillText(const CMapSprite* attacker, const CMapSprite* defender, int mode)
{
    if (attacker == nullptr || defender == nullptr || attacker == defender)
        return;
    const int guard = guardTextOf(defender->m_armyType);
    const bool asked = (mode == -1 && attacker->m_actionKind == 0) || mode == 0;
    if (guard && defender->HasBuff(kBuffVolley) && asked)
        ShowUnitSkillText(defender, guard);
    if ((attacker->m_category == 1 || attacker->m_category == 3) && defender->m_armyType == 3 &&
        defender->HasBuff(kBuffVolley))
        ShowUnitSkillText(defender, 55);
}
