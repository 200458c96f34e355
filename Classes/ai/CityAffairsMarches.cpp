// The affairs that reach other cities: the planned attack with the cities that join it or answer it, the
// player's ordered transport and the rebalancing of the officers in a sub-camp.
#include "ai/CityAffairs.h"

#include "ai/AiListCodes.h"
#include "ai/AiCampQueries.h"
#include "ai/AiCityActions.h"
#include "ai/AiCityQueries.h"
#include "ai/AiGeneralQueries.h"
#include "ai/CampCityRoutines.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace cityaffairs {

namespace {

constexpr int kHostileFilter = 2;
// These cap a single transport: money and food as totals, soldiers per army type, so several types
// together can exceed 20000.
constexpr int kMostMoney = 100000;
constexpr int kMostFood = 500000;
constexpr int kMostSoldiers = 20000;

// Holds how many officers a city can still give or is still short of. The amount starts at 1 or
// more, because rebalanceOfficers counts it down and moves on when it reaches exactly 0.
struct Share {
    CCity* city = nullptr;
    int amount = 0;
};

// The officer count a city wants, low and high.
std::pair<int, int> wantedOfficers(CCity* city)
{
    // The low bound lies above the high one, so a seat city always gives or takes.
    // rebalanceOfficers tests the high bound first: with 20 officers the seat offers 5, with 10 it
    // asks for 989.
    if (city->isSeatCity())
        return {999, 15};
    const bool minor = city->isMinorSite();
    // Asked for every city many times a month: the list keeps its room from one ask to the next.
    static std::vector<CCity*> hostile;
    if (aiListNeighbourCities(city, kHostileFilter, hostile) == 0)
        return minor ? std::pair{1, 1} : std::pair{8, 8};
    long long around = 0;
    for (const CCity* near : hostile)
        around += aiGarrisonStrength(near);
    // The division drops the remainder: 39999 hostile strength against 10000 gives 3, and 40000
    // gives 4, the next step up. The floor of 1 keeps a city without strength from dividing by
    // zero.
    const long long x = around / std::max(1, aiGarrisonStrength(city));
    if (x <= 1)
        return minor ? std::pair{1, 2} : std::pair{8, 10};
    if (x <= 3)
        return minor ? std::pair{2, 2} : std::pair{12, 15};
    return minor ? std::pair{3, 3} : std::pair{15, 18};
}

void sortLargestFirst(std::vector<Share>& shares)
{
    // The stable sort leaves cities with equal amounts in the order the sub-camp list gave them.
    std::stable_sort(shares.begin(), shares.end(), [](const Share& a, const Share& b) { return a.amount > b.amount; });
}

} // namespace

void launchAttack(CityInfo& info)
{
    if (aiLaunchAttack(info.id) != 0)
        return;
    CityInfo target;
    if (!aiGetCityInfoById(info.policy[campcity::kAttackTargetCell], &target))
        return;
    // The two tests are independent, so a computer city attacking another computer city both
    // spreads its target and rallies the defender's neighbours.
    if (!info.isPlayerCity)
        campcity::spreadAttackTarget(info, target);
    if (!target.isPlayerCity)
        campcity::rallyNeighbours(target);
}

void runTransport(CityInfo& info)
{
    if (!aiIsCampValid(info.owner))
        return;
    // Only a player city in sub-camp 1 goes on to the ordered transport below. Other player cities
    // use the supply planner, while for a computer camp just the capital does, and only if the
    // camp holds a second city.
    if (!info.isPlayerCity || info.subcampId != 1) {
        if (info.isPlayerCity || (info.isCapital && info.owner->getCities().size() > 1))
            runSupplyPlanner(info);
        return;
    }
    std::vector<CGeneral*> senders;
    std::vector<CGeneral*> ranked;
    if (aiListCityGenerals(info.city, ailist::kSenderFilter, ailist::kSenderCapacity, senders) == 0)
        return;
    aiRankGenerals(senders, ailist::kTransportRanking, ranked);
    CityInfo target;
    const int* policy = info.policy;
    if (!campcity::hasTransportOrders(info) || !aiGetCityInfoById(policy[campcity::kTransportTargetCell], &target) ||
        target.owner != info.owner || ranked.empty())
        return;
    // Cells 6 and 7 are the stock to keep at home: 9000 money with 5000 in cell 6 sends 4000. A
    // stock below its reserve clamps to 0 instead of going negative.
    const int money = policy[campcity::kTransportMoneyCell] ? std::clamp(info.money - policy[6], 0, kMostMoney) : 0;
    const int food = policy[campcity::kTransportFoodCell] ? std::clamp(info.food - policy[7], 0, kMostFood) : 0;
    std::vector<std::pair<int, int>> armies;
    int soldiers = 0;
    for (int k = 0; k < campcity::kPolicyEntries && armies.size() < ailist::kMostTransportArmies; ++k) {
        const int type = policy[campcity::kArmyTypeCells + k];
        if (type <= 0 || type >= 32 || policy[campcity::kTransportFlagCells + k] == 0)
            continue;
        const int spare = info.city->getSlotSoldiers(type) - policy[campcity::kWantedCells + k];
        if (spare > 0) {
            armies.emplace_back(type, std::min(spare, kMostSoldiers));
            soldiers += armies.back().second;
        }
    }
    // One load that reaches its minimum is enough to send everything, so 3000 soldiers also carry
    // along 500 money.
    if (money < 2000 && food < 10000 && soldiers < 3000)
        return;
    aiTransport(info.id, target.id, ranked.front()->getId(), money, food, armies);
}

void rebalanceOfficers(const CityInfo& info)
{
    std::vector<CCity*> cities;
    aiListSubcampCities(info.owner, info.subcampId, cities);
    std::vector<Share> givers;
    std::vector<Share> takers;
    for (CCity* city : cities) {
        const int count = city->getOfficerCount();
        const auto [low, high] = wantedOfficers(city);
        if (count > high)
            givers.push_back({city, count - high});
        else if (count < low)
            takers.push_back({city, low - count});
    }
    sortLargestFirst(givers);
    sortLargestFirst(takers);
    std::size_t g = 0;
    std::size_t t = 0;
    // Each pass moves one officer from the current giver to the current taker. With a surplus of 3
    // and two needs of 2, the first taker gets two officers and the second gets one. The amounts
    // drop whatever the call achieves, so the loop always ends.
    while (g < givers.size() && t < takers.size()) {
        aiSendGeneralToCity(givers[g].city->getId(), takers[t].city->getId());
        if (--givers[g].amount == 0)
            ++g;
        if (--takers[t].amount == 0)
            ++t;
    }
}

} // namespace cityaffairs
