// The sub-camp's supply planner: every city of the sub-camp sends what it can spare one step closer to the
// front, to the neighbour that needs it most.
#include "ai/CityAffairs.h"

#include "ai/AiListCodes.h"
#include "ai/AiCampQueries.h"
#include "ai/AiCityActions.h"
#include "ai/AiCityQueries.h"
#include "ai/AiGeneralQueries.h"
#include "ai/AiPlanningQueries.h"
#include "ai/CampCityRoutines.h"
#include "general/CGeneral.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace cityaffairs {

namespace {

// A city that holds 50000 soldiers of one type offers 20000 of them at most, since this limit
// applies before the armies are sorted and scaled down.
constexpr int kOtherSubcampFilter = 7;
constexpr int kMostPerArmy = 20000;

// The stock levels a receiving city is filled up to. limitToFront also uses them as ratios and
// divides by soldiers, so that field must stay above 0.
struct Caps {
    long long soldiers;
    long long money;
    long long food;
};

bool isSiteGroup(const CCity* city)
{
    return city->isFirstMinorSite() || city->isLaterMinorSite();
}

// The first match wins: a seat city takes its own row whatever its dim, and a site is never judged
// by dim. Any dim outside 0..2 gets the largest row below the seat city's.
Caps capsOf(const CCity* city)
{
    if (city->isSeatCity())
        return {250000, 200000, 800000};
    if (isSiteGroup(city))
        return {20000, 10000, 80000};
    switch (city->dim) {
    case 0:
        return {80000, 50000, 150000};
    case 1:
        return {100000, 80000, 250000};
    case 2:
        return {150000, 100000, 400000};
    default:
        return {200000, 150000, 600000};
    }
}

// The seat city's 5000 come on top of the size's figure: a seat city of dim 2 keeps 25000 + 5000 =
// 30000.
int soldiersKept(const CCity* city)
{
    int kept = 30000;
    if (city->isFirstMinorSite())
        kept = 2000;
    else if (city->dim == 0 || city->isLaterMinorSite())
        kept = 15000;
    else if (city->dim == 1)
        kept = 20000;
    else if (city->dim == 2)
        kept = 25000;
    return kept + (city->isSeatCity() ? 5000 : 0);
}

// Only a difference of owner is tested, not hostility. Null neighbour entries are skipped.
bool bordersOtherCamp(CCity* city)
{
    for (const CCity* near : city->neighbours)
        if (near && near->getCityOwner() != city->getCityOwner())
            return true;
    return false;
}

// Need falls as stocks rise, with 8 food weighing as much as 1 money. The added x and y keep the
// divisors above 0 for an empty city and halve when its policy names a target: empty, it scores 1
// + 1 + 2 = 4 without a target and 2 + 2 + 4 = 8 with one.
double needOf(CCity* city)
{
    const bool planned = city->getPolicy().targetcity != 0;
    const double x = planned ? 50.0 : 100.0;
    const double y = planned ? 5.0 : 10.0;
    return 100.0 / (aiCityMoney(city) + x) + 100.0 / (aiCityFood(city) / 8.0 + x) + 20.0 / (aiCityTroops(city) + y);
}

// The considered cities' distances from the front (0 for none reached), by city id (the city table takes ids
// 1..kMaxCityId alone): made for every capital's supply plan each month, looked up for every neighbour.
class FrontDistances {
public:
    // It must differ from 0, which marks a city that is considered but not reached.
    static constexpr int kNotConsidered = -1;

