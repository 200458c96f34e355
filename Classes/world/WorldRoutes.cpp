#include "world/WorldRoutes.h"

#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"

#include <bitset>
#include <limits>
#include <map>
#include <tuple>

namespace worldroutes {

namespace {

struct RouteKey {
    const CCamp* camp;
    bool campValid;
    int startX;
    int startY;
    int target;
    bool operator<(const RouteKey& o) const
    {
        return std::tie(camp, campValid, startX, startY, target) <
               std::tie(o.camp, o.campValid, o.startX, o.startY, o.target);
    }
};

using Owned = std::bitset<CCityManager::kMaxCityId + 1>;

struct Table {
    // The grid and the cities every route was searched on; either changing empties the table.
    std::uint64_t grid = 0;
    std::vector<const CCity*> cities;
    // Per camp, the cities (by id) it owned when its routes were searched.
    std::map<const CCamp*, Owned> owned;
    std::map<RouteKey, Route> routes;
    std::uint64_t searches = 0;
};

Table& table()
{
    static Table t;
    return t;
}

// Drops what was worked out on another grid or city list, and the routes of the camp when the cities it owns
// have changed since. Asked for every route, so it allocates nothing while the cities stay.
void refresh(Table& t, const CCamp* camp)
{
    const std::uint64_t grid = CWorldRoad::getInstance()->generation();
    const CCityManager* manager = CCityManager::getInstance();
    bool sameCities = grid == t.grid && t.cities.size() == static_cast<std::size_t>(CCityManager::kMaxCityId);
    Owned owned;
    for (int n = 1; n <= CCityManager::kMaxCityId; ++n) {
        const CCity* city = manager->findCity(n);
        sameCities = sameCities && t.cities[static_cast<std::size_t>(n - 1)] == city;
        owned[static_cast<std::size_t>(n)] = city && city->getCityOwner() == camp;
    }
    if (!sameCities) {
        t.routes.clear();
        t.owned.clear();
        t.grid = grid;
        t.cities.clear();
        for (int n = 1; n <= CCityManager::kMaxCityId; ++n)
            t.cities.push_back(manager->findCity(n));
    }
    auto known = t.owned.find(camp);
    if (known != t.owned.end() && known->second == owned)
        return;
    const RouteKey first{camp, false, std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                         std::numeric_limits<int>::min()};
    auto from = t.routes.lower_bound(first);
    auto to = from;
    while (to != t.routes.end() && to->first.camp == camp)
        ++to;
    t.routes.erase(from, to);
    t.owned[camp] = owned;
}

} // namespace

void searchRoute(const CCamp* camp, int startX, int startY, const CCity* target, Cell targetCell,
                 std::vector<Cell>& path)
{
    searchRoute(*CWorldRoad::getInstance(), camp, startX, startY, target, targetCell, path);
}

void searchRoute(CWorldRoad& road, const CCamp* camp, int startX, int startY, const CCity* target,
                 Cell targetCell, std::vector<Cell>& path)
{
    if (target)
        targetCell = {target->PosX, target->PosY};
    if (CCamp::isValid(camp)) {
        const CCityManager* cities = CCityManager::getInstance();
        for (int n = 1; n <= CCityManager::kMaxCityId; ++n) {
            const CCity* city = cities->findCity(n);
            if (city && city->getCityOwner() != camp && city != target)
                road.setBlocked(city->PosX, city->PosY, true);
        }
        const int steps = road.findRoute({startX, startY}, targetCell, &path);
        road.clearBlockedCells();
        if (steps == 0)
            road.findRoute({startX, startY}, targetCell, &path);
    }
    path.push_back(targetCell);
}

Route& route(const CCamp* camp, int startX, int startY, const CCity* target)
{
    Table& t = table();
    refresh(t, camp);
    const RouteKey key{camp, CCamp::isValid(camp), startX, startY, target ? target->getId() : -1};
    auto it = t.routes.find(key);
    if (it == t.routes.end()) {
        Route found;
        searchRoute(camp, startX, startY, target, {startX, startY}, found.cells);
        ++t.searches;
        it = t.routes.emplace(key, std::move(found)).first;
    }
    return it->second;
}

void forget()
{
    Table& t = table();
    t.routes.clear();
    t.owned.clear();
    t.cities.clear();
}

std::uint64_t searchCount()
{
    return table().searches;
}

std::size_t size()
{
    return table().routes.size();
}

} // namespace worldroutes
