/*
 * Decides what an envoy may do on a visit, prices technology trades and joint attacks, and gathers
 * the terms of a capitulation. The functions keep no state between calls, and apart from
 * requestJointAttack they only read the world. That one runs in a fixed order: refusal test,
 * chance roll, building the force, starting the march, and payment last, so that a failed request
 * costs nothing. The chance and the refusal test use the same limits, so a change to one must be
 * matched in the other.
 */
#include "game/DiplomacyVisit.h"

#include "common/GameRandom.h"
#include "general/CWork.h"
#include "game/CampSelections.h"
#include "game/CampStrategiesTargets.h"
#include "game/TroopBuilding.h"
#include "game/DiplomacyChances.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/TechnologyTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace diplomacyvisit {

namespace {

constexpr int kMarchAndAttack = 6;
constexpr int kPaymentStat = 2;
constexpr int kAlliedText = 71950;
constexpr int kFewTroopsText = 71949;
constexpr int kFailedText = 71951;
constexpr int kFewOfficersText = 71952;

bool allied(const CCamp* a, const CCamp* b)
{
    // A missing camp is allied to nobody, so an unowned city never counts as an ally's.
    return a && b && CCampRelationManager::getInstance()->getAllianceState(a, b) == 0;
}

int officerCount(const CCity* city)
{
    // The cast is only there to reach the list from a const city; nothing but its size is read.
    return city ? static_cast<int>(const_cast<CCity*>(city)->getOfficerList().size()) : 0;
}

} // namespace

int actionsFor(int leaderPrestige, int aptitude)
{
    // The two shares are summed before the cut, so their fractions can add up: prestige 10000 and
    // aptitude 45 give 0.5 + 1.5 = 2 actions, where cutting each first would give 1.
    const double n = static_cast<double>(leaderPrestige) / 20000.0 + static_cast<double>(aptitude) / 30.0;
    return std::clamp(static_cast<int>(n), 1, kMaxActions);
}

int actionsOf(const CGeneral* envoy)
{
    if (envoy == nullptr)
        return 1;
    const CCamp* camp = envoy->getCamp();
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    return actionsFor(leader ? leader->getTotalPrestige() : 0, envoy->getDiplomacyAptitude());
}

std::array<bool, kKinds> openTabs(int allianceState, bool jointAttackAttempted)
{
    std::array<bool, kKinds> open{};
    // All tabs start open and the state only closes some. Gift, ransom and technology exchange are
    // never closed here.
    open.fill(true);
    if (allianceState == 1)
        open[kAlliance] = false;
    if (allianceState == 1 || allianceState == 2) {
        open[kBreakAlliance] = false;
        open[kJointAttack] = false;
    }
    if (allianceState == 0) {
        open[kAlliance] = false;
        open[kCapitulation] = false;
    }
    if (jointAttackAttempted)
        open[kJointAttack] = false;
    return open;
}

bool parentsHeld(const CCamp* camp, const TTechnology& row)
{
    for (const int parent : {row.Parent0, row.Parent1}) {
        if (parent == 0)
            continue;
        // The range test comes before hasTech, so a bad id from the table is never looked up.
        // Without a camp, any parent other than 0 counts as not held.
        if (parent < 0 || parent > CTechnologyTable::kMaxId || camp == nullptr || !camp->hasTech(parent))
            return false;
    }
    return true;
}

void collectTransferableTechs(const CCamp* giver, const CCamp* receiver, std::vector<int>& out)
{
    if (giver == nullptr || receiver == nullptr)
        return;
    // When neither camp is the player's this stays null and parents aren't checked at all, so two
    // other camps may trade a technology whose parents are lacking.
    const CCamp* player = giver->isPlayerCamp() ? giver : receiver->isPlayerCamp() ? receiver : nullptr;
    for (int n = 1; n <= CTechnologyTable::kMaxId; ++n) {
        if (!giver->hasTech(n) || receiver->hasTech(n))
            continue;
        const TTechnology* row = CTechnologyTable::getInstance()->find(n);
        if (row == nullptr || (player && !parentsHeld(player, *row)))
            continue;
        // Results are appended, so a caller that reuses its vector has to clear it first.
        out.push_back(n);
    }
}

int getOfferValue(int money, int food)
{
    return money + food / 5;
}

namespace {

float exchangeChance(double offeredValue, double requestedCost)
{
    // Working in double keeps the subtraction from overflowing with large int values. An offer of
    // 500 against a cost of 1000 gives 0.75; a surplus gives more than 1, which percentOf cuts to
    // 100.
    const double x = (2000.0 - (requestedCost - offeredValue)) / 2000.0;
    return static_cast<float>(std::clamp(x, 0.0, 100.0));
}

} // namespace

float getTechExchangeChance(int offeredValue, int requestedCost)
{
    return exchangeChance(offeredValue, requestedCost);
}

