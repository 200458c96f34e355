// The read side of the city record.
#include "world/CCity.h"

#include "world/CitySpecialAttribute.h"
#include "common/FormatText.h"
#include "common/GameRandom.h"
#include "common/LanguageManager.h"
#include "common/SaturatedSum.h"
#include "general/CWork.h"
#include "general/MapWorks.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "common/GuideMode.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"
#include "world/CampaignInPlay.h"

#include <algorithm>
#include <array>

namespace {

// The work type of an officer training a unit of his city.
constexpr int kTrainingWork = 16;

// Ties an attribute to the text that names it and the army type it opens. The table below serves
// both the recruiting check and specialAttributeNameTextId.
struct ProduceAttribute {
    int attribute;
    int nameText;
    int armyType;
};

constexpr ProduceAttribute kProduceAttributes[] = {
    {179, 524, 9},  {180, 529, 17}, {181, 522, 7},  {182, 525, 4},  {183, 530, 18},
    {184, 521, 6},  {185, 528, 16}, {186, 527, 15}, {187, 532, 27}, {188, 526, 5},
    {189, 531, 19}, {190, 520, 3},  {191, 534, 29}, {192, 523, 8},  {193, 533, 28},
};

// The produce attribute that lets a city recruit each army type (0 for a type any city recruits), looked up
// for every type of every city each month: the first row of the table naming the type, as a walk over the table
// finds.
constexpr auto kProduceAttributeOfType = [] {
    // 0 doubles as "no attribute yet", which is how the first row wins. The checked at() runs
    // while compiling, so a row with an army type outside the slots stops the build.
    std::array<int, CCity::kSlotCount> attributeOf{};
    for (const ProduceAttribute& entry : kProduceAttributes)
        if (attributeOf.at(static_cast<std::size_t>(entry.armyType)) == 0)
            attributeOf[static_cast<std::size_t>(entry.armyType)] = entry.attribute;
    return attributeOf;
}();

// The key is the attribute and the city together: attribute 184 has one row for city 20 and
// another for city 48.
struct AttributeGrade {
    int attribute;
    int city;
    int grade;
};

constexpr AttributeGrade kAttributeGrades[] = {
    {179, 12, 1}, {180, 3, 2},  {181, 5, 2},  {182, 6, 2},  {183, 14, 1}, {184, 20, 2}, {184, 48, 2},
    {185, 23, 3}, {186, 24, 2}, {186, 25, 2}, {187, 29, 2}, {188, 33, 2}, {189, 34, 2}, {190, 36, 2},
    {191, 45, 2}, {192, 48, 2}, {193, 29, 2}, {193, 30, 2},
};

// Both techs are needed. Where a single tech decides, the caller passes the same number twice.
bool ownerHasTechs(const CCamp* owner, int a, int b)
{
    return CCamp::isValid(owner) && owner->hasTech(a) && owner->hasTech(b);
}

constexpr int kMarchWork = 6;
constexpr int kReinforceWork = 7;
constexpr int kWorkReturning = 3;
constexpr int kAttackAtWalls = 3;
constexpr int kLastCreatedGeneralId = 7999;

bool isMarchType(int type)
{
    return type == kMarchWork || type == kReinforceWork;
}

// The bar starts at 0 and must be beaten, so an officer with ability 0 is not picked, and on equal
// values the earlier one in the list stays. The result is null when nobody qualifies.
CGeneral* bestIdleBy(const std::vector<CGeneral*>& officers, int ability, const CGeneral* excluded)
{
    CGeneral* best = nullptr;
    int bestValue = 0;
    for (CGeneral* g : officers) {
        if (g == excluded || !g->isIdle())
            continue;
        const int value = g->getAbility(ability);
        if (value > bestValue) {
            best = g;
            bestValue = value;
        }
    }
    return best;
}

// Slot by slot the product joins the running sum, which is cut to whole units each time. An empty slot is
// passed over: its product is 0, and the sum, a float cut to a whole number, goes through a float unchanged.
template <class Cost> int garrisonCost(const CArmyUnit* armies, Cost cost)
{
    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    int sum = 0;
    for (int n = 1; n < CCity::kSlotCount; ++n) {
        if (armies[n].soldiers == 0)
            continue;
        // Cutting at each slot loses fractions on the way: two slots of 3 soldiers at a cost of
        // 0.5 give 1, then 1 + 1.5 cut to 2, not 3. Summing first and cutting once would change
        // the figures.
        if (const CArmyType* type = types->getArmyType(armies[n].armyType))
            sum = static_cast<int>(static_cast<float>(sum) + static_cast<float>(armies[n].soldiers) * cost(*type));
    }
    return sum;
}

} // namespace

