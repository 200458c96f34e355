#include "world/CCamp.h"

#include "common/OfficialManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/OfficeRequirements.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

constexpr int kTransportWork = 11;
constexpr int kGoToCityWork = 17;

// A child outranks a spouse, who outranks a father, who outranks the rest of the family; age or experience
// orders each group.
constexpr long long kChildRank = 100000000;
constexpr long long kSpouseRank = 10000000;
constexpr long long kFatherRank = 1000000;
constexpr long long kFamilyRank = 100000;

bool unableToServe(const CGeneral* g)
{
    const int health = g->getHealthState();
    const int state = g->getPersonalState();
    return (health >= 7 && health <= 13) || state == 4 || state == 5 || state == 6;
}

CGeneral* generalById(int id)
{
    return id > 0 ? CGeneralManager::getInstance()->getGeneral(id) : nullptr;
}

long long successionRank(const CGeneral* leader, const CGeneral* g)
{
    if (!leader)
        return g->getExp();
    if (leader->isChild(g))
        return (g->sex + 2) * kChildRank + g->getAge();
    if (leader->isSpouse(g))
        return g->getAge() + kSpouseRank;
    if (leader->father == g)
        return g->getAge() + kFatherRank;
    if (leader->isSameFamily(g) || leader->isSwornBrother(g))
        return g->getExp() + kFamilyRank;
    return g->getExp();
}

void appendRanked(const CGeneral* leader, const CCity* city, std::vector<CGeneral*>& out)
{
    std::vector<std::pair<long long, CGeneral*>> ranked;
    for (CGeneral* g : city->officers)
        if (g && g != leader)
            ranked.emplace_back(successionRank(leader, g), g);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : ranked)
        out.push_back(entry.second);
}

// The best candidate by an aptitude; only a value above every earlier one (and above 0) wins.
CGeneral* bestByAptitude(const std::vector<CGeneral*>& candidates, int (CGeneral::*aptitude)() const,
                         const CGeneral* skip1, const CGeneral* skip2)
{
    CGeneral* best = nullptr;
    int bestValue = 0;
    for (CGeneral* g : candidates) {
        if (g == skip1 || g == skip2)
            continue;
        const int value = (g->*aptitude)();
        if (value > bestValue) {
            best = g;
            bestValue = value;
        }
    }
    return best;
}

} // namespace

bool meetsOfficeRequirements(const CGeneral* general, const COfficial* office, bool checkClass)
{
    if (!general || !office)
        return false;
    if (office->isLeaderOffice() && !general->isCampLeader())
        return false;
    if (general->getExpLevel() < office->Level)
        return false;
    const int abilities[2][2] = {{office->ConditionAbility0, office->ConditionAbility0Value},
                                 {office->ConditionAbility1, office->ConditionAbility1Value}};
    for (const auto& condition : abilities) {
        // An office is offered to the general whose class matches the office's own class.
        if (checkClass && general->getOfficeClass() != office->getOfficeClass())
            return false;
        if (condition[0] >= 0 && condition[1] > 0 && general->getAbility(condition[0]) < condition[1])
            return false;
    }
    return true;
}

// ---- cities

void CCamp::addCity(CCity* city)
{
    if (!city)
        return;
    city->setCamp(this);
    if (citys.empty())
        capital = city;
    citys.push_back(city);
}

void CCamp::removeCity(CCity* city)
{
    if (!city)
        return;
    if (capital == city)
        capital = nullptr;
    city->setSatrap(nullptr);
    const bool seat =
        city->subcampid != 1 && findSubcamp(city->subcampid) && findSubcamp(city->subcampid)->getSeat() == city;
    if (seat)
        removeSubcamp(city->subcampid);
    else
        removeCityFromSubcamp(city);
    std::erase(citys, city);
}

void CCamp::setCapital(CCity* city)
{
    CGeneral* figurehead = CGeneralManager::getInstance()->getFigureheadGeneral();
    // The emperor follows the seat as the court's guest, never as one of its officers: an officer's place would
    // put him under the month's loyalty and defection rules, and a new game (which sets every capital anew)
    // saw him walk out of his host's service and take another camp's office.
    if (figurehead && capital && city && figurehead->getCity() == capital) {
        std::erase(capital->officers, figurehead);
        figurehead->setCity(city);
    }
    capital = city;
    if (city)
        city->setSubcampId(1);
}

COfficial* CCamp::refreshFromLeader()
{
    if (!leader)
        return nullptr;
    capital = leader->getCity();
    leaderOffice = leader->getOfficial();
    return leaderOffice;
}

