/*
 * Finds where a force can go from its present tile. Cities are sorted first: the camp's own are
 * listed, foreign ones become obstacles, and some of those are noted as possible targets. A flood
 * fill over road tiles then runs from the start, and the targets it came next to are added to the
 * result.
 */
#include "general/CWork.h"

#include "world/CCamp.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int kTile = 36;
constexpr int kLastCityId = 130;
constexpr int kLastOrdinaryCity = 107;

bool ownedBy(const CCity* city, const CCamp* camp)
{
    return city && city->getCityOwner() == camp;
}

bool hasOwnNeighbour(const CCity& city, const CCamp* camp)
{
    return std::any_of(city.neighbours.begin(), city.neighbours.end(),
                       [camp](const CCity* n) { return ownedBy(n, camp); });
}

// A target city's own tile is blocked and so is never reached itself; a reached neighbour is what
// counts. The bounds test keeps cities on the map's edge from reading outside the grid.
bool nearReached(const CWork::Tile& tile, const std::vector<char>& reached, int width, int height)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = tile.first + dx, y = tile.second + dy;
            if (x >= 0 && y >= 0 && x < width && y < height && reached[y * width + x])
                return true;
        }
    return false;
}

} // namespace

// Appends to the three lists without clearing them, so callers pass them in empty.
void CWork::getReachableArea(TileList& result, TileList& ownCities, TileList& candidates, int& startColumn,
                             int& startRow) const
{
    // Position to tile, rounded down: a posx of 100 is column 2.
    startColumn = posx / kTile;
    startRow = posy / kTile;
    const CCamp* camp = getCamp();
    const CWorldRoad* road = CWorldRoad::getInstance();
    const int width = road->width(), height = road->height();
    std::vector<char> blocked(static_cast<std::size_t>(width) * height, 0);
    const auto block = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            blocked[y * width + x] = 1;
    };
    for (int id = 1; id <= kLastCityId; ++id) {
        const CCity* city = CCityManager::getInstance()->findCity(id);
        if (!CCity::isValid(city) || city->getId() != id)
            continue;
        if (ownedBy(city, camp)) {
            ownCities.emplace_back(city->PosX, city->PosY);
            continue;
        }
        // Foreign cities block their tile even under an armistice, which merely keeps them from
        // becoming targets.
        block(city->PosX, city->PosY);
        if (CCampRelationManager::getInstance()->hasArmistice(camp, city->getCityOwner()))
            continue;
        // Ids up to 107 are targets if they border an own city. Higher ids are no targets and
        // close the whole 3 by 3 block around them.
        if (id <= kLastOrdinaryCity) {
            if (hasOwnNeighbour(*city, camp))
                candidates.emplace_back(city->PosX, city->PosY);
        } else {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    block(city->PosX + dx, city->PosY + dy);
        }
    }
    // Flood fill over the eight neighbours of every passable tile reached from the start.
    std::vector<char> reached(blocked.size(), 0);
    const auto open = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && !blocked[y * width + x] && !reached[y * width + x] &&
               road->isRoad(x, y);
    };
    std::vector<Tile> stack;
    if (open(startColumn, startRow)) {
        // Marked when pushed, not when popped, so no tile enters the stack twice.
        reached[startRow * width + startColumn] = 1;
        stack.emplace_back(startColumn, startRow);
    }
    while (!stack.empty()) {
        const Tile tile = stack.back();
        stack.pop_back();
        result.push_back(tile);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (open(tile.first + dx, tile.second + dy)) {
                    reached[(tile.second + dy) * width + tile.first + dx] = 1;
                    stack.emplace_back(tile.first + dx, tile.second + dy);
                }
    }
    // If the start tile was closed, nothing is reached and every candidate drops out here.
    const auto unreached = [&](const Tile& t) { return !nearReached(t, reached, width, height); };
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(), unreached), candidates.end());
    result.insert(result.end(), candidates.begin(), candidates.end());
}
