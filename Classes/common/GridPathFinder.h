#pragma once

#include "common/Delegate.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// A* over a caller's grid of width x height cells, with 4 or 8 directions. The grid stays with the caller: the
// cost delegate answers for one cell whether it can be entered (0 = no) and its cost factor. Searches allocate
// nothing; the open list lives inside the object, so owners keep the finder on the heap.
class CGridPathFinder {
public:
    // (x, y, user context, out answer): 0 = blocked, any other value = the cell's cost factor.
    using CostDelegate = galehold::IDelegate4<int, int, void*, int*>;

    struct PathNode {
        uint16_t x = 0;
        uint16_t y = 0;
        PathNode* next = nullptr; // toward the goal; null on the goal node
        PathNode* prev = nullptr; // toward the start
    };

    static constexpr int kOpenCapacity = 65536;
    static constexpr int kWorkPerPathNode = 128;

    CGridPathFinder() = default;
    ~CGridPathFinder();
    CGridPathFinder(const CGridPathFinder&) = delete;
    CGridPathFinder& operator=(const CGridPathFinder&) = delete;

    // Sizes the finder for a grid; directionCount 8 selects diagonals, any other value 4 directions.
    // Returns false (with everything released) when the grid is empty or the storage cannot be allocated.
    bool init(int width, int height, int directionCount);
    void release();

    // Takes ownership; deletes the previous delegate.
    void setCostDelegate(CostDelegate* delegate);
    // Reads the cells from the caller's grid in place of the delegate: one byte a cell, row by row, meaning
    // what the delegate's answer means. The grid must outlive the searches and hold still during one; null
    // goes back to the delegate. A search on a grid also marks each cell it read (cellRead).
    void setCellGrid(const uint8_t* cells) { m_cellGrid = cells; }
    // After a search on a cell grid, the cells it read (the goal and every cell it looked at on its way): one
    // bit a cell, row after row, each row (width + 63) / 64 words. Nothing is read when the ends lie outside
    // the grid.
    void cellsRead(std::vector<uint64_t>& rows) const;

    // The first node of the route (the start cell) whose next chain leads to the goal, or null when there is
    // no route, the start equals the goal, or the route needs more than pathCapacity() nodes. The chain stays
    // valid until the next search.
    PathNode* findPath(uint16_t startX, uint16_t startY, uint16_t goalX, uint16_t goalY, void* userContext);

    // Steps of the last route found.
    int pathLength() const { return m_pathLength; }
    int pathCapacity() const { return m_pathCapacity; }
    int width() const { return m_gridWidth; }
    int height() const { return m_gridHeight; }
    int directionCount() const { return m_directionCount; }

private:
    struct OpenEntry {
        uint16_t f;
        uint16_t g;
        uint16_t x;
        uint16_t y;
    };
    struct Direction {
        int dx;
        int dy;
        int cost;
    };

    static constexpr uint8_t kReadMark = 0x80;

    int askCost(int x, int y);
    void popFront();
    bool pushOpen(const OpenEntry& entry);
    bool expand(uint16_t x, uint16_t y, uint16_t g);
    template <bool OnGrid>
    bool expandCells(uint16_t x, uint16_t y, uint16_t g);
    template <bool OnGrid, int Directions, int... I>
    bool expandInsideCells(uint16_t x, uint16_t y, uint16_t g, std::integer_sequence<int, I...>);
    template <bool OnGrid, int Directions, int I>
    bool enterInsideCell(uint16_t x, uint16_t y, int here, uint16_t g);
    template <bool OnGrid>
    static void markBlocked(uint8_t& mark);
    PathNode* buildPath(uint16_t startX, uint16_t startY);

    std::unique_ptr<CostDelegate> m_costDelegate;
    const uint8_t* m_cellGrid = nullptr;
    void* m_userContext = nullptr;
    OpenEntry m_openList[kOpenCapacity] = {};
    int m_cellCount = 0;
    uint16_t m_goalX = 0;
    uint16_t m_goalY = 0;
    int m_openCount = 0;
    Direction m_directions[8] = {};
    int m_directionCount = 0;
    int m_gridWidth = 0;
    int m_gridHeight = 0;
    int m_pathCapacity = 0;
    int m_pathLength = 0;
    std::unique_ptr<PathNode[]> m_pathNodes;
    // Per cell: bit 0 = entered into the open list in this search, or found blocked by the delegate; bits 1..4 =
    // direction index it came by; kReadMark = read from the cell grid.
    std::unique_ptr<uint8_t[]> m_marks;
    // The rows that may hold marks (none when bottom < top).
    int m_markedTop = 0;
    int m_markedBottom = -1;
};