float techOfferChance(int money, int food, int offered, int requested)
{
    // Without this test a request for nothing would cost nothing and come out as a sure success.
    if (requested == 0)
        return 0.f;
    // Summed wide: a table's costs and a pad's amounts may each be near the int limit.
    const double offer = static_cast<double>(money) + food / 5 + static_cast<double>(getTechnologyCost(offered));
    return exchangeChance(offer, getTechnologyCost(requested));
}

int percentOf(float chance)
{
    // Written as a negated comparison so that NaN also ends up as 0.
    if (!(chance > 0.f))
        return 0;
    // The small addition repairs float error: a product of 28.99999 shows as 29 instead of 28.
    return std::min(100, static_cast<int>(chance * 100.f + 1e-4f));
}

JointAttackPrice jointAttackPrice(int troops, int campRelation, int leaderRelation)
{
    const double r = campRelation;
    const double g = leaderRelation;
    // Bad relations raise the price faster than good ones lower it: relation 100 gives 0.7, -100
    // gives 1.58. The leaders' relation works the same way, but more weakly.
    const double f = r > 0 ? 1 - 0.003 * r : 1 - 0.0058 * r;
    const double h = g > 0 ? 1 - 0.0005 * g : 1 - 0.0011 * g;
    const double d = 0.4 * troops;
    // For 10000 troops at neutral relations d is 4000, so the ally asks 3451.2 money and 12355
    // food. At camp relation 100 the money falls to about 2416.
    return {static_cast<float>(d * 0.8628 * f * h), static_cast<float>((d * 3.085 + 15) * f * h)};
}

float jointAttackChance(const CCamp* player, const CCity* launching, const CCity* target, int money, int food,
                        int itemId, int itemCount)
{
    if (launching == nullptr || target == nullptr || officerCount(launching) < kMinOfficers ||
        launching->getTotalTroops() < kMinTroops || allied(launching->getCityOwner(), target->getCityOwner()))
        return 0.f;
    const CCamp* ally = launching->getCityOwner();
    const int r = CCampRelationManager::getInstance()->getRelationValue(player, ally);
    const CGeneral* allyLeader = ally ? ally->getLeader() : nullptr;
    const CGeneral* ownLeader = player ? player->getLeader() : nullptr;
    // Read from the ally's leader toward the player's. It stays at a neutral 0 when either leader
    // is missing.
    const int g = allyLeader && ownLeader ? allyLeader->getRelation(ownLeader->getId()) : 0;
    const JointAttackPrice price = jointAttackPrice(launching->getTotalTroops(), r, g);
    // A price below 1 counts as no price, which keeps the divisions below away from zero; the
    // share it would have measured is then 0.
    const bool priced = static_cast<int>(price.money) != 0;
    const double m = priced ? std::min(money / static_cast<double>(price.money), 1.0) : 0.0;
    const double n = static_cast<int>(price.food) != 0 ? std::min(food / static_cast<double>(price.food), 1.0) : 0.0;
    const int unitPrice = itemId > 0 && itemCount > 0 ? lookUpItemPrice(itemId) : -1;
    // Items count at an eighth of their price. The unsigned product wraps rather than overflowing,
    // and a missing item is worth 0.
    const unsigned value = unitPrice >= 0 ? static_cast<unsigned>(itemCount) * static_cast<unsigned>(unitPrice) / 8u : 0u;
    const double i = priced ? std::min(value / static_cast<double>(price.money), 1.0) : 0.0;
    // The shares are added, not averaged: half the money and half the food already make 1, and so
    // does the full money alone.
    return static_cast<float>(std::min(m + n + i, 1.0));
}

int marchMonths(int distance)
{
    // Distance 30 takes 1 month and 31 takes 2.
    return distance <= 0 ? 0 : (distance + 29) / 30;
}

std::vector<CCity*> jointAttackCandidates(const CCamp* ally, const CCamp* player)
{
    std::vector<CCity*> border;
    if (ally == nullptr)
        return border;
    ally->collectBorderCities(border);
    std::erase_if(border, [&](const CCity* city) {
        // The player's own cities go first, then those whose owner isn't valid, so the coalition
        // is asked only about a real camp.
        const CCamp* owner = city->getCityOwner();
        return owner == player || !CCamp::isValid(owner) || CCampManager::getInstance()->inSameCoalition(owner, ally);
    });
    return border;
}

CCity* launchingCityFor(const CCamp* ally, const CCity* target)
{
    if (ally == nullptr || target == nullptr)
        return nullptr;
    CCity* best = nullptr;
    int bestDistance = 0;
    for (CCity* city : ally->getCities()) {
        if (!CCity::isValid(city))
            continue;
        const int distance = CCityManager::getInstance()->getDistance(city, target);
        // The first valid city is taken at any distance, so an ally with cities gets a launching
        // city even when no road leads to the target.
        if (best == nullptr || distance < bestDistance) {
            best = city;
            bestDistance = distance;
        }
    }
    return best;
}

