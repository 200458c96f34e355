/*
 * Keeps one effect per attribute slot in a single table shared by the setter and the finder. A
 * slot outside 1..kLastCityAttributeEffect is refused when set and found as null.
 */
#include "city/CitySpecialAttributeEffects.h"

#include <array>

namespace {

std::array<CityAttributeEffect, kCityAttributeEffectSlots>& effectTable()
{
    // Built on the first call, so an effect set during start-up already finds the table.
    static std::array<CityAttributeEffect, kCityAttributeEffectSlots> table{};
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
