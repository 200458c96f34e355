// What a general's items give him.
#include "general/CGeneral.h"

#include "general/CSpecialAttributeManager.h"

#include <algorithm>

// Items do not carry ability rows, skills or holders yet: until they do, equipment adds nothing and no item
// stands in the way of a special attribute.

int CGeneral::getEquipmentAbilityBonus(int /*index*/) const
{
    return 0;
}

int CGeneral::getTemperingAbilityBonus(int /*index*/) const
{
    return 0;
}

bool CGeneral::itemConditionHolds(int /*itemId*/) const
{
    return true;
}

int CGeneral::hasEquipmentSkill(int /*index*/) const
{
    return 0;
}

int CGeneral::getSkillLevel(int index) const
{
    int level = index >= 0 && index < kSkillCount ? skill[index] : 0;
    return std::clamp(level, 0, 18);
}

int CGeneral::getSkillLevelForUse(int index) const
{
    return std::max(index >= 0 && index < kSkillCount ? skill[index] : 0, 0);
}

int CGeneral::getTotalPrestige() const
{
    const TGeneralSpecialAttribute* active[kSpecialAttrSlots];
    int n = collectActiveSpecialAttributes(active);
    int total = prestige;
    for (int k = 0; k < n; ++k)
        total += active[k]->PRESTIGE;
    return total;
}
