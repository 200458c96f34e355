#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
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
    // Whether any cell is blocked now (a search's own blocks not yet cleared).
    bool hasBlockedCells() const { return !m_blockedCells.empty(); }

    // Appends the route's cells (start first, target last) when path is given and returns its number of
    // steps; 0 when there is no route, the start is the target, or a cell lies outside the grid.
    // A search's answer hangs only on the grid and on the cells it looked at, so it is kept with the cells it
    // looked at that were blocked, and given again for the same two ends while exactly those of them are
    // blocked: the same answer a fresh search gives, whatever was asked before (a restored game plays on as
    // the straight one). Every road search of the game goes through here, so this is the one table of routes.
    int findRoute(Cell start, Cell target, std::vector<Cell>* path);
    // The same search with the given cells blocked as well, for this search alone; the grid is only written
    // when the table cannot answer.
    int findRouteAround(Cell start, Cell target, const std::vector<Cell>& blocked, std::vector<Cell>* path);
    // Whether findRoute between the two ends, with the cells blocked now, gives a route (more than 0 steps): a
    // route kept for the same ends whose cells are all open still answers it without a search, and else the
    // fewest steps of an open road do, walked a row of cells at a time.
    bool hasRoute(Cell start, Cell target);
    // The searches run and the answers given from the table, since the grid was loaded or the table emptied.
    std::uint64_t searchesRun() const { return m_searches; }
    std::uint64_t answersKept() const { return m_kept; }
    // The answers the table holds; emptying it changes no answer, only the work of the next ones.
    std::size_t answerCount() const { return m_answerCount; }
    void forgetAnswers();

private:
    int search(Cell start, Cell target, std::vector<Cell>* path);
    // setBlocked(x, y, true).
    void block(int x, int y);

    struct Answer {
        int steps = 0;
        std::vector<Cell> cells;
        // The cells whose way the search asked for: one bit per cell of the rows that hold them all, each row
        // rowWords words long.
        int boxY = 0, boxHeight = 0, rowWords = 0;
        std::vector<std::uint64_t> looked;
        bool lookedAt(int x, int y) const;
        // The cells it looked at that were blocked then, ascending.
        std::vector<int> blockedLooked;
        // The blocked cells, in the order given, of the last search it answered (the grid's, then the
        // search's own): asked again with exactly those, it answers without the cell by cell check.
        std::vector<int> lastBlocked;
        std::vector<Cell> lastAround;
    };
    using AnswerKey = std::tuple<int, int, int, int>; // start, target
    struct AnswerKeyHash {
        std::size_t operator()(const AnswerKey& key) const
        {
            // Grid sides stay within 16 bits.
            const auto [a, b, c, d] = key;
            const std::uint64_t packed = (static_cast<std::uint64_t>(static_cast<std::uint16_t>(a)) << 48) |
                                         (static_cast<std::uint64_t>(static_cast<std::uint16_t>(b)) << 32) |
                                         (static_cast<std::uint64_t>(static_cast<std::uint16_t>(c)) << 16) |
                                         static_cast<std::uint64_t>(static_cast<std::uint16_t>(d));
            return static_cast<std::size_t>(packed * 0x9E3779B97F4A7C15ull >> 17);
        }
    };
    // Opens again the blocked cells from the first-th on.
    void unblockFrom(std::size_t first);
    // The fewest steps of a road from start to target over the open cells, in the search's 8 directions (the
    // start's own cell need not be open, as for the search), or -1 when none joins them; any number beyond
    // farthest when there is none that near. The road of the fewest steps is left in m_walkedRoad.
    int fewestSteps(Cell start, Cell target, int farthest);
    void walkBack(Cell start, Cell target, int steps);
    const Answer* knownAnswer(std::vector<Answer>& answers, const std::vector<Cell>& blocked);
    void keepLooked(Answer& answer);

    std::uint64_t m_generation = 0;
    int m_width = 0;
    int m_height = 0;
    int m_rowWords = 0;                  // words of a row of cell bits
    int m_roadCells = 0;
    std::vector<std::uint8_t> m_road;    // 0 = no road, 1 = road, 2 = road across water
    std::vector<std::uint8_t> m_blocked; // 1 = blocked for the next searches
    std::vector<std::uint8_t> m_open;    // 1 = a road cell not blocked: the grid the path search reads
    // fewestSteps' open cells, the cells reached so far, those reached by the last step and by the next: rows
    // of bits, each row m_rowWords words.
    std::vector<std::uint64_t> m_openRows, m_reachedRows, m_frontRows, m_nextRows, m_aroundRow;
    // The cells each of its steps reached first, the rows from top to bottom that hold them, from first on in
    // m_stepBits; and the road it walked back.
    struct StepRows {
        int top = 0;
        int bottom = 0;
        std::size_t first = 0;
    };
    std::vector<StepRows> m_stepRows;
    std::vector<std::uint64_t> m_stepBits;
    std::vector<Cell> m_walkedRoad;
    std::vector<int> m_blockedCells;     // the blocked cells' indices
    std::vector<Cell> m_blockedAt;       // the same cells as columns and rows
    // Whether the last search read the grid at all (its ends lay on it).
    bool m_searched = false;
    // The blocked cells of the search asked for, once each, and a bit per grid cell marking them.
    std::vector<Cell> m_askedCells;
    std::vector<std::uint64_t> m_askedMarks;
    // The cells the last search looked at, a row of bits each.
    std::vector<std::uint64_t> m_lookedRows;
    // What is kept for one pair of ends: the searches' answers, and the roads fewestSteps walked for hasRoute,
    // start first (while one is open, a route between its ends is).
    struct Kept {
        std::vector<Answer> answers;
        std::vector<std::vector<Cell>> walkedRoads;
    };
    // The entry of the ends for one more answer or walked road (list is answers or walkedRoads): the table is
    // emptied first when it holds kMaxAnswers of them, and the oldest of the ends' list goes when it is full.
    template <typename T>
    std::vector<T>& roomFor(const AnswerKey& key, std::vector<T> Kept::*list);
    // Looked up for every march estimate of the month: hashed, as no answer hangs on the order of the ends.
    std::unordered_map<AnswerKey, Kept, AnswerKeyHash> m_answers;
    std::size_t m_answerCount = 0;
    std::size_t m_walkedRoadCount = 0;
    std::uint64_t m_searches = 0;
    std::uint64_t m_kept = 0;
    std::unique_ptr<CGridPathFinder> m_finder;
};
