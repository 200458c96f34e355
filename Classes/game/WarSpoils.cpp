/*
 * Works out and applies what a battle brings: a random reward, the fate of captives, and the loot
 * or sack of a city. For a sack, planSack() reads the city and both armies into a plan,
 * computeSack() fills in the new values and gains, and uprisingChance() rates the result; the city
 * changes only when confirmSack() is given that plan. The plan's value arrays share one index
 * order: agriculture, business, irrigation, defence, safety, support, people. The amounts taken
 * are kept in CWorldNotices.
 */
#include "game/WarSpoils.h"

#include "battlefield/CBattleFieldInfo.h"
#include "battlefield/CBattleFieldInfoManager.h"
#include "common/GameRandom.h"
#include "game/CCombatStatistics.h"
#include "general/CWork.h"
#include "game/RecruitChances.h"
#include "game/TurnAnnouncements.h"
#include "game/orders/Service.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/WorldNotices.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace battlespoils {

namespace {

constexpr int kRewardPercent = 30;
constexpr float kTokenShare = 0.4f;
constexpr int kIncapacitated = 13;
constexpr int kLootAbility = 16;
// The event flag of a city in revolt, one of the month's city events.
constexpr int kUprisingFlag = 7;

int trunc(double v)
{
    return static_cast<int>(v);
}

// Truncation of a figure the tables give in decimals: 0.49 x 4000 is 1960, not the 1959.99... that binary
// fractions make of it.
int exact(double v)
{
    return static_cast<int>(v + (v >= 0 ? 1e-6 : -1e-6));
}

// Takes the general out of his present city, and out of his camp's capital if that is another one,
// before the new city adds him, so that he is not listed twice. The walk starts last, towards the
// new city's map position.
void moveToCity(CGeneral* g, CCity* to)
{
    if (CCity* from = g->getCity())
        from->removeGeneral(g, true);
    CCamp* camp = g->getCamp();
    if (CCity* capital = camp ? camp->getCapital() : nullptr; capital && capital != g->getCity())
        capital->removeGeneral(g, true);
    to->addOfficer(g);
    const auto [x, y] = to->getMapPosition();
    g->startWalkBackWork(x, y);
}

// Adds up the loot ability of main and vice generals over the units; an empty post adds nothing,
// and no attacker gives 0.
int abilitySum(const CWork* attacker)
{
    if (!attacker)
        return 0;
    int sum = 0;
    for (int i = 0; i < attacker->troops.getCount(); ++i) {
        const CArmyUnit& unit = attacker->troops.units[i];
        for (const CGeneral* g : {unit.general, unit.viceGeneral})
            if (g)
                sum += g->getAbility(kLootAbility);
    }
    return sum;
}

} // namespace

CCombatStatistics& lastCombatStatistics()
{
    static CCombatStatistics statistics;
    return statistics;
}

void copyLastCombatStatistics(const CCombatStatistics& statistics)
{
    lastCombatStatistics().assignWorksAndCounters(statistics);
}

bool rewardPossible(int viewerMarching, int fightResult)
{
    return (viewerMarching == 1 && fightResult == 3) || (viewerMarching == 0 && fightResult == 2);
}

// Returns -1 for no reward, the index of a token type, or kStrengthenReward. With 30 percent for a
// reward and 0.4 of those for tokens, about 12 percent of draws give a token and 18 percent the
// strengthening.
int drawBattleReward(CCamp* player)
{
    if (!randomPercent(kRewardPercent))
        return -1;
    const float u = randomUnit();
    if (u >= 0 && u < kTokenShare) {
        const int index = randomRange(0, 6);
        CCampManager::getInstance()->addCallTypeCount(kRewardTokenTypes[index], 1);
        return index;
    }
    if (player)
        player->addStrengthenSize(1);
    return kStrengthenReward;
}

void settleExtraCityCaptives(CWork* capturing)
{
    if (!capturing)
        return;
    CCamp* takers = capturing->getCamp();
    CGeneral* chief = takers ? takers->getLeader() : nullptr;
    std::vector<CGeneral*>& list = capturing->capturedNow;
    std::vector<CGeneral*> kept;
    // Walks over a copy, because dropPrisoner() may change the work's own list during the loop.
    for (CGeneral* captive : std::vector<CGeneral*>(list)) {
        CCamp* own = captive ? captive->getCamp() : nullptr;
        CCity* home = own ? own->getCapital() : nullptr;
        // A captive whose camp has no capital, or who has no camp, has nowhere to go back to and
        // stays a prisoner.
        if (!home) {
            kept.push_back(captive);
            continue;
        }
        capturing->dropPrisoner(captive);
        // Without a leader to get on with, a flat chance of 0.8 decides.
        const bool getsOn = chief ? compatibilityRoll(chief, captive) : randomChance(0.8f);
        CCity* city = captive->getCity();
        if (getsOn && captive->getHealthState() != kIncapacitated && city) {
            orders::TServiceOrder order;
            order.general = captive;
            order.city = city;
            // He stays on where he was taken, with the loyalty he had.
            order.freshLoyalty = false;
            order.leftCityChoosesSatrap = true;
            order.leavesOldCapital = true;
            order.walksFrom = city;
            if (orders::enterService(order).joined) {
                announcements::queues().joinedCaptives.push_back(captive->getId());
                continue;
            }
        }
        // Reached when he does not get on, is incapacitated, is in no city, or was refused by
        // enterService().
        moveToCity(captive, home);
    }
    list = kept;
}

