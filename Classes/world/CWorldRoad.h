#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

class CGridPathFinder;

namespace cocos2d {
class Image;
}

// The world road grid: one cell per pixel of the road picture (black = no road, cyan = a way across water),
// searched with 8 directions.
// Cities can be blocked for one search so that a route does not pass through them.
class CWorldRoad {
public:
    static constexpr const char* kPicturePath = "config/world/worldpath.png";
    using Cell = std::pair<int, int>;

    // The grid of the run; the first call reads kPicturePath, and a missing or undecodable picture stops the
    // program with the load error.
    static CWorldRoad* getInstance();
    // Reads the picture; when it cannot be read or decoded, the load error naming it ends the program.
    void loadOrStop(const char* path);

    CWorldRoad();
    ~CWorldRoad();

    // Replaces the grid with one cell per pixel of the picture; false (and an empty grid) when it has none.
    bool loadImage(cocos2d::Image& image);
    bool loadFile(const char* path);

    int width() const { return m_width; }
    // Rises with every grid loaded, so that what was worked out on an earlier grid can tell it is stale.
    std::uint64_t generation() const { return m_generation; }
    int height() const { return m_height; }
    bool isRoad(int x, int y) const;
    // A passable cell across water, where marches go by boat.
    bool isWater(int x, int y) const;

    // Cells outside the grid are ignored.
    void setBlockedCells(const std::vector<Cell>& cells);
    void setBlocked(int x, int y, bool blocked);
    void clearBlockedCells();

    // Appends the route's cells (start first, target last) when path is given and returns its number of
    // steps; 0 when there is no route, the start is the target, or a cell lies outside the grid.
    // A search depends only on the grid, the blocked cells and its two ends, so its answer is kept and given
    // again for the same three (the same walks and marches are asked for month after month).
    int findRoute(Cell start, Cell target, std::vector<Cell>* path);
    // The searches run and the answers given from what was kept, since the grid was loaded.
    std::uint64_t searchesRun() const { return m_searches; }
    std::uint64_t answersKept() const { return m_kept; }

private:
    void cellCost(int x, int y, void* context, int* answer);
    int search(Cell start, Cell target, std::vector<Cell>* path);

    struct Known {
        int steps = 0;
        std::vector<Cell> cells;
    };
    using KnownKey = std::tuple<std::uint64_t, int, int, int, int>; // blocked cells' sum, start, target

    std::uint64_t m_generation = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_road;    // 0 = no road, 1 = road, 2 = road across water
    std::vector<std::uint8_t> m_blocked; // 1 = blocked for the next searches
    // A sum of one random-looking word per blocked cell (added and taken off as cells are blocked and opened),
    // which tells one set of blocked cells from another.
    std::uint64_t m_blockedSum = 0;
    int m_blockedCount = 0;
    std::map<KnownKey, Known> m_known;
    std::uint64_t m_searches = 0;
    std::uint64_t m_kept = 0;
    std::unique_ptr<CGridPathFinder> m_finder;
};