    FrontDistances() { m_distance.fill(kNotConsidered); }
    int& operator[](const CCity* city) { return m_distance[static_cast<std::size_t>(city->getId())]; }
    int of(const CCity* city) const { return m_distance[static_cast<std::size_t>(city->getId())]; }

private:
    std::array<int, CCityManager::kMaxCityId + 1> m_distance;
};

// False when no considered city lies on the front.
bool frontDistances(const std::vector<CCity*>& considered, const std::vector<CCity*>& added, FrontDistances& distance)
{
    bool front = false;
    for (CCity* city : considered) {
        // An added city starts at 1 even when it borders no other camp, so members beside it get 2
        // and can send to it.
        const bool one = std::find(added.begin(), added.end(), city) != added.end() || bordersOtherCamp(city);
        distance[city] = one ? 1 : 0;
        front = front || one;
    }
    if (!front)
        return false;
    // Each pass gives d + 1 to the unreached cities beside a city at d. Marking in place cannot
    // disturb the running pass, which looks for exactly d. The first pass that reaches nothing
    // ends the search, and cut-off cities stay at 0.
    for (int d = 1;; ++d) {
        bool reached = false;
        for (CCity* city : considered) {
            if (distance[city] != 0)
                continue;
            for (CCity* near : city->neighbours) {
                if (near && distance.of(near) == d && near->getCityOwner() == city->getCityOwner()) {
                    distance[city] = d + 1;
                    reached = true;
                    break;
                }
            }
        }
        if (!reached)
            break;
    }
    return true;
}

// Each entry of armies is a soldier type and its count; soldiers is the sum of those counts.
struct Load {
    long long money = 0;
    long long food = 0;
    std::vector<std::pair<int, int>> armies;
    long long soldiers = 0;
};

// A receiver on the border gets no more than its strongest attackable neighbour calls for. If that
// neighbour has 50000 troops and the caps are 100000 soldiers, 80000 money and 250000 food, the
// load stops at 40000 money and 125000 food.
void limitToFront(CCity* to, const Caps& caps, Load& load, long long& soldierRoom)
{
    if (!bordersOtherCamp(to))
        return;
    std::vector<CCity*> attackable;
    if (aiListNeighbourCities(to, ailist::kAttackableNeighbours, attackable) == 0)
        return;
    long long k = 0;
    for (const CCity* city : attackable)
        k = std::max<long long>(k, aiCityTroops(city));
    // The products pass 32 bits on a big front: they are taken whole before dividing.
    load.money = std::min(load.money, k * caps.money / caps.soldiers);
    load.food = std::min(load.food, k * caps.food / caps.soldiers);
    // This goes negative when the receiver already outnumbers that neighbour; pickArmies then
    // treats the room as 0.
    soldierRoom = std::min(soldierRoom, k - aiCityTroops(to));
}

void pickArmies(CCity* from, long long soldierRoom, Load& load)
{
    std::vector<std::pair<int, int>> armies;
    for (int type = 1; type < 32; ++type) {
        const int held = from->getSlotSoldiers(type);
        if (held > 0)
            armies.emplace_back(type, std::min(held, kMostPerArmy));
    }
    // Largest armies come first, so the cut below drops the smallest. The stable sort leaves equal
    // armies in type order.
    std::stable_sort(armies.begin(), armies.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (armies.size() > ailist::kMostTransportArmies)
        armies.resize(ailist::kMostTransportArmies);
    long long sum = 0;
    for (const auto& army : armies)
        sum += army.second;
    const long long kept = soldiersKept(from);
    // Only the picked, capped armies count towards the sum. Passing this test also guarantees a
    // divisor above 0 below.
    if (sum <= kept)
        return;
    // Armies of 20000 and 10000 with 15000 kept and room for 12000 give a share of 12000, split in
    // proportion into 8000 and 4000. Division rounds down, so slightly less than the share may
    // leave.
    const long long share = std::max<long long>(std::min(soldierRoom, sum - kept), 0);
    for (auto& army : armies) {
        army.second = static_cast<int>(army.second * share / sum);
        load.soldiers += army.second;
    }
    load.armies = std::move(armies);
}

void supplyFrom(CCity* from, CCity* to, const SubcampInfo& subcamp)
{
    std::vector<CGeneral*> senders;
    std::vector<CGeneral*> ranked;
    aiListCityGenerals(from, ailist::kSenderFilter, ailist::kSenderCapacity, senders);
    aiRankGenerals(senders, ailist::kTransportRanking, ranked);
    // The first ranked general leads the transport, so a city without one sends nothing.
    if (ranked.empty())
        return;
    const Caps caps = capsOf(to);
    const bool sameSubcamp = to->subcampid == from->subcampid;
    const long long money = aiCityMoney(from);
    const long long food = aiCityFood(from);
    const long long cost = from->getGarrisonCityCost();
    const long long moneyKept = from->isSeatCity() ? 50000 : 3000;
    const long long foodMonths = from->isSeatCity() ? 18 : 12;
    Load load;
    if (money > moneyKept) {
        // Inside the sub-camp the receiver's cap sets the room. For another sub-camp it is one and
        // a half times what this sub-camp's transport target still lacks, but at least 100000: a
        // gap of 120000 gives 180000.
        const long long room =
            sameSubcamp
                ? caps.money - aiCityMoney(to)
                : std::max<long long>(100000, (subcamp.maxTransportMoney - subcamp.haveTransportMoney) * 3LL / 2);
        load.money = std::min(money - moneyKept, room);
    }
    if (food > foodMonths * cost) {
        const long long room =
            sameSubcamp ? caps.food - aiCityFood(to)
                        : std::max<long long>(100000, (subcamp.maxTransportFood - subcamp.haveTransportFood) * 3LL / 2);
        load.food = std::min(food - 12 * cost, room);
    }
    long long soldierRoom = caps.soldiers - aiCityTroops(to);
    // This must come before the clamps and pickArmies, which work on the lowered amounts.
    limitToFront(to, caps, load, soldierRoom);
    // Small amounts are dropped, and so is the negative room of a receiver above its cap.
    load.money = std::clamp(load.money < 2000 ? 0 : load.money, 0LL, money);
    load.food = std::clamp(load.food < 10000 ? 0 : load.food, 0LL, food);
    pickArmies(from, soldierRoom, load);
    // One worthwhile part is enough to send the whole load, so 500 soldiers may travel along with
    // 2000 money.
    if (load.money >= 2000 || load.food >= 10000 || load.soldiers >= 3000)
        aiTransport(from->getId(), to->getId(), ranked.front()->getId(), static_cast<int>(load.money),
                    static_cast<int>(load.food), load.armies);
}

} // namespace

void runSupplyPlanner(const CityInfo& info)
{
    CCamp* camp = info.owner;
    std::vector<CCity*> members;
    aiListSubcampCities(camp, info.subcampId, members);
    SubcampInfo subcamp;
    aiGetSubcampInfo(camp, info.subcampId, &subcamp);
    std::vector<CCity*> considered = members;
    std::vector<CCity*> added;
    // Cities of other sub-camps are considered only while the transport target lacks food or
    // money. They can receive but never send, as the sending loop runs over members alone.
    if (subcamp.isarmstransport && (subcamp.maxTransportFood > subcamp.haveTransportFood ||
                                    subcamp.maxTransportMoney > subcamp.haveTransportMoney)) {
        for (CCity* member : members) {
            std::vector<CCity*> near;
            aiListNeighbourCities(member, kOtherSubcampFilter, near);
            for (CCity* city : near)
                if ((subcamp.transportsubcampId == 0 || city->subcampid == subcamp.transportsubcampId) &&
                    std::find(considered.begin(), considered.end(), city) == considered.end()) {
                    considered.push_back(city);
                    added.push_back(city);
                }
        }
    }
    FrontDistances distance;
    if (!frontDistances(considered, added, distance))
        return;
    for (CCity* from : members) {
        CCity* best = nullptr;
        double bestNeed = 0.0;
        for (CCity* near : from->neighbours) {
            const int nearDistance = near ? distance.of(near) : FrontDistances::kNotConsidered;
            // The test for 0 stops a front city, at distance 1, from taking an unreached neighbour
            // for one a step closer.
            if (nearDistance == FrontDistances::kNotConsidered || near->getCityOwner() != camp || nearDistance == 0 ||
                nearDistance != distance.of(from) - 1)
                continue;
            const double need = needOf(near);
            // On equal need the earlier neighbour stays.
            if (!best || need > bestNeed) {
                best = near;
                bestNeed = need;
            }
        }
        if (best)
            supplyFrom(from, best, subcamp);
    }
}

} // namespace cityaffairs
