/*
 * Works out the rates, costs and relation changes of diplomacy, rumours, research and inciting
 * from the abilities of generals and the state of camps and cities. It applies none of these
 * results: each function only returns a figure for its caller to use. The one piece of shared
 * state is the installed price function, which turns an item into money for gifts, truces and
 * ransoms; until it is set, items add nothing to an offer. The results do not share one scale,
 * since some rates are held to 1 while others may pass it, and some relation figures are new
 * values while others are changes.
 */
#include "game/DiplomacyChances.h"

#include "common/FormulaFloat.h"
#include "world/CampaignInPlay.h"
#include "game/GeneralTotals.h"
#include "general/RelationRules.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/GameSettings.h"
#include "world/TechnologyTable.h"

#include <algorithm>
#include <cmath>

namespace {

ItemPriceLookup g_itemPrice = nullptr;

using formula::f;

const CCamp* campOf(const CGeneral* g)
{
    return g ? g->getCamp() : nullptr;
}

int campRelation(const CCamp* a, const CCamp* b)
{
    return CCampRelationManager::getInstance()->getRelationValue(a, b);
}

int allianceState(const CCamp* a, const CCamp* b)
{
    return CCampRelationManager::getInstance()->getAllianceState(a, b);
}

float moulveRate(const CGeneral* general)
{
    return sideRate(campOf(general), kPlayerMoulveRate, kAiMoulveRate);
}

int ability(const CGeneral* g, int index)
{
    return g ? g->getAbility(index) : 0;
}

// money with an item's worth added: (count x price) shifted right by 3.
float withItem(float money, int itemId, unsigned int itemCount)
{
    const int price = g_itemPrice ? g_itemPrice(itemId) : -1;
    if (price < 0)
        return money;
    // The product is taken unsigned, so a huge count wraps instead of overflowing a signed int.
    // The shift drops the fraction: 3 items at price 5 give 15 >> 3 = 1.
    return money + f(static_cast<int>(itemCount * static_cast<unsigned int>(price)) >> 3);
}

int campsInPlay()
{
    return static_cast<int>(CCampManager::getInstance()->getCampsInPlay().size());
}

float negotiationSkill(const CGeneral* g)
{
    // With both abilities at 100 this is 10. The truce and ransom rates use (2 x skill - 10) / 10
    // with a floor of 0.2, so the skill tells only once the blend passes 36, whose root is 6.
    return std::sqrt(0.3f * f(ability(g, 26)) + 0.7f * f(ability(g, 27)));
}

int technologyValue(int id)
{
    if (id == 0)
        return 0;
    const TTechnology* tech = CTechnologyTable::getInstance()->find(id);
    // Dividing first drops a begun month: Day 100 with Money 200 is worth 3 x 200 = 600. An id the
    // table lacks is worth 0.
    return tech ? tech->Day / 30 * tech->Money : 0;
}

int totalPrestige(const CGeneral* g)
{
    return totalPrestigeOf(g);
}

} // namespace

void setItemPriceLookup(ItemPriceLookup lookup)
{
    g_itemPrice = lookup;
}

int lookUpItemPrice(int itemId)
{
    return g_itemPrice ? g_itemPrice(itemId) : -1;
}

int alienateMoneyCost()
{
    return 500;
}

float getAlienateRate(const CGeneral* general, const CCamp* a, const CCamp* b)
{
    // The ability blend moves this from 0.05 at a blend of 0 to 0.75 at 100.
    const float d = 0.75f - (100.0f - (0.3f * f(ability(general, 26)) + 0.7f * f(ability(general, 13)))) * 0.007f;
    // Good relations protect the pair: relation 100 gives 0, 0 gives 1 and -100 gives 2.
    const float fr = 1.0f - f(campRelation(a, b)) / 100.0f;
    // Allied camps (state 0) are half as easy to split. A blend of 100 at relation 0 gives 0.75 x
    // 0.5 x 1.2 = 0.45 for allies and 0.9 for others, before the side's multiplier.
    const float h = fr * d * (allianceState(a, b) == 0 ? 0.5f : 1.0f) * 1.2f;
    return std::min(1.0f, h * moulveRate(general));
}

