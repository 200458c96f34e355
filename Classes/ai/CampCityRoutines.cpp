/*
 * Decides a city's conscription and sends neighbouring cities to war, guided by the policy cells
 * of the city context. conscriptDecision goes from officers to army type to cost and conscripts
 * only if each check passes. The two march routines differ in the target they hand to
 * marchNeighbours, which writes it into each neighbour's own policy before launching the attack.
 */
#include "ai/CampCityRoutines.h"

#include "ai/AiCampQueries.h"
#include "ai/AiCityActions.h"
#include "ai/AiCityQueries.h"
#include "ai/AiGeneralQueries.h"
#include "ai/AiRuntime.h"
#include "general/CGeneral.h"
#include "world/CCity.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace campcity {

namespace {

constexpr int kNotAwayFilter = 2;
constexpr int kListCapacity = 256;
constexpr int kConscriptRanking = 7;
constexpr int kMoneyBeyondCost = 1000;
constexpr int kAllNeighbours = 0;

struct Deficit {
    int armyType = 0;
    int soldiers = 0;
};

// Returns the army type to conscript, or 0 when the policy asks for none. A type's deficit is its
// wanted number less the garrison's soldiers: 500 wanted and 300 held leave 200. Types with a
// deficit come first; the fallbacks count only when there are none.
int chooseArmyType(CityInfo& context)
{
    std::vector<Deficit> candidates;
    std::vector<int> fallbacks;
    for (int k = 0; k < kPolicyEntries; ++k) {
        const int type = context.policy[kArmyTypeCells + k];
        if (type == 0)
            continue;
        ArmyUnitInfo garrison;
        // A garrison query that fails counts as no soldiers held, so the whole wanted number
        // becomes the deficit.
        const int held = aiGetGarrisonInfo(context.city, type, &garrison) ? garrison.soldiers : 0;
        const int deficit = context.policy[kWantedCells + k] - held;
        if (deficit > 0)
            candidates.push_back({type, deficit});
        else if (context.policy[kTransportFlagCells + k] != 0 && context.policy[kTransportTargetCell] > 0)
            fallbacks.push_back(type);
    }
    if (candidates.empty())
        return fallbacks.empty() ? 0 : fallbacks[aiRandomBelow(static_cast<int>(fallbacks.size()))];
    const auto largest = std::max_element(candidates.begin(), candidates.end(),
                                          [](const Deficit& a, const Deficit& b) { return a.soldiers < b.soldiers; });
    if (largest->soldiers == candidates.front().soldiers && candidates.size() >= 2)
        return candidates[aiRandomBelow(static_cast<int>(candidates.size()))].armyType;
    return largest->armyType;
}

// Every neighbour of around that the owner holds, except one city, takes the target and marches.
void marchNeighbours(CCity* around, const CCamp* owner, const CCity* except, int target)
{
    std::vector<CCity*> neighbours;
    aiListNeighbourCities(around, kAllNeighbours, neighbours);
    for (CCity* neighbour : neighbours) {
        if (neighbour == except || neighbour->getCityOwner() != owner)
            continue;
        CityInfo record;
        if (!aiGetCityInfo(neighbour, &record))
            continue;
        // The neighbour keeps its own policy except for the attack target, so the cells are copied
        // and one is changed. The march starts only if the policy was accepted.
        int policy[CityInfo::kPolicyCells];
        std::copy(record.policy, record.policy + CityInfo::kPolicyCells, policy);
        policy[kAttackTargetCell] = target;
        if (aiSetCityPolicy(&record, policy))
            aiLaunchAttack(neighbour->getId());
    }
}

} // namespace

int conscriptDecision(CityInfo& context)
{
    // Asked for every city of every computer camp each month: the lists keep their room between asks.
    static std::vector<CGeneral*> officers;
    // This check precedes the policy's switch, so a city with no officer and conscription off
    // answers kNoOfficer. The static list is filled anew here and is shared by all calls.
    if (aiListCityGenerals(context.city, kNotAwayFilter, kListCapacity, officers) == 0)
        return kNoOfficer;
    if (context.policy[kConscriptionCell] == 0)
        return kConscriptionOff;
    static std::vector<CGeneral*> ranked;
    aiRankGenerals(officers, kConscriptRanking, ranked);
    // The type is chosen before the conscriptor and the money are checked, so a random draw may be
    // spent although nobody is conscripted. Moving those checks up would change a seeded replay.
    const int type = chooseArmyType(context);
    // Only the conscriptor's capacity and id are read: the whole record of him is not made.
    const CGeneral* conscriptor = ranked.empty() ? nullptr : ranked.front();
    if (type == 0 || !conscriptor)
        return kNoConscription;
    // The smaller number limits the draft: 800 soldiers in the city and a capacity of 500 give
    // 500. If that costs 200, the city needs at least 1,200 money.
    const int soldiers = std::min(context.city->getSoldiers(), aiConscriptCapacity(conscriptor));
    const int cost = aiConscriptionCost(context.city, soldiers, type);
    if (aiCityMoney(context.city) < cost + kMoneyBeyondCost)
        return kNoConscription;
    return aiConscript(context.id, conscriptor->getId(), type, soldiers, cost, 0);
}

void spreadAttackTarget(CityInfo& context, const CityInfo& other)
{
    if (!other.city || !aiIsCampValid(other.city->getCityOwner()) || !context.city)
        return;
    marchNeighbours(other.city, context.city->getCityOwner(), context.city, context.policy[kAttackTargetCell]);
}

void rallyNeighbours(CityInfo& context)
{
    // Equal numbers are enough: with 5,000 troops in the city, 4,999 incoming soldiers start
    // nothing and 5,000 do.
    if (!context.city || aiIncomingSoldiers(context.city) < aiCityTroops(context.city) ||
        !aiIsCampValid(context.city->getCityOwner()))
        return;
    // The city's own id is the target, and null leaves no neighbour out.
    marchNeighbours(context.city, context.city->getCityOwner(), nullptr, context.id);
}

int hasTransportOrders(const CityInfo& context)
{
    if (context.policy[kTransportTargetCell] == 0)
        return 0;
    if (context.policy[kTransportMoneyCell] != 0 || context.policy[kTransportFoodCell] != 0)
        return 1;
    // Only a flag of exactly 1 counts here, while chooseArmyType accepts any non-zero flag.
    for (int k = 0; k < kPolicyEntries; ++k)
        if (context.policy[kArmyTypeCells + k] != 0 && context.policy[kTransportFlagCells + k] == 1)
            return 1;
    return 0;
}

} // namespace campcity
