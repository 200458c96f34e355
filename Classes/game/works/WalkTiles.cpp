#include "game/works/WalkTiles.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CWork.h"
#include "game/works/WorkSaveText.h"
#include "world/CCamp.h"
#include "world/CCity.h"
#include "world/CCityManager.h"
#include "world/CWorldRoad.h"

#include <cstdlib>
#include <vector>

namespace walktiles {

namespace {

constexpr int kTilePixels = 36;
// Far beyond any world map; keeps a tile times its pixel size inside an int.
constexpr int kMaxTileCoordinate = 100000;
// How far a marching force sees a city of another camp, one tile further when the city is besieged.
constexpr int kCityReach = 1;
constexpr int kBesiegedCityReach = 2;

void findCellRoute(const CCamp* camp, Tile start, const CCity* target, Tile goal, std::vector<CWorldRoad::Cell>& route)
{
    CCityManager::getInstance()->findWorldPath(camp, start.first, start.second, target, goal, route);
}

bool tileInRange(int v)
{
    return v >= 0 && v <= kMaxTileCoordinate;
}

} // namespace

void fill(std::deque<Tile>& tiles, int x, int y, int goalX, int goalY)
{
    tiles.clear();
    const Tile start{x / kTilePixels, y / kTilePixels};
    const Tile goal{goalX / kTilePixels, goalY / kTilePixels};
    std::vector<CWorldRoad::Cell> route;
    CWorldRoad::getInstance()->findRoute(start, goal, &route);
    tiles.assign(route.begin(), route.end());
    tiles.push_back(goal);
}

void fillHome(std::deque<Tile>& tiles, const CWork& work)
{
    const CCity* home = work.getCity();
    if (!CCity::isValid(home))
        return;
    const auto at = home->getMapPosition();
    fill(tiles, work.posx, work.posy, at.first, at.second);
}

bool isAtHome(const CWork& work)
{
    const CCity* home = work.getCity();
    if (!CCity::isValid(home))
        return false;
    const auto at = home->getMapPosition();
    return std::abs(work.posx - at.first) <= 10 && std::abs(work.posy - at.second) <= 10;
}

void fillMarch(std::deque<Tile>& tiles, const CCamp* camp, int x, int y, const CCity* target, int goalX, int goalY)
{
    tiles.clear();
    const Tile start{x / kTilePixels, y / kTilePixels};
    const Tile goal = target ? Tile{target->PosX, target->PosY} : Tile{goalX / kTilePixels, goalY / kTilePixels};
    std::vector<CWorldRoad::Cell> route;
    if (CCamp::isValid(camp)) {
        // A march meets every city of another camp that it passes within reach of, so the road keeps out of
        // that reach, not only off the city's own cell; where no such road exists the city manager's search
        // (off the cells, else any road) decides.
        // The cells go to the road's search as its own blocks: the grid is only written when the road has no
        // answer kept for them.
        static std::vector<CWorldRoad::Cell> inReach;
        inReach.clear();
        const CCityManager* cities = CCityManager::getInstance();
        for (int id = 1; id <= CCityManager::kMaxCityId; ++id) {
            const CCity* city = cities->findCity(id);
            if (!city || city == target || !city->isEnabled() || city->getCityOwner() == camp)
                continue;
            const int reach = city->isNotBesieged() ? kCityReach : kBesiegedCityReach;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (Tile{city->PosX + dx, city->PosY + dy} != start)
                        inReach.emplace_back(city->PosX + dx, city->PosY + dy);
        }
        CWorldRoad* road = CWorldRoad::getInstance();
        const int steps = road->findRouteAround(start, goal, inReach, &route);
        // A march's road leaves no cell of the grid blocked.
        road->clearBlockedCells();
        if (steps > 0) {
            tiles.assign(route.begin(), route.end());
            tiles.push_back(goal);
            return;
        }
        route.clear();
    }
    findCellRoute(camp, start, target, goal, route);
    tiles.assign(route.begin(), route.end());
}

void marchInputs(std::vector<std::intptr_t>& inputs, const CCamp* camp, int x, int y, const CCity* target, int goalX,
                 int goalY)
{
    // Asked on every day of every march: written in place into room for every city, cut to what was written.
    constexpr std::size_t kEnds = 7;
    constexpr std::size_t kPerCity = 6;
    inputs.resize(kEnds + kPerCity * CCityManager::kMaxCityId);
    std::intptr_t* out = inputs.data();
    const auto put = [&out](auto value) { *out++ = static_cast<std::intptr_t>(value); };
    const Tile start{x / kTilePixels, y / kTilePixels};
    const Tile goal = target ? Tile{target->PosX, target->PosY} : Tile{goalX / kTilePixels, goalY / kTilePixels};
    put(reinterpret_cast<std::intptr_t>(camp));
    put(CCamp::isValid(camp));
    put(reinterpret_cast<std::intptr_t>(target));
    put(start.first);
    put(start.second);
    put(goal.first);
    put(goal.second);
    const CCityManager* cities = CCityManager::getInstance();
    for (int id = 1; id <= CCityManager::kMaxCityId; ++id) {
        const CCity* city = cities->findCity(id);
        put(reinterpret_cast<std::intptr_t>(city));
        if (!city)
            continue;
        put(reinterpret_cast<std::intptr_t>(city->getCityOwner()));
        put(city->isEnabled());
        put(city->isNotBesieged());
        put(city->PosX);
        put(city->PosY);
    }
    inputs.resize(static_cast<std::size_t>(out - inputs.data()));
}

int step(std::deque<Tile>& tiles, CWork* work, bool two)
{
    if (tiles.empty())
        return 1;
    if (two && tiles.size() > 1)
        tiles.pop_front();
    const Tile next = tiles.front();
    tiles.pop_front();
    if (work)
        work->setPosition(next.first * kTilePixels, next.second * kTilePixels);
    return 0;
}

void save(CTextBuffer& out, const std::deque<Tile>& tiles)
{
    for (const Tile& t : tiles)
        worksave::appendf(out, "          <path x=\"%d\"y=\"%d\"/>\n", t.first, t.second);
}

bool load(const CXMLNode& element, std::deque<Tile>& tiles, int limit)
{
    tiles.clear();
    CXMLNode node = element.firstChild("path");
    for (; node; node = node.nextSibling()) {
        if (static_cast<int>(tiles.size()) >= limit) {
            cocos2d::log("work save: a walk holds more than %d tiles; dropped", limit);
            tiles.clear();
            return false;
        }
        const int x = worksave::intAttribute(node, "x");
        const int y = worksave::intAttribute(node, "y");
        if (!tileInRange(x) || !tileInRange(y)) {
            cocos2d::log("work save: a walk tile (%d, %d) lies off the map; walk dropped", x, y);
            tiles.clear();
            return false;
        }
        tiles.emplace_back(x, y);
    }
    return true;
}

} // namespace walktiles
