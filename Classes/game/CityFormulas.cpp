/*
 * Calculates what officers achieve in city works and what troops cost, and decides which works a
 * city can start. Most gains follow one pattern: an officer's ability goes through a curve, is
 * scaled by the officer ratio and technology or setting factors, and is cut to a whole number.
 * These formulas change no game state, though the development bonus roll draws a random number.
 * The one lasting state is the table of availability checks, which must be registered before
 * collectStartableWorks can flag a work.
 */
#include "game/CityFormulas.h"

#include "common/FormulaFloat.h"
#include "common/GameRandom.h"
#include "general/CArmyUnit.h"
#include "game/OfficerRatio.h"
#include "world/SettingFactor.h"
#include "game/TechBonus.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using formula::f;

int developmentGain(const CGeneral* general, int intensity, int ability, int techKind)
{
    if (!general || !general->getCamp())
        return 0;
    const float k = developmentIntensityFactor(intensity);
    const float c = f(general->getAbility(ability));
    const float t = 1.0f + campTechBonus(general->getCamp(), techKind);
    // The cap of 1.5 keeps the tangent below its pole at about 1.571, past which it would turn
    // negative. It takes effect from ability 105.
    const double g = static_cast<double>(t) * (std::tan(static_cast<double>(std::min(c / 70.0f, 1.5f))) +
                                               static_cast<double>((c + 6.0f) * 0.25f));
    // The base is at least 8 and is cut to a whole number before the ratio applies. Ability 70
    // without technology gives 20.56; at intensity 2 that makes 41, and with ratio and setting
    // factor 1 the gain is 16.
    const int h = static_cast<int>(static_cast<double>(k) * std::max(g, 8.0));
    const float r = workOfficerRatio(general->getCity(), 0);
    const float s = getSettingFactor(19, 0);
    return static_cast<int>(r * f(h) * s / 2.5f);
}

const CArmyType* armyTypeOf(int armyType)
{
    return CArmyTypeManager::getInstance()->getArmyType(armyType);
}

float costMoney(int armyType)
{
    const CArmyType* type = armyTypeOf(armyType);
    return type ? type->CostMoney : 0.0f;
}

int trainingGain(const CGeneral* general, const CArmyUnit* unit)
{
    if (!general || !unit)
        return 0;
    // Small units train faster: 2500 soldiers halve the divisor and so double the gain. Counting
    // at least 500 soldiers limits this to about 4.5 times and avoids dividing by zero.
    const float q = std::sqrt(f(std::max(500, unit->soldiers)) / 10000.0f);
    int d = static_cast<int>(getTrainingAwardFactor(general, unit) / q);
    // The minimum of 1 applies before the officer ratio, so a ratio below 1 can still bring the
    // result to 0.
    if (d <= 1)
        d = 1;
    return static_cast<int>(workOfficerRatio(general->getCity(), 4) * f(d));
}

// r x d of an intelligence work, and the camp's technology bonus (0 without a camp).
float intelBase(const CGeneral* general, float& techPlus)
{
    // The general must not be null here; both callers check first. Abilities of 80 and 5 give 2 x
    // (80 + 20 + 100) = 400.
    const float d = 2.0f * f(general->getAbility(24) + 4 * general->getAbility(17) + 100);
    techPlus = campTechBonus(general->getCamp(), 18);
    return workOfficerRatio(general->getCity(), 2) * d;
}

std::map<int, WorkAvailabilityCheck>& availabilityChecks()
{
    // Being local to the function, the table is built on first use, so even a registration made
    // during static initialisation finds it ready.
    static std::map<int, WorkAvailabilityCheck> checks;
    return checks;
}

int countIdleOfficers(const CCity* city)
{
    int n = 0;
    for (const CGeneral* g : city->officers)
        if (g && g->isIdle())
            ++n;
    return n;
}

} // namespace

// The five gains differ only in the ability and technology numbers they pass. The city argument is
// ignored; the officer ratio comes from the general's own city. The technology numbers do not
// follow the order of the abilities: business uses 4 and irrigation 3.
int agricultureGain(const CGeneral* general, int intensity, const CCity*)
{
    return developmentGain(general, intensity, 18, 2);
}

int businessGain(const CGeneral* general, int intensity, const CCity*)
{
    return developmentGain(general, intensity, 19, 4);
}

int irrigationGain(const CGeneral* general, int intensity, const CCity*)
{
    return developmentGain(general, intensity, 20, 3);
}

int defenceGain(const CGeneral* general, int intensity, const CCity*)
{
    return developmentGain(general, intensity, 21, 21);
}

int safetyGain(const CGeneral* general, int intensity, const CCity*)
{
    return developmentGain(general, intensity, 22, 20);
}

float developmentIntensityFactor(int intensity)
{
    return intensity == 1 ? 1.5f : intensity == 2 ? 2.0f : 1.0f;
}

bool developmentBonusRoll(const CCity* city, int intensity)
{
    static const int kBase[10] = {850, 750, 750, 750, 500, 500, 500, 500, 500, 500};
    if (!city)
        return false;
    // The clamp keeps the index inside the table for any city value. The entries are
    // ten-thousandths, so 850 is a chance of 8.5 %.
    const float base = f(kBase[std::clamp(city->dim, 0, 9)]) / 10000.0f;
    const float e = 2.0f * (f(std::min(city->getEffectiveSupport(), 1000)) / 1000.0f * 0.7f +
                            f(std::min(city->getSafety(), 1000)) / 1000.0f * 0.3f);
    // Higher intensity lowers the chance: intensity 2 divides it by 3. With support and safety
    // both at 1000, e is 2, and 8.5 % becomes about 7.7 % at intensity 0.
    const float g = std::min(base, base * std::sin(e)) / f(intensity + 1);
    return g >= randomUnit();
}

