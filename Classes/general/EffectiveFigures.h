#pragma once

#include "general/CGeneral.h"

#include <span>

// A general's effective abilities and skill levels read many at once, the same values as CGeneral::getAbility
// and CGeneral::getSkillLevel give one by one: one look at the bonuses in force (special attributes, office,
// tempering, items) serves all of them.

// Writes the ability of each index given to its own place in out; the other places are left as they are.
void readEffectiveAbilities(const CGeneral& general, std::span<const int> indices, int (&out)[CGeneral::kAbilityCount]);
void readSkillLevels(const CGeneral& general, int (&out)[CGeneral::kSkillCount]);