float alienateRelationLoss(const CGeneral*, const CCamp* a, const CCamp* b)
{
    const CGeneral* la = a ? a->getLeader() : nullptr;
    const CGeneral* lb = b ? b->getLeader() : nullptr;
    const int d = la && lb ? compatibilityDistance(la, lb) : 0;
    // The loss starts at 10 and gains a point per 15 of distance, the first one at distance 10. A
    // distance of 25 gives 30 / 15 + 10 = 12; a missing leader counts as distance 0.
    return f(static_cast<int>(f(d + 5) / 15.0f + 10.0f));
}

float alienateOwnRelationLoss(const CGeneral*)
{
    return 5.0f;
}

float diplomacyRelationRaise(const CGeneral* general, const CCamp* camp)
{
    // This is the resulting relation, not the increase: 50 gives 70, and 90 gives 100.
    // diplomacyRelationDrop returns a change instead, so the two can't be applied the same way.
    return f(std::min(100, campRelation(campOf(general), camp) + 20));
}

int diplomacyRelationDrop(const CGeneral* general, const CCamp* camp)
{
    const int r = campRelation(campOf(general), camp);
    if (r - 20 >= -100)
        return -20;
    // Near the bottom the drop shrinks so that the relation lands on -100: at -90 the answer is
    // -10, and at -100 it is 0.
    return r >= -99 ? -r - 100 : 0;
}

int getRelationMinus50(const CGeneral* general, const CCamp* camp)
{
    return campRelation(campOf(general), camp) - 50;
}

float diplomacySure()
{
    return 1.0f;
}

float getDiplomaticGiftGain(const CGeneral* envoy, const CCamp* camp, float money, float food, int itemId,
                            unsigned int itemCount)
{
    if (!camp)
        return 0.0f;
    // The item's worth must be in the money before the root below is taken, because money and item
    // share one diminishing curve.
    money = withItem(money, itemId, itemCount);
    const float g = std::max(50000.0f, f(camp->getTotalMoney()));
    const float m = std::max(400000.0f, f(camp->getTotalFood()));
    // The richer the camp, the less a gift impresses it. The floors on its stocks cap the food
    // weight at 6 and the money weight at 5; both sink to 2 at 800000 food or 80000 money.
    const int tf = std::max(10 - static_cast<int>(m / 100000.0f), 2);
    const int tm = std::max(10 - static_cast<int>(g / 10000.0f), 2);
    const float w = std::sqrt(food / 8000.0f);
    const float a = std::sqrt(money / 2000.0f);
    const float b = f(ability(envoy, 27)) / 100.0f * 0.8f + 0.2f;
    // The roots make four times the gift count only double. For a poor camp, 8000 food and 2000
    // money give 6 + 5 = 11, kept whole by an envoy with ability 27 at 100 and cut to a fifth at
    // 0.
    float c = std::min(20.0f, f(static_cast<int>(f(tf) * w) + static_cast<int>(f(tm) * a)) * b);
    const int d = campRelation(campOf(envoy), camp);
    // Keeps the relation from passing 100: a gain of 11 at relation 95 becomes 5.
    if (static_cast<int>(f(d) + c) >= 101)
        c = f(100 - d);
    return std::max(0.0f, c);
}

