#pragma once

// What the field holds besides the corps: the machines and works (map/mapsprite/CWeapon.h). The buffs of
// tiles and works (traps, fire, the building buff) are in map/buff.

#include "map/buff/CMarkerBuffs.h"
#include "map/buff/CTileBuffs.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/mapsprite/CWeapon.h"

#include <vector>
