/*
 * Decides whether a city may start work types 13, 14 and 19 and registers those checks as
 * callbacks. For 14 and 19 it gathers the possible targets, strikes out those this city's officers
 * already pursue, and allows the work if somebody is left. Type 13 instead compares the officers
 * at work with the number of searchable areas.
 */
#include "game/works/AwayAvailability.h"

#include "game/CityFormulas.h"
#include "general/works/AwayWorkData.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>
#include <vector>

namespace {

// Removes the targets of the city's officers' works of that type.
void removeSought(const CCity* city, int type, std::vector<CGeneral*>& list)
{
    for (const CGeneral* officer : const_cast<CCity*>(city)->getOfficerList()) {
        // Types 14 and 19 both keep their target in TEmployData; the data is read as such only
        // once the type matches.
        const CWork* w = officer->getWork();
        const auto* d = w->getType() == type ? w->data<TEmployData>() : nullptr;
        if (d)
            list.erase(std::remove(list.begin(), list.end(), d->targetGeneral), list.end());
    }
}

} // namespace

int canStartPersonnelSearchWork(const CCity* city, int)
{
    if (!CCity::isValid(city))
        return 0;
    bool searchable[6] = {};
    CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= CCityManager::kLastBaseCityId; ++id) {
        CCity* c = cities->findCity(id);
        // Several known cities in one area set the same flag, so areas are counted below, not
        // cities.
        if (CCity::isValid(c) && c->getId() == id && c->Area >= 0 && c->Area < 6 && c->getIntelLevel() > 0)
            searchable[c->Area] = true;
    }
    const int areas = static_cast<int>(std::count(std::begin(searchable), std::end(searchable), true));
    // With known cities in areas 0, 0 and 3 the count is 2: one searching officer still leaves
    // room for another, two do not.
    return city->countOfficersWithWork(13) < areas ? 1 : 0;
}

int canStartCaptivePersuasionWork(const CCity* city, int)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    if (!CCity::isValid(city) || !player)
        return 0;
    std::vector<CGeneral*> captives;
    for (CCity* c : player->getCities())
        if (CCity::isValid(c))
            captives.insert(captives.end(), c->getCaptiveList().begin(), c->getCaptiveList().end());
    removeSought(city, 19, captives);
    return captives.empty() ? 0 : 1;
}

bool canStartEmployWork(const CCity* city)
{
    if (!CCity::isValid(city))
        return false;
    std::vector<CGeneral*> candidates;
    CCampManager::getInstance()->collectRecruitCandidates(candidates);
    removeSought(city, 14, candidates);
    return !candidates.empty();
}

bool registerAwayAvailability()
{
    registerWorkAvailability(13,
                             [](const CCity* c, int, int money) { return canStartPersonnelSearchWork(c, money) != 0; });
    registerWorkAvailability(14, [](const CCity* c, int, int) { return canStartEmployWork(c); });
    registerWorkAvailability(
        19, [](const CCity* c, int, int money) { return canStartCaptivePersuasionWork(c, money) != 0; });
    return true;
}