// ---- values with bonus

int CCity::getSpecialAttributeBonus(int kind) const
{
    int sum = 0;
    // The one-kind form lends its parameter and its local to the many-kinds form as spans of
    // length one, so both follow the same rules.
    getSpecialAttributeBonuses({&kind, 1}, {&sum, 1});
    return sum;
}

void CCity::getSpecialAttributeBonuses(std::span<const int> kinds, std::span<int> sums) const
{
    // The sums are reset first, so whatever the caller left in them is lost. If the two spans
    // differ in length, only the shared part is computed and further sums stay 0.
    std::fill(sums.begin(), sums.end(), 0);
    for (int slot = 0; slot < kSpecialAttributeSlots; ++slot) {
        if (specialattributes[slot] == 0 || staticSpecialAttributes[slot] == 0)
            continue;
        if (const TCitySpecialAttribute* record = getStaticSpecialAttributeRecord(slot))
            for (std::size_t k = 0; k < kinds.size() && k < sums.size(); ++k)
                sums[k] += applyCitySpecialAttribute(*record, this, kinds[k]);
    }
}

float CCity::getFoodMonths() const
{
    return static_cast<float>(food + getSpecialAttributeBonus(29)) / static_cast<float>(std::max(1, fe));
}

bool CCity::hasTransportPolicy() const
{
    if (policy.transport == 0)
        return false;
    if (policy.transportmoney != 0 || policy.transportfood != 0)
        return true;
    // The flags run parallel to the army type entries by index; an entry counts only if its first
    // value is not 0 and its flag is 1. With the transport switch off, none of this is looked at.
    for (size_t i = 0; i < policy.armyTypePolicy.size(); ++i)
        if (policy.armyTypePolicy[i].first != 0 && policy.armyTypeFlags[i] == 1)
            return true;
    return false;
}

float CCity::getDefenceFactor() const
{
    // Defence and bonus of 5000 together give 0.4 + 0.2 = 0.6; with an enhancement of 0.5 the
    // factor is 1.3. The 0.2 keeps a share of the enhancement even at no defence.
    return ((defence + getDefenceBonus()) * 0.8f / 10000 + 0.2f) * DefenseEnhancement + 1;
}

// ---- levels

bool CCity::isDevelopmentMaxed(int kind) const
{
    switch (kind) {
    case 0: return agri >= getMaxAgriculture();
    case 1: return busi >= getMaxBusiness();
    case 2: return irrig >= getMaxIrrigation();
    case 3: return safety >= getMaxSafety();
    case 4: return defence >= getMaxDefence();
    default: return false;
    }
}

bool CCity::canUpgrade() const
{
    // Reaching a limit exactly is enough. A running build, with buildcitymonth above 0, holds the
    // next upgrade back even when the figures suffice.
    const TCityLevel& level = getLevel();
    return !isMinorSite() && dim < maxdim && agri >= level.AgricultureLimit && busi >= level.BusinessLimit &&
           irrig >= level.IrrigationLimit && defence >= level.DefenceLimit && people >= level.PeopleLimit &&
           buildcitymonth <= 0;
}

// The numbering differs from isDevelopmentMaxed: here 3 is defence and 4 is safety, there it is
// the other way round. A kind must not be carried from one to the other.
int CCity::getStatByKind(int kind) const
{
    switch (kind) {
    case 0: return agri;
    case 1: return busi;
    case 2: return irrig;
    case 3: return defence;
    case 4: return safety;
    case 5: return support;
    case 6: return people;
    default: return -1;
    }
}

int CCity::getIntelLevel() const
{
    // The guided tutorial shows every city fully known; the value itself is the tutorial's to set.
    if (guideRunning)
        return 3;
    // Each thousand opens a level, counted from the exact value: 999 gives 0, 1000 gives 1, and
    // everything from 3000 up gives 3.
    return intellige < 1000 ? 0 : intellige < 2000 ? 1 : intellige < 3000 ? 2 : 3;
}

