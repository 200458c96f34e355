/*
 * Tests whether a city, camp, general or work can be used as an argument, without changing it. The
 * owned-city check builds on the city and camp checks.
 */
#include "vm/ModuleArguments.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace modulearguments {

namespace {

constexpr int kDeadState = 6;
constexpr int kMarchWorks[] = {6, 7, 11};

} // namespace

bool usableCity(const CCity* city)
{
    // The table must hold this very record; another object carrying the same id is refused.
    return city && city->isEnabled() && CCityManager::getInstance()->findCity(city->getId()) == city;
}

bool usableOwnedCity(const CCity* city)
{
    return usableCity(city) && usableCamp(city->getCityOwner());
}

bool usableCamp(const CCamp* camp)
{
    return CCamp::isValid(camp);
}

bool usableGeneral(const CGeneral* general)
{
    return general && general->getPersonalState() != kDeadState;
}

bool usableFightWork(const CWork* work)
{
    if (!work)
        return false;
    for (int type : kMarchWorks)
        if (work->getType() == type)
            return true;
    return false;
}

} // namespace modulearguments
