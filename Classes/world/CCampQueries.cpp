// The read-only questions asked of a camp: totals, lists, territory and names.
#include "world/CCamp.h"

#include "common/CountryNameText.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "common/SaturatedSum.h"
#include "general/CWork.h"
#include "world/CampaignInPlay.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"

#include <algorithm>
#include <climits>
#include <set>

namespace {

// Id of the format text that getName fills with the country title when the stage's location is not
// 0.
constexpr int kRulerTitleText = 7781;
constexpr int kWorkReturning = 3; // the work state of a general on his way back

// Every total of a camp goes through here. Each city pointer is dereferenced untested, so the list
// must hold no null; an empty list gives 0.
template <class Value>
int sumOver(const std::vector<CCity*>& cities, Value value)
{
    // The sum runs in 64 bits and is narrowed once at the end. Two cities with 1,500,000,000 each
    // make 3,000,000,000, which would overflow an int on the second addition.
    long long sum = 0;
    for (const CCity* city : cities)
        sum += value(*city);
    return saturatedInt(sum);
}

// The test is a plain function pointer, so only lambdas that capture nothing can be passed.
int countOver(const std::vector<CCity*>& cities, bool (*test)(const CCity&))
{
    return static_cast<int>(std::count_if(cities.begin(), cities.end(), [test](const CCity* c) { return test(*c); }));
}

// Appends the cities in ascending id order and does not empty the list, so both callers clear it
// after taking what they need from it.
void byIdInto(const std::set<int>& ids, std::vector<CCity*>& list)
{
    CCityManager* manager = CCityManager::getInstance();
    for (int id : ids)
        list.push_back(manager->findCity(id));
}

// The same for ids gathered with repeats, in the order a set gives them: asked for every camp's border many
// times a month, without a tree node for each id.
void distinctByIdInto(std::vector<int>& ids, std::vector<CCity*>& list)
{
    // std::unique drops only equal neighbours, so the sort has to come first: 5, 3, 5 becomes 3,
    // 5, 5 and then 3, 5. The caller's vector is reordered and shortened on the way.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    CCityManager* manager = CCityManager::getInstance();
    list.reserve(list.size() + ids.size());
    for (int id : ids)
        list.push_back(manager->findCity(id));
}

// Counts the whole population of each city with a nonzero pestilence, not a number of sick people;
// the two plague figures below scale this sum.
int plaguePeople(const std::vector<CCity*>& cities)
{
    return sumOver(cities, [](const CCity& c) { return c.pestilence != 0 ? c.people : 0; });
}

// Work type whose troops getMarchingSoldiers counts.
constexpr int kMarchWork = 6;

// The first UTF-8 character of a text (a broken lead byte stands alone).
std::string firstCharacterOf(const char* text)
{
    if (!text || !*text)
        return {};
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    // The high bits of the lead byte give the length: 0xE5 shifted right by 4 is 0xE, so three
    // bytes are expected.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 1;
    // Only continuation bytes (10xxxxxx) are taken. The terminating zero is not one, so a
    // character cut short at the end of the text stops the loop before it reads past the end.
    std::size_t n = 1;
    while (n < length && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        ++n;
    return std::string(text, n);
}

// Blocks the road at every city 1..130 that is neither the camp's nor the target, searches a route from the
// start city to the target and clears the blocks again; the route's step count (0 = none).
int routeThroughOwnLand(const CCamp* camp, const CCity* start, const CCity* target)
{
    CCityManager* cities = CCityManager::getInstance();
    CWorldRoad* road = CWorldRoad::getInstance();
    for (int n = 1; n <= CCityManager::kMaxCityId; ++n) {
        const CCity* city = cities->findCity(n);
        if (city && city != target && city->getCityOwner() != camp)
            road->setBlocked(city->PosX, city->PosY, true);
    }
    // The start city gets no exemption from the blocking above, unlike the target: it stays open
    // only if the camp owns it.
    const int steps = road->findRoute({start->PosX, start->PosY}, {target->PosX, target->PosY}, nullptr);
    // The blocks lie on the shared road object, so they must go before the return or later
    // searches would still meet them.
    road->clearBlockedCells();
    return steps;
}

// Null entries are skipped and repeats fall together.
std::set<int> idsOf(const std::vector<CCity*>& list)
{
    std::set<int> ids;
    for (const CCity* city : list)
        if (city)
            ids.insert(city->id);
    return ids;
}

// The title's name always lands in the buffer, which the callers hand on.
const char* countryTitleName(int countryId, char* buffer, std::size_t size)
{
    const int room = static_cast<int>(std::min<std::size_t>(size, INT_MAX));
    const char* name = getCountryNameText(countryId, buffer, room);
    // The name may come back either in the buffer or at some other address. Only the second case
    // is copied, since formatting a buffer into itself would overlap source and destination.
    return name == buffer ? buffer : formatText(buffer, size, "%s", name);
}

} // namespace

// ---- totals

int CCamp::getTotalMoney() const
{
    return sumOver(citys, [](const CCity& c) { return c.getEffectiveMoney(); });
}

int CCamp::getTotalFood() const
{
    return sumOver(citys, [](const CCity& c) { return c.getEffectiveFood(); });
}

int CCamp::getTotalTroops() const
{
    return sumOver(citys, [](const CCity& c) { return c.getTotalTroops(); });
}

int CCamp::getTotalWounded() const
{
    return sumOver(citys, [](const CCity& c) { return c.getTotalWounded(); });
}

int CCamp::countGarrisonUnits() const
{
    return sumOver(citys, [](const CCity& c) { return c.countArmyTypes(); });
}

int CCamp::getTotalConscripts() const
{
    return sumOver(citys, [](const CCity& c) { return c.soldiers; });
}

int CCamp::getTotalPeople() const
{
    return sumOver(citys, [](const CCity& c) { return c.people; });
}

int CCamp::countOfficers() const
{
    return sumOver(citys, [](const CCity& c) { return c.getOfficerCount(); });
}

int CCamp::countConnectedFreeGenerals() const
{
    return sumOver(citys, [](const CCity& c) { return c.countVisibleFreeGenerals(); });
}

int CCamp::getLastMonthMoneyRevenue() const
{
    return sumOver(citys, [](const CCity& c) { return c.mmr; });
}

int CCamp::getLastMonthMoneyExpense() const
{
    return sumOver(citys, [](const CCity& c) { return c.mme; });
}

// The two figures are added, not subtracted, so an expense lowers the balance only if mme carries
// a negative sign. The food balance works the same way with mfe.
int CCamp::getLastMonthMoneyBalance() const
{
    return getLastMonthMoneyRevenue() + getLastMonthMoneyExpense();
}

int CCamp::getLastMonthFoodRevenue() const
{
    return sumOver(citys, [](const CCity& c) { return c.mfr; });
}

int CCamp::getLastMonthFoodExpense() const
{
    return sumOver(citys, [](const CCity& c) { return c.mfe; });
}

int CCamp::getLastMonthFoodBalance() const
{
    return getLastMonthFoodRevenue() + getLastMonthFoodExpense();
}

// The cast cuts the fraction off: 1007 people in plague cities give 125.875 and so 125.
int CCamp::getPlaguePeopleEighth() const
{
    return static_cast<int>(static_cast<float>(plaguePeople(citys)) * 0.125f);
}

// Also cut toward zero: 1000 people give 12.5 and so 12, and fewer than 80 give 0.
int CCamp::getPlaguePeopleDiv80() const
{
    return static_cast<int>(static_cast<float>(plaguePeople(citys)) / 80.0f);
}

int CCamp::countTowns() const
{
    return countOver(citys, [](const CCity& c) { return !c.isMinorSite(); });
}

int CCamp::countCitiesAboveLevel1() const
{
    return countOver(citys, [](const CCity& c) { return c.dim > 1; });
}

// ---- lists

int CCamp::appendOfficers(std::vector<CGeneral*>& list) const
{
    // The room for every city's officers is made once, not grown city by city.
    std::size_t count = list.size();
    for (const CCity* city : citys)
        count += city->officers.size();
    list.reserve(count);
    for (const CCity* city : citys)
        city->collectOfficers(list);
    // The result is the length of the whole list, entries from before the call included. The same
    // holds for the other collectors here that do not clear the list first.
    return static_cast<int>(list.size());
}

int CCamp::collectPersons(std::vector<CGeneral*>& list) const
{
    for (const CCity* city : citys)
        city->collectPersons(list);
    return static_cast<int>(list.size());
}

// Appends officers with a loyalty below 100; one at exactly 100 is left out.
int CCamp::collectDisloyalOfficers(std::vector<CGeneral*>& list) const
{
    for (const CCity* city : citys)
        for (CGeneral* g : city->officers)
            if (g->getLoyalty() < 100)
                list.push_back(g);
    return static_cast<int>(list.size());
}

// The isBusy test stands first, so the work is looked at only for busy officers. A work already on
// its way back no longer counts as active.
int CCamp::collectActiveType38Works(std::vector<CWork*>& list) const
{
    for (const CCity* city : citys)
        for (CGeneral* g : city->officers)
            if (g->isBusy() && g->getWork()->type == 38 && g->getWork()->state != kWorkReturning)
                list.push_back(g->getWork());
    return static_cast<int>(list.size());
}

// Has two modes. With a city, every other city of the camp is appended, whatever its subcamp; with
// null, only the cities of subcamp 1 are, the capital among them if it belongs there.
int CCamp::collectOtherCities(const CCity* city, std::vector<CCity*>& list) const
{
    for (CCity* own : citys)
        if (city ? own != city : own->subcampid == 1)
            list.push_back(own);
    return static_cast<int>(list.size());
}

// Unlike collectOtherCities with null, this one empties the list first and leaves the capital out.
int CCamp::collectMainSubcampCities(std::vector<CCity*>& list) const
{
    list.clear();
    for (CCity* own : citys)
        if (own->subcampid == 1 && own != capital)
            list.push_back(own);
    return static_cast<int>(list.size());
}

int CCamp::collectPlagueCities(std::vector<CCity*>& list) const
{
    for (CCity* own : citys)
        if (own->pestilence != 0)
            list.push_back(own);
    return static_cast<int>(list.size());
}

// ---- single answers

CGeneral* CCamp::findOfficerByOffice(const COfficial* office) const
{
    // Offices are compared by address, so the caller must pass the very object the generals hold.
    // With several holders, the first in city order and then officer order is returned.
    for (const CCity* city : citys)
        for (CGeneral* g : city->officers)
            if (g->getOfficial() == office)
                return g;
    return nullptr;
}

// Minor sites and the city itself are passed over, and null comes back if nothing else is left.
// The strict comparison keeps the earlier city in the camp's list when two are equally far.
CCity* CCamp::nearestOwnCity(const CCity* city) const
{
    CCityManager* manager = CCityManager::getInstance();
    CCity* best = nullptr;
    int bestDistance = 0;
    for (CCity* own : citys) {
        if (own == city || own->isMinorSite())
            continue;
        const int d = manager->getDistance(city, own);
        if (!best || d < bestDistance) {
            best = own;
            bestDistance = d;
        }
    }
    return best;
}

// Returns the work of the first matching officer in the capital, or null if there is no capital or
// no match.
CWork* CCamp::capitalWorkOfType(int type) const
{
    if (!capital)
        return nullptr;
    for (CGeneral* g : capital->officers)
        if (g->getWork()->type == type)
            return g->getWork();
    return nullptr;
}

bool CCamp::capitalHasWork(int type) const
{
    return capital && capital->countOfficersWithWork(type) > 0;
}

// Both ends of the range count, and a camp without a capital answers false.
bool CCamp::capitalIdIn108To114() const
{
    return capital && capital->id >= 108 && capital->id <= 114;
}

bool CCamp::capitalIdIn127To130() const
{
    return capital && capital->id >= 127 && capital->id <= 130;
}

bool CCamp::capitalIsEmptySpecialCity() const
{
    return capital && capital->isEmptySpecialCity();
}

bool CCamp::leaderGravelyUnwell() const
{
    return leader && leader->isGravelyUnwell();
}

bool CCamp::hasSickOfficers() const
{
    return std::any_of(citys.begin(), citys.end(), [](const CCity* c) { return c->hasSickOfficer(); });
}

bool CCamp::isPlayerCamp() const
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return player && player == this;
}

