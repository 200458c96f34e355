#pragma once

class CCity;

// An effect function of a city special attribute: its contribution to the asked kind of city figure
// (0 agriculture, 1 business, 2 support, 29 food, 30 defence, 31 weapon cost, 32 irrigation, 33 safety, ...).
using CityAttributeEffect = int (*)(const CCity* city, int kind);

// Slot numbers the attribute table's function column may name: 0 is no function, 1..128 are effect functions.
constexpr int kCityAttributeEffectSlots = 129;
constexpr int kLastCityAttributeEffect = kCityAttributeEffectSlots - 1;

// Installs the effect function of a slot (1..128). The table (world/CitySpecialAttributeEffects.cpp) fills
// itself with the built-in effects (world/CityEffectFunctions) on its first use.
// Returns false, and changes nothing, for a slot outside 1..128.
bool setCityAttributeEffect(int slot, CityAttributeEffect effect);

// The effect function of a slot, or null for slot 0, an empty slot or a number outside the table.
CityAttributeEffect findCityAttributeEffect(int slot);
