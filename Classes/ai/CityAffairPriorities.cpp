// The priorities of a city's thirty affairs.
#include "ai/CityAffairs.h"
#include "ai/CampSeparateForms.h"

#include "ai/AiCampQueries.h"
#include "ai/AiCityQueries.h"
#include "ai/AiRuntime.h"
#include "ai/CampCityRoutines.h"
#include "general/CArmyUnit.h"
#include "world/SettingFactor.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

namespace cityaffairs {

namespace {

constexpr int kNever = -20;
constexpr int kDevelopmentMoney = 3000;
// The record's order of the development values (agriculture, business, irrigation, defence, safety) for
// affairs 0..4 (agriculture, business, irrigation, safety, defence).
constexpr int kRecordIndex[5] = {0, 1, 2, 4, 3};
constexpr int kFirstPriorities[4] = {10, 8, 5, 1};
constexpr int kLaterPriorities[4] = {8, 5, 3, 1};
constexpr int kEmployMonthsFactor = 4;
constexpr int kAttackMonthsFactor = 5;
constexpr int kFightWorksFilter = 6;
constexpr int kNotAwayFilter = 2;

float factor(const CityInfo& info, int kind)
{
    return getSettingFactor(kind, info.isPlayerCity);
}

int developmentPriority(const AffairsContext& context, int affair)
{
    const CityInfo& info = context.city;
    const int index = kRecordIndex[affair];
    const int value = info.raw[index];
    const int maximum = info.maxima[index];
    const int goal = std::min(info.subcampTargets[index], maximum);
    if (value >= maximum || info.money < kDevelopmentMoney)
        return kNever;
    // Agriculture goes on at its target; the others stop there.
    if (affair > 0 && value == goal)
        return kNever;
    const int* steps = affair <= 1 ? kFirstPriorities : kLaterPriorities;
    const double r = goal > 0 ? static_cast<double>(value) / goal : 1.0;
    return r < 0.3 ? steps[0] : r < 0.5 ? steps[1] : r < 0.8 ? steps[2] : steps[3];
}

int captivePriority(const AffairsContext& context)
{
    const CityInfo& info = context.city;
    if (!info.isPlayerCity || context.captives == 0 || info.policy[campcity::kEmployCell] == 0 ||
        context.monthsElapsed < factor(info, kEmployMonthsFactor))
        return kNever;
    return info.officerCount <= 3 ? 20 : info.officerCount <= 6 ? 15 : 0;
}

int trainingPriority(const CityInfo& info)
{
    long long morale = 0;
    int slots = 0;
    for (int type = 1; type < 32; ++type) {
        const CArmyUnit& slot = info.city->getArmySlot(type);
        if (slot.soldiers > 0) {
            morale += slot.morale;
            ++slots;
        }
    }
    // An empty garrison has nobody to train.
    if (slots == 0)
        return kNever;
    // The live rule runs one above the module's stand-alone form at every step (81, 51, 11, 1 and -19).
    return campseparate::trainingPriority(morale / slots) + 1;
}

bool hasFightingOfficer(CCity* city)
{
    // Weighed for every city's attack each month: the list keeps its room between asks.
    static std::vector<CGeneral*> officers;
    return aiListCityGenerals(city, kFightWorksFilter, 1, officers) > 0;
}

// Of the planned target, the attack weighs only the city, its owner and whether the player holds it: asked for
// every city each month, its whole record is not read.
struct AttackTarget {
    CCity* city = nullptr;
    const CCamp* owner = nullptr;
    bool isPlayerCity = false;
};

bool attackWanted(const AffairsContext& context, const AttackTarget& target)
{
    const CityInfo& info = context.city;
    // A small garrison never marches: the two armies' strengths, dear to weigh, are not asked then.
    if (info.troops <= 9999)
        return false;
    double w = 1.0;
    if (info.isPlayerCity)
        w = factor(info, 27) / std::max(factor(info, 26), 0.001f);
    else if (target.isPlayerCity)
        w = factor(info, 26) / std::max(factor(info, 27), 0.001f);
    const int defence = aiCityFieldStrength(target.city, 1);
    const int attack = aiCityFieldStrength(info.city, 0);
    const double q = defence > 0 ? static_cast<double>(attack) / defence * w : attack > 0 ? 1e9 : 0.0;
    if (q >= (target.isPlayerCity ? 1.2 : 1.0) || aiChance(0.01f))
        return true;
    const int heavy = context.monthsElapsed > 120 ? 100000 : 50000;
    return info.troops > heavy && info.officerCount > 7;
}

bool attackCanGo(const CityInfo& info, const AttackTarget& target)
{
    const int cost = std::max(info.garrisonFoodCost, 1);
    static std::vector<CGeneral*> home;
    const int ready = aiListCityGenerals(info.city, kNotAwayFilter, 10, home);
    const bool owned = target.owner != nullptr;
    const bool minor = info.city->isMinorSite();
    const int needed = minor ? (owned ? 3 : 2) : (owned ? 5 : 3);
    return info.food / cost > 9 && info.food >= 2000 && info.money >= 2000 && ready >= needed &&
           !aiCityHasDisaster(info.city) && !aiIsCityUnderThreat(target.city);
}

} // namespace

bool wantsConscription(const CityInfo& info)
{
    if (info.soldierPool < 200 || info.money < 2000 || info.people / std::max(info.troops, 1) < 5 ||
        info.food / std::max(info.garrisonFoodCost, 1) < 12)
        return false;
    for (int k = 0; k < campcity::kPolicyEntries; ++k) {
        const int type = info.policy[campcity::kArmyTypeCells + k];
        if (type <= 0 || type >= 32)
            continue;
        if (info.city->getSlotSoldiers(type) < info.policy[campcity::kWantedCells + k] ||
            info.policy[campcity::kTransportFlagCells + k] != 0)
            return true;
    }
    return false;
}

int attackPriority(const AffairsContext& context)
{
    const CityInfo& info = context.city;
    const int targetId = info.policy[campcity::kAttackTargetCell];
    CCity* targetCity = targetId != 0 ? CCityManager::getInstance()->findCity(targetId) : nullptr;
    if (context.monthsElapsed < factor(info, kAttackMonthsFactor) || !targetCity)
        return kNever;
    const AttackTarget target{targetCity, targetCity->getCityOwner(), targetCity->isPlayerCity()};
    if (target.owner == info.owner || hasFightingOfficer(info.city) ||
        (target.owner && !target.isPlayerCity && hasFightingOfficer(target.city)))
        return 0;
    if (!attackWanted(context, target))
        return 0;
    return attackCanGo(info, target) ? 100 : 0;
}

int transportPriority(const AffairsContext& context)
{
    const CityInfo& info = context.city;
    if (!context.campValid)
        return -1;
    if (context.campCityCount == 1)
        return kNever;
    if (info.isPlayerCity) {
        if (info.isSeat && info.subcampId != 1)
            return 15;
        return campcity::hasTransportOrders(info) ? 15 : kNever;
    }
    return info.isSeat ? 1 : kNever;
}

AffairsContext readContext(CCity* city)
{
    AffairsContext context;
    aiGetCityInfo(city, &context.city);
    context.monthsElapsed = aiMonthsElapsed();
    CCamp* owner = city->getCityOwner();
    context.campValid = aiIsCampValid(owner) != 0;
    context.campCityCount = owner ? static_cast<int>(owner->getCities().size()) : 0;
    context.captives = static_cast<int>(city->getCaptiveList().size());
    return context;
}

Priorities affairPriorities(const AffairsContext& context)
{
    const CityInfo& info = context.city;
    const bool capital = info.isCapital != 0;
    const bool player = info.isPlayerCity != 0;
    const bool employ = info.policy[campcity::kEmployCell] != 0;
    const float employMonths = factor(info, kEmployMonthsFactor);
    auto capitalOnly = [capital](int value) { return capital ? value : kNever; };
    Priorities p{};
    for (int affair = 0; affair < 5; ++affair)
        p[affair] = developmentPriority(context, affair);
    p[5] = context.monthsElapsed > employMonths && employ ? 99 : kNever;
    p[6] = captivePriority(context);
    p[7] = capital && context.monthsElapsed >= employMonths ? 99 : kNever;
    p[8] = wantsConscription(info) ? 20 : kNever;
    p[9] = 500;
    p[10] = trainingPriority(info);
    p[11] = attackPriority(context);
    p[12] = 0;
    p[13] = transportPriority(context);
    p[14] = campseparate::officerPriority(info.isSeat != 0) + 2; // 3 or -18: two above the stand-alone form
    for (int affair = 15; affair <= 19; ++affair)
        p[affair] = capitalOnly(0);
    p[20] = capitalOnly(100);
    p[21] = 100;
    p[22] = capitalOnly(300);
    p[23] = capital && context.campValid ? 100 : kNever;
    p[24] = capitalOnly(999);
    p[25] = capitalOnly(100);
    p[26] = capital && context.campValid ? 8 : kNever;
    p[27] = capitalOnly(99);
    p[28] = player ? kNever : 99;
    p[29] = player ? kNever : capitalOnly(99);
    return p;
}

RunOrder runOrder(const Priorities& priorities)
{
    RunOrder order;
    // Higher priorities first, equal ones in affair order: inserted one by one, the stable order of a sort
    // without its merge buffer, in place (every city asks it every month). The affairs that run (above 0) come
    // before all the others, so each of the two groups is sorted alone: an affair never moves past the many
    // that never run.
    std::size_t placed = 0;
    auto place = [&](bool runs) {
        const std::size_t first = placed;
        for (std::size_t n = 0; n < order.size(); ++n) {
            if ((priorities[n] > 0) != runs)
                continue;
            const Affair affair{static_cast<int>(n), priorities[n]};
            std::size_t at = placed++;
            for (; at > first && affair.priority > order[at - 1].priority; --at)
                order[at] = order[at - 1];
            order[at] = affair;
        }
    };
    place(true);
    place(false);
    return order;
}

} // namespace cityaffairs
