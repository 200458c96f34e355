#include "world/WorldRoutes.h"

#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"

#include <algorithm>
#include <cstdint>

namespace worldroutes {

void searchRoute(const CCamp* camp, int startX, int startY, const CCity* target, Cell targetCell,
                 std::vector<Cell>& path)
{
    searchRoute(*CWorldRoad::getInstance(), camp, startX, startY, target, targetCell, path);
}

namespace {

// The cities a camp does not own, with their cells, in the order the searches block them. Asked for every
// march estimate, the walk over every city's record was the hot part of a route asked again: kept for each
// camp until a city changes hands.
struct ForeignCities {
    const CCamp* camp = nullptr;
    std::uint64_t stamp = 0;
    std::vector<const CCity*> cities;
    std::vector<Cell> cells;
};

std::vector<ForeignCities>& foreignCityLists()
{
    static std::vector<ForeignCities> lists;
    return lists;
}

const ForeignCities& foreignCitiesOf(const CCamp* camp)
{
    std::vector<ForeignCities>& lists = foreignCityLists();
    const std::uint64_t stamp = CCity::ownersStamp();
    auto found = std::find_if(lists.begin(), lists.end(), [camp](const ForeignCities& f) { return f.camp == camp; });
    if (found == lists.end()) {
        lists.emplace_back();
        found = lists.end() - 1;
        found->camp = camp;
    } else if (found->stamp == stamp) {
        return *found;
    }
    found->stamp = stamp;
    found->cities.clear();
    found->cells.clear();
    const CCityManager* cities = CCityManager::getInstance();
    auto add = [&](const CCity* city) {
        if (city && city->getCityOwner() != camp) {
            found->cities.push_back(city);
            found->cells.emplace_back(city->PosX, city->PosY);
        }
    };
    // Cities 1..130: the base table by position, then the extra cities (the table keeps them to ids up to 130).
    const auto& base = cities->getBaseCities();
    for (std::size_t n = 1; n < base.size() && n <= CCityManager::kMaxCityId; ++n)
        add(base[n].get());
    for (const auto& city : cities->getExtraCities())
        if (city->getId() >= cities->baseCityCount() && city->getId() <= CCityManager::kMaxCityId)
            add(city.get());
    return *found;
}

} // namespace

void searchRoute(CWorldRoad& road, const CCamp* camp, int startX, int startY, const CCity* target,
                 Cell targetCell, std::vector<Cell>& path)
{
    if (target)
        targetCell = {target->PosX, target->PosY};
    if (CCamp::isValid(camp)) {
        static std::vector<Cell> blocked;
        // Every city the camp does not own is gone around, the target aside.
        const ForeignCities& foreign = foreignCitiesOf(camp);
        blocked.clear();
        for (std::size_t k = 0; k < foreign.cities.size(); ++k)
            if (foreign.cities[k] != target)
                blocked.push_back(foreign.cells[k]);
        const int steps = road.findRouteAround({startX, startY}, targetCell, blocked, &path);
        if (steps == 0)
            road.findRoute({startX, startY}, targetCell, &path);
    }
    path.push_back(targetCell);
}

void forget()
{
    CWorldRoad::getInstance()->forgetAnswers();
    foreignCityLists().clear();
}

} // namespace worldroutes
