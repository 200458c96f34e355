// Command 7: a city's policy block for the month.
#include "ai/CampPlanning.h"

#include "ai/AiListCodes.h"
#include "ai/AiArmyQueries.h"
#include "ai/AiCampQueries.h"
#include "ai/AiCityQueries.h"
#include "ai/AiPlanningQueries.h"
#include "ai/AiRuntime.h"
#include "ai/CampCityRoutines.h"
#include "world/SettingFactor.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/GameSettings.h"

#include <algorithm>
#include <vector>

namespace campplanning {

namespace {

constexpr int kTargetChanceFactor = 3;
constexpr int kLongestMarch = 119;
// A candidate's score must stay below these limits to count; the limit for the player's cities is
// the tighter one.
constexpr long long kNoTarget = 99999999;
constexpr long long kNoPlayerTarget = 9999999;

// Indexed by the city's area; the last area has no types, so wantedTypes returns nothing there.
// Order matters, because only the first kPolicyEntries recruitable types reach the policy. Types
// must stay below 32, the size of the recruitable table, and a type listed both here and in
// kEveryAreaTypes would be wanted twice.
const std::vector<int> kAreaTypes[7] = {
    {1, 25, 13, 2, 31, 14},
    {1, 25, 2, 26, 31, 14},
    {1, 25, 2, 26, 31, 14},
    {1, 25, 13, 26, 2, 31},
    {1, 25, 13, 26, 2, 31},
    {1, 25, 13, 26, 2, 31},
    {},
};
const std::vector<int> kEveryAreaTypes = {9, 17, 7, 4, 18, 6, 16, 15, 27, 5, 19, 3, 29, 8, 28};

bool bordersForeign(CCity* city)
{
    // Asked of every city and its neighbours each month: the list's room is kept from one question to the next.
    static std::vector<CCity*> foreign;
    return aiListNeighbourCities(city, ailist::kForeignNeighbours, foreign) > 0;
}

bool onFront(CCity* city)
{
    if (city->isMinorSite())
        return false;
    if (bordersForeign(city))
        return true;
    // Walks the city's own neighbour list, not the static list in bordersForeign, which every one
    // of these calls refills.
    return std::any_of(city->neighbours.begin(), city->neighbours.end(),
                       [](CCity* near) { return near && bordersForeign(near); });
}

// The site groups and the level set the base, and a front city gets the larger figure. A computer
// seat of level 1 on the front, outside both site groups, gets 50000 + 10000 = 60000. A player
// city has no base of its own and follows the sub-camp's store target alone, which for other
// cities acts as a minimum.
int garrisonTarget(const CityInfo& info, bool front)
{
    int base = 0;
    if (info.inFirstSiteGroup)
        base = front ? 20000 : 5000;
    else if (info.level == 0 || info.inSecondSiteGroup)
        base = front ? 40000 : 20000;
    else if (info.level == 1)
        base = front ? 50000 : 25000;
    else if (info.level == 2)
        base = front ? 60000 : 30000;
    else
        base = front ? 70000 : 40000;
    const int own = info.isPlayerCity ? 0 : info.isSeat ? base + 10000 : base;
    return std::max(own, info.subcampStoreTargets[2]);
}

struct Wanted {
    int type;
    int weight;
};

// Made for every city every month: the list keeps its room from one city to the next, and holds until the
// next city's.
const std::vector<Wanted>& wantedTypes(const CityInfo& info, const SubcampInfo& subcamp)
{
    int recruitable[32] = {};
    aiListRecruitableArmyTypes(info.city, recruitable);
    static std::vector<Wanted> wanted;
    wanted.clear();
    if (info.area < 0 || info.area >= 7 || kAreaTypes[info.area].empty())
        return wanted;
    // The room for every type is made once, not grown type by type.
    wanted.reserve(kAreaTypes[info.area].size() + kEveryAreaTypes.size());
    // The area's own types first, then those of every area.
    auto consider = [&](int type) {
        if (!recruitable[type])
            return;
        ArmyUnitInfo probe;
        probe.armyType = type;
        const int typeClass = aiArmyTypeClass(&probe);
        // A doubled type gets twice the share of the missing soldiers when planCityPolicy divides
        // them by weight.
        const bool doubled =
            (typeClass == 1 && subcamp.firstseniorsoldier) || (typeClass == 2 && subcamp.firstspecialsoldier);
        wanted.push_back({type, doubled ? 2 : 1});
    };
    for (int type : kAreaTypes[info.area])
        consider(type);
    for (int type : kEveryAreaTypes)
        consider(type);
    return wanted;
}

// The lowest score wins; the score means nothing while city is null.
struct Candidate {
    CCity* city = nullptr;
    long long score = 0;
};

// Returns the id of the city to attack, or 0 for none, which attackPriority reads as having no
// target. The best neighbour is picked by score, then a last chance roll decides whether it is
// kept this month.
int attackTarget(const CityInfo& info, const SubcampInfo& subcamp)
{
    if (subcamp.id == 0 || !subcamp.isopenattack)
        return 0;
    // Planned for every city every month: the list keeps its room from one city to the next.
    static std::vector<CCity*> near;
    aiListNeighbourCities(info.city, ailist::kAttackableNeighbours, near);
    // Rolled once per call, so the preference for cities that are not minor sites applies to all
    // candidates or to none.
    const bool nearFirst = aiChance(0.7f);
    CampInfo first;
    const CCamp* campZero = aiGetCampInfoById(0, &first) ? first.camp : nullptr;
    const CCamp* union_ = aiGetUnionTarget(nullptr);
    const CCamp* player = aiGetPlayerCamp(nullptr);
    const bool staged = !info.isPlayerCity && info.owner && info.owner->hasPolicyInfo();
    bool campZeroSeen = false;
    Candidate best;
    Candidate bestPlayer;
    for (CCity* city : near) {
        // The stages' target list is looked up but does not weigh in the choice.
        if (staged)
            static_cast<void>(aiCampHasPolicyCity(info.owner, city));
        // Power is the base and lower is better, so weak cities come first. A city of power 30000
        // outside the union target scores 1030000, or 930000 if the roll favours it as a major
        // site. The deduction for camp zero's cities is large enough to outweigh the other
        // adjustments.
        long long score = aiCityPower(city);
        if (campZero && city->getCityOwner() == campZero) {
            score -= 100000000;
            campZeroSeen = true;
        }
        if (city->getCityOwner() != union_)
            score += 1000000;
        if (nearFirst && !city->isMinorSite())
            score -= 100000;
        const bool better = score < kNoTarget && (!best.city || score < best.score);
        const bool betterPlayer = player && city->getCityOwner() == player && score < kNoPlayerTarget &&
                                  (!bestPlayer.city || score < bestPlayer.score);
        // Too long a march drops the candidate; one that would not be chosen needs no road reckoned.
        if (!better && !betterPlayer)
            continue;
        // Dropping the city here leaves best and bestPlayer untouched, so a later city with a
        // worse score but a shorter march can still be chosen.
        if (aiEstimateMarchDays(info.owner, info.city, city) > kLongestMarch)
            continue;
        if (better)
            best = {city, score};
        if (betterPlayer)
            bestPlayer = {city, score};
    }
    if (!best.city)
        return 0;
    const float hardChance = static_cast<float>(aiGameSettingCell(kAllDifficulty)) / 1000.0f;
    const float chance = getSettingFactor(kTargetChanceFactor, info.isPlayerCity);
    CCity* target = best.city;
    float take = chance;
    // Once a neighbour of camp zero was seen, even one dropped for its march, the best score
    // stands. Otherwise a reachable player city replaces the best one, even with a worse score.
    // Choosing the player's city rolls against the difficulty setting, in thousandths: 250 gives a
    // chance of 0.25.
    if (campZeroSeen) {
        take = best.city == bestPlayer.city ? hardChance : chance;
    } else if (bestPlayer.city) {
        target = bestPlayer.city;
        take = hardChance;
    }
    return aiChance(take) ? target->getId() : 0;
}

} // namespace

void planCityPolicy(CCity* city)
{
    CityInfo info;
    if (!aiGetCityInfo(city, &info))
        return;
    SubcampInfo subcamp;
    aiGetSubcampInfo(info.owner, info.subcampId, &subcamp);
    const int goal = garrisonTarget(info, onFront(city));
    const std::vector<Wanted>& wanted = wantedTypes(info, subcamp);
    // Work starts from a copy of the current block, so cells not set below keep their values. The
    // city's policy is handed over only by aiSetCityPolicy at the end.
    int policy[CityInfo::kPolicyCells];
    std::copy(info.policy, info.policy + CityInfo::kPolicyCells, policy);
    std::copy(info.subcampTargets, info.subcampTargets + 5, policy);
    policy[5] = 0;
    // Below the store target the cell holds that target, otherwise 1: with a target of 5000, 3000
    // money gives 5000 and 8000 gives 1. runTransport keeps this amount back when it sends goods.
    policy[6] = info.money < info.subcampStoreTargets[1] ? info.subcampStoreTargets[1] : 1;
    policy[7] = info.food < info.subcampStoreTargets[0] ? info.subcampStoreTargets[0] : 1;
    // The cleared range stops before the transport flags, so these carry over from the copied
    // block.
    std::fill(policy + campcity::kArmyTypeCells, policy + campcity::kTransportFlagCells, 0);
    int weights = 0;
    for (const Wanted& w : wanted)
        weights += w.weight;
    // At or above the goal the type cells stay 0, and wantsConscription then finds nothing to
    // recruit. The weights check also prevents a division by zero when no type is wanted.
    if (info.troops < goal && weights > 0) {
        const int step = (goal - info.troops) / weights;
        const std::size_t count = std::min<std::size_t>(wanted.size(), campcity::kPolicyEntries);
        for (std::size_t k = 0; k < count; ++k) {
            policy[campcity::kArmyTypeCells + k] = wanted[k].type;
            // The cell holds the total wanted, not the increase, since wantsConscription compares
            // it with the soldiers in the slot. If 30000 are missing and the weights sum to 10,
            // the step is 3000; a type of weight 2 with 4000 soldiers gets 10000.
            policy[campcity::kWantedCells + k] = step * wanted[k].weight + city->getSlotSoldiers(wanted[k].type);
        }
    }
    policy[campcity::kTransportTargetCell] = 0;
    policy[campcity::kEmployCell] = subcamp.isopenemploy;
    policy[campcity::kMoveCell] = 1;
    policy[campcity::kAttackTargetCell] = attackTarget(info, subcamp);
    policy[campcity::kAttackImmediateCell] = 0;
    aiSetCityPolicy(&info, policy);
}

} // namespace campplanning
