#include "ai/AiPlanningQueries.h"

#include "battlefield/CBattleFieldInfoManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

SubcampInfo* aiGetSubcampInfo(CCamp* camp, int subcampId, SubcampInfo* out)
{
    if (!out)
        return nullptr;
    *out = SubcampInfo{};
    const CSubcamp* subcamp = camp ? camp->findSubcamp(subcampId) : nullptr;
    if (!subcamp)
        return nullptr;
    out->id = subcamp->getId();
    out->isopenattack = 1;
    out->firstseniorsoldier = 1;
    out->isopenemploy = 1;
    out->haveTransportFood = subcamp->transportedFood;
    out->haveTransportMoney = subcamp->transportedMoney;
    return out;
}

int aiCityPower(const CCity* city)
{
    return city ? city->getGarrisonStrength() : 0;
}

int aiEstimateMarchDays(const CCamp* camp, const CCity* from, const CCity* to)
{
    if (!from || !to)
        return 0;
    return CBattleFieldInfoManager::getInstance()->estimateMarchDays(camp, from->PosX, from->PosY, to);
}
