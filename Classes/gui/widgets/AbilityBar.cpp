/*
 * Turns ability experience into a bar fill percentage, the general's form looking up the step cost
 * and handing over to the plain ratio.
 */
#include "gui/widgets/AbilityBar.h"

#include "general/AbilityStepTable.h"
#include "general/CGeneral.h"

float abilityExpPercent(int experience, int needed)
{
    // Guards the division; 30 of 120 gives 25.
    if (needed <= 0)
        return 0.f;
    return float(experience) / float(needed) * 100.f;
}

float abilityExpPercent(const CGeneral& general, int index)
{
    if (index < 0 || index >= CGeneral::kAbilityCount)
        return 0.f;
    int needed = CAbilityStepTable::instance().stepAt(general.ability[index]);
    return abilityExpPercent(general.getAbilityExp(index), needed);
}