bool CCamp::isSubcampSeat(const CCity* city) const
{
    return std::any_of(subcamps.begin(), subcamps.end(), [city](const auto& s) { return s->getSeat() == city; });
}

// ---- territory

int CCamp::collectBorderCities(std::vector<CCity*>& list) const
{
    list.clear();
    // Static so that its memory survives between calls. All camps share this one vector, so it
    // must be cleared on every call, and two threads must not run the method at once.
    static std::vector<int> ids;
    ids.clear();
    // The border is made of the enabled cities outside the camp that touch it. Cities without any
    // camp pass the test too, as their null camp also differs from this one.
    for (const CCity* own : citys)
        for (const CCity* n : own->neighbours)
            if (n->isEnabled() && n->camp != this)
                ids.push_back(n->id);
    distinctByIdInto(ids, list);
    return static_cast<int>(list.size());
}

// The mirror of collectBorderCities: it gathers the camp's own cities that touch an enabled
// outside city. A city with three such neighbours is pushed three times, which is why the ids are
// made distinct afterwards.
int CCamp::collectFrontierCities(std::vector<CCity*>& list) const
{
    list.clear();
    static std::vector<int> ids;
    ids.clear();
    for (const CCity* own : citys)
        for (const CCity* n : own->neighbours)
            if (n->isEnabled() && n->camp != this)
                ids.push_back(own->id);
    distinctByIdInto(ids, list);
    return static_cast<int>(list.size());
}