void CCamp::addPolicyArea(int area)
{
    if (camppolicy >= 0 && area >= 0 && area <= 6)
        camppolicy |= 1 << (area + 1);
}

void CCamp::resetPolicyAreas()
{
    camppolicy = 0;
    for (const CCity* city : citys) {
        if (city && city->isCapital()) {
            if (city->Area >= 0 && city->Area <= 6)
                camppolicy |= 1 << (city->Area + 1);
            return;
        }
    }
}

// ---- capital posts and teachers

void CCamp::fillCapitalPosts()
{
    if (!capital)
        return;
    std::vector<CGeneral*> candidates;
    for (CGeneral* g : capital->officers)
        if (g && g != leader)
            candidates.push_back(g);
    ds = bestByAptitude(candidates, &CGeneral::getStrategyAptitude, nullptr, nullptr);
    im = bestByAptitude(candidates, &CGeneral::getAdministrationAptitude, ds, nullptr);
    gov = bestByAptitude(candidates, &CGeneral::getMilitaryAptitude, ds, im);
}

void CCamp::validateCapitalPosts()
{
    for (CGeneral** post : {&ds, &im, &gov})
        if (*post && (*post)->getCity() != capital)
            *post = nullptr;
}

void CCamp::validateTeachers()
{
    for (CGeneral*& slot : teacher)
        if (slot && (slot->getCity() != capital || slot->getCamp() != this))
            slot = nullptr;
}

void CCamp::removeTeacher(const CGeneral* general)
{
    for (CGeneral*& slot : teacher)
        if (slot == general)
            slot = nullptr;
}

// ---- offices

void CCamp::stripOffices(bool keepLocked)
{
    COfficial* none = COfficialManager::getInstance()->getOfficial(0);
    std::vector<CGeneral*> officers;
    appendOfficers(officers);
    for (CGeneral* g : officers) {
        if (!g || g == leader)
            continue;
        if (keepLocked && g->getOfficial() && g->getOfficial()->locked)
            continue;
        g->setOfficial(none);
    }
}