int CCity::getIntelPercent() const
{
    // Full knowledge is 3000, the same figure that opens the top level: 1500 gives 50, and larger
    // values are held at 100.
    return static_cast<int>(std::min(100.0f, intellige / 3000.0f * 100));
}

// ---- special attributes

bool CCity::hasSpecialAttributeId(int attributeId) const
{
    // Tells whether the city carries the attribute at all, switched on or not. Asking for id 0
    // would match an empty slot, which is why findStaticSpecialAttribute turns 0 away first.
    return std::find(std::begin(staticSpecialAttributes), std::end(staticSpecialAttributes), attributeId) !=
           std::end(staticSpecialAttributes);
}

bool CCity::hasSpecialAttribute(int attributeId) const
{
    // The id and the switch must sit in the same slot, and the switch must be exactly 1;
    // checkSpecialAttributeUnlocks sets it.
    for (int slot = 0; slot < kSpecialAttributeSlots; ++slot)
        if (staticSpecialAttributes[slot] == attributeId && specialattributes[slot] == 1)
            return true;
    return false;
}

bool CCity::hasRumouredSpecialAttribute(int attributeId) const
{
    for (int slot = 0; slot < kSpecialAttributeSlots; ++slot)
        if (staticSpecialAttributes[slot] == attributeId && hearsay[slot] == 1)
            return true;
    return false;
}

void CCity::revealSpecialAttribute(int attributeId)
{
    // Only the rumour flag changes; the attribute itself is not switched on. An id the city does
    // not carry changes nothing.
    for (int slot = 0; slot < kSpecialAttributeSlots; ++slot)
        if (staticSpecialAttributes[slot] == attributeId)
            hearsay[slot] = 1;
}

const TCitySpecialAttribute* CCity::findStaticSpecialAttribute(int attributeId) const
{
    if (attributeId == 0 || !hasSpecialAttributeId(attributeId))
        return nullptr;
    return findCitySpecialAttribute(getCitySpecialAttributeTable(), attributeId);
}

const TCitySpecialAttribute* CCity::getStaticSpecialAttributeRecord(int slot) const
{
    // An empty or out-of-range slot gives null, so callers test the record before they read it.
    if (slot < 0 || slot >= kSpecialAttributeSlots || staticSpecialAttributes[slot] == 0)
        return nullptr;
    return findCitySpecialAttribute(getCitySpecialAttributeTable(), staticSpecialAttributes[slot]);
}

int CCity::getSpecialAttributeGrade(int attributeId) const
{
    // The city is matched by its own id: attribute 184 gives 2 in cities 20 and 48 and 0
    // elsewhere.
    for (const AttributeGrade& entry : kAttributeGrades)
        if (entry.attribute == attributeId && entry.city == id)
            return entry.grade;
    return 0;
}

int CCity::specialAttributeNameTextId(int attributeId)
{
    for (const ProduceAttribute& entry : kProduceAttributes)
        if (entry.attribute == attributeId)
            return entry.nameText;
    return 0;
}

bool CCity::canRecruitArmyType(int type) const
{
    // These four types hang on the owner's techs alone and return before the attribute table is
    // asked. The techs are the ones getPlayerSpecialTypeCount counts, so the two need to change
    // together.
    switch (type) {
    case 2: return ownerHasTechs(camp, 27, 80);
    case 14: return ownerHasTechs(camp, 32, 31);
    case 26: return ownerHasTechs(camp, 35, 35);
    case 31: return ownerHasTechs(camp, 29, 29);
    default: break;
    }
    // A type outside the table is allowed rather than refused, and the test keeps the index below
    // inside the array.
    if (type < 0 || type >= static_cast<int>(kProduceAttributeOfType.size()))
        return true;
    const int attribute = kProduceAttributeOfType[static_cast<std::size_t>(type)];
    return attribute == 0 || hasSpecialAttribute(attribute);
}

int CCity::getPlayerSpecialTypeCount()
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (!player)
        return 3;
    // Starts at 3, or 4 with tech 29, and gains one for each further condition met, so the result
    // runs from 3 to 7. The comparisons are added as 0 or 1.
    int count = player->hasTech(29) ? 4 : 3;
    count += player->hasTech(27) && player->hasTech(80);
    count += player->hasTech(32) && player->hasTech(31);
    count += player->hasTech(35) != 0;
    return count;
}

// ---- generals

