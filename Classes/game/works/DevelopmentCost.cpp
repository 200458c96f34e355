/*
 * Prices a month of city development and tells whether a city can start such a work. The five
 * development checks share one function, which takes the price at intensity 0; the intelligence
 * check ignores money. The kind passed for the price is also the work type the officers are
 * counted by, so the two numberings must stay equal.
 */
#include "game/works/DevelopmentCost.h"

#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

int costBase(int intensity)
{
    return intensity <= 0 ? 50 : intensity == 1 ? 100 : 200;
}

int developedValue(const CCity* city, int kind)
{
    switch (kind) {
    case 0: return city->getAgriculture();
    case 1: return city->getBusiness();
    case 2: return city->getIrrigation();
    default: return city->getDefence();
    }
}

int canStartDevelopment(const CCity* city, int money, int type)
{
    if (!CCity::isValid(city) || city->countOfficersWithWork(type) > 0 || city->isDevelopmentMaxed(type))
        return 0;
    return money >= developmentCost(city, 0, type) ? 1 : 0;
}

} // namespace

int developmentCost(const CCity* city, int intensity, int kind)
{
    if (!CCity::isValid(city) || kind < 0 || kind > 4)
        return 0;
    const int base = costBase(intensity);
    if (kind == 3) {
        const int people = std::min(city->getPeople(), city->getLevel().PeopleLimit);
        // The integer division raises the price in steps: 450,000 people make 2 steps and a factor
        // of 2.0, so a base of 100 costs 200. From 600,000 on the factor stays at 2.5.
        const float c = std::min(static_cast<float>(people / 200000) * 0.5f + 1.0f, 2.5f);
        return static_cast<int>(static_cast<float>(base) * c);
    }
    const float s = std::max(static_cast<float>(developedValue(city, kind)) / 1000.0f, 1.0f);
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // Small computer cities pay the flat price whatever the effort.
    if (s == 1.0f && city->getCityOwner() != player)
        return 50;
    // The inner cast drops the fraction before the base is applied. A figure of 2000 gives s = 2
    // and 97, so a base of 100 costs 194; at 1000 or below it is 46, and the player pays 46, 92 or
    // 184.
    return static_cast<int>(static_cast<float>(static_cast<int>(s * 50.764f - 4.4826f)) * base / 50);
}

int canStartAgricultureWork(const CCity* city, int money)
{
    return canStartDevelopment(city, money, 0);
}

int canStartBusinessWork(const CCity* city, int money)
{
    return canStartDevelopment(city, money, 1);
}

int canStartDefenceWork(const CCity* city, int money)
{
    return canStartDevelopment(city, money, 4);
}

int canStartIrrigationWork(const CCity* city, int money)
{
    return canStartDevelopment(city, money, 2);
}

int canStartSafetyWork(const CCity* city, int money)
{
    return canStartDevelopment(city, money, 3);
}

int canStartIntelligenceWork(const CCity* city, int money)
{
    (void)money;
    return CCity::isValid(city) && city->countOfficersWithWork(10) == 0 ? 1 : 0;
}
