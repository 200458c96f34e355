// Free generals at the month end: a tenth of them wander to a neighbouring city, and those free long enough
// may offer their service to a computer camp.
#include "game/MonthRules.h"

#include "common/GameRandom.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CityNeighbours.h"

#include <algorithm>
#include <vector>

namespace monthrules {
namespace {

constexpr int kMinJoinTries = 4;
constexpr int kMaxJoinTries = 10;
constexpr int kFriendlyLeaderRelation = 200;

// Collects the pointers before anyone is moved, so callers can change city lists without
// disturbing the traversal. Everyone returned has a city, which is why the callers use getCity()
// without a null test.
std::vector<CGeneral*> idleFreeGenerals()
{
    std::vector<CGeneral*> list;
    CGeneralManager::getInstance()->forEachInPlay(0, CGeneral::kFirstSystemId, [&list](CGeneral* g) {
        if (g->getPersonalState() == CGeneral::kFree && g->isIdle() && g->getCity())
            list.push_back(g);
    });
    return list;
}

// The first friendly leader's capital, else the capital nearest by road, of the camps other than the player's.
CCity* joinTarget(const CGeneral* g)
{
    CCampManager* camps = CCampManager::getInstance();
    const CCamp* player = camps->getPlayerCamp();
    std::vector<CGeneral*> leaders;
    g->collectFriendlyLeaders(leaders);
    for (const CGeneral* leader : leaders) {
        CCamp* camp = leader->getCamp();
        // Friendship counts only while the general still leads a valid camp other than the
        // player's, and that camp has a capital to receive the newcomer. The list order decides:
        // the first leader who passes wins, even if another is nearer.
        if (CCamp::isValid(camp) && camp != player && camp->getLeader() == leader && camp->getCapital() &&
            g->getRelation(leader->getId()) >= kFriendlyLeaderRelation)
            return camp->getCapital();
    }
    CCity* nearest = nullptr;
    // Starting from kNoRoute means a capital whose distance is not below that value is never
    // chosen. If no camp qualifies the result stays null. With equal distances the camp met first
    // is kept.
    int best = CCityManager::kNoRoute;
    for (CCamp* camp : camps->getCampsInPlay()) {
        if (camp == player || !CCamp::isValid(camp) || !camp->getCapital())
            continue;
        const int d = CCityManager::getInstance()->getDistance(g->getCity(), camp->getCapital());
        if (d < best) {
            best = d;
            nearest = camp->getCapital();
        }
    }
    return nearest;
}

} // namespace

// For a free general the entry field is read as year * 100 + month. A value of 20305 in month 2 of
// year 205 gives (2460 + 2) - (2436 + 5) = 21 months.
int monthsFree(const CGeneral* general)
{
    const TCampaignInPlay& calendar = campaignInPlay();
    const int freed = general->getEntryYear();
    return (calendar.year * 12 + calendar.month) - (freed / 100 * 12 + freed % 100);
}

// With connection 1 the chance starts at month 20 with 1/6 and reaches 1 at month 25. With
// connection 0 it starts at month 10 with 0.25 and reaches 1 at month 13. Longer waits give values
// above 1, and any other connection gives 0.
float joinChance(int months, int connection)
{
    if (connection == 1)
        return months >= 20 ? static_cast<float>(months - 19) / 6.0f : 0.0f;
    if (connection == 0)
        return months > 9 ? static_cast<float>(months - 9) * 0.25f : 0.0f;
    return 0.0f;
}

int freeGeneralsWander()
{
    std::vector<CGeneral*> remaining = idleFreeGenerals();
    // The cast drops the fraction: 9 idle generals give no move, 25 give two. The number is fixed
    // before the draws begin to shrink the list.
    const int k = static_cast<int>(static_cast<float>(remaining.size()) * 0.1f);
    int moved = 0;
    for (int n = 0; n < k && !remaining.empty(); ++n) {
        const int drawn = randomBelow(static_cast<int>(remaining.size()));
        CGeneral* g = remaining[static_cast<size_t>(drawn)];
        // Taking him out of the list keeps him from being drawn twice. A general who turns out to
        // have no neighbour to go to still uses up one of the k draws.
        remaining.erase(remaining.begin() + drawn);
        CCity* from = g->getCity();
        // The new city is drawn before he leaves: with no neighbour to go to he stays where he is.
        const std::vector<CCity*> neighbours = enabledNeighbours(from);
        if (neighbours.empty())
            continue;
        CCity* to = neighbours[static_cast<size_t>(randomBelow(static_cast<int>(neighbours.size())))];
        from->removeGeneral(g, true);
        to->addFreeGeneral(g, false);
        if (g->getConnectionWithPlayer() == 1)
            g->startVisitorWork(from, to);
        ++moved;
    }
    return moved;
}

int freeGeneralsJoin()
{
    std::vector<CGeneral*> candidates;
    for (CGeneral* g : idleFreeGenerals())
        if (joinChance(monthsFree(g), g->getConnectionWithPlayer()) > 0)
            candidates.push_back(g);
    if (candidates.empty())
        return 0;
    std::vector<int> order(candidates.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    // The indices are shuffled rather than the generals, so the tries below run through different
    // candidates in random order.
    shuffleInts(order.data(), static_cast<int>(order.size()));
    // The number of tries is capped by the number of candidates, so order is never read past its
    // end. A failed roll or a missing target also spends a try.
    const int tries = std::min(randomRange(kMinJoinTries, kMaxJoinTries), static_cast<int>(order.size()));
    const int year = campaignInPlay().year;
    int joined = 0;
    for (int n = 0; n < tries; ++n) {
        CGeneral* g = candidates[static_cast<size_t>(order[static_cast<size_t>(n)])];
        if (!randomChance(joinChance(monthsFree(g), g->getConnectionWithPlayer())))
            continue;
        // The target is sought while he still stands in his old city, because the distances are
        // measured from there. Without a target he stays free where he is.
        CCity* target = joinTarget(g);
        if (!target)
            continue;
        g->getCity()->removeGeneral(g, true);
        target->addOfficer(g);
        g->setEntryYear(year);
        ++joined;
    }
    return joined;
}

} // namespace monthrules