float getDiplomaticAcceptRate(const CGeneral* envoy, const CCamp* camp, int gain)
{
    const CCamp* own = campOf(envoy);
    const int side = playerInvolvement(own, camp);
    if (side == 0 && campsInPlay() <= 2)
        return 0.0f;
    if (side == 2)
        return 1.0f;
    if (side != 0 && camp) {
        // A camp with policy info refuses when the envoy's camp is among its targets; one without
        // refuses a neighbour. Either way no gift or ability can make up for it.
        const bool refuses = camp->hasPolicyInfo() ? camp->hasPolicyTargetIn(own) : camp->isNeighbourCamp(own);
        if (refuses)
            return 0.0f;
    }
    const float dist = f(compatibilityDistance(envoy, camp ? camp->getLeader() : nullptr));
    const int state = allianceState(own, camp);
    const float h = state == 0 ? 1.5f : state == 2 ? 1.0f : 0.6f;
    // Without a gain the whole rate is 0, whatever the envoy's ability. A gain of 1 gives 0.5 and
    // a gain of 6 gives 1.
    const float giftTerm = gain == 0 ? 0.0f : f(gain) * 0.1f + 0.4f;
    // For example, distance 75, ability 50, state 2 and gain 6 give 50 x 60 / 10000 = 0.3.
    const float l = (100.0f - dist * 2.0f / 3.0f) * (f(ability(envoy, 26)) * 0.8f + 20.0f) / 10000.0f * h * giftTerm;
    return std::min(1.0f, l);
}

float getTruceOfferRate(const CGeneral* envoy, const CCamp* camp, float money, float food, int itemId,
                        unsigned int itemCount, int term)
{
    const CCamp* own = campOf(envoy);
    const int side = playerInvolvement(own, camp);
    if (side == 0 && campsInPlay() <= 2)
        return 0.0f;
    if (side != 0 || !camp)
        return 1.0f;
    // Relations of 0 or less make the final product 0, so no payment buys a truce from such a
    // camp.
    const float o = f(std::max(0, campRelation(own, camp)));
    money = withItem(money, itemId, itemCount);
    const float d = negotiationSkill(envoy);
    // The camp's stocks set the price, held within 5000..50000, so an empty store still asks
    // something and a vast one stays payable.
    const float fo = std::max(5000.0f, std::min(f(camp->getTotalFood()), 50000.0f));
    const float g = std::max(5000.0f, std::min(f(camp->getTotalMoney()), 50000.0f));
    // A term of 36 gives 1; longer terms raise the price, but less than in proportion.
    const float h = std::pow(f(term) / 36.0f, 0.8f);
    // A term of 0 would divide by zero: such an offer buys nothing.
    if (h <= 0.0f)
        return 0.0f;
    const float i = std::pow(food / (fo * h) + money / (g * h), 1.5f);
    const float j = std::max(0.2f, (2.0f * d - 10.0f) / 10.0f);
    // The relation counts squared: 50 leaves a quarter of the rate. The result isn't capped, so a
    // generous offer can exceed 1.
    return i * j * (o * o / 10000.0f);
}

float generalWorth(const CGeneral* g)
{
    if (!g)
        return 0.0f;
    const int sum = g->getDiplomacyAptitude() + 400 + g->getMilitaryAptitude() + g->getMartialAptitude() +
                    g->getStrategyAptitude() + g->getAdministrationAptitude() + g->getRecruitAptitude();
    // The experience share is cut to a whole number here, while getRansomRate keeps its fraction:
    // 200 adds 2 here and 2.5 there.
    return f(sum * 2 + g->getExp() / 80);
}

float getRansomRate(const CGeneral* general, const CCamp*, float money, float food, int itemId, unsigned int itemCount,
                    const std::vector<CGeneral*>& generals)
{
    if (!general || !general->isInPlayerCamp())
        return 1.0f;
    if (generals.empty())
        return 0.0f;
    float sum = 0.0f;
    for (const CGeneral* g : generals) {
        if (!g)
            continue;
        sum += f(2 * (g->getMilitaryAptitude() + g->getMartialAptitude() + g->getStrategyAptitude() +
                      g->getAdministrationAptitude() + g->getRecruitAptitude()) +
                 2 * (g->getDiplomacyAptitude() + 400)) +
               f(g->getExp()) / 80.0f;
    }
    // Five food count as one money, and the item is added at an eighth of its price.
    float offer = food / 5.0f + money;
    const int price = g_itemPrice ? g_itemPrice(itemId) : -1;
    if (price >= 0)
        offer += f(static_cast<int>(itemCount) * price) / 8.0f;
    const float skill = std::max(0.2f, (2.0f * negotiationSkill(general) - 10.0f) / 10.0f);
    // The floor of 1 avoids a division by zero when the list holds only null entries. At full
    // skill an offer equal to the sum gives 1, and a quarter of it only 0.125.
    return std::pow(offer / std::max(1.0f, sum), 1.5f) * skill;
}

