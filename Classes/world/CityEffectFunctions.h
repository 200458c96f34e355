#pragma once

#include "world/CitySpecialAttributeEffects.h"

#include <array>

class CCity;
struct TCitySpecialAttribute;

// The effect kinds the city asks its special attributes for.
namespace citykind {
enum : int {
    kAgriculture = 0,
    kBusiness = 1,
    kSupport = 2,
    kMonthMoney = 4,
    kMonthFood = 6,
    kConscriptClass01 = 25,
    kConscriptClass2 = 26,
    kConscriptClass3 = 27,
    kMoney = 28,
    kFood = 29,
    kDefence = 30,
    kArmyTypeCost = 31,
    kIrrigation = 32,
    kSafety = 33,
    kClass2Upkeep = 34,
};
} // namespace citykind

// What built-in effect function number n (1..128) gives a city for a kind; 0 for a kind it does not know and
// for a number outside 1..128. Only functions 40, 120 and 125 read the city (null reads as no effect).
int cityEffectFunction(int n, const CCity* city, int kind);

// The built-in effect functions by slot, as the city's effect table holds them (slot 0 empty).
std::array<CityAttributeEffect, kCityAttributeEffectSlots> builtInCityAttributeEffects();

// The attribute row's answer for a kind: 0 without a function (Function below 1) and for a Function beyond
// the 128 built-in ones, which the table refuses at load anyway.
int cityAttributeEffect(const TCitySpecialAttribute& row, const CCity* city, int kind);
