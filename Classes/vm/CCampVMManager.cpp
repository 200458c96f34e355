#include "vm/CCampVMManager.h"

#include "ai/AiCityQueries.h"
#include "ai/CampCityRoutines.h"

CCampVMManager* CCampVMManager::getInstance()
{
    static CCampVMManager instance;
    return &instance;
}

int CCampVMManager::joinAttack(CCity* city, CCity* target)
{
    CityInfo context;
    CityInfo other;
    if (aiGetCityInfo(city, &context) && aiGetCityInfo(target, &other))
        campcity::spreadAttackTarget(context, other);
    return 0;
}

int CCampVMManager::requestReinforcements(CCity* city)
{
    CityInfo context;
    if (aiGetCityInfo(city, &context))
        campcity::rallyNeighbours(context);
    return 0;
}