float getTechTradeRate(const CGeneral* general, const CCamp* camp, int money, int food, int techGiven, int techAsked)
{
    if (general && !general->isInPlayerCamp() && camp && camp->isPlayerCamp())
        return 1.0f;
    const float offer = f(money) + f(food) / 5.0f + f(technologyValue(techGiven));
    // An even trade gives 1, one short by 500 gives 0.75, and one short by 2000 or more gives 0. A
    // surplus raises the result above 1.
    const float x = (2000.0f - (f(technologyValue(techAsked)) - offer)) / 2000.0f;
    return std::clamp(x, 0.0f, 100.0f);
}

int rumourMoneyCost()
{
    return 250;
}

float getRumourRate(const CGeneral* general, const CCity* city)
{
    if (!city)
        return 0.0f;
    const float c = f(ability(general, 13));
    const float e = f(ability(general, 17));
    const CGeneral* satrap = city->getSatrap();
    const float fs = satrap ? f(satrap->getStrategyAptitude()) : 0.0f;
    const float h = 3000.0f - f(city->getSafety());
    const float m = e * 0.3f + c * 0.7f - fs - 3.0f;
    // The floor of -17 keeps the root at 1 or more, so a clever satrap weakens the rumour but
    // never turns the argument negative.
    const float o = std::sqrt((std::max(-17.0f, m) + 20.0f) / 3.0f);
    // Safety and support shield the city equally: 500 of each give (2500 - 500) x 0.0003 - 0.1 =
    // 0.5.
    const float r = (h - f(city->getSupport())) * 0.0003f - 0.1f;
    const float t = o * 0.2f * r * 1.2f;
    return std::min(1.0f, moulveRate(general) * t);
}

int rumourSupportLoss(const CGeneral*, const CCity* city)
{
    // A fixed 25 is lost on top of the 8 percent, so support 500 gives 65 and support 0 still
    // reports 25.
    return city ? static_cast<int>(f(city->getSupport()) * 0.08f + 25.0f) : 0;
}

int rumourSafetyLoss(const CGeneral*, const CCity* city)
{
    return city ? static_cast<int>(f(city->getSafety()) * 0.08f + 25.0f) : 0;
}

int rumourPrestigeLoss(const CGeneral*, const CCity* city)
{
    const CCamp* owner = city ? city->getCityOwner() : nullptr;
    const float p = f(totalPrestige(owner ? owner->getLeader() : nullptr));
    // Grows with the root of the owner's prestige: 1000 gives 10 and 4000 gives 30. The floor of 1
    // also covers a city without an owner or leader.
    return static_cast<int>(std::max(1.0f, std::sqrt(p / 1000.0f) * 20.0f - 10.0f));
}

float rumourRelationLoss(const CGeneral*, const CCity*)
{
    return 2.0f;
}

int researchCost(const CGeneral* researcher, const CGeneral* assistant, int technology)
{
    const TTechnology* tech = CTechnologyTable::getInstance()->find(technology);
    const int money = tech ? tech->Money : 0;
    if (!researcher || !assistant)
        return money;
    const float x = f(400 - researcher->getAbility(23) - assistant->getAbility(23)) / 400.0f;
    // Ability 23 of both generals lowers the price, at most to 40 percent. Cutting the half before
    // doubling keeps the result even: 1000 money with two abilities of 100 costs 500.
    return static_cast<int>(f(money) * std::max(0.4f, x) * 0.5f) * 2;
}

int unionMoneyCost()
{
    return 1000;
}

int unionRelationLossA()
{
    return 100;
}

int unionRelationLossB()
{
    return 100;
}