int CCity::countOfficersWithWork(int type) const
{
    return static_cast<int>(std::count_if(officers.begin(), officers.end(), [type](const CGeneral* g) {
        return g->isBusy() && g->getWork()->type == type;
    }));
}

int CCity::countOfficersWithWork20() const
{
    // Unlike countOfficersWithWork, this does not ask whether the officer is busy; the work's type
    // alone decides. Each officer must have a work object, as it is read without a test.
    return static_cast<int>(
        std::count_if(officers.begin(), officers.end(), [](const CGeneral* g) { return g->getWork()->type == 20; }));
}

bool CCity::isDeveloping() const
{
    return std::any_of(officers.begin(), officers.end(), [](const CGeneral* g) {
        return g->isBusy() && g->getWork()->type >= 0 && g->getWork()->type <= 4;
    });
}

CWork* CCity::findDevelopmentWork(int type) const
{
    // Types outside 0 to 4 give null, even if an officer holds such a work. When several officers
    // share a type, the first in the list answers.
    if (type < 0 || type > 4)
        return nullptr;
    for (CGeneral* g : officers)
        if (g->getWork()->type == type)
            return g->getWork();
    return nullptr;
}

CWork* CCity::findAttachedForceWork() const
{
    for (CGeneral* g : officers)
        if (g->getWork()->type == 7)
            return g->getWork();
    return nullptr;
}

bool CCity::isOfficerAtHome(const CGeneral* general) const
{
    // Membership is tested before the officer's work, so a general of another city gives false
    // whatever he is doing, and null is caught first.
    return general && std::find(officers.begin(), officers.end(), general) != officers.end() &&
           !general->isAwayOnWork();
}

bool CCity::isMarchingFromSpecialCity() const
{
    // The id is tested first, so cities up to 107 answer false without a walk over their officers.
    // Types 6 and 7 are the ones isMarchType accepts.
    return id > 107 && std::any_of(officers.begin(), officers.end(), [](const CGeneral* g) {
               return g->getWork()->type == 6 || g->getWork()->type == 7;
           });
}

int CCity::countIdleHealthyOfficers() const
{
    return static_cast<int>(std::count_if(officers.begin(), officers.end(), [](const CGeneral* g) {
        return g->isIdle() && g->getHealthState() == 0;
    }));
}

int CCity::countIdleHealthyNonLeaders() const
{
    // Without an owner, or with the leader post empty, the leader is null and nobody is left out:
    // the count then equals countIdleHealthyOfficers.
    const CGeneral* leader = camp ? camp->getLeader() : nullptr;
    return static_cast<int>(std::count_if(officers.begin(), officers.end(), [leader](const CGeneral* g) {
        return g != leader && g->isIdle() && g->getHealthState() == 0;
    }));
}

bool CCity::hasSickOfficer() const
{
    return std::any_of(officers.begin(), officers.end(), [](const CGeneral* g) { return g->getHealthState() > 0; });
}

int CCity::countVisibleFreeGenerals() const
{
    return static_cast<int>(std::count_if(freeGenerals.begin(), freeGenerals.end(),
                                          [](const CGeneral* g) { return g->getConnectionWithPlayer() == 1; }));
}

int CCity::countHeldCaptives() const
{
    // The list alone does not settle the state: addCaptive sets it, but keepCaptive and
    // placeCaptive put a general in the list without touching it. Hence the state is asked here.
    return static_cast<int>(std::count_if(captives.begin(), captives.end(), [](const CGeneral* g) {
        return g->getPersonalState() == CGeneral::kCaptiveInCity;
    }));
}

int CCity::collectOfficers(std::vector<CGeneral*>& list) const
{
    // The collect methods append and do not clear the list. The size returned includes what the
    // caller already had in it: 2 entries before and 5 officers here give 7.
    list.insert(list.end(), officers.begin(), officers.end());
    return static_cast<int>(list.size());
}

int CCity::collectPersons(std::vector<CGeneral*>& list) const
{
    list.insert(list.end(), officers.begin(), officers.end());
    // Free generals are taken with any connection value but 0, while countVisibleFreeGenerals
    // counts the value 1 alone. Officers and captives join without a test.
    for (CGeneral* g : freeGenerals)
        if (g->getConnectionWithPlayer() != 0)
            list.push_back(g);
    list.insert(list.end(), captives.begin(), captives.end());
    return static_cast<int>(list.size());
}