int CCamp::collectNeighbourCamps(std::vector<CCamp*>& list) const
{
    // Asked for every camp many times a month: the border keeps its room between asks.
    static std::vector<CCity*> border;
    collectBorderCities(border);
    // The list is not cleared, and a camp already in it is not added again. Border cities without
    // a valid camp are dropped here.
    for (const CCity* city : border)
        if (isValid(city->camp) && std::find(list.begin(), list.end(), city->camp) == list.end())
            list.push_back(city->camp);
    return static_cast<int>(list.size());
}

CCamp* CCamp::getPlayerCampIfNeighbour() const
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    return player && isNeighbourCamp(player) ? player : nullptr;
}

bool CCamp::isNeighbourCamp(const CCamp* camp) const
{
    // The question of collectNeighbourCamps for one camp, asked for every pair of camps a month: without
    // building the lists.
    if (camp == this || !isValid(camp))
        return false;
    for (const CCity* own : citys)
        for (const CCity* n : own->neighbours)
            if (n->isEnabled() && n->camp == camp)
                return true;
    return false;
}

// True only if the player's camp is the single neighbour camp and no border city is without a
// camp. An empty neighbour list answers false, as any_of alone would find no objection in it.
bool CCamp::onlyPlayerAround() const
{
    std::vector<CCamp*> camps;
    collectNeighbourCamps(camps);
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (camps.empty() || std::any_of(camps.begin(), camps.end(), [player](const CCamp* c) { return c != player; }))
        return false;
    // Asked for every camp many times a month: the border keeps its room between asks.
    static std::vector<CCity*> border;
    collectBorderCities(border);
    return std::all_of(border.begin(), border.end(), [](const CCity* c) { return c->camp != nullptr; });
}

