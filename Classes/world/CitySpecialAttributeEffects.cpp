#include "world/CitySpecialAttributeEffects.h"

#include "world/CityEffectFunctions.h"

#include <array>

namespace {

std::array<CityAttributeEffect, kCityAttributeEffectSlots>& effectTable()
{
    // The game's own functions fill the slots; tests may replace one for a while.
    static std::array<CityAttributeEffect, kCityAttributeEffectSlots> table = builtInCityAttributeEffects();
    return table;
}

} // namespace

bool setCityAttributeEffect(int slot, CityAttributeEffect effect)
{
    if (slot < 1 || slot > kLastCityAttributeEffect)
        return false;
    effectTable()[slot] = effect;
    return true;
}

CityAttributeEffect findCityAttributeEffect(int slot)
{
    if (slot < 1 || slot > kLastCityAttributeEffect)
        return nullptr;
    return effectTable()[slot];
}
