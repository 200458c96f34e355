/*
 * Gives an AI program its view of a city: a filled record, single figures, the marches heading for
 * it, its generals and its neighbours; it also takes the city's policy back. The policy travels as
 * one flat row of cells, written by aiPolicyCells and read by aiSetCityPolicy, and the two must
 * change together. Generals and neighbours are chosen by numbered filters, which small predicates
 * decide from work, posts, owners and camp relations. Apart from aiPolicyCells, the public
 * functions that take a city pointer accept null and answer 0, null or an empty list. The
 * neighbour list reuses static buffers, so its calls must not overlap.
 */
#include "ai/AiCityQueries.h"

#include "common/DebugLog.h"
#include "general/BusyGeneralMarks.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "game/CityFormulas.h"
#include "game/TroopBuilding.h"
#include "game/works/DevelopmentCost.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CityEffectFunctions.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFightWork = 6;
constexpr int kFightWork2 = 7;
constexpr int kIdleWalkWork = 20;
constexpr int kArmyTypeSlots = 32;

// A march the world holds, as the general who leads it.
template <class F> void forEachMarch(F&& visit)
{
    // A marching general is a busy one: the busy marks lead to every march, in slot order, without a look at
    // each of the pool's slots.
    const auto& slots = CGeneralManager::getInstance()->getSlots();
    // The walk sees only marked generals: a march whose leader has no mark would be missing from
    // both the threat test and the soldier count.
    const BusyGeneralMarks& marks = busyGeneralMarks();
    // The smaller of the two sizes bounds the walk, so an index stays inside the slots as well as
    // the marks.
    const int count = static_cast<int>(std::min<std::size_t>(slots.size(), BusyGeneralMarks::kIds));
    for (int i = marks.next(0); i < count; i = marks.next(i + 1)) {
        CGeneral* g = slots[static_cast<std::size_t>(i)];
        // A mark says busy, not marching, so the work still has to be checked. Type 6 alone
        // passes; work of type 7 is not visited.
        if (g && g->getWork()->type == kFightWork)
            visit(*g->getWork(), g);
    }
}

bool allied(const CCamp* a, const CCamp* b)
{
    return a && b && CCampRelationManager::getInstance()->getAllianceState(a, b) == 0;
}

// Another owner (or none), not allied and not in the same coalition.
bool isRival(const CCity* city, const CCamp* owner)
{
    const CCamp* other = city->getCityOwner();
    // Two missing owners do not count as the same camp. Null against null goes on to the next test
    // and comes out as a rival, because allied and the coalition test both need two camps.
    if (other == owner && owner)
        return false;
    return !allied(other, owner) && !(other && owner && CCampManager::getInstance()->inSameCoalition(other, owner));
}

int tempValue(const CCity* city, const CCamp* owner)
{
    const CCamp* other = city->getCityOwner();
    // Without two camps the value is 0, which passes the "<= 0" tests of the neighbour filters, so
    // a free city is not held back by it.
    return other && owner ? CCampRelationManager::getInstance()->getTempValue(other, owner) : 0;
}

int relationLevel(const CCity* city, const CCamp* owner)
{
    // A city without an owner stands at the level the relation table gives a camp out of play (5), so the
    // free cities can be attacked and taken.
    return CCampRelationManager::getInstance()->getRelationLevel(city->getCityOwner(), owner);
}

bool armistice(const CCity* city, const CCamp* owner)
{
    const CCamp* other = city->getCityOwner();
    return other && owner && CCampRelationManager::getInstance()->hasArmistice(other, owner);
}

bool holdsSeatPost(const CGeneral* g, const CCity* city)
{
    return city->getSatrap() == g || g->holdsSubcampPost(0);
}

bool generalOfFilter(CGeneral* g, const CCity* city, int filter)
{
    // Filters 3 and 5 have no case below: aiListCityGenerals answers them from the captive and
    // free general lists without asking here.
    const int work = g->getWork()->type;
    switch (filter) {
    case 0:
        return true;
    case 1:
        return g->isIdle();
    case 2:
        return !g->isAwayOnWork();
    case 4:
        return g->isIdle() && !holdsSeatPost(g, city);
    case 6:
        return work == kFightWork || work == kFightWork2;
    case 7:
        return work == kFightWork;
    case 8:
        return !g->isAwayOnWork() && !holdsSeatPost(g, city);
    // Filter 9 widens filter 1 by the generals on work 20.
    case 9:
        return g->isIdle() || work == kIdleWalkWork;
    default:
        return false;
    }
}