int CCity::collectIdleOfficers(std::vector<CGeneral*>& list) const
{
    for (CGeneral* g : officers)
        if (g->isIdle())
            list.push_back(g);
    return static_cast<int>(list.size());
}

CGeneral* CCity::pickRandomIdleOfficer() const
{
    std::vector<CGeneral*> idle;
    collectIdleOfficers(idle);
    // With nobody idle no number is drawn, which also keeps randomBelow from being asked for a
    // choice out of 0.
    return idle.empty() ? nullptr : idle[randomBelow(static_cast<int>(idle.size()))];
}

int CCity::whereIsGeneral(const CGeneral* general) const
{
    auto in = [general](const std::vector<CGeneral*>& list) {
        return std::find(list.begin(), list.end(), general) != list.end();
    };
    // The lists are asked in this order and the first match decides: 1 for officers, 2 for free
    // generals, 3 for captives, 0 when he is in none.
    return in(officers) ? 1 : in(freeGenerals) ? 2 : in(captives) ? 3 : 0;
}

int CCity::collectMarchingOfficers(std::vector<CGeneral*>& list) const
{
    // Unlike the other collect methods, the result is the number added here and not the size of
    // the list.
    int added = 0;
    for (CGeneral* g : officers)
        if (g->isBusy() && g->getWork()->type == 6) {
            list.push_back(g);
            ++added;
        }
    return added;
}

// ---- garrison

int CCity::getTotalTroops() const
{
    long long sum = 0;
    for (int n = 1; n < kSlotCount; ++n)
        sum += armies[n].soldiers;
    return saturatedInt(sum);
}

int CCity::getTotalWounded() const
{
    long long sum = 0;
    for (int n = 1; n < kSlotCount; ++n)
        sum += armies[n].wounded;
    return saturatedInt(sum);
}

int CCity::getTroopsAndWounded() const
{
    // Both parts are already held within an int, but their sum may not be, so it is made in 64
    // bits and cut again.
    return saturatedInt(static_cast<long long>(getTotalTroops()) + getTotalWounded());
}

int CCity::countArmyTypes() const
{
    int count = 0;
    for (int n = 1; n < kSlotCount; ++n)
        count += armies[n].soldiers > 0;
    return count;
}

int CCity::getFrontSlotSoldiers() const
{
    // Widening the first term makes the whole chain of additions run in 64 bits. The slots form
    // three pairs, 12 apart.
    return saturatedInt(static_cast<long long>(armies[1].soldiers) + armies[2].soldiers + armies[13].soldiers +
                        armies[14].soldiers + armies[25].soldiers + armies[26].soldiers);
}

// ---- ownership

bool CCity::isCapital() const
{
    return CCamp::isValid(camp) && camp->getCapital() == this;
}

bool CCity::isSeatCity() const
{
    return CCamp::isValid(camp) && (camp->getCapital() == this || camp->isSubcampSeat(this));
}

bool CCity::isPlayerCapital() const
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return player && player->getCapital() == this;
}

bool CCity::isPlayerCity() const
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // The test for a player camp matters: without it an unowned city would match a missing player,
    // null against null.
    return player && camp == player;
}

bool CCity::bordersOtherCamp() const
{
    // An unowned neighbour counts as another camp's, since its null owner differs; a city that is
    // itself unowned gives false at once.
    return camp && std::any_of(neighbours.begin(), neighbours.end(),
                               [this](const CCity* n) { return n->camp != camp; });
}

bool CCity::isNeighbour(const CCity* city) const
{
    return std::find(neighbours.begin(), neighbours.end(), city) != neighbours.end();
}

bool CCity::bordersActiveSpecialCity() const
{
    CCityManager* manager = CCityManager::getInstance();
    // The question is put from the other side: the special city must list this one among its
    // neighbours.
    for (int n = 115; n <= 126; ++n) {
        const CCity* city = manager->findCity(n);
        if (city && city->isnull == 0 && city->isNeighbour(this))
            return true;
    }
    return false;
}

// ---- routes

void CCity::placeRouteBlocks() const
{
    CCityManager* manager = CCityManager::getInstance();
    CWorldRoad* road = CWorldRoad::getInstance();
    // The blocks go onto the road grid that all searches share, so each caller has to clear them
    // once its search is done. With no owner here, every other city that has one becomes a block.
    for (int n = 1; n <= CCityManager::kMaxCityId; ++n) {
        const CCity* other = manager->findCity(n);
        if (other && other != this && other->camp != camp)
            road->setBlocked(other->PosX, other->PosY, true);
    }
}

