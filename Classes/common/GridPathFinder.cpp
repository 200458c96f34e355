#include "common/GridPathFinder.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

struct DirectionRow {
    int dx;
    int dy;
    int cost;
};

// The order is the order in which neighbours are tried; y grows downward.
constexpr DirectionRow kEightDirections[8] = {{-1, -1, 14}, {0, -1, 10}, {1, -1, 14}, {1, 0, 10},
                                              {1, 1, 14},   {0, 1, 10},  {-1, 1, 14}, {-1, 0, 10}};
constexpr DirectionRow kFourDirections[4] = {{0, -1, 10}, {1, 0, 10}, {0, 1, 10}, {-1, 0, 10}};

constexpr uint8_t kEnteredBit = 1;
constexpr int kMaxOpenEntries = CGridPathFinder::kOpenCapacity - 1;
// Coordinates travel as 16-bit values, so no grid side may exceed what they can address.
constexpr int kMaxSide = 65535;

uint16_t cellDistance(int x, int y, int goalX, int goalY)
{
    return static_cast<uint16_t>(std::abs(x - goalX) + std::abs(y - goalY));
}

} // namespace

CGridPathFinder::~CGridPathFinder()
{
    release();
}

bool CGridPathFinder::init(int width, int height, int directionCount)
{
    release();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return false;
    m_gridWidth = width;
    m_gridHeight = height;
    m_directionCount = directionCount == 8 ? 8 : 4;
    const DirectionRow* table = m_directionCount == 8 ? kEightDirections : kFourDirections;
    for (int i = 0; i < m_directionCount; ++i)
        m_directions[i] = {table[i].dx, table[i].dy, table[i].cost};
    m_pathCapacity = 5 * (width + height);
    m_cellCount = width * height;
    m_pathNodes.reset(new (std::nothrow) PathNode[m_pathCapacity]);
    m_marks.reset(new (std::nothrow) uint8_t[m_cellCount]);
    if (!m_pathNodes || !m_marks) {
        release();
        return false;
    }
    std::memset(m_marks.get(), 0, static_cast<size_t>(m_cellCount));
    m_markedTop = 0;
    m_markedBottom = -1;
    return true;
}

void CGridPathFinder::release()
{
    m_pathNodes.reset();
    m_marks.reset();
    m_costDelegate.reset();
    m_cellCount = 0;
    m_gridWidth = 0;
    m_gridHeight = 0;
    m_markedTop = 0;
    m_markedBottom = -1;
    m_pathCapacity = 0;
    m_pathLength = 0;
    m_openCount = 0;
}

void CGridPathFinder::setCostDelegate(CostDelegate* delegate)
{
    m_costDelegate.reset(delegate);
}

int CGridPathFinder::askCost(int x, int y)
{
    int answer = 0;
    m_costDelegate->invoke(x, y, m_userContext, &answer);
    return answer;
}

CGridPathFinder::PathNode* CGridPathFinder::findPath(uint16_t startX, uint16_t startY, uint16_t goalX, uint16_t goalY,
                                                     void* userContext)
{
    m_userContext = userContext;
    if (goalX >= m_gridWidth || goalY >= m_gridHeight)
        return nullptr;
    // The start cell gets marked below, so one outside the grid would write outside the marks.
    if (startX >= m_gridWidth || startY >= m_gridHeight)
        return nullptr;
    // Only the rows the last search marked are cleared: a search on a large grid mostly stays in a band of it.
    if (m_markedBottom >= m_markedTop)
        std::memset(&m_marks[static_cast<size_t>(m_markedTop) * static_cast<size_t>(m_gridWidth)], 0,
                    static_cast<size_t>(m_markedBottom - m_markedTop + 1) * static_cast<size_t>(m_gridWidth));
    // Marks land on the ends' rows and on the rows around each cell taken out; the band is widened to them
    // however the search ends.
    int lowY = std::min(startY, goalY);
    int highY = std::max(startY, goalY);
    struct MarkedBand {
        CGridPathFinder& finder;
        const int& low;
        const int& high;
        ~MarkedBand()
        {
            finder.m_markedTop = std::max(low - 1, 0);
            finder.m_markedBottom = std::min(high + 1, finder.m_gridHeight - 1);
        }
    } band{*this, lowY, highY};
    if (m_cellGrid) {
        const int goal = goalY * m_gridWidth + goalX;
        m_marks[goal] = kReadMark;
        if (m_cellGrid[goal] == 0)
            return nullptr;
    } else if (!m_costDelegate || askCost(goalX, goalY) == 0) {
        return nullptr;
    }

    int budget = kWorkPerPathNode * m_pathCapacity;
    m_goalX = goalX;
    m_goalY = goalY;

    m_openCount = 1;
    m_openList[1] = {cellDistance(startX, startY, goalX, goalY), 0, startX, startY};
    m_marks[startY * m_gridWidth + startX] |= kEnteredBit;

    for (;;) {
        const OpenEntry current = m_openList[1];
        popFront();
        if (m_openCount < 0)
            return nullptr;
        if (current.x == goalX && current.y == goalY)
            return buildPath(startX, startY);
        lowY = std::min<int>(lowY, current.y);
        highY = std::max<int>(highY, current.y);
        if (!expand(current.x, current.y, current.g))
            return nullptr;
        if (--budget == 0)
            return nullptr;
    }
}

