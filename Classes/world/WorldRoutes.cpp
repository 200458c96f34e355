#include "world/WorldRoutes.h"

#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"

namespace worldroutes {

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
        static std::vector<Cell> blocked;
        const CCityManager* cities = CCityManager::getInstance();
        const auto& base = cities->getBaseCities();
        const auto& extra = cities->getExtraCities();
        // Written through a pointer into room made first: asked for every march estimate, this loop is hot.
        blocked.resize(base.size() + extra.size());
        Cell* out = blocked.data();
        auto block = [&](const CCity* city) {
            if (city && city->getCityOwner() != camp && city != target)
                *out++ = {city->PosX, city->PosY};
        };
        // Cities 1..130: the base table by position, then the extra cities (the table keeps them to ids up to
        // 130).
        for (std::size_t n = 1; n < base.size() && n <= CCityManager::kMaxCityId; ++n)
            block(base[n].get());
        for (const auto& city : extra)
            if (city->getId() >= cities->baseCityCount() && city->getId() <= CCityManager::kMaxCityId)
                block(city.get());
        blocked.resize(static_cast<std::size_t>(out - blocked.data()));
        const int steps = road.findRouteAround({startX, startY}, targetCell, blocked, &path);
        if (steps == 0)
            road.findRoute({startX, startY}, targetCell, &path);
    }
    path.push_back(targetCell);
}

void forget()
{
    CWorldRoad::getInstance()->forgetAnswers();
}

} // namespace worldroutes
