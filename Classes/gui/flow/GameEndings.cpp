/*
 * Maps the turn loop's result kind to an ending number. For a unification it gathers the cities,
 * heirs and officers and runs a fixed series of tests, where the first that passes decides. The
 * tests overlap, so their order is part of the result. Nothing is stored between calls, and the
 * realm is only read.
 */
#include "gui/flow/GameEndings.h"

#include "common/OfficialManager.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kMajorCityIds[] = {7, 14, 19, 22, 29, 41, 48};
constexpr int kLastOrdinaryCity = 58;
constexpr int kSovereignOffice = 336;
constexpr int kMillionTroops = 1000000;

bool isMajor(int id)
{
    return std::find(std::begin(kMajorCityIds), std::end(kMajorCityIds), id) != std::end(kMajorCityIds);
}

// Both lists hold their cities whoever owns them.
std::vector<const CCity*> ordinaryCities()
{
    std::vector<const CCity*> list;
    // The seven major ids all lie within 1..58, which leaves at most 51 ordinary cities. An id
    // without a city is skipped, so the list can be shorter.
    for (int id = 1; id <= kLastOrdinaryCity; ++id)
        if (!isMajor(id))
            if (const CCity* city = CCityManager::getInstance()->findCity(id))
                list.push_back(city);
    return list;
}

std::vector<const CCity*> majorCities()
{
    std::vector<const CCity*> list;
    for (int id : kMajorCityIds)
        if (const CCity* city = CCityManager::getInstance()->findCity(id))
            list.push_back(city);
    return list;
}

template <class Test> int countCities(const std::vector<const CCity*>& cities, Test test)
{
    return static_cast<int>(std::count_if(cities.begin(), cities.end(), test));
}

auto levelAtLeast(int level)
{
    return [level](const CCity* c) { return c->dim >= level; };
}

bool allAptitudesAtLeast(const CGeneral* g, int value)
{
    return g && g->getMilitaryAptitude() >= value && g->getAdministrationAptitude() >= value &&
           g->getStrategyAptitude() >= value;
}

// Every officer of the camp's cities but the leader.
std::vector<const CGeneral*> officersOf(const CCamp& camp)
{
    // Null entries are skipped, and the leader is left out so that his own values do not count in
    // the loyalty and character tests.
    std::vector<const CGeneral*> list;
    for (CCity* city : camp.getCities())
        for (const CGeneral* g : city->getOfficerList())
            if (g && g != camp.getLeader())
                list.push_back(g);
    return list;
}

std::vector<CGeneral*> heirsOf(const CCamp& camp)
{
    std::vector<CGeneral*> heirs;
    // The heir list is only read; the query fills a caller's list.
    const_cast<CCamp&>(camp).getHeirs(heirs);
    return heirs;
}

bool aGiftedChildInherits(const CCamp& camp, const std::vector<CGeneral*>& heirs)
{
    const CGeneral* leader = camp.getLeader();
    return std::any_of(heirs.begin(), heirs.end(), [leader](const CGeneral* h) {
        // The heir must be the leader's own child through either parent; any place in the heir
        // list will do. All three aptitudes must reach 90, so 95, 92 and 89 fails.
        return h && leader && (h->father == leader || h->mother == leader) && allAptitudesAtLeast(h, 90);
    });
}

bool wiseRule(const CCamp& camp, const std::vector<CGeneral*>& heirs, const std::vector<const CCity*>& ordinary,
              const std::vector<const CCity*>& major)
{
    // Only the first heir is examined here, and he need not be the leader's child.
    if (heirs.empty() || !allAptitudesAtLeast(heirs.front(), 80))
        return false;
    if (countCities(ordinary, levelAtLeast(2)) < 40 || countCities(major, levelAtLeast(3)) < 5)
        return false;
    const std::vector<const CGeneral*> officers = officersOf(camp);
    // A realm with no officers besides the leader passes the loyalty test.
    if (!officers.empty()) {
        long long loyalty = 0;
        for (const CGeneral* g : officers)
            loyalty += g->getLoyalty();
        // Comparing the sum with 95 per officer tests the average without a division and its
        // rounding. Three officers need 285: 97, 95 and 93 pass, while 95, 95 and 94 make 284 and
        // fail.
        if (loyalty < 95LL * static_cast<long long>(officers.size()))
            return false;
    }
    auto supported = [](const CCity* c) { return c->getEffectiveSupport() >= 950; };
    // Both lists count together, so with all 58 cities present up to eight may fall short of 950.
    return countCities(ordinary, supported) + countCities(major, supported) >= 50;
}

} // namespace

int unificationEnding(const CCamp& camp)
{
    const CGeneral* leader = camp.getLeader();
    if (leader && leader->getOfficial() && leader->getOfficial()->ID == kSovereignOffice)
        return 1;
    const std::vector<const CCity*> ordinary = ordinaryCities();
    const std::vector<const CCity*> major = majorCities();
    const std::vector<CGeneral*> heirs = heirsOf(camp);
    if (wiseRule(camp, heirs, ordinary, major))
        return 2;
    // Equality with 7 means that every major city must exist and have reached dim 3; one absent
    // city rules this ending out.
    if (countCities(major, levelAtLeast(3)) == 7 &&
        countCities(ordinary, [](const CCity* c) { return c->getBusiness() >= c->getMaxBusiness(); }) >= 40)
        return 3;
    const bool giftedChild = aGiftedChildInherits(camp, heirs);
    const std::vector<const CGeneral*> officers = officersOf(camp);
    const auto strongWilled =
        std::count_if(officers.begin(), officers.end(), [](const CGeneral* g) { return g->individuality[1] >= 10; });
    // A gifted child blocks this ending and the next one, whatever the other counts are.
    if (!giftedChild && officers.size() >= 10 && strongWilled >= 2)
        return 4;
    if (countCities(major, levelAtLeast(3)) >= 3 && countCities(ordinary, levelAtLeast(2)) >= 30 && !giftedChild)
        return 5;
    // This can overlap with the test above at exactly 30 ordinary cities of dim 2. With three
    // major cities of dim 3, no gifted child and 1000000 troops, the answer is 5 because that test
    // comes first.
    if (camp.getTotalTroops() >= kMillionTroops && countCities(ordinary, levelAtLeast(2)) <= 30)
        return 6;
    return 7;
}

int gameFinalType(int resultKind, const CCamp* camp)
{
    switch (resultKind) {
    case 1:
        return 9;
    case 2:
        return 8;
    case 3:
        // Without a camp the answer is 7, the same as when no earlier test passes.
        return camp ? unificationEnding(*camp) : 7;
    default:
        return 6;
    }
}
