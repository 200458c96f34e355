// The computer camps' diplomacy strategies: ransom, gift, alliance, breaking off and technology exchange.
#include "game/CampStrategies.h"

#include "common/GameRandom.h"
#include "game/CampStrategiesTargets.h"
#include "game/DiplomacyChances.h"
#include "general/RelationRules.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace campstrategies {
namespace {

// The limit bites only once the ransom, the gift and the alliance have all succeeded in one run;
// the breaking off and the technology exchange are then left out.
constexpr int kMaxSuccesses = 3;
// Counts captives, not money: it caps how many officers one ransom work may name.
constexpr int kMaxRansomList = 90;

int campsInPlay()
{
    return static_cast<int>(CCampManager::getInstance()->getCampsInPlay().size());
}

// The diplomat of the capital once it has an idle, healthy officer; null otherwise.
CGeneral* diplomatOf(const CCamp* camp)
{
    const CCity* capital = camp ? camp->getCapital() : nullptr;
    if (!capital || capital->countIdleHealthyOfficers() < 1)
        return nullptr;
    return findBestOfficer(capital, 27);
}

// State 0 is the allied one, so the state must not be used as a truth value.
bool allied(const CCamp* a, const CCamp* b)
{
    return relations()->getAllianceState(a, b) == 0;
}

// The price is worked out once, when the captive is collected, so sorting and budgeting use the
// same figure. The captive is only pointed to, not owned.
struct Ransom {
    int price;
    CGeneral* captive;
};

// The captives of camp held by each target camp, cheapest first.
std::map<int, std::pair<CCamp*, std::vector<Ransom>>> heldCaptives(CCamp* camp)
{
    // Keyed by camp id, so the groups come out in a fixed order whatever the order of the targets.
    std::map<int, std::pair<CCamp*, std::vector<Ransom>>> held;
    std::vector<CCamp*> targets;
    collectDiplomacyTargets(camp, targets, 28);
    for (CCamp* holder : targets) {
        if (holder == camp)
            continue;
        for (CCity* city : holder->getCities())
            for (CGeneral* g : city->getCaptiveList())
                if (g && g->getPersonalState() == 4 && g->getCamp() == camp) {
                    // The entry is created only when a captive has been found, so no holder is
                    // listed with an empty group.
                    auto& group = held[holder->id];
                    group.first = holder;
                    group.second.push_back({getRansomPrice(g), g});
                }
    }
    // Cheapest first is what lets tryRansomCaptives judge a group by its front price and stop at
    // the first captive it cannot pay for.
    for (auto& entry : held)
        std::stable_sort(entry.second.second.begin(), entry.second.second.end(),
                         [](const Ransom& a, const Ransom& b) { return a.price < b.price; });
    return held;
}

// Chooses uniformly by taking each in turn with chance 1 / (number left).
CCamp* takeOneInTurn(const std::vector<CCamp*>& list)
{
    const int n = static_cast<int>(list.size());
    for (int k = 0; k < n; ++k)
        if (randomChance(1.0f / static_cast<float>(n - k)))
            return list[static_cast<std::size_t>(k)];
    return n > 0 ? list.back() : nullptr;
}

// Both shortages must hold: a capital with 8000 money is not poor however little food it has. The
// test of fe against 0 stands before the division and must stay there; with fe at 0 the capital
// does not count as poor.
bool isPoor(const CCity* capital)
{
    return capital->getEffectiveMoney() < 8000 && capital->fe != 0 && capital->getEffectiveFood() / capital->fe <= 18;
}

// Favoured camps get no gifts, and neither do those at either end of the relation scale, levels 0
// and 5. The level read here is the target's toward the camp, while tryGift later ranks the
// candidates by the camp's level toward them. The camp must have a capital, since the distance is
// measured from it; tryGift has checked that.
std::vector<CCamp*> giftCandidates(CCamp* camp, const CGeneral* leader)
{
    std::vector<CCamp*> targets;
    std::vector<CCamp*> candidates;
    collectDiplomacyTargets(camp, targets, 25);
    for (CCamp* target : targets) {
        const CCity* theirs = target->getCapital();
        if (!theirs || isFavouredCamp(camp, target))
            continue;
        const int level = relations()->getRelationLevel(target, camp);
        if (level == 0 || level == 5)
            continue;
        // A distance of 120 halves to 60 and passes; 122 gives 61 and is too far.
        if (CCityManager::getInstance()->getDistance(camp->getCapital(), theirs) / 2 > 60)
            continue;
        if (compatibilityDistance(target->getLeader(), leader) > 25)
            continue;
        candidates.push_back(target);
    }
    return candidates;
}

// The gift for a target: the amounts, or false when there is nothing worth giving.
bool chooseGift(CGeneral* diplomat, CCamp* target, const CampMeans& means, int& money, int& food)
{
    const int m = means.spareMoney;
    const int f = means.spareFood;
    money = food = 0;
    if (m == 0 && f == 0)
        return false;
    // A player's camp gets money or food, not both, and food only when the spare money falls short
    // of the drawn sum. Both sums are drawn before either is tested, so the number of random draws
    // does not depend on the camp's means.
    if (target->isPlayerCamp()) {
        const int drawnMoney = randomRange(500, 1000);
        const int drawnFood = randomRange(2500, 5000);
        if (m >= drawnMoney)
            money = drawnMoney;
        else if (f >= drawnFood)
            food = drawnFood;
        else
            return false;
        return true;
    }
    // The gain is first asked for a gift of everything spare, then capped at 20. A gain below 5
    // even for that much means no gift at all.
    const int cap = std::min(20, static_cast<int>(getDiplomaticGiftGain(diplomat, target, static_cast<float>(m),
                                                                        static_cast<float>(f), 0, 0)));
    if (cap < 5)
        return false;
    // The share v / cap of the spare means is given. With 10000 money spare, a cap of 20 and v =
    // 5, the gift is 10000 x 5 / 20 = 2500. The product is taken in long long so that large means
    // do not overflow. Tiny means can round down to 0 for both amounts (3 x 5 / 20), which is why
    // tryGift tests them again.
    const int v = randomRange(5, cap);
    money = static_cast<int>(static_cast<long long>(m) * v / cap);
    food = static_cast<int>(static_cast<long long>(f) * v / cap);
    return true;
}

// A union target is ruled out in both directions, whichever of the two camps names the other.
// Camps already allied are not dropped here: tryAlliance counts them among the candidates.
std::vector<CCamp*> allianceCandidates(CCamp* camp)
{
    std::vector<CCamp*> targets;
    std::vector<CCamp*> candidates;
    collectDiplomacyTargets(camp, targets, 24);
    for (CCamp* target : targets)
        if (camp->isNeighbourCamp(target) && target->id != camp->uniontargetid && target->uniontargetid != camp->id)
            candidates.push_back(target);
    return candidates;
}

// The weight serves twice in tryBreakOffAlliance: at 0 it bars the camp from the draw, and for the
// camp drawn it is the chance that the envoy leaves. The favoured case comes first, so the
// relation level does not matter there: a favoured player's camp gets 0.05, another favoured camp
// 1. A level outside 0..5 weighs 0, which also keeps the table index in range.
float breakOffWeight(const CCamp* camp, const CCamp* other)
{
    if (isFavouredCamp(camp, other))
        return other->isPlayerCamp() ? 0.05f : 1.0f;
    static constexpr float kByLevel[6] = {0.0f, 0.1f, 0.3f, 0.5f, 0.8f, 1.0f};
    const int level = relations()->getRelationLevel(camp, other);
    return level >= 0 && level <= 5 ? kByLevel[level] : 0.0f;
}

// The first technology of the list with the lowest (or highest) cost.
int pickByCost(const std::vector<int>& list, bool highest)
{
    int best = 0;
    int bestCost = 0;
    for (int tech : list) {
        const int cost = getTechnologyCost(tech);
        if (best == 0 || (highest ? cost > bestCost : cost < bestCost)) {
            best = tech;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace

CCampRelationManager* relations()
{
    return CCampRelationManager::getInstance();
}

// The order matters because of the success limit: an early success can use up the place of a later
// strategy. The list is built at the first call and shared by later ones.
const std::vector<Strategy>& diplomacyStrategies()
{
    static const std::vector<Strategy> kOrder = {&tryRansomCaptives,   &tryGift,    &tryAlliance,
                                                 &tryBreakOffAlliance, &noStrategy, &tryTechExchange};
    return kOrder;
}

int runStrategies(CCamp* camp, const std::vector<Strategy>& strategies, int maxSuccesses)
{
    int successes = 0;
    for (Strategy strategy : strategies) {
        // Tested before the call, so a limit of 0 runs nothing and no strategy is tried once the
        // limit is reached.
        if (successes >= maxSuccesses)
            break;
        if (strategy(camp))
            ++successes;
    }
    return successes;
}

// Draws one holder among those with at least one captive the camp can pay for, then buys back as
// many of its captives as the means allow, cheapest first. The list is never empty when the work
// starts, since the first captive was found affordable with the same means.
bool tryRansomCaptives(CCamp* camp)
{
    if (!randomChance(0.2f))
        return false;
    CGeneral* diplomat = diplomatOf(camp);
    if (!diplomat)
        return false;
    const CampMeans means = meansOf(camp->getCapital());
    // Must outlive the list below, which points into its groups; the map is not changed after
    // this.
    auto held = heldCaptives(camp);
    std::vector<std::pair<CCamp*, const std::vector<Ransom>*>> affordable;
    for (const auto& entry : held)
        if (!entry.second.second.empty() && means.covers(entry.second.second.front().price))
            affordable.emplace_back(entry.second.first, &entry.second.second);
    if (affordable.empty())
        return false;
    const auto& [holder, group] =
        affordable[static_cast<std::size_t>(randomRange(0, static_cast<int>(affordable.size())))];
    std::vector<CGeneral*> list;
    int total = 0;
    // With 1000 money and 500 food spare the budget is 5500 fifths. A first captive at 1050 costs
    // 5250 and fits; a second at 1100 would bring the total to 2150, or 10750 fifths, and ends the
    // list. Since prices rise, no later captive would fit either.
    for (const Ransom& r : *group) {
        if (static_cast<int>(list.size()) >= kMaxRansomList || !means.covers(total + r.price))
            break;
        total += r.price;
        list.push_back(r.captive);
    }
    // Money goes first and food covers the rest: for a total of 1050 and 1000 spare coins, 1000
    // money and 5 x 50 = 250 food.
    const int money = std::min(means.spareMoney, total);
    diplomat->startRansomDiplomacyWork(holder, money, means.foodFor(total), list);
    return true;
}

bool tryGift(CCamp* camp)
{
    // Counts the camps whose level toward this one is below 3; with four or more of them no gift
    // is sent.
    int cold = 0;
    for (const CCamp* other : CCampManager::getInstance()->getCampsInPlay())
        if (other != camp && relations()->getRelationLevel(other, camp) < 3)
            ++cold;
    const CCity* capital = camp ? camp->getCapital() : nullptr;
    if (cold >= 4 || !capital || isPoor(capital))
        return false;
    // At least eight camps must be in play. The chance is drawn only when that holds, so a smaller
    // field uses up no random number here.
    if (campsInPlay() <= 7 || !randomChance(0.1f))
        return false;
    CGeneral* diplomat = diplomatOf(camp);
    if (!diplomat)
        return false;
    std::vector<CCamp*> candidates = giftCandidates(camp, camp->getLeader());
    if (candidates.empty())
        return false;
    // Starts above the highest level giftCandidates can pass, then only the candidates on the
    // coldest level stay in the draw.
    int lowest = 6;
    for (const CCamp* c : candidates)
        lowest = std::min(lowest, relations()->getRelationLevel(camp, c));
    std::erase_if(candidates, [&](const CCamp* c) { return relations()->getRelationLevel(camp, c) != lowest; });
    CCamp* target = takeOneInTurn(candidates);
    int money = 0;
    int food = 0;
    if (!chooseGift(diplomat, target, meansOf(capital), money, food) || (money == 0 && food == 0))
        return false;
    // While this value is above 0, hostileCamps leaves the target out, so the camp does not plot
    // against the receiver of its gift.
    relations()->setTempValue(camp, target, 3);
    diplomat->startGiftDiplomacyWork(target, money, food);
    return true;
}

bool tryAlliance(CCamp* camp)
{
    if (campsInPlay() <= 5 || !randomChance(0.2f))
        return false;
    CGeneral* diplomat = diplomatOf(camp);
    if (!diplomat)
        return false;
    const std::vector<CCamp*> candidates = allianceCandidates(camp);
    const int n = static_cast<int>(candidates.size());
    const int a = static_cast<int>(
        std::count_if(candidates.begin(), candidates.end(), [camp](const CCamp* c) { return allied(camp, c); }));
    // At least two candidates must still be unallied and at most two allied. These counts cover
    // neighbours only; the loop below sets a separate limit of four allies over all camps in play.
    if (n - a < 2 || a > 2)
        return false;
    int alliedInPlay = 0;
    for (const CCamp* other : CCampManager::getInstance()->getCampsInPlay())
        if (other != camp && allied(camp, other))
            ++alliedInPlay;
    if (alliedInPlay > 4)
        return false;
    CCamp* target = candidates[static_cast<std::size_t>(randomRange(0, n))];
    const int months = 12 * randomRange(1, 4);
    // The target's wealth is held within 5000..50000, so a ruined camp is not free and a rich one
    // not beyond reach. At 36 months the factor is 1; at 12 months it is about 0.415, so a worth
    // of 10000 gives a price near 4152, and a longer pact costs less per month.
    const float worth = static_cast<float>(std::clamp(target->getTotalMoney(), 5000, 50000));
    const int price = static_cast<int>(worth * std::pow(static_cast<float>(months) / 36.0f, 0.8f));
    const CampMeans means = meansOf(camp->getCapital());
    if (!means.covers(price))
        return false;
    // The camp must be able to cover the full price but offers seven tenths of it. For a price of
    // 10000 with 8000 coins spare, the shares are 8000 money and 10000 food, and the offer is 5600
    // money and 7000 food.
    const int money = static_cast<int>(0.7f * static_cast<float>(std::min(means.spareMoney, price)));
    const int food = static_cast<int>(0.7f * static_cast<float>(means.foodFor(price)));
    diplomat->startAllianceDiplomacyWork(target, money, food, months);
    return true;
}

bool tryBreakOffAlliance(CCamp* camp)
{
    if (!randomChance(1.0f))
        return false;
    CGeneral* diplomat = diplomatOf(camp);
    if (!diplomat)
        return false;
    std::vector<CCamp*> targets;
    collectDiplomacyTargets(camp, targets, 26);
    std::vector<std::pair<CCamp*, float>> weighed;
    for (CCamp* other : targets) {
        const bool favoured = isFavouredCamp(camp, other);
        // A camp that is not favoured is considered only when its relation value toward this camp
        // is 59 or less; a favoured one skips that test. Both must be allies.
        if (!favoured && (relations()->getRelationValue(other, camp) > 59 || !allied(camp, other)))
            continue;
        if (!allied(camp, other))
            continue;
        const float weight = breakOffWeight(camp, other);
        if (weight > 0.0f)
            weighed.emplace_back(other, weight);
    }
    if (weighed.empty())
        return false;
    // The draw among the camps is even; the weight decides only afterwards whether the envoy
    // leaves. An ally of weight 0.1, once drawn, is left in one case out of ten.
    const auto& [target, weight] = weighed[static_cast<std::size_t>(randomRange(0, static_cast<int>(weighed.size())))];
    if (randomChance(weight))
        diplomat->startBreakOffDiplomacyWork(target);
    return false;
}

bool noStrategy(CCamp*)
{
    return false;
}

bool tryTechExchange(CCamp* camp)
{
    if (!randomChance(0.05f))
        return false;
    CGeneral* diplomat = diplomatOf(camp);
    if (!diplomat)
        return false;
    std::vector<CCamp*> targets;
    if (collectDiplomacyTargets(camp, targets, 35) == 0)
        return false;
    // The first target in list order, so a camp in play comes before any special camp.
    CCamp* partner = targets.front();
    std::vector<int> ours;
    std::vector<int> theirs;
    listTechnologiesToOffer(camp, partner, ours);
    listTechnologiesToOffer(partner, camp, theirs);
    if (ours.empty() || theirs.empty())
        return false;
    // The cheapest of ours is offered for the dearest of theirs, and half the difference in cost
    // is paid on top, or nothing when ours costs more. For costs of 3000 and 9000 that is 3000
    // coins.
    const int offered = pickByCost(ours, false);
    const int wanted = pickByCost(theirs, true);
    int money = std::max(0, getTechnologyCost(wanted) - getTechnologyCost(offered)) / 2;
    int food = 0;
    const CCity* capital = camp->getCapital();
    // Unlike the other strategies this one draws on the whole effective treasury, without the
    // reserves meansOf holds back. With 2000 coins for a payment of 3000 it gives all 2000 and 5 x
    // 1000 = 5000 food, and the capital must hold more than 5000.
    if (capital->getEffectiveMoney() < money) {
        // The part the treasury cannot pay goes in food, five to a coin.
        food = 5 * (money - capital->getEffectiveMoney());
        if (food >= capital->getEffectiveFood())
            return false;
        money = capital->getEffectiveMoney();
    }
    diplomat->startTechExchangeDiplomacyWork(partner, offered, wanted, money, food);
    return true;
}

} // namespace campstrategies

int campAiRandomActions(CCamp* camp)
{
    if (!CCamp::isValid(camp))
        return 0;
    return campstrategies::runStrategies(camp, campstrategies::diplomacyStrategies(), campstrategies::kMaxSuccesses);
}

int campAiCityRandomActions(CCity* city)
{
    if (!CCity::isValid(city) || !CCamp::isValid(city->getCityOwner()))
        return 5;
    // The group acts for the owner's whole camp, out of its capital and not out of this city. The
    // number of successes is dropped, so 0 does not mean that a work was started.
    campAiRandomActions(city->getCityOwner());
    return 0;
}