// The wider ring of the fifth neighbour filter: foreign neighbours of the owner's neighbouring minor sites.
void appendOuterRing(const CCity* city, const CCamp* owner, std::vector<CCity*>& list)
{
    // Gathered for every attack plan of every city a month: the room is kept from one call to the next.
    static std::vector<CCity*> beyond;
    beyond.clear();
    // The way out leads only through the owner's own minor sites: if the city borders such a site
    // and that site borders a foreign city, the foreign city is gathered. One reached through two
    // sites is gathered twice, so readers of the list must accept repeats.
    for (CCity* near : city->neighbours) {
        if (!near || near->getCityOwner() != owner || !near->isMinorSite())
            continue;
        for (CCity* far : near->neighbours)
            if (far && far != city && far->getCityOwner() != owner)
                beyond.push_back(far);
    }
    // Direct neighbours are dropped because aiListNeighbourCities has already gone through them; a
    // foreign neighbour that also borders a minor site would otherwise be listed again.
    for (CCity* far : beyond)
        if (std::find(city->neighbours.begin(), city->neighbours.end(), far) == city->neighbours.end())
            list.push_back(far);
}

bool neighbourOfFilter(const CCity* near, const CCity* city, int filter)
{
    const CCamp* owner = city->getCityOwner();
    switch (filter) {
    case 0:
        return true;
    case 1:
        return near->getCityOwner() != owner;
    case 2:
        return isRival(near, owner) && tempValue(near, owner) <= 0;
    case 3:
        return near->getCityOwner() == owner;
    case 4:
        // Filters 4 and 5 differ in two ways. A rival at level 3 under an armistice passes 4 and
        // fails 5; a rival at level 2 without an armistice fails 4 and passes 5. Both need a temp
        // value of 0 or less.
        return isRival(near, owner) && tempValue(near, owner) <= 0 && relationLevel(near, owner) > 2;
    case 5:
        return isRival(near, owner) && !armistice(near, owner) && tempValue(near, owner) <= 0 &&
               relationLevel(near, owner) >= 2;
    case 6:
        return isRival(near, owner);
    case 7:
        return near->getCityOwner() == owner && near->subcampid != city->subcampid;
    default:
        return false;
    }
}

// The filters that look at nothing of a neighbour but its owner.
bool looksAtOwnerOnly(int filter)
{
    // A filter named here has its answer reused for other cities of the same owner. Filter 7 must
    // stay out, as it also reads the neighbour's subcampid. Filters 1 and 3 need the owner alone
    // too, but they are a plain pointer comparison with no relation table to save.
    return filter == 2 || filter == 4 || filter == 5 || filter == 6;
}

} // namespace

void aiPolicyCells(const CCity* city, int cells[CityInfo::kPolicyCells])
{
    const TCityPolicy& p = city->policy;
    // Cells 0..9 follow this order. After them come all first values of the army type policy, then
    // all its second values, then the flags and the single fields. A pair is therefore split over
    // two blocks and does not lie side by side.
    const int affairs[10] = {p.agriculture, p.business,   p.irrigation, p.defend,         p.safety,
                             p.support,     p.storemoney, p.storefood,  p.transportmoney, p.transportfood};
    int n = 0;
    for (int v : affairs)
        cells[n++] = v;
    for (const auto& entry : p.armyTypePolicy)
        cells[n++] = entry.first;
    for (const auto& entry : p.armyTypePolicy)
        cells[n++] = entry.second;
    for (int flag : p.armyTypeFlags)
        cells[n++] = flag;
    cells[n++] = p.conscription;
    cells[n++] = p.transport;
    // Three cells without a policy field are filled with 0. They hold the place of the cells
    // behind them, and aiSetCityPolicy steps over the same three.
    for (int k = 0; k < 3; ++k)
        cells[n++] = 0;
    cells[n++] = p.employ;
    cells[n++] = p.move;
    cells[n++] = p.targetcity;
    cells[n++] = p.teimmediate;
    cells[n++] = p.depute;
}