int jointAttackRefusal(const CCity* launching, const CCity* target)
{
    if (launching == nullptr || target == nullptr)
        return 0;
    // The order decides which reason is shown when several apply: alliance, then officers, then
    // troops. A null city returned 0 above, the same as no refusal, so callers must test for null
    // themselves.
    if (allied(launching->getCityOwner(), target->getCityOwner()))
        return kAlliedText;
    if (officerCount(launching) < kMinOfficers)
        return kFewOfficersText;
    if (launching->getTotalTroops() < kMinTroops)
        return kFewTroopsText;
    return 0;
}

JointAttackOutcome requestJointAttack(CCamp* envoyCamp, CCity* launching, CCity* target, int money, int food,
                                      int itemId, int itemCount)
{
    JointAttackOutcome out;
    if (launching == nullptr || target == nullptr)
        return out;
    out.message = jointAttackRefusal(launching, target);
    if (out.message != 0)
        return out;
    out.attempted = true;
    // The roll comes before the siege test, so a random number is drawn even when the city is
    // besieged and the request is bound to fail.
    out.success = randomChance(jointAttackChance(envoyCamp, launching, target, money, food, itemId, itemCount)) &&
                  launching->getSiege() == 0;
    CTroops troops;
    troops.reset();
    // The force is built only after a won roll. If no army can be formed, or the force has no
    // leader, the request counts as failed although the roll succeeded.
    if (out.success && autoCreateTroops(*launching, troops, target, nullptr, -1, CTroops::kMaxArmies, 0, 0) < 1)
        out.success = false;
    if (!out.success || troops.getLeader() == nullptr) {
        out.success = false;
        out.message = kFailedText;
        return out;
    }
    // All failures have returned by now. The steps below have no way back, so any new condition
    // belongs above this line.
    troops.getLeader()->startAttackCityWork(target, troops);
    // The payment comes from real money, which may go below zero: the pads only limit by what the capital
    // seemed to hold when they opened.
    if (CCity* capital = envoyCamp ? envoyCamp->getCapital() : nullptr; CCity::isValid(capital)) {
        // The city is charged a negative amount, while the expense figures below record the
        // positive one.
        capital->addCityMoney(-money, 0);
        capital->addCityFood(-food, 0);
        capital->addMoneyExpenseStat(kPaymentStat, std::abs(money));
        capital->addFoodExpenseStat(kPaymentStat, std::abs(food));
    }
    launching->addCityMoney(money, 0);
    launching->addCityFood(food, 0);
    launching->addMoneyIncomeStat(kPaymentStat, money);
    launching->addFoodIncomeStat(kPaymentStat, food);
    // Both camps must exist, so the item is never taken from the envoy's camp without a receiver.
    if (itemId > 0 && itemCount > 0 && envoyCamp && launching->getCityOwner()) {
        envoyCamp->removeItemById(itemId, itemCount);
        launching->getCityOwner()->addItemById(itemId, itemCount);
    }
    return out;
}

CapitulationTerms capitulationTerms(const CCamp* own, const CCamp* target)
{
    CapitulationTerms t;
    // The defaults leave oneTown false, so allMet is false when a camp is missing.
    if (own == nullptr || target == nullptr)
        return t;
    t.towns = target->countTowns();
    t.oneTown = t.towns == 1;
    std::vector<CCity*> border;
    own->collectBorderCities(border);
    // One border city owned by the target is enough.
    t.borders = std::any_of(border.begin(), border.end(), [&](const CCity* c) { return c->getCityOwner() == target; });
    t.notAllied = !allied(own, target);
    // Starts true and is cleared by any one officer on that work; a target without officers
    // therefore passes.
    t.noneMarching = true;
    for (CCity* city : target->getCities())
        if (CCity::isValid(city))
            for (CGeneral* officer : city->getOfficerList())
                if (officer && officer->getWork() && officer->getWork()->getType() == kMarchAndAttack)
                    t.noneMarching = false;
    t.ownStrength = static_cast<int>(campPowerScore(own));
    // The score is cut to a whole number before the floor, so a target scoring 0.8 still asks for
    // 10, and one scoring 250 asks for 2500.
    t.neededStrength = 10 * std::max(1, static_cast<int>(campPowerScore(target)));
    std::vector<CGeneral*> officers;
    // Only the returned count is used; the vector is just room for the call to fill.
    t.officers = target->appendOfficers(officers);
    t.troops = target->getTotalTroops();
    t.distinctItems = target->countDistinctItems();
    // A camp without a leader counts as having him at home, so his absence alone doesn't block the
    // demand.
    t.leaderHome = target->getLeader() == nullptr || !target->getLeader()->isAwayOnWork();
    return t;
}

} // namespace diplomacyvisit