CCity* conqueredCityAt(const CWork* attacker)
{
    if (!attacker)
        return nullptr;
    // Whole-number division turns the position into a field coordinate: 35 gives 0, 36 gives 1.
    const TBattleFieldInfo* field = CBattleFieldInfoManager::getInstance()->findAt(attacker->posx / 36, attacker->posy / 36);
    return field ? CCityManager::getInstance()->findCity(field->cityId) : nullptr;
}

void computeSack(SackPlan& plan, int dim)
{
    // How a value changes: keeps (base - share) of itself, keeps (base + share), or loses (base + share).
    enum Form { kKeepLess, kKeepMore, kLose };
    struct Rule {
        Form form;
        double base, cap, divisor, factor;
    };
    struct Size {
        Rule development; // agriculture, business, irrigation, defence
        Rule order;       // safety and support
        double lossWeight, lossShare;
        int scale;
    };
    // Row 0, agriculture 10000: the share is min(0.55, 10000 / 40000 x 1.1) = 0.275, so 0.6 -
    // 0.275 = 0.325 of it is kept, 3250. From 20000 up the cap holds and 5 percent remains.
    static constexpr Size kSizes[5] = {
        {{kKeepLess, 0.6, 0.55, 40000, 1.1}, {kKeepMore, 0.6, 0.55, 100000, 1.1}, 0.6, 0.5, 200},
        {{kKeepLess, 0.5, 0.5, 60000, 1.15}, {kKeepMore, 0.5, 0.5, 100000, 1.15}, 0.7, 0.5, 300},
        {{kLose, 0.35, 0.55, 80000, 1.3}, {kLose, 0.35, 0.55, 100000, 1.3}, 0.9, 1, 400},
        {{kLose, 0.35, 0.5, 100000, 1.5}, {kLose, 0.35, 0.5, 10000, 1.5}, 1, 1, 800},
        {{kKeepMore, 0.35, 0.65, 40000, 1.1}, {kKeepMore, 0.35, 0.65, 100000, 1.1}, 0.6, 0.5, 200},
    };
    // Sizes 0 to 3 have their own row; any other value takes the fifth.
    const Size& size = kSizes[dim >= 0 && dim <= 3 ? dim : 4];
    auto apply = [](const Rule& rule, double x) {
        const double share = std::min(rule.cap, x / rule.divisor * rule.factor);
        switch (rule.form) {
        case kKeepLess:
            return exact((rule.base - share) * x);
        case kKeepMore:
            return exact((rule.base + share) * x);
        default:
            return exact(x - (rule.base + share) * x);
        }
    };
    const int* old = plan.oldValues;
    for (int k = 0; k < 4; ++k)
        plan.newValues[k] = apply(size.development, old[k]);
    for (int k = 4; k < 6; ++k)
        plan.newValues[k] = apply(size.order, old[k]);
    const double people = old[6];
    const double g = 1 - people / 10000000.0;
    // The lost part grows with the population. In row 0, 1000000 people give g = 0.9 and a loss of
    // (1 - 0.6 x 0.81) x 0.5 = 25.7 percent, which leaves 743000.
    const double loss = (1 - size.lossWeight * g * g) * people * size.lossShare;
    plan.newValues[6] = exact(people - loss);
    const double p = plan.lootFactor;
    // With a loot factor of 0.5 in row 0, notoriety rises by 200 and prestige falls by 600.
    plan.leaderNotoriety = plan.commanderNotoriety = exact((p + 0.5) * size.scale);
    plan.leaderPrestige = plan.commanderPrestige = exact(-(p + 0.5) * size.scale * 3);
    // Negative input counts as 0, since the square root would otherwise give NaN and spoil the
    // sums.
    auto root = [](double v) { return std::sqrt(std::max(0.0, v)); };
    auto trade = [&](double b, double s) { return root(b * s / 1000) * 0.2 + root(b) * 0.8; };
    auto crops = [&](double a, double i) { return root(a) * 0.7 + root(i) * 0.3; };
    const int* now = plan.newValues;
    // The gain is the fall in trade, weighted by the people before the sack, on top of the plain
    // loot. The plan's limits must therefore be set before this runs.
    plan.moneyGain = exact((trade(old[1], old[4]) - trade(now[1], now[4])) * 8 * (people * 5 / 100000 + 20) +
                           plan.moneyLimit);
    plan.foodGain =
        exact((people * 45 / 100000 + 280) * 2 * (crops(old[0], old[2]) - crops(now[0], now[2])) + plan.foodLimit);
}

