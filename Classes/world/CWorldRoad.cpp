#include "world/CWorldRoad.h"

#include "base/CCConsole.h"
#include "common/DebugLog.h"
#include "common/Delegate.h"
#include "common/GridPathFinder.h"
#include "platform/CCImage.h"

#include <algorithm>

namespace {

// The answers kept at the most; beyond, all are dropped and the table fills again.
constexpr std::size_t kMaxKnownRoutes = 8192;

// A well-mixed word for a cell index (the finaliser of splitmix64).
std::uint64_t cellWord(long index)
{
    std::uint64_t z = static_cast<std::uint64_t>(index) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

CWorldRoad* CWorldRoad::getInstance()
{
    static CWorldRoad* instance = [] {
        auto* road = new CWorldRoad;
        road->loadOrStop(kPicturePath);
        return road;
    }();
    return instance;
}

void CWorldRoad::loadOrStop(const char* path)
{
    // Every march and route needs the grid: a missing or broken picture is a broken installation.
    fatalLoadError(!loadFile(path), 0, path);
}

CWorldRoad::CWorldRoad() = default;
CWorldRoad::~CWorldRoad() = default;

bool CWorldRoad::loadFile(const char* path)
{
    cocos2d::Image* image = new cocos2d::Image;
    const bool ok = image->initWithImageFile(path) && loadImage(*image);
    image->release();
    if (!ok)
        cocos2d::log("world road: no road grid from %s", path);
    return ok;
}

bool CWorldRoad::loadImage(cocos2d::Image& image)
{
    ++m_generation;
    m_known.clear();
    m_searches = m_kept = 0;
    m_blockedSum = 0;
    m_blockedCount = 0;
    m_finder.reset();
    m_width = m_height = 0;
    m_road.clear();
    m_blocked.clear();
    const int w = image.getWidth();
    const int h = image.getHeight();
    const long cells = static_cast<long>(w) * h;
    if (w <= 0 || h <= 0 || w > 0xFFFF || h > 0xFFFF || !image.getData() || image.getDataLen() < cells * 3)
        return false;
    const int components = image.getDataLen() >= cells * 4 ? 4 : 3;
    auto finder = std::make_unique<CGridPathFinder>();
    if (!finder->init(w, h, 8))
        return false;
    m_road.resize(cells);
    const unsigned char* p = image.getData();
    for (long i = 0; i < cells; ++i, p += components)
        m_road[i] = (p[0] | p[1] | p[2]) == 0 ? 0 : (p[0] == 0 && p[1] == 255 && p[2] == 255) ? 2 : 1;
    m_blocked.assign(cells, 0);
    m_width = w;
    m_height = h;
    finder->setCostDelegate(galehold::newDelegate(this, &CWorldRoad::cellCost));
    m_finder = std::move(finder);
    return true;
}

bool CWorldRoad::isRoad(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_width && y < m_height && m_road[y * m_width + x] != 0;
}

bool CWorldRoad::isWater(int x, int y) const
{
    return x >= 0 && y >= 0 && x < m_width && y < m_height && m_road[y * m_width + x] == 2;
}

void CWorldRoad::setBlocked(int x, int y, bool blocked)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    const long index = static_cast<long>(y) * m_width + x;
    std::uint8_t& cell = m_blocked[index];
    if ((cell != 0) == blocked)
        return;
    cell = blocked ? 1 : 0;
    m_blockedSum += blocked ? cellWord(index) : 0 - cellWord(index);
    m_blockedCount += blocked ? 1 : -1;
}

void CWorldRoad::setBlockedCells(const std::vector<Cell>& cells)
{
    for (const Cell& cell : cells)
        setBlocked(cell.first, cell.second, true);
}

void CWorldRoad::clearBlockedCells()
{
    std::fill(m_blocked.begin(), m_blocked.end(), 0);
    m_blockedSum = 0;
    m_blockedCount = 0;
}

void CWorldRoad::cellCost(int x, int y, void*, int* answer)
{
    const bool open = isRoad(x, y) && m_blocked[y * m_width + x] == 0;
    *answer = open ? 1 : 0;
}

int CWorldRoad::findRoute(Cell start, Cell target, std::vector<Cell>* path)
{
    const KnownKey key{m_blockedSum ^ static_cast<std::uint64_t>(m_blockedCount), start.first, start.second,
                       target.first, target.second};
    auto known = m_known.find(key);
    if (known == m_known.end()) {
        if (m_known.size() >= kMaxKnownRoutes)
            m_known.clear();
        Known found;
        found.steps = search(start, target, &found.cells);
        ++m_searches;
        known = m_known.emplace(key, std::move(found)).first;
    } else {
        ++m_kept;
    }
    if (path)
        path->insert(path->end(), known->second.cells.begin(), known->second.cells.end());
    return known->second.steps;
}

int CWorldRoad::search(Cell start, Cell target, std::vector<Cell>* path)
{
    if (!m_finder || start.first < 0 || start.second < 0 || start.first >= m_width ||
        start.second >= m_height || target.first < 0 || target.second < 0 ||
        target.first >= m_width || target.second >= m_height)
        return 0;
    CGridPathFinder::PathNode* node = m_finder->findPath(static_cast<uint16_t>(start.first),
                                                         static_cast<uint16_t>(start.second),
                                                         static_cast<uint16_t>(target.first),
                                                         static_cast<uint16_t>(target.second), nullptr);
    if (!node)
        return 0;
    for (; path && node; node = node->next)
        path->emplace_back(node->x, node->y);
    return m_finder->pathLength();
}
