/*
 * Answers the planner's questions by reading the world objects: a sub-camp's policy is copied into
 * a record the caller owns, while city strength and march time are passed on from the city and the
 * battlefield manager.
 */
#include "ai/AiPlanningQueries.h"

#include "battlefield/CBattleFieldInfoManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

// The record is cleared before the lookup, so a missing camp or sub-camp leaves default values
// instead of those of an earlier call.
SubcampInfo* aiGetSubcampInfo(CCamp* camp, int subcampId, SubcampInfo* out)
{
    if (!out)
        return nullptr;
    *out = SubcampInfo{};
    const CSubcamp* subcamp = camp ? camp->findSubcamp(subcampId) : nullptr;
    if (!subcamp)
        return nullptr;
    const CSubcampPolicy& policy = subcamp->policy;
    out->id = subcamp->getId();
    out->isopenattack = policy.isopenattack;
    out->firstseniorsoldier = policy.firstseniorsoldier;
    out->firstspecialsoldier = policy.firstspecialsoldier;
    out->isarmstransport = policy.isarmstransport;
    out->transportsubcampId = policy.transportsubcampId;
    out->isopenemploy = policy.isopenemploy;
    out->haveTransportFood = policy.subcamphavetransportfood;
    out->maxTransportFood = policy.subcampmaxtransportfood;
    out->haveTransportMoney = policy.subcamphavetransportmoney;
    out->maxTransportMoney = policy.subcampmaxtransportmoney;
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