// True if at least one city now held by the given camp is among this camp's policy targets;
// ownership is read at the time of the call.
bool CCamp::hasPolicyTargetIn(const CCamp* camp) const
{
    if (!camp)
        return false;
    return std::any_of(camp->citys.begin(), camp->citys.end(), [this](const CCity* c) {
        return std::find(policyTargetCities.begin(), policyTargetCities.end(), c) != policyTargetCities.end();
    });
}

bool CCamp::policyTargetsAllPlayer() const
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // The empty test is needed because all_of is true for an empty list, which would make a camp
    // without targets look aimed at the player.
    return !policyTargetCities.empty() &&
           std::all_of(policyTargetCities.begin(), policyTargetCities.end(),
                       [player](const CCity* c) { return player && c->camp == player; });
}

void CCamp::collectPolicyTargetGrid(CCity* out[kPolicyGridSize][kPolicyGridSize]) const
{
    // Each cell is set to null first, so cells with no id, or with an id of 0 or less, can be told
    // from real targets. Groups and ids beyond kPolicyGridSize are ignored.
    for (int i = 0; i < kPolicyGridSize; ++i)
        for (int j = 0; j < kPolicyGridSize; ++j)
            out[i][j] = nullptr;
    CCityManager* manager = CCityManager::getInstance();
    const int groups = std::min(kPolicyGridSize, static_cast<int>(camppolicyinfo.size()));
    for (int i = 0; i < groups; ++i) {
        const int ids = std::min(kPolicyGridSize, static_cast<int>(camppolicyinfo[i].size()));
        for (int j = 0; j < ids; ++j)
            if (camppolicyinfo[i][j] > 0)
                out[i][j] = manager->findCity(camppolicyinfo[i][j]);
    }
}