int CCity::collectRoutes(RouteList& list, bool includeSelf, bool townsOnly) const
{
    if (!camp)
        return static_cast<int>(list.size());
    placeRouteBlocks();
    CWorldRoad* road = CWorldRoad::getInstance();
    // One set of blocks serves the whole loop, since they depend on this city and its owner and
    // not on the candidate; they are cleared once after it.
    for (CCity* candidate : camp->getCities()) {
        if (townsOnly && candidate->isMinorSite())
            continue;
        const int cost = candidate == this ? 0
                                           : road->findRoute({PosX, PosY}, {candidate->PosX, candidate->PosY}, nullptr);
        // The flag does more than add this city at cost 0: it also lets in cities whose search
        // gave no positive cost. Without it both are left out.
        if (includeSelf || cost > 0)
            list.emplace_back(candidate, cost);
    }
    road->clearBlockedCells();
    return static_cast<int>(list.size());
}

int CCity::collectRouteDistances(RouteList& list) const
{
    return collectRoutes(list, true, false);
}

int CCity::collectRoutesToOwnCities(RouteList& list) const
{
    return collectRoutes(list, false, false);
}

int CCity::collectRoutesToTowns(RouteList& list) const
{
    return collectRoutes(list, false, true);
}

int CCity::getRouteCost(const CCity* city) const
{
    if (!city)
        return 0;
    placeRouteBlocks();
    CWorldRoad* road = CWorldRoad::getInstance();
    // The cost is put aside so that the blocks can be cleared before returning; left in place they
    // would bend the next search.
    const int cost = road->findRoute({PosX, PosY}, {city->PosX, city->PosY}, nullptr);
    road->clearBlockedCells();
    return cost;
}

namespace {

// Asked for every city of every camp each quarter (may its stores go to the capital), while the answer hangs
// only on the road grid, the two cells and the cities the owner holds (every other city is gone around): it is
// kept for each city while the owner's cities, the city table and the grid stay as they were, and given again
// when no other block lies on the road.
struct KeptRoute {
    // A fresh entry has no city in it and so cannot match a caller. The three numbers are stamps,
    // compared for equality only; any difference makes the answer stale.
    const CCity* from = nullptr;
    const CCity* target = nullptr;
    const CCamp* owner = nullptr;
    std::uint64_t ownedCities = 0;
    std::uint64_t cities = 0;
    std::uint64_t grid = 0;
    bool found = false;
};

std::array<KeptRoute, CCityManager::kMaxCityId + 1>& keptRoutes()
{
    // One entry per city, indexed by id, with index 0 unused. A question about a new target
    // overwrites the previous one, so a city that alternates between two targets searches each
    // time.
    static std::array<KeptRoute, CCityManager::kMaxCityId + 1> kept;
    return kept;
}

} // namespace

bool CCity::hasRouteTo(const CCity* city) const
{
    if (!city)
        return false;
    CWorldRoad* road = CWorldRoad::getInstance();
    // Without an owner every owned city is a block, whoever holds it: such a question is not kept.
    KeptRoute* kept = camp && id >= 1 && id <= CCityManager::kMaxCityId && !road->hasBlockedCells()
                          ? &keptRoutes()[static_cast<std::size_t>(id)]
                          : nullptr;
    // A kept "no route" is as good as a kept "yes": found carries the answer, and the match rests
    // on the cities, the owner and the stamps.
    if (kept && kept->from == this && kept->target == city && kept->owner == camp &&
        kept->ownedCities == ownedCitiesStamp(camp) && kept->cities == citiesStamp() &&
        kept->grid == road->generation())
        return kept->found;
    placeRouteBlocks();
    const bool found = road->hasRoute({PosX, PosY}, {city->PosX, city->PosY});
    road->clearBlockedCells();
    // Written after the blocks are cleared, so the stamps describe the grid as this call leaves it
    // and not as it stood during the search.
    if (kept)
        *kept = {this, city, camp, ownedCitiesStamp(camp), citiesStamp(), road->generation(), found};
    return found;
}

