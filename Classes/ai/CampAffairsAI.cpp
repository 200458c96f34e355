#include "ai/CampAffairsAI.h"

#include "game/CampStrategies.h"
#include "world/CCamp.h"
#include "world/CCity.h"

void CCampAffairsAI::runCampAffairs(CCamp* camp)
{
    if (CCamp::isValid(camp))
        camp->pickExpeditionTarget();
}

void CCampAffairsAI::runCampCityAffairs(CCity* city)
{
    // The strategies choose their man in the capital and act for the whole camp: once a turn is enough.
    const CCamp* owner = city ? city->getCityOwner() : nullptr;
    if (!CCamp::isValid(owner) || owner->getCapital() != city)
        return;
    campAiCityRandomActions(city);
    campAiCityIntrigueActions(city);
}

bool CCampAffairsAI::sendSortieForce(CCity* city, CWork* work)
{
    return city && work && city->sendReinforcements(work) != 0;
}

bool CCampAffairsAI::sendAttackForce(CCity* city, CWork* work)
{
    return city && work && city->sendAttackTroops(work) != 0;
}

IAffairsAI& campAffairsAI()
{
    static CCampAffairsAI ai;
    return ai;
}
