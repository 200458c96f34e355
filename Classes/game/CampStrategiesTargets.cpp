/*
 * Answers the questions the strategies ask before they act: whom a camp may treat with, what a
 * technology or a captive costs, which officer to send and how much the capital can spare. The
 * functions keep no state of their own and start no work; they read the camp, city and technology
 * managers at each call. Lists are cleared before they are filled, so a caller may reuse one. A
 * missing city, officer or camp mostly yields null, 0 or empty means, and callers rely on that to
 * give up early.
 */
#include "game/CampStrategiesTargets.h"

#include "game/CampSelections.h"
#include "general/CArmyUnit.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kRaidSoldiers = 300;
// The special camps a camp may treat with: those seated in the special capitals 108..114.
constexpr int kFirstSpecialCapital = 108;
constexpr int kLastSpecialCapital = 114;

// A parent id of 0 or less, or one beyond the table, counts as no prerequisite.
bool meetsPrerequisites(const CCamp* camp, const TTechnology& tech)
{
    for (const int parent : {tech.Parent0, tech.Parent1})
        if (parent > 0 && parent <= CTechnologyTable::kMaxId && !camp->hasTech(parent))
            return false;
    return true;
}

} // namespace

// The camp itself is not filtered out here; that rests with canDoDiplomacy, and heldCaptives tests
// for it again.
int collectDiplomacyTargets(const CCamp* camp, std::vector<CCamp*>& list, int action)
{
    list.clear();
    const CCampManager* camps = CCampManager::getInstance();
    for (CCamp* other : camps->getCampsInPlay())
        if (canDoDiplomacy(camp, other, action, nullptr))
            list.push_back(other);
    if (camps->isDlcEnabled(0))
        for (CCamp* special : camps->getSpecialCamps()) {
            const CCity* capital = special ? special->getCapital() : nullptr;
            if (capital && capital->getId() >= kFirstSpecialCapital && capital->getId() <= kLastSpecialCapital &&
                canDoDiplomacy(camp, special, action, nullptr))
                list.push_back(special);
        }
    return static_cast<int>(list.size());
}

int listTechnologiesToOffer(const CCamp* giver, const CCamp* taker, std::vector<int>& list)
{
    list.clear();
    if (!giver || !taker)
        return 0;
    const CTechnologyTable* table = CTechnologyTable::getInstance();
    // Ids rise through the list, which settles ties in pickByCost in favour of the lower id. A
    // technology without a row is still listed, at a cost of 0.
    for (int id = 1; id <= CTechnologyTable::kMaxId; ++id) {
        if (!giver->hasTech(id) || taker->hasTech(id))
            continue;
        const TTechnology* tech = table->find(id);
        if (giver->isPlayerCamp() && tech && !meetsPrerequisites(taker, *tech))
            continue;
        list.push_back(id);
    }
    return static_cast<int>(list.size());
}

// Only whole blocks of 30 days count: 45 days at 200 money cost 200, and 29 days cost nothing.
int getTechnologyCost(int technology)
{
    const TTechnology* tech = technology > 0 ? CTechnologyTable::getInstance()->find(technology) : nullptr;
    if (!tech)
        return 0;
    // A table's row may hold any int: the product saturates instead of overflowing.
    const long long cost = static_cast<long long>(tech->Day / 30) * tech->Money;
    return static_cast<int>(std::clamp<long long>(cost, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

CArmyUnit* chooseDestroyCityTarget(CCity* city)
{
    if (!CCity::isValid(city))
        return nullptr;
    // The army types in the order a strike takes them from.
    static constexpr int kStrikeOrder[] = {10, 30, 24, 1,  25, 13, 11, 12, 20, 21, 22, 23, 2,  31, 26, 14,
                                           6,  5,  29, 16, 4,  7,  3,  8,  28, 17, 15, 9,  27, 18, 19};
    // The order decides, not the size: 300 soldiers in slot 10 are taken before 5000 in slot 30.
    // The pointer leads into the city's own garrison, so the caller does not own it.
    for (int slot : kStrikeOrder)
        if (slot < CCity::kSlotCount && city->getSlotSoldiers(slot) >= kRaidSoldiers)
            return &city->getArmySlot(slot);
    return nullptr;
}

// With aptitudes adding up to 300 and 4000 experience the price is 2 x 700 + 50 = 1450.
int getRansomPrice(const CGeneral* g)
{
    if (!g)
        return 0;
    const int aptitudes = g->getMilitaryAptitude() + g->getMartialAptitude() + g->getStrategyAptitude() +
                          g->getAdministrationAptitude() + g->getRecruitAptitude() + g->getDiplomacyAptitude();
    return 2 * (400 + aptitudes) + g->getExp() / 80;
}

CGeneral* findBestOfficer(const CCity* city, int ability)
{
    // tryDestroyCity passes its capital untested and depends on this null check.
    if (!city)
        return nullptr;
    CGeneral* best = nullptr;
    int bestValue = 0;
    for (CGeneral* g : city->officers) {
        if (!g || !g->isIdle() || g == city->getSatrap())
            continue;
        const int value = g->getAbility(ability);
        if (value > bestValue) {
            best = g;
            bestValue = value;
        }
    }
    return best;
}

CampMeans meansOf(const CCity* capital)
{
    CampMeans means;
    if (!capital)
        return means;
    // Each amount stops at 0, so a lack of food does not eat into the spare money or the reverse.
    // A capital with 7000 money, 20000 food and an upkeep of 1000 can spare 2000 money and 8000
    // food.
    means.spareMoney = std::max(0, capital->getEffectiveMoney() - 5000);
    means.spareFood = std::max(0, capital->getEffectiveFood() - 12 * capital->getGarrisonCityCost());
    return means;
}

// A policy replaces the neighbour rule entirely: once the camp has one, a neighbour outside its
// targets is not favoured. Gifts avoid favoured camps, while breaking off goes for them more
// readily.
bool isFavouredCamp(const CCamp* camp, const CCamp* other)
{
    if (!camp || !other)
        return false;
    return camp->hasPolicyInfo() ? camp->hasPolicyTargetIn(other) : camp->isNeighbourCamp(other);
}