int CCity::findRouteToOwnCity(const CCity* city) const
{
    // All refusals come back as -1: no owner, this city itself, a city the owner does not hold, or
    // no route. A result of 0 is not given, so any other value is a real cost.
    if (!camp || city == this)
        return -1;
    const auto& own = camp->getCities();
    if (std::find(own.begin(), own.end(), city) == own.end())
        return -1;
    const int cost = getRouteCost(city);
    return cost > 0 ? cost : -1;
}

int CCity::findRouteDistance(const RouteList& list, const CCity* city)
{
    // The first entry for the city answers. Absence is -1, while 0 can be a stored cost, as for
    // the starting city in a list from collectRouteDistances.
    for (const auto& entry : list)
        if (entry.first == city)
            return entry.second;
    return -1;
}

int CCity::collectForeignNeighbours(const CCity* city, std::vector<CCity*>& list)
{
    if (!city)
        return static_cast<int>(list.size());
    // Neighbours that are not enabled are skipped. Unowned ones are included when the given city
    // has an owner, as null differs from it.
    for (CCity* n : city->neighbours)
        if (n->enabled && n->camp != city->camp)
            list.push_back(n);
    return static_cast<int>(list.size());
}

int CCity::collectFriendlyForeignNeighbours(std::vector<CCity*>& list) const
{
    // Gathered in a list of its own, so that the alliance test below is not applied to entries the
    // caller already had. The size returned covers the caller's whole list.
    std::vector<CCity*> found;
    collectForeignNeighbours(this, found);
    CCampManager* camps = CCampManager::getInstance();
    for (CCity* n : found)
        if (camps->cityOwnersAllianceState(this, n) != 1)
            list.push_back(n);
    return static_cast<int>(list.size());
}

void CCity::openRoadTile() const
{
    CWorldRoad::getInstance()->setBlocked(PosX, PosY, false);
}

void CCity::blockRoadTile() const
{
    CWorldRoad::getInstance()->setBlocked(PosX, PosY, true);
}

int CCity::getGarrisonCityCost() const
{
    return garrisonCost(armies, [](const CArmyType& t) { return t.CityCost; });
}

int CCity::getGarrisonMoneyCost() const
{
    return garrisonCost(armies, [](const CArmyType& t) { return t.CityMoneyCost; });
}

void CCity::getGarrisonCosts(int& foodCost, int& moneyCost) const
{
    int troops = 0;
    getGarrisonCosts(foodCost, moneyCost, troops);
}

void CCity::getGarrisonCosts(int& foodCost, int& moneyCost, int& troops) const
{
    // Does in one walk what the two garrisonCost methods do in two, with the same cut to whole
    // units at each slot. A change to the rounding has to be made in both places.
    CArmyTypeManager* types = CArmyTypeManager::getInstance();
    int food = 0;
    int money = 0;
    long long soldierSum = 0;
    // Every city's sheet asks it for each camp's turn, and most slots are empty (see garrisonCost).
    for (int n = 1; n < kSlotCount; ++n) {
        if (armies[n].soldiers == 0)
            continue;
        // Soldiers are counted before the type is looked up, so a unit whose type is unknown adds
        // to the troops but to neither cost.
        soldierSum += armies[n].soldiers;
        if (const CArmyType* type = types->getArmyType(armies[n].armyType)) {
            const auto soldiers = static_cast<float>(armies[n].soldiers);
            food = static_cast<int>(static_cast<float>(food) + soldiers * type->CityCost);
            money = static_cast<int>(static_cast<float>(money) + soldiers * type->CityMoneyCost);
        }
    }
    foodCost = food;
    moneyCost = money;
    troops = saturatedInt(soldierSum);
}

CArmyType* CCity::findStrongArmyType() const
{
    // The lowest slot above 1000 wins, not the largest: 1200 soldiers in slot 3 come before 5000
    // in slot 9. Exactly 1000 is not enough.
    for (int n = 1; n <= 30; ++n)
        if (armies[n].soldiers > 1000)
            return CArmyTypeManager::getInstance()->getArmyType(armies[n].armyType);
    return nullptr;
}

// ---- generals at work

bool CCity::hasModifiedDevelopment() const
{
    // Whether the officer is busy is not asked here, unlike in isDeveloping; the work's type and a
    // dayModified other than 0 decide.
    return std::any_of(officers.begin(), officers.end(), [](const CGeneral* g) {
        const CWork* w = g->getWork();
        return w->type >= 0 && w->type <= 4 && w->dayModified != 0;
    });
}