int getConscriptCapacity(const CGeneral* general)
{
    const CCity* city = general ? general->getCity() : nullptr;
    if (!city)
        return 0;
    const float a = f(general->getAbility(7));
    const float c = f(city->getPeople()) / 60.0f;
    const float r = workOfficerRatio(city, 3);
    // With ability 100, 600,000 people and a ratio of 1, this is 1030 x 1.6667, cut to 1716. The
    // city's soldier figure then limits it.
    const int n =
        static_cast<int>(static_cast<float>((std::pow(a, 1.5f) * 0.75f + 280.0f) * (c / 10000.0f + 0.6666667f)) * r);
    return std::min(n, city->getSoldiers());
}

int conscriptionCost(const CCity* city, int count, int armyType)
{
    const CArmyType* type = armyTypeOf(armyType);
    if (!city || !type)
        return 0;
    // The price is multiplied by the count before the fraction is dropped, so a CostMoney of 1.5
    // makes 1500 for 1000 men, although armyTypePrice gives 1.
    const int c = static_cast<int>(type->CostMoney * f(count));
    const CCamp* owner = city->getCityOwner();
    const float d = owner ? campTechBonus(owner, 5) : 0.0f;
    // Classes above 3 have no discount kind. A combined discount of 100 % or more makes the cost 0 or
    // negative; the game does not clamp it.
    const int kind = type->Class <= 1 ? 25 : type->Class == 2 ? 26 : type->Class == 3 ? 27 : -1;
    const float e = kind < 0 ? 0.0f : f(city->getSpecialAttributeBonus(kind));
    // The two discounts are added, not applied in turn: an attribute bonus of 25 and a technology
    // bonus of 0.25 halve the cost. The first is in percent, the second already a fraction.
    return static_cast<int>((1.0f - (e / 100.0f + d)) * f(c));
}

int conscriptionFoodCost(const CCity*, int, int)
{
    return 0;
}

int armyTypePrice(const CCity*, int armyType)
{
    return static_cast<int>(costMoney(armyType));
}

// Applies only the bonus of kind 31, not the class and technology discounts that conscriptionCost
// uses. An unknown army type costs 0.
int armyTypeCityPrice(const CCity* city, int armyType)
{
    const float bonus = city ? f(city->getSpecialAttributeBonus(31)) : 0.0f;
    return static_cast<int>(costMoney(armyType) * (1.0f - bonus / 100.0f));
}

float getTrainingAwardFactor(const CGeneral* general, const CArmyUnit* unit)
{
    if (!general || !unit)
        return 1.0f;
    const CArmyType* type = armyTypeOf(unit->armyType);
    const float a = f(general->getAbility(type ? type->Class - 1 : -1));
    const float b = f(general->getAbility(6));
    // With a class ability of 64 and ability 6 at 70, the factor is 70 x 8 / 70 + 1 = 9. It never
    // drops below 1 as long as neither ability is negative.
    return b * std::sqrt(a) / 70.0f + 1.0f;
}

int getTrainingExpGain(const CGeneral* general, const CArmyUnit* unit)
{
    return trainingGain(general, unit);
}

int getTrainingMoraleGain(const CGeneral* general, const CArmyUnit* unit)
{
    return trainingGain(general, unit);
}

int getIntelCapacity(const CGeneral* general)
{
    if (!general)
        return 0;
    float techPlus = 0.0f;
    const float base = intelBase(general, techPlus);
    return static_cast<int>(base * (1.0f + techPlus));
}

int getIntelGain(const CGeneral* general, int money)
{
    if (!general)
        return 0;
    // Only the exact sums 200, 300 and 400 raise the gain; any other amount counts as 1.0. A
    // capacity of 500 with 200 money gives 750 before the setting factor.
    const float m = money == 200 ? 1.5f : money == 300 ? 1.8f : money == 400 ? 2.0f : 1.0f;
    float techPlus = 0.0f;
    const float base = intelBase(general, techPlus);
    const int capacity = static_cast<int>(base * (1.0f + techPlus));
    return static_cast<int>(f(capacity) * m * getSettingFactor(15, 1));
}

// Registering a type again replaces its check, and passing an empty one removes it, so no empty
// check is left in the table to be called.
void registerWorkAvailability(int workType, WorkAvailabilityCheck check)
{
    if (check)
        availabilityChecks()[workType] = std::move(check);
    else
        availabilityChecks().erase(workType);
}

int collectStartableWorks(const CCity* city, std::vector<StartableWork>& entries)
{
    const int idle = city ? countIdleOfficers(city) : 0;
    int last = 0;
    for (StartableWork& entry : entries) {
        entry.flag = 0;
        // Without an idle officer no check runs and every flag stays 0. The test also guards the
        // city, since a null one counts as having no idle officers. Types with no registered check
        // stay at 0 too.
        if (idle > 0) {
            const auto it = availabilityChecks().find(entry.workType);
            if (it != availabilityChecks().end())
                entry.flag = it->second(city, city->getEffectiveFood(), city->getEffectiveMoney()) ? 1 : 0;
        }
        last = entry.flag;
    }
    // The result is the flag of the last entry, not a count, and 0 for an empty list; the full
    // answer is in the entries.
    return last;
}