bool CCamp::visitVacantOffices(bool respectLocks, bool skipAway, bool assign)
{
    COfficialManager* offices = COfficialManager::getInstance();
    COfficial* none = offices->getOfficial(0);
    if (!none)
        return false;
    // Asked for the camps many times a month: the officers are read where they serve, a camp whose officers
    // all hold an office is done before anything more is listed, and the lists keep their room between asks
    // (giving an office out never comes back here).
    static std::vector<CGeneral*> lists[2];
    for (std::vector<CGeneral*>& list : lists)
        list.clear();
    for (const CCity* city : citys)
        for (CGeneral* g : city->officers) {
            if (!g || g == leader || g->getOfficial() != none)
                continue;
            if (respectLocks && none->locked)
                continue;
            if (skipAway && g->isAwayOnWork())
                continue;
            lists[g->getOfficeClass() ? 1 : 0].push_back(g);
        }
    if (lists[0].empty() && lists[1].empty())
        return false;
    for (std::vector<CGeneral*>& list : lists)
        std::stable_sort(list.begin(), list.end(),
                         [](const CGeneral* a, const CGeneral* b) { return a->score > b->score; });
    const COfficial* own = leader ? leader->getOfficial() : nullptr;
    if (!own)
        return false;
    // The offices held, looked up once: each office is visited once, and giving one out changes no other.
    static std::vector<const COfficial*> held;
    held.clear();
    for (const CCity* city : citys)
        for (const CGeneral* g : city->officers)
            held.push_back(g->getOfficial());
    std::sort(held.begin(), held.end(), std::less<const COfficial*>());
    // Each candidate's experience level, worked out once: most offices are out of reach by level alone, and
    // no level changes while offices are given out.
    static std::vector<int> levels[2];
    for (std::vector<int>& level : levels)
        level.clear();
    // The highest level of each side: an office above it is out of everyone's reach without looking at each.
    // Giving offices out only takes candidates away, so it stays an upper bound.
    int topLevel[2] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
    for (int k = 0; k < 2; ++k)
        for (const CGeneral* g : lists[k]) {
            levels[k].push_back(g->getExpLevel());
            topLevel[k] = std::max(topLevel[k], levels[k].back());
        }
    for (int index = offices->count() - 1; index >= 0; --index) {
        COfficial* office = offices->getOfficial(index);
        // The leader's own office and those above it are never given out.
        if (office->ID < 1 || office->ID >= own->ID)
            continue;
        if (respectLocks && office->locked)
            continue;
        const int side = office->getOfficeClass() ? 1 : 0;
        if (lists[side].empty() || office->Level > topLevel[side])
            continue;
        if (std::binary_search(held.begin(), held.end(), office, std::less<const COfficial*>()))
            continue;
        std::vector<CGeneral*>& list = lists[side];
        std::vector<int>& level = levels[side];
        std::size_t pick = 0;
        while (pick < list.size() &&
               (level[pick] < office->Level || !meetsOfficeRequirements(list[pick], office, true)))
            ++pick;
        if (pick == list.size())
            continue;
        if (!assign)
            return true;
        list[pick]->setOfficial(office);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
        level.erase(level.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return false;
}

void CCamp::autoAssignOffices(bool respectLocks)
{
    visitVacantOffices(respectLocks, false, true);
}

bool CCamp::canAutoAssignOffices() const
{
    // The visit without assigning changes nothing.
    return const_cast<CCamp*>(this)->visitVacantOffices(false, true, false);
}

// ---- succession

void CCamp::dropForeignHeirs()
{
    inheritorder[4] = 0;
    for (int& id : inheritorder) {
        const CGeneral* g = generalById(id);
        if (!g || g->getCamp() != this)
            id = 0;
    }
}

int CCamp::getHeirs(std::vector<CGeneral*>& list)
{
    dropForeignHeirs();
    for (int id : inheritorder)
        if (CGeneral* g = generalById(id))
            list.push_back(g);
    return static_cast<int>(list.size());
}

void CCamp::validateInheritOrder()
{
    for (int& id : inheritorder) {
        const CGeneral* g = generalById(id);
        if (!g || g->getCamp() != this || unableToServe(g))
            id = 0;
    }
}

int CCamp::getSuccessionState()
{
    dropForeignHeirs();
    for (int id : inheritorder)
        if (const CGeneral* g = generalById(id))
            return g->getCity() == capital ? 0 : 2;
    return 1;
}

int CCamp::rankSuccessors(std::vector<CGeneral*>& list) const
{
    const CGeneral* chief = leaderId > 0 ? CGeneralManager::getInstance()->getGeneral(leaderId) : nullptr;
    if (!chief)
        chief = leader;
    if (capital)
        appendRanked(chief, capital, list);
    if (!isPlayerCamp())
        for (const CCity* city : citys)
            if (city && city != capital && !city->isMinorSite())
                appendRanked(chief, city, list);
    return static_cast<int>(list.size());
}

bool CCamp::isEligibleHeir(const CGeneral* g) const
{
    if (!g || !capital || g->getCity() != capital || g->getCamp() != this)
        return false;
    const int work = g->getWork()->getType();
    if (work == kTransportWork || work == kGoToCityWork)
        return false;
    return !g->getCity()->isMinorSite() && !unableToServe(g);
}

CGeneral* CCamp::chooseHeir(int& fromOrder)
{
    dropForeignHeirs();
    std::vector<CGeneral*> ranked;
    rankSuccessors(ranked);
    for (int id : inheritorder) {
        CGeneral* g = generalById(id);
        if (isEligibleHeir(g)) {
            fromOrder = 1;
            return g;
        }
    }
    for (CGeneral* g : ranked) {
        if (isEligibleHeir(g)) {
            fromOrder = 0;
            return g;
        }
    }
    return nullptr;
}

void CCamp::inheritFame(CGeneral* previous)
{
    CGeneral* heir = leader;
    if (!previous || !heir)
        return;
    const double a = previous->getTotalPrestige(), b = previous->getTotalNotoriety();
    const double c = heir->getTotalPrestige(), d = heir->getTotalNotoriety();
    const double g = a - 3 * b, h = c - 3 * d, t = (heir->getLoyalty() - 80) * 100.0;
    double prestige = 0, notoriety = 0;
    if (g >= 0 && h >= 0) {
        prestige = 0.7 * h + 0.3 * g + t;
    } else if (g > 0 && h < 0) {
        prestige = t + 0.3 * g;
        notoriety = 0.7 * (3 * d - c) + 0.3 * b;
    } else if (g < 0 && h > 0) {
        prestige = 2 * h;
        notoriety = 0.3 * (3 * b - a) + t;
    } else if (g < 0 && h < 0) {
        notoriety = 0.7 * (3 * d - c) + 0.3 * (3 * b - a) + t;
    } else {
        return; // one side exactly balanced: the heir keeps his own fame
    }
    heir->setTotalPrestige(static_cast<int>(prestige));
    heir->setTotalNotoriety(static_cast<int>(notoriety));
}
