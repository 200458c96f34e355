#include "game/works/WalkTiles.h"

#include "base/CCConsole.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "game/CWork.h"
#include "game/works/WorkSaveText.h"
#include "world/CWorldRoad.h"

#include <vector>

namespace walktiles {

namespace {

constexpr int kTilePixels = 36;
// Far beyond any world map; keeps a tile times its pixel size inside an int.
constexpr int kMaxTileCoordinate = 100000;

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
