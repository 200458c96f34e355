/*
 * Connects the campaign's affairs to the camp AI by passing each request on to the camp manager,
 * the strategic AI or the troop-building functions. It holds no state of its own, so one shared
 * instance serves every caller.
 */
#include "vm/CCampModuleAffairs.h"

#include "ai/CAIManager.h"
#include "game/CampEvents.h"
#include "game/TroopBuilding.h"
#include "vm/CCampVMManager.h"
#include "vm/ModuleArguments.h"
#include "world/CCamp.h"
#include "world/CCity.h"

void CCampModuleAffairs::runCampAffairs(CCamp* camp)
{
    CCampVMManager::getInstance()->assignCampAffairs(camp);
}

void CCampModuleAffairs::runCampCityAffairs(CCity* city)
{
    CCampVMManager::getInstance()->planCityPolicy(city);
}

void CCampModuleAffairs::runCityAffairs(CAffairs& affairs, CCity* city)
{
    // Checked here because the call goes to CAIManager; the two methods above leave the check to
    // CCampVMManager.
    if (modulearguments::usableOwnedCity(city))
        CAIManager::getInstance()->runCityAffairs(affairs, city);
}

void CCampModuleAffairs::runSpecialCampTurn(CCamp* camp)
{
    if (CCamp::isValid(camp))
        pickExpeditionTarget(camp);
}

bool CCampModuleAffairs::sendSortieForce(CCity* city, CWork* work)
{
    // The null tests must stay in front, since the city is dereferenced for the call.
    return city && work && sendReinforcements(*city, work) != 0;
}

bool CCampModuleAffairs::sendAttackForce(CCity* city, CWork* work)
{
    return city && work && sendAttackTroops(*city, work) != 0;
}

IAffairsAI& campModuleAffairs()
{
    static CCampModuleAffairs ai;
    return ai;
}
