#pragma once

// The buffs the layer itself lays: the terrain buffs and traps of the tiles, and the appoint and building
// marks of units. Their steps belong to the buffs' own files.

#include "map/buff/CMarkerBuffs.h"
#include "map/buff/CTileBuffs.h"