void CGridPathFinder::popFront()
{
    const int last = m_openCount--;
    if (m_openCount < 0)
        return;
    // The hole at the top sinks along the better children to the bottom, then the entry from the last
    // position rises into it past every entry with an f at least its own: the heap comes out entry for entry
    // as when the entry sinks from the top and stops above the first child not below it, with one comparison
    // a level fewer. The last entry is mostly among the largest and would sink far anyway.
    const OpenEntry moving = m_openList[last];
    int pos = 1;
    for (;;) {
        const int left = 2 * pos;
        if (left > m_openCount)
            break;
        const int right = left + 1;
        // On equal f the right child wins: the order of ties decides which of two equal routes is returned.
        // Branch-free on purpose (the array always has room for right): this choice is the search's hot spot.
        const int child = left + ((right <= m_openCount) & (m_openList[right].f <= m_openList[left].f));
        m_openList[pos] = m_openList[child];
        pos = child;
    }
    while (pos > 1 && !(m_openList[pos / 2].f < moving.f)) {
        m_openList[pos] = m_openList[pos / 2];
        pos /= 2;
    }
    m_openList[pos] = moving;
}

bool CGridPathFinder::pushOpen(const OpenEntry& entry)
{
    if (m_openCount >= kMaxOpenEntries)
        return false;
    int pos = ++m_openCount;
    while (pos > 1 && entry.f < m_openList[pos / 2].f) {
        m_openList[pos] = m_openList[pos / 2];
        pos /= 2;
    }
    m_openList[pos] = entry;
    return m_openCount < kMaxOpenEntries;
}

bool CGridPathFinder::expand(uint16_t x, uint16_t y, uint16_t g)
{
    return m_cellGrid ? expandCells<true>(x, y, g) : expandCells<false>(x, y, g);
}

template <bool OnGrid, int Directions, int... I>
bool CGridPathFinder::expandInsideCells(uint16_t x, uint16_t y, uint16_t g, std::integer_sequence<int, I...>)
{
    const int here = y * m_gridWidth + x;
    bool room = true;
    // Each direction in the table's order, its offsets known when compiled; && stops at a full open list as
    // the loop does.
    ((room = room && enterInsideCell<OnGrid, Directions, I>(x, y, here, g)), ...);
    return room;
}

template <bool OnGrid, int Directions, int I>
bool CGridPathFinder::enterInsideCell(uint16_t x, uint16_t y, int here, uint16_t g)
{
    constexpr DirectionRow dir = Directions == 8 ? kEightDirections[I] : kFourDirections[I];
    const int cell = here + dir.dy * m_gridWidth + dir.dx;
    uint8_t& mark = m_marks[cell];
    if (mark & kEnteredBit)
        return true;
    int factor;
    if constexpr (OnGrid) {
        factor = m_cellGrid[cell];
        mark |= kReadMark;
    } else {
        factor = askCost(x + dir.dx, y + dir.dy);
    }
    if (factor == 0) {
        markBlocked<OnGrid>(mark);
        return true;
    }
    mark = static_cast<uint8_t>((mark & kReadMark) | kEnteredBit | (I << 1));
    const int nx = x + dir.dx;
    const int ny = y + dir.dy;
    const auto nextG = static_cast<uint16_t>(g + dir.cost * factor);
    const auto f = static_cast<uint16_t>(nextG + cellDistance(nx, ny, m_goalX, m_goalY));
    return pushOpen({f, nextG, static_cast<uint16_t>(nx), static_cast<uint16_t>(ny)});
}

template <bool OnGrid>
void CGridPathFinder::markBlocked(uint8_t& mark)
{
    // The delegate answers the same for a cell within one search, so a blocked cell is asked once: marked as
    // entered, it is passed over like one, and no route runs through it to read its direction. A byte of the
    // cell grid costs less to read again than the mark to keep.
    if constexpr (!OnGrid)
        mark |= kEnteredBit;
}