// A null exclusion matches no neighbour, so unused ones can be passed as null. Player cities
// without officers are left out.
int CCamp::collectPlayerCitiesAround(const CCity* city, const CCity* excluded1, const CCity* excluded2,
                                     const CCity* excluded3, std::vector<CCity*>& list)
{
    list.clear();
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (!city || !player)
        return 0;
    for (CCity* n : city->neighbours)
        if (n->camp == player && n != excluded1 && n != excluded2 && n != excluded3 && !n->officers.empty())
            list.push_back(n);
    return static_cast<int>(list.size());
}

// ---- names

bool CCamp::holdsRulerOffice() const
{
    return leader && leader->getOfficial() && leader->getOfficial()->isLeaderOffice();
}

// The choice runs in order: a leader in a ruler's office with a country gives the country title,
// any other leader gives his full name, and a camp without a leader object falls back on the
// general stored under leaderId. If that finds nobody either, the text is empty.
const char* CCamp::getName(char* buffer, std::size_t size) const
{
    if (size == 0)
        return buffer;
    buffer[0] = '\0';
    if (leader) {
        if (contryid > 0 && holdsRulerOffice()) {
            // The title needs its own buffer, because it is an argument of the formatting that
            // writes into the caller's buffer.
            char title[128];
            countryTitleName(contryid, title, sizeof title);
            if (stageInPlay().location != 0)
                formatText(buffer, size, CLanguageManager::getInstance()->getText(kRulerTitleText), title);
            else
                formatText(buffer, size, "%s", title);
        } else {
            leader->getFullName(buffer, size);
        }
    } else if (const CGeneral* kept = CGeneralManager::getInstance()->getGeneral(leaderId)) {
        kept->getFullName(buffer, size);
    }
    return buffer;
}

// Tells two failures apart: an empty text means there is no leader, and "---" means a leader
// without a ruler's office or a country.
const char* CCamp::getCountryName(char* buffer, std::size_t size) const
{
    if (size == 0)
        return buffer;
    buffer[0] = '\0';
    if (!leader)
        return buffer;
    if (holdsRulerOffice() && contryid > 0)
        return countryTitleName(contryid, buffer, size);
    return formatText(buffer, size, "---");
}

int CCamp::getCountryRank(int* rank) const
{
    *rank = 0;
    // The rank has already been set to 0, so a caller sees 0 in both results when any of these
    // conditions fails.
    if (!leader || !leader->getOfficial() || contryid <= 0 || !leader->getOfficial()->isLeaderOffice())
        return 0;
    *rank = leader->getOfficial()->ID - 334;
    // The rank is the office's ID less 334, so ID 336 gives rank 2.
    return contryid;
}

// A stored country id counts only while the leader holds a ruler's office; otherwise the answer is
// 0 although contryid may be set.
int CCamp::getCountryId() const
{
    return holdsRulerOffice() ? contryid : 0;
}

