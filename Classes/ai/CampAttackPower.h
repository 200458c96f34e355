#pragma once

#include "game/UnitAttackPower.h"

// The module's formula: the class's attack base with the camp's technology bonuses, times the experience and
// morale factors, through the leadership curve of the class's two abilities; truncated. 0 for a type the
// table lacks or of no fighting class.
int moduleAttackPower(const TAttackPowerQuery& query);

// The module's answer to the attack power question (moduleAttackPower), as the start-up installs it.
ICampAttackPower& moduleCampAttackPower();