template <bool OnGrid>
bool CGridPathFinder::expandCells(uint16_t x, uint16_t y, uint16_t g)
{
    // Away from the edges every neighbour lies on the grid: the directions are unrolled.
    const bool inside = x > 0 && y > 0 && x + 1 < m_gridWidth && y + 1 < m_gridHeight;
    if (inside)
        return m_directionCount == 8
                   ? expandInsideCells<OnGrid, 8>(x, y, g, std::make_integer_sequence<int, 8>{})
                   : expandInsideCells<OnGrid, 4>(x, y, g, std::make_integer_sequence<int, 4>{});
    for (int i = 0; i < m_directionCount; ++i) {
        const Direction& dir = m_directions[i];
        const int nx = x + dir.dx;
        const int ny = y + dir.dy;
        if (nx < 0 || ny < 0 || nx >= m_gridWidth || ny >= m_gridHeight)
            continue;
        const int cell = ny * m_gridWidth + nx;
        uint8_t& mark = m_marks[cell];
        if (mark & kEnteredBit)
            continue;
        int factor;
        if constexpr (OnGrid) {
            factor = m_cellGrid[cell];
            mark |= kReadMark;
        } else {
            factor = askCost(nx, ny);
        }
        if (factor == 0) {
            markBlocked<OnGrid>(mark);
            continue;
        }
        // A cell is entered once per search: a cheaper way found later is ignored.
        mark = static_cast<uint8_t>((mark & kReadMark) | kEnteredBit | (i << 1));
        const auto nextG = static_cast<uint16_t>(g + dir.cost * factor);
        const auto f = static_cast<uint16_t>(nextG + cellDistance(nx, ny, m_goalX, m_goalY));
        if (!pushOpen({f, nextG, static_cast<uint16_t>(nx), static_cast<uint16_t>(ny)}))
            return false;
    }
    return true;
}

void CGridPathFinder::cellsRead(std::vector<uint64_t>& rows) const
{
    const int rowWords = (m_gridWidth + 63) / 64;
    rows.assign(static_cast<std::size_t>(rowWords) * static_cast<std::size_t>(m_gridHeight), 0);
    constexpr uint64_t kReadBytes = 0x8080808080808080ull;
    // Gathers the top bit of each of eight bytes into one byte, the first byte's lowest.
    constexpr uint64_t kGather = 0x0002040810204081ull;
    static_assert(kReadMark == 0x80, "the gathering reads each byte's top bit");
    static_assert(std::endian::native == std::endian::little, "eight marks read as one word, the first lowest");
    // Rows outside the band hold no mark.
    for (int y = std::max(m_markedTop, 0); y <= std::min(m_markedBottom, m_gridHeight - 1); ++y) {
        const uint8_t* marks = &m_marks[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_gridWidth)];
        uint64_t* out = &rows[static_cast<std::size_t>(y) * static_cast<std::size_t>(rowWords)];
        int x = 0;
        for (; x + 8 <= m_gridWidth; x += 8) {
            uint64_t bytes;
            std::memcpy(&bytes, marks + x, sizeof bytes);
            bytes &= kReadBytes;
            if (bytes != 0)
                out[x >> 6] |= ((bytes * kGather) >> 56) << (x & 63);
        }
        for (; x < m_gridWidth; ++x)
            if (marks[x] & kReadMark)
                out[x >> 6] |= uint64_t{1} << (x & 63);
    }
}

CGridPathFinder::PathNode* CGridPathFinder::buildPath(uint16_t startX, uint16_t startY)
{
    m_pathLength = 0;
    PathNode* node = &m_pathNodes[0];
    *node = {m_goalX, m_goalY, nullptr, nullptr};
    while (node->x != startX || node->y != startY) {
        // A route that does not fit the node storage would come back starting mid-route: report no route.
        if (m_pathLength == m_pathCapacity - 1) {
            m_pathLength = 0;
            return nullptr;
        }
        const Direction& dir = m_directions[(m_marks[node->y * m_gridWidth + node->x] >> 1) & 0xF];
        PathNode* before = &m_pathNodes[++m_pathLength];
        *before = {static_cast<uint16_t>(node->x - dir.dx), static_cast<uint16_t>(node->y - dir.dy), node, nullptr};
        node->prev = before;
        node = before;
    }
    return m_pathLength == 0 ? nullptr : node;
}