// ---- answers that reach the works and the generals

int CCamp::getMarchingSoldiers() const
{
    int sum = 0;
    // Soldiers on the march are found through the works, not the cities. The general leading the
    // work decides which camp they belong to, so a work without one is skipped.
    for (const CWork* w : campaignInPlay().works)
        if (w && w->type == kMarchWork && w->general && w->general->getCamp() == this)
            sum += w->troops.getSoldierCount();
    return sum;
}

bool CCamp::capitalHostsGeneral8007() const
{
    const CGeneral* figurehead = CGeneralManager::getInstance()->getFigureheadGeneral();
    // The city is checked before the comparison because capital can itself be null.
    if (!figurehead || !CCity::isValid(figurehead->getCity()))
        return false;
    return figurehead->getCity() == capital;
}

bool CCamp::hasOfficedGenerals() const
{
    // Office 0 stands for having no office, so a general who holds that object is treated like one
    // with a null office. The leader and generals away on work do not count either.
    const COfficial* none = COfficialManager::getInstance()->getOfficial(0);
    for (const CCity* city : citys)
        for (const CGeneral* g : city->officers)
            if (g != leader && !g->isAwayOnWork() && g->getOfficial() && g->getOfficial() != none)
                return true;
    return false;
}

// ---- attack targets

int CCamp::collectSpecialTargets(const CCity* start, std::vector<CCity*>& list, bool flag) const
{
    // The list is both input and output: the ids it brings in are kept, and new targets join them.
    // The set then rebuilds it sorted and without repeats.
    std::set<int> result = idsOf(list);
    list.clear();
    if (CCampManager::getInstance()->isDlcEnabled(0)) {
        std::vector<CCity*> gathered;
        for (const CCity* own : citys)
            for (CCity* n : own->neighbours)
                if (n && n->id >= 108 && n->id <= CCityManager::kMaxCityId)
                    gathered.push_back(n);
        // The same candidate can appear several times, once for each own city beside it. The cheap
        // tests and the lookup in result come before the route search, which walks all city ids to
        // set its blocks. Without the flag or a start city nothing is added.
        for (CCity* candidate : gathered) {
            if (!flag || !start || !candidate->isEnabled() || candidate->isEmptySpecialCity() ||
                result.count(candidate->id))
                continue;
            if (routeThroughOwnLand(this, start, candidate) > 0)
                result.insert(candidate->id);
        }
    }
    byIdInto(result, list);
    return static_cast<int>(list.size());
}

int CCamp::collectReachableTargets(const CCity* start, std::vector<CCity*>& list, bool flag) const
{
    // Here the list is output only; whatever it held is dropped.
    list.clear();
    std::vector<CCity*> work;
    collectFrontierCities(work);
    // Every other city of the camp joins, whether a road leads to it or not.
    for (CCity* own : citys)
        if (own != start)
            work.push_back(own);
    std::set<int> result;
    // A road found to a neighbour would decide nothing, so none is searched: every enabled neighbour counts.
    if (flag)
        for (const CCity* from : work)
            if (from->isEnabled())
                for (const CCity* n : from->neighbours)
                    if (n && n->isEnabled())
                        result.insert(n->id);
    // This part does not depend on the flag: with flag false, the result is just the enabled
    // neighbours of start that have the same owner as start.
    if (start)
        for (const CCity* n : start->neighbours)
            if (n && n->isEnabled() && n->getCityOwner() == start->getCityOwner())
                result.insert(n->id);
    byIdInto(result, list);
    return static_cast<int>(list.size());
}

// ---- flag

std::string CCamp::getFlagCharacter()
{
    if (!leader)
        return {};
    if (!holdsRulerOffice()) {
        return firstCharacterOf(leader->strsurname.c_str());
    }
    // A ruler without a country gets one picked now, which is why this method is not const: asking
    // for the flag can change the camp.
    if (contryid == 0)
        CCampManager::getInstance()->pickCountryId(this);
    char title[128];
    return firstCharacterOf(countryTitleName(contryid, title, sizeof title));
}