bool aiSetCityPolicy(CityInfo* record, const int policy[CityInfo::kPolicyCells])
{
    if (!record || !record->city)
        return false;
    // Checked before anything is written, so a refused policy leaves both the record and the city
    // as they were. Cells 10..19 must lie in 0..31: a 32 in cell 12 refuses the whole policy.
    for (int k = 10; k < 20; ++k)
        if (policy[k] < 0 || policy[k] >= kArmyTypeSlots)
            return false;
    // The record takes every cell as given, also the three the city has no field for. A later read
    // of the city gives 0 there, whatever the record held.
    std::copy(policy, policy + CityInfo::kPolicyCells, record->policy);
    TCityPolicy& p = record->city->policy;
    // Pointers in the same order as the list in aiPolicyCells; swapping two entries in only one of
    // the places would exchange two policies on each round trip.
    int* affairs[10] = {&p.agriculture, &p.business,   &p.irrigation, &p.defend,         &p.safety,
                        &p.support,     &p.storemoney, &p.storefood,  &p.transportmoney, &p.transportfood};
    int n = 0;
    for (int* v : affairs)
        *v = policy[n++];
    for (auto& entry : p.armyTypePolicy)
        entry.first = policy[n++];
    for (auto& entry : p.armyTypePolicy)
        entry.second = policy[n++];
    for (int& flag : p.armyTypeFlags)
        flag = policy[n++];
    p.conscription = policy[n++];
    p.transport = policy[n++];
    // Steps over the three cells without a field; otherwise employ would be read from the first of
    // them and the fields after it would be shifted too.
    n += 3;
    p.employ = policy[n++];
    p.move = policy[n++];
    p.targetcity = policy[n++];
    p.teimmediate = policy[n++];
    p.depute = policy[n++];
    return true;
}

CityInfo* aiGetCityInfo(CCity* city, CityInfo* out)
{
    if (!city || !out)
        return nullptr;
    *out = CityInfo{};
    out->city = city;
    out->id = city->getId();
    out->owner = city->getCityOwner();
    out->satrap = city->getSatrap();
    out->area = city->Area;
    out->people = city->getPeople();
    out->soldierPool = city->getSoldiers();
    out->level = city->dim;
    out->isCapital = city->isCapital() ? 1 : 0;
    out->isPlayerCity = city->isPlayerCity() ? 1 : 0;
    using namespace citykind;
    // The position in this list is the index into bonus: 0..3 belong to the effective values, 4 to
    // support, 5 to money and 6 to food. Reordering the kinds means changing each of those uses.
    constexpr int kBonusKinds[7] = {kAgriculture, kBusiness, kIrrigation, kDefence, kSupport, kMoney, kFood};
    int bonus[7];
    city->getSpecialAttributeBonuses(kBonusKinds, bonus);
    // Effective values include the bonus and raw ones do not: agriculture of 300 with a bonus of
    // 20 is 320 here and 300 in raw. Safety is not in this array, since it has its own field,
    // while raw and maxima hold it at index 4.
    const int effective[4] = {city->getAgriculture() + bonus[0], city->getBusiness() + bonus[1],
                              city->getIrrigation() + bonus[2], city->getDefence() + bonus[3]};
    std::copy(std::begin(effective), std::end(effective), out->effective);
    out->safety = city->getSafetyValue();
    out->effectiveSupport = city->getSupport() + bonus[4];
    const int raw[6] = {city->getAgriculture(), city->getBusiness(), city->getIrrigation(),
                        city->getDefence(),     city->getSafety(),   city->getSupport()};
    std::copy(std::begin(raw), std::end(raw), out->raw);
    const int maxima[5] = {city->getMaxAgriculture(), city->getMaxBusiness(), city->getMaxIrrigation(),
                           city->getMaxDefence(), city->getMaxSafety()};
    std::copy(std::begin(maxima), std::end(maxima), out->maxima);
    std::copy(std::begin(city->subcampEnd), std::end(city->subcampEnd), out->subcampTargets);
    std::copy(std::begin(city->subcampEndStore), std::end(city->subcampEndStore), out->subcampStoreTargets);
    out->foodExpense = city->fe;
    city->getGarrisonCosts(out->garrisonFoodCost, out->garrisonMoneyCost, out->troops);
    out->salaries = city->getSalarySum();
    // Money and food in the record are the stock plus the bonus, so they can differ from what
    // getMoney and getFood answer.
    out->money = city->getMoney() + bonus[5];
    out->food = city->getFood() + bonus[6];
    out->officerCount = city->getOfficerCount();
    aiPolicyCells(city, out->policy);
    out->inFirstSiteGroup = city->isFirstMinorSite() ? 1 : 0;
    out->inSecondSiteGroup = city->isLaterMinorSite() ? 1 : 0;
    out->subcampId = city->subcampid;
    out->isSeat = city->isSeatCity() ? 1 : 0;
    return out;
}

