// The computer camps' intrigues: rumours in a hostile city, discord between a hostile camp and its neighbour,
// and a raid on the player's nearest city.
#include "game/CampStrategies.h"

#include "common/GameRandom.h"
#include "game/CampStrategiesTargets.h"
#include "game/DiplomacyChances.h"
#include "game/SwayQueries.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

namespace campstrategies {
namespace {

constexpr float kIntrigueChance = 0.05f;
// The lowest rate, itself included, at which a rumour or an alienation is tried.
constexpr float kGoodEnough = 0.6f;
// Both the least effective money the capital must have and the sum handed to the work; the price
// below is used the same way.
constexpr int kRumourPrice = 500;
constexpr int kAlienatePrice = 1000;
constexpr int kUnreachable = 9999999;

// The camps an intrigue of workType may aim at. Only camps against which such a work already runs qualify:
// the rule as the camps have always played it.
std::vector<CCamp*> hostileCamps(CCamp* camp, int workType)
{
    std::vector<CCamp*> hostile;
    for (CCamp* other : CCampManager::getInstance()->getCampsInPlay()) {
        // Allies are left out first, then camps at relation level 0 and those with a temporary
        // value above 0, such as tryGift sets for the receiver of a gift.
        if (other == camp || relations()->getAllianceState(camp, other) == 0)
            continue;
        if (relations()->getRelationLevel(camp, other) == 0 || relations()->getTempValue(camp, other) > 0)
            continue;
        if (sway::hasWorkAgainst(camp, other, nullptr, workType))
            hostile.push_back(other);
    }
    return hostile;
}

// The sum of support and safety, so it falls as either falls. Rumours need at least 100, and
// within one camp the cities with the lower sum come first.
int unrest(const CCity* city)
{
    return city->getEffectiveSupport() + city->getSafety();
}

std::vector<CCity*> rumourTargets(CCamp* camp)
{
    std::vector<CCity*> cities;
    for (CCamp* other : hostileCamps(camp, 30))
        for (CCity* city : other->getCities())
            if (unrest(city) >= 100)
                cities.push_back(city);
    // Cities of camps with the higher relation level come first, and on the same level those of
    // the camp with the lower relation value.
    std::stable_sort(cities.begin(), cities.end(), [camp](const CCity* a, const CCity* b) {
        const CCamp* ca = a->getCityOwner();
        const CCamp* cb = b->getCityOwner();
        if (ca == cb)
            return unrest(a) != unrest(b) ? unrest(a) < unrest(b) : a->getId() > b->getId();
        const int la = relations()->getRelationLevel(camp, ca);
        const int lb = relations()->getRelationLevel(camp, cb);
        if (la != lb)
            return la > lb;
        const int va = relations()->getRelationValue(camp, ca);
        const int vb = relations()->getRelationValue(camp, cb);
        return va != vb ? va < vb : a->getId() < b->getId();
    });
    return cities;
}

// Takes the first neighbour that passes, in the order they were collected, not the one with the
// best rate. The acting camp itself is ruled out, and so is a neighbour whose level toward the
// hostile camp is 5. Null when none passes.
CCamp* alienateNeighbour(CCamp* camp, CCamp* hostile, const CGeneral* agent)
{
    std::vector<CCamp*> neighbours;
    hostile->collectNeighbourCamps(neighbours);
    for (CCamp* n : neighbours)
        if (n != camp && relations()->getRelationLevel(n, hostile) != 5 &&
            getAlienateRate(agent, hostile, n) >= kGoodEnough)
            return n;
    return nullptr;
}

// Needs a camp with a capital, which tryDestroyCity ensures by finding its agent first. On equal
// distances the earlier city stays. Null when the player has no city nearer than kUnreachable.
CCity* nearestPlayerCity(const CCamp* camp, const CCamp* player)
{
    CCity* nearest = nullptr;
    int best = kUnreachable;
    for (CCity* city : player->getCities()) {
        const int d = CCityManager::getInstance()->getDistance(camp->getCapital(), city);
        if (d < best) {
            best = d;
            nearest = city;
        }
    }
    return nearest;
}

} // namespace

bool tryRumour(CCamp* camp)
{
    CCity* capital = camp ? camp->getCapital() : nullptr;
    if (!capital || capital->getEffectiveMoney() < kRumourPrice)
        return false;
    const std::vector<CCity*> targets = rumourTargets(camp);
    // The officers form the outer loop, so the first able one takes the best-placed city he can
    // manage, even if a later officer would have a better rate. He must be idle, not the satrap,
    // and above 60 in ability 13.
    for (CGeneral* officer : capital->officers) {
        if (!officer || !officer->isIdle() || officer == capital->getSatrap() || officer->getAbility(13) <= 60)
            continue;
        for (CCity* city : targets)
            if (getRumourRate(officer, city) >= kGoodEnough) {
                officer->startRumourWork(city, kRumourPrice, 0);
                return true;
            }
    }
    return false;
}

bool tryAlienate(CCamp* camp)
{
    CCity* capital = camp ? camp->getCapital() : nullptr;
    if (!capital || capital->getEffectiveMoney() < kAlienatePrice)
        return false;
    std::vector<CCamp*> hostile = hostileCamps(camp, 29);
    // Higher relation level first, then lower relation value, then lower id, which settles full
    // ties between camps.
    std::stable_sort(hostile.begin(), hostile.end(), [camp](const CCamp* a, const CCamp* b) {
        const int la = relations()->getRelationLevel(camp, a);
        const int lb = relations()->getRelationLevel(camp, b);
        if (la != lb)
            return la > lb;
        const int va = relations()->getRelationValue(camp, a);
        const int vb = relations()->getRelationValue(camp, b);
        return va != vb ? va < vb : a->id < b->id;
    });
    // One agent, the best in ability 13, is used for every rate below, whereas tryRumour goes
    // through the officers in turn.
    CGeneral* agent = findBestOfficer(capital, 13);
    if (!agent)
        return false;
    CCamp* target = nullptr;
    CCamp* against = nullptr;
    for (CCamp* h : hostile)
        if (CCamp* n = alienateNeighbour(camp, h, agent)) {
            target = h;
            against = n;
        }
    if (!target)
        return false;
    agent->startAlienateWork(target, against, kAlienatePrice, 0);
    return true;
}

bool tryDestroyCity(CCamp* camp)
{
    CCity* capital = camp ? camp->getCapital() : nullptr;
    CGeneral* agent = findBestOfficer(capital, 8);
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // An agent can only come from an existing capital, so this test also proves that camp is not
    // null before it is used.
    if (!agent || !player || !camp->isNeighbourCamp(player))
        return false;
    // The raid needs a relation value above 2 and a negative count of alliance months; a count of
    // 0 already rules it out.
    if (relations()->getRelationValue(camp, player) <= 2 || relations()->getAllianceMonths(camp, player) >= 0)
        return false;
    // Only the nearest city is looked at. If no slot there has enough soldiers, the raid is given
    // up without trying the next one.
    CCity* city = nearestPlayerCity(camp, player);
    CArmyUnit* slot = chooseDestroyCityTarget(city);
    if (!slot)
        return false;
    agent->startDestroyCityWork(city, slot);
    return true;
}

} // namespace campstrategies

void campAiIntrigueActions(CCamp* camp)
{
    if (!CCamp::isValid(camp))
        return;
    using namespace campstrategies;
    // The draws are independent and the results are not counted, so one call may start none, one
    // or up to three works; there is no limit like the one on diplomacy.
    if (randomChance(kIntrigueChance))
        tryRumour(camp);
    if (randomChance(kIntrigueChance))
        tryAlienate(camp);
    if (randomChance(kIntrigueChance))
        tryDestroyCity(camp);
}

int campAiCityIntrigueActions(CCity* city)
{
    if (!CCity::isValid(city) || !CCamp::isValid(city->getCityOwner()))
        return 5;
    campAiIntrigueActions(city->getCityOwner());
    return 0;
}