bool CCity::isFightingHere() const
{
    // Three sources are asked in turn: the city's own officers on a march or reinforcement, the
    // campaign's works aimed at this city, and, for ids 127 to 130 alone, the collected marches.
    // Only the last leaves out forces on their way back.
    if (std::any_of(officers.begin(), officers.end(),
                    [](const CGeneral* g) { return isMarchType(g->getWork()->type); }))
        return true;
    const std::vector<CWork*>& alerts = campaignInPlay().works;
    if (std::any_of(alerts.begin(), alerts.end(),
                    [this](const CWork* w) { return w->type == kMarchWork && w->targetCity == this; }))
        return true;
    if (id < 127 || id > 130)
        return false;
    std::vector<CWork*> marches;
    collectWorks(kMarchWork, marches);
    return std::any_of(marches.begin(), marches.end(),
                       [this](const CWork* w) { return w->targetCity == this && w->state != kWorkReturning; });
}

bool CCity::isQuietForAttack() const
{
    // A siege settles it at once. Otherwise the city is quiet unless one of its own marches stands
    // at the walls stage and is not returning; earlier stages do not count.
    if (siege != 0)
        return false;
    return std::none_of(officers.begin(), officers.end(), [](const CGeneral* g) {
        const CWork* w = g->getWork();
        return w->type == kMarchWork && w->attackStage == kAttackAtWalls && w->state != kWorkReturning;
    });
}

int CCity::collectOfficersAndChildren(std::vector<CGeneral*>& list) const
{
    list.insert(list.end(), officers.begin(), officers.end());
    // Stops the build if the pool is ever made too small to hold the last id asked for below.
    static_assert(kLastCreatedGeneralId < CGeneralManager::kPoolSize);
    CGeneralManager::getInstance()->forEachInPlay(0, kLastCreatedGeneralId + 1, [this, &list](CGeneral* g) {
        // Only the children who live here: the callers teach them, or move them with the city's officers when
        // a capital moves, and a child of another city (or of another camp) is neither at hand nor theirs.
        // The state and placing are plain fields; the age asks the calendar, so it is read last.
        if (!g->getCamp() || g->getCity() != this)
            return;
        const int state = g->getPersonalState();
        if (state != CGeneral::kNotAppeared && state != CGeneral::kChild)
            return;
        const int age = g->getAge();
        // Both ends count: a child of 5 and one of 15 are taken, one of 4 or 16 is not.
        if (age >= 5 && age <= 15)
            list.push_back(g);
    });
    return static_cast<int>(list.size());
}

CGeneral* CCity::findBestIdleOfficer(int ability) const
{
    // The satrap is left out of the choice. In a city without one the excluded general is null,
    // and the result is the same as from findBestIdleOfficerAny.
    return bestIdleBy(officers, ability, satrap);
}

CGeneral* CCity::findBestIdleOfficerAny(int ability) const
{
    return bestIdleBy(officers, ability, nullptr);
}

bool CCity::hostsFigurehead() const
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    const CGeneral* figurehead = generals->getFigureheadGeneral();
    // A missing figurehead is caught before his city is read, and a city without an owner does not
    // count as host even if he is placed there.
    return figurehead && !generals->isFigureheadUnplaced() && camp && figurehead->getCity() == this;
}

// ---- texts

const char* CCity::formatOffsetText(int n, char* buffer, std::size_t size)
{
    // n is an offset into the texts: 3 reads text 2305. Passing the text through "%s" copies any
    // percent sign in it as it stands.
    return formatText(buffer, size, "%s", CLanguageManager::getInstance()->getText(2302 + n));
}

bool isUnitInTraining(const CArmyUnit* unit, const CCity* city)
{
    if (!unit || !city)
        return false;
    // The cast only gives access to the officer list; nothing is changed through it.
    for (CGeneral* officer : const_cast<CCity*>(city)->getOfficerList()) {
        const CWork* work = officer ? officer->getWork() : nullptr;
        if (!work || work->getType() != kTrainingWork)
            continue;
        // The work's data is read as training data only after its type has been checked, since
        // other works may carry something else.
        const TTrainingData* d = work->data<TTrainingData>();
        // Units are compared by address: a copy of a garrison unit with equal values is not found,
        // so the caller must pass the very unit the training points to.
        if (d && d->unit == unit)
            return true;
    }
    return false;
}