CityInfo* aiGetCityInfoById(int id, CityInfo* out)
{
    return aiGetCityInfo(CCityManager::getInstance()->findCity(id), out);
}

int aiCityMoney(const CCity* city)
{
    return city ? city->getEffectiveMoney() : 0;
}

int aiCityFood(const CCity* city)
{
    return city ? city->getEffectiveFood() : 0;
}

int aiCityTroops(const CCity* city)
{
    return city ? city->getTotalTroops() : 0;
}

float aiCityDefenceFactor(const CCity* city)
{
    return city ? city->getDefenceFactor() : 0.0f;
}

int aiGarrisonStrength(const CCity* city)
{
    return city ? city->getGarrisonStrength() : 0;
}

int aiCityArea(const CCity* city)
{
    return city ? city->Area : 0;
}

int aiCityHasDisaster(const CCity* city)
{
    if (!city)
        return 0;
    // Looks at nine entries and tells only whether one of them is set; several disasters at once
    // still give 1.
    return std::any_of(city->disaster, city->disaster + 9, [](int v) { return v != 0; }) ? 1 : 0;
}

int aiIsCityUnderThreat(const CCity* city)
{
    int found = 0;
    if (city)
        forEachMarch([&](const CWork& work, const CGeneral* leader) {
            // A threat is a march led by a general of another camp than the owner's. Alliances are
            // not asked about, so an ally's march on the city counts, while reinforcements of the
            // owner's camp do not.
            if (work.targetCity == city && leader->getCamp() != city->getCityOwner())
                found = 1;
        });
    return found;
}

int aiIncomingSoldiers(const CCity* city)
{
    int sum = 0;
    if (city)
        forEachMarch([&](const CWork& work, const CGeneral*) {
            // Unlike in the threat test, the leader's camp plays no part: 3000 attackers and 2000
            // men sent by the owner add up to 5000.
            if (work.targetCity == city)
                sum += work.troops.getSoldierTotal();
        });
    return sum;
}

ArmyUnitInfo* aiGetGarrisonInfo(CCity* city, int armyType, ArmyUnitInfo* out)
{
    if (!city || !out || armyType < 0 || armyType >= CCity::kSlotCount)
        return nullptr;
    CArmyUnit& slot = city->getArmySlot(armyType);
    // Weapon and boat type belong to the caller: they are saved across the reset and put back, and
    // the slot's own are not read, unlike in aiGetArmyUnitInfo. The record must therefore hold set
    // values for both on entry.
    const int weapon = out->weaponType, boat = out->boatType;
    *out = ArmyUnitInfo{};
    out->unit = &slot;
    out->index = armyType;
    out->armyType = slot.armyType;
    out->weaponType = weapon;
    out->boatType = boat;
    out->soldiers = slot.soldiers;
    out->wounded = slot.wounded;
    out->state = slot.state;
    out->experience = slot.exp;
    out->morale = slot.morale;
    out->energy = slot.energy;
    return out;
}

int aiListRecruitableArmyTypes(const CCity* city, int flags[32])
{
    if (!city || !flags)
        return 0;
    int count = 0;
    // Starts at 1, so flags[0] is neither written nor counted; a caller that reads it has to set
    // it first.
    for (int type = 1; type < kArmyTypeSlots; ++type) {
        flags[type] = city->canRecruitArmyType(type) ? 1 : 0;
        count += flags[type];
    }
    return count;
}

int aiDevelopmentCost(const CCity* city, int intensity, int kind)
{
    return city ? developmentCost(city, intensity, kind) : 0;
}

int aiConscriptionCost(const CCity* city, int soldiers, int armyType)
{
    return city ? conscriptionCost(city, soldiers, armyType) : 0;
}