float uprisingChance(const SackPlan& plan)
{
    const double support = plan.oldValues[5], newSupport = plan.newValues[5];
    const double people = plan.oldValues[6], newPeople = plan.newValues[6];
    // A city without people takes no people term.
    const double peopleTerm = people > 0 ? (people - newPeople) / people : 0;
    // Lost support raises the chance and lost people lower it; the 0.05 keeps the divisor above
    // zero when nobody is lost. Support down by 950 and people by a fifth give 1.0 / 0.25 = 4, so
    // a chance of 0.5.
    const double value = ((support - newSupport) / 1000 + 0.05) / (peopleTerm + 0.05);
    return static_cast<float>(0.25 * std::sqrt(std::max(0.0, value)));
}

SackPlan planSack(CCity* city, const CWork* attacker, const CWork* defender)
{
    SackPlan plan;
    plan.city = city;
    if (!city)
        return plan;
    // An ability sum of 250 gives t = 0.25: a quarter of the money and food can be taken, and the
    // loot factor is 0.5 + 0.5 x 0.5 = 0.75. From a sum of 1000 both are at their full 1.
    const double t = abilitySum(attacker) / 1000.0;
    const double share = std::min(t, 1.0);
    const int carriedMoney = defender ? defender->troops.money : 0;
    const int carriedFood = defender ? defender->troops.food : 0;
    plan.moneyLimit = trunc((city->getEffectiveMoney() + carriedMoney) * share);
    plan.foodLimit = trunc((city->getEffectiveFood() + carriedFood) * share);
    plan.lootFactor = static_cast<float>(0.5 + 0.5 * std::min(std::sqrt(t), 1.0));
    const int old[7] = {city->getEffectiveAgriculture(), city->getEffectiveBusiness(), city->getEffectiveIrrigation(),
                        city->getEffectiveDefence(),     city->getSafetyValue(),        city->getEffectiveSupport(),
                        city->getPeople()};
    std::copy(std::begin(old), std::end(old), plan.oldValues);
    // Needs the old values, the limits and the loot factor filled in above; the uprising chance in
    // turn needs the new values.
    computeSack(plan, city->dim);
    plan.uprisingChance = uprisingChance(plan);
    return plan;
}

int sliderAmount(int limit, float percent)
{
    return trunc(limit * (percent / 100.0));
}

float sliderPercent(int amount, int limit)
{
    // A limit of 0 gives 0 percent instead of a division by zero.
    return limit > 0 ? static_cast<float>(amount) / static_cast<float>(limit) * 100.f : 0.f;
}

int moneyTaken()
{
    return CWorldNotices::getInstance()->chosenMoney;
}

int foodTaken()
{
    return CWorldNotices::getInstance()->chosenFood;
}

void setMoneyTaken(int amount)
{
    CWorldNotices::getInstance()->chosenMoney = amount;
}

void setFoodTaken(int amount)
{
    CWorldNotices::getInstance()->chosenFood = amount;
}

void confirmLoot(CWork* attacker, int money, int food)
{
    setMoneyTaken(money);
    setFoodTaken(food);
    // The chosen amounts are recorded even when there is no attacker to carry them.
    if (attacker) {
        attacker->troops.money += money;
        attacker->troops.food += food;
    }
}

bool rollUprising(float chance)
{
    return randomUnit() < chance;
}

void confirmSack(CWork* attacker, const SackPlan& plan)
{
    CCity* city = plan.city;
    if (!city)
        return;
    // struckCities() later finds this mark as event kind 7.
    if (rollUprising(plan.uprisingChance))
        city->disaster[kUprisingFlag] = 1;
    confirmLoot(attacker, plan.moneyGain, plan.foodGain);
    const CCamp* camp = attacker ? attacker->getCamp() : nullptr;
    if (CGeneral* leader = camp ? camp->getLeader() : nullptr) {
        leader->addPrestige(plan.leaderPrestige);
        leader->adjustNotoriety(plan.leaderNotoriety);
    }
    // A leader who commands the army himself takes both changes.
    if (CGeneral* commander = attacker ? attacker->troops.getLeader() : nullptr) {
        commander->addPrestige(plan.commanderPrestige);
        commander->adjustNotoriety(plan.commanderNotoriety);
    }
    const int* o = plan.oldValues;
    const int* n = plan.newValues;
    // Passes differences, not totals: agriculture going from 10000 to 3250 adds -6750.
    city->addAgriculture(n[0] - o[0]);
    city->addBusiness(n[1] - o[1]);
    city->addIrrigation(n[2] - o[2]);
    city->addDefence(n[3] - o[3]);
    city->addSafety(n[4] - o[4]);
    city->addSupport(n[5] - o[5]);
    city->addPeople(n[6] - o[6]);
}

} // namespace battlespoils