int unionRelationGainA()
{
    return 50;
}

int unionRelationGainB()
{
    return 50;
}

int intrigueMoneyCost(const CGeneral*)
{
    return 200;
}

float getRebellionRate(const CCity* city)
{
    const CCamp* owner = city ? city->getCityOwner() : nullptr;
    const CGeneral* satrap = city ? city->getSatrap() : nullptr;
    // Only an outlying city can rebel: it needs an owner and a satrap, must not be the capital and
    // must hold over 3 officers, in a camp of over 4 cities. The next test also spares the
    // capital's neighbours.
    if (!owner || !satrap || owner->getCapital() == city || city->getOfficerCount() <= 3 || owner->getCityCount() <= 4)
        return 0.0f;
    if (owner->getCapital() && owner->getCapital()->isNeighbour(city))
        return 0.0f;
    const CGeneral* leader = owner->getLeader();
    const float p = leader ? f(leader->prestige) : 0.0f;
    const float n = leader ? f(leader->notoriety) : 0.0f;
    float fr = 0.0f;
    float g = 0.0f;
    if (owner->isPlayerCamp()) {
        fr = std::max(0.0f, (n * 5.0f - p) / 7000.0f * 0.2f);
        g = 0.2f;
    } else {
        // The inner floor matters, since a negative base raised to 1.5 would give NaN.
        fr = std::pow(std::max(0.0f, n / 5000.0f), 1.5f) * 0.1f;
        g = 0.1f;
    }
    const float mf = std::min(fr, g);
    const int l = satrap->getLoyalty() < 90 ? 1 : 0;
    const int m = static_cast<int>(f(satrap->individuality[1]) * 1.4f - f(satrap->individuality[0]) + f(l));
    int v = m;
    // The step starts at the threshold itself: safety 750 adds 1, 500 adds 2 and 0 adds 4. Support
    // adds to the score in the same way.
    if (city->getSafety() <= 750)
        v += (750 - city->getSafety()) / 250 + 1;
    if (city->getSupport() <= 750)
        v += (750 - city->getSupport()) / 250 + 1;
    const float b = 1.0f + std::min(0.2f, f(campaignInPlay().getMonthsElapsed()) / 1200.0f);
    // As tanh(1) is about 0.76, a score of 10 gives about 0, 20 gives 0.15 and 30 about 0.3,
    // before the leader's share and the factor that grows to 1.2 over 240 months.
    return std::max(0.0f, b * ((std::tanh((f(v) - 20.0f) / 10.0f) / 0.76f * 0.3f + 0.3f) * 0.5f + mf));
}

float getInciteChance(const CGeneral* agent, const CGeneral* governor, const CCity* city, const ItemTraits* gift)
{
    if (!governor)
        return 0.0f;
    const float base = f(governor->getAbility(26)) / 512.0f;
    const int slot = gift ? interestIndexOfItemClass(gift->itemClass) : -1;
    // A class that no interest takes counts as an interest of 0: the gift adds nothing.
    const int interest = slot >= 0 ? governor->interest[slot] : 0;
    const float m = gift ? (f(interest * gift->level) / 100.0f + 1.0f) * base : base;
    const float s = getSettingFactor(17, agent && agent->isInPlayerCamp() ? 1 : 0);
    // The rebellion rate is a factor, so where it is 0 neither gift nor agent can help.
    return std::min(1.0f, s * (m + 1.0f) * getRebellionRate(city));
}

float diplomacyAptitudeFactor(const CGeneral* general)
{
    const float a = general ? f(general->getDiplomacyAptitude()) : 0.0f;
    // Aptitude 60 gives 0.005, lower ones fall to 0, and from 210 on the factor stays at about
    // 0.64.
    return std::max(0.0f, std::tanh(std::min(150.0f, a - 60.0f) / 200.0f) + 0.005f);
}

int scaleByDiplomacy(const CGeneral* general, int a)
{
    return static_cast<int>(f(a) * diplomacyAptitudeFactor(general));
}