int aiListCityGenerals(CCity* city, int filter, int capacity, std::vector<CGeneral*>& out)
{
    out.clear();
    if (filter < 0 || filter >= kCityGeneralFilters) {
        debugLog("error");
        return 0;
    }
    if (!city)
        return 0;
    // Filters 3 and 5 switch to another list and take it whole apart from null entries; the other
    // filters narrow down the officers.
    const std::vector<CGeneral*>& list = filter == 3   ? city->getCaptiveList()
                                         : filter == 5 ? city->getFreeGeneralList()
                                                       : city->getOfficerList();
    // Without the max, a capacity of -1 would convert to a huge unsigned number, and room for the
    // full list would be made for a result that stays empty.
    out.reserve(std::min(list.size(), static_cast<std::size_t>(std::max(capacity, 0))));
    for (CGeneral* g : list) {
        if (static_cast<int>(out.size()) >= capacity)
            break;
        if (g && (filter == 3 || filter == 5 || generalOfFilter(g, city, filter)))
            out.push_back(g);
    }
    return static_cast<int>(out.size());
}

int aiListNeighbourCities(CCity* city, int filter, std::vector<CCity*>& out)
{
    out.clear();
    if (filter < 0 || filter >= kNeighbourFilters) {
        debugLog("error");
        return 0;
    }
    if (!city)
        return 0;
    // Asked for every city many times a month: the neighbours are read in place, the outer ring only gathered
    // for the filter that takes it, and the list has its room made once.
    // Where the filter looks at the owner alone, the relation tables are read once for each owner met: nothing
    // changes them while the list is made.
    struct OwnerAnswer {
        const CCamp* owner;
        bool passes;
    };
    // Only the first "answered" entries are set, so no more than those may be read. A ninth owner
    // finds no room and is worked out anew at each meeting: that costs time but changes no answer.
    std::array<OwnerAnswer, 8> answers;
    std::size_t answered = 0;
    const bool ownerOnly = looksAtOwnerOnly(filter);
    auto passes = [&](const CCity* near) {
        if (!ownerOnly)
            return neighbourOfFilter(near, city, filter);
        // A null owner is a key like any other, so the free cities among the neighbours share one
        // answer.
        const CCamp* other = near->getCityOwner();
        for (std::size_t k = 0; k < answered; ++k)
            if (answers[k].owner == other)
                return answers[k].passes;
        const bool result = neighbourOfFilter(near, city, filter);
        if (answered < answers.size())
            answers[answered++] = {other, result};
        return result;
    };
    out.reserve(city->neighbours.size());
    for (CCity* near : city->neighbours)
        if (near && passes(near))
            out.push_back(near);
    if (filter == 5) {
        // The ring is gathered unjudged into its own buffer and then goes through the same test,
        // with the answers already cached. The cities that pass follow the direct neighbours in
        // the list.
        static std::vector<CCity*> ring;
        ring.clear();
        appendOuterRing(city, city->getCityOwner(), ring);
        for (CCity* near : ring)
            if (near && passes(near))
                out.push_back(near);
    }
    return static_cast<int>(out.size());
}

int aiCityFieldStrength(const CCity* city, int mode)
{
    return city ? estimateArmyStrength(*city, mode) : 0;
}

int aiCityDistance(const CCity* a, const CCity* b)
{
    // Halved and cut to a whole number: a distance of 7 gives 3 and one of 1 gives 0. As a missing
    // city also gives 0, that answer does not prove the two cities are the same.
    return a && b ? CCityManager::getInstance()->getDistance(a, b) / 2 : 0;
}

int aiCountStrongOfficers(CCity* city)
{
    if (!city)
        return 0;
    // Both limits are exclusive: age 17 with aptitude 61 counts, while age 16 or aptitude 60 does
    // not.
    return static_cast<int>(
        std::count_if(city->getOfficerList().begin(), city->getOfficerList().end(),
                      [](const CGeneral* g) { return g && g->getAge() > 16 && g->getMilitaryAptitude() > 60; }));
}

int aiListAreaCities(int area, std::vector<CCity*>& out)
{
    // The assignment replaces whatever the caller's list held, and no capacity applies.
    out = CCityManager::getInstance()->getAreaCities(area);
    return static_cast<int>(out.size());
}
