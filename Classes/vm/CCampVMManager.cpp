/*
 * Carries out the camp commands by forwarding each to the planning, city, fight or decision
 * routines. Commands that take camps, cities, works or generals first put them through the checks
 * of modulearguments, and a refused argument ends the command with 0 before any routine sees it.
 * Larger results travel through the caller's records or list, not through the return value.
 */
#include "vm/CCampVMManager.h"

#include "ai/AiCityQueries.h"
#include "ai/AiRuntime.h"
#include "ai/CampAttackPower.h"
#include "ai/CampCityRoutines.h"
#include "ai/CampFightDay.h"
#include "ai/CampMonthDecisions.h"
#include "ai/CampPlanning.h"
#include "ai/CityAffairs.h"
#include "vm/ModuleArguments.h"

using namespace modulearguments;

CCampVMManager* CCampVMManager::getInstance()
{
    static CCampVMManager instance;
    return &instance;
}

int CCampVMManager::test(int a, int b, int c, int d)
{
    aiLog("Test %d %d %d %d", a, b, c, d);
    return 1;
}

int CCampVMManager::estimateFight(CWork* first, CWork* second, int firstPosition, int secondPosition, int battleMap,
                                  TFightDayRecord& firstResult, TFightDayRecord& secondResult)
{
    // The return value is 0 whether the day was fought or refused; on refusal neither result
    // record is written, so the caller should give them starting values.
    if (!usableFightWork(first) || !usableFightWork(second))
        return 0;
    campFightDay().fightDay(first, second, firstPosition, secondPosition, battleMap, firstResult, secondResult);
    return 0;
}

int CCampVMManager::autoCreateTroops(CCity* city, CCity* target, CWork* work, int mode, int money, int weaponFlag,
                                     int boatFlag, int maxUnits, std::vector<TArmyChoice>& out, int generalList)
{
    // Target and work are optional: null passes, but one that is given must be usable. The city
    // itself is required.
    if (!usableOwnedCity(city) || (target && !usableCity(target)) || (work && !usableFightWork(work)))
        return 0;
    campAiAnswers().chooseTroopsFromList(city, target, work, mode, money, weaponFlag, boatFlag, maxUnits, generalList,
                                         out);
    return 0;
}

int CCampVMManager::decideCityAffairs(CCity* city)
{
    if (usableOwnedCity(city))
        cityaffairs::decideCityAffairs(city);
    return 0;
}

int CCampVMManager::assignCampAffairs(CCamp* camp)
{
    if (usableCamp(camp))
        campplanning::assignCampAffairs(camp);
    return 0;
}

int CCampVMManager::planCityPolicy(CCity* city)
{
    if (usableOwnedCity(city))
        campplanning::planCityPolicy(city);
    return 0;
}

int CCampVMManager::joinAttack(CCity* city, CCity* target)
{
    CityInfo context;
    CityInfo other;
    // The order matters: each record is filled only after both cities have passed their checks,
    // and the attack is spread only when both records could be filled. The target needs no owner,
    // unlike the attacking city.
    if (usableOwnedCity(city) && usableCity(target) && aiGetCityInfo(city, &context) && aiGetCityInfo(target, &other))
        campcity::spreadAttackTarget(context, other);
    return 0;
}

int CCampVMManager::requestReinforcements(CCity* city)
{
    CityInfo context;
    if (usableOwnedCity(city) && aiGetCityInfo(city, &context))
        campcity::rallyNeighbours(context);
    return 0;
}

float CCampVMManager::getAttackPower(const TAttackPowerQuery& query)
{
    return static_cast<float>(campAttackPower().attackPower(query));
}

int CCampVMManager::educateChild(CGeneral* child)
{
    if (usableGeneral(child))
        campAiAnswers().educateChild(child);
    return 0;
}

int CCampVMManager::getTeachingValue(CGeneral* teacher, int kind)
{
    // An unusable teacher gives 0, so the caller cannot tell him from one whose teaching value is
    // 0.
    return usableGeneral(teacher) ? campdecisions::teachingValue(teacher, kind) : 0;
}

int CCampVMManager::checkSatrapRebellion(CCity* city)
{
    // The check and the answer are joined before the choice, so an unusable city counts as a
    // refusal to rebel.
    return usableOwnedCity(city) && campAiAnswers().agreesToRebellion(city) ? 1 : 0;
}

int CCampVMManager::checkFreeCityRising(CCity* city)
{
    // This asks for usableCity rather than usableOwnedCity, unlike the rebellion commands around
    // it, because the question is put to a free city.
    return usableCity(city) && campAiAnswers().agreesToFreeCamp(city) ? 1 : 0;
}

int CCampVMManager::getRebellionChance(CCity* city)
{
    // The cast drops any fraction instead of rounding: a chance of 12.9 would be returned as 12.
    return usableOwnedCity(city) ? static_cast<int>(campdecisions::rebellionChance(city)) : 0;
}
