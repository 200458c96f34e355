#pragma once

#include "world/CitySpecialAttributeEffects.h"

#include <array>

class CCity;
struct TCitySpecialAttribute;

// The effect kinds the city asks its special attributes for.
namespace citykind {
constexpr int kAgriculture = 0;
constexpr int kBusiness = 1;
constexpr int kSupport = 2;
constexpr int kMonthMoney = 4;
constexpr int kMonthFood = 6;
constexpr int kConscriptClass01 = 25;
constexpr int kConscriptClass2 = 26;
constexpr int kConscriptClass3 = 27;
constexpr int kMoney = 28;
constexpr int kFood = 29;
constexpr int kDefence = 30;
constexpr int kArmyTypeCost = 31;
constexpr int kIrrigation = 32;
constexpr int kSafety = 33;
constexpr int kClass2Upkeep = 34;
} // namespace citykind

// What built-in effect function number n (1..128) gives a city for a kind; 0 for a kind it does not know and
// for a number outside 1..128. Only functions 40, 120 and 125 read the city (null reads as no effect).
int cityEffectFunction(int n, const CCity* city, int kind);

// The built-in effect functions by slot, as the city's effect table holds them (slot 0 empty).
std::array<CityAttributeEffect, kCityAttributeEffectSlots> builtInCityAttributeEffects();

// The attribute row's answer for a kind: 0 without a function (Function below 1) and for a Function beyond
// the 128 built-in ones, which the table refuses at load anyway.
int cityAttributeEffect(const TCitySpecialAttribute& row, const CCity* city, int kind);
