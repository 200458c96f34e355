#include <gtest/gtest.h>

#include "common/GridPathFinder.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>;

// A caller's grid: per-cell factors (0 = blocked) and a record of every question the finder asks.
struct Grid {
    int width;
    int height;
    std::vector<int> factor;
    std::vector<Cell> asked;
    void* seenContext = nullptr;

    Grid(int w, int h, int fill = 1) : width(w), height(h), factor(static_cast<size_t>(w * h), fill) {}
    int& at(int x, int y) { return factor[static_cast<size_t>(y * width + x)]; }

    void answer(int x, int y, void* context, int* out)
    {
        asked.emplace_back(x, y);
        seenContext = context;
        *out = at(x, y);
    }
};

struct Finder {
    std::unique_ptr<CGridPathFinder> finder = std::make_unique<CGridPathFinder>();

    Finder(Grid& grid, int directions)
    {
        EXPECT_TRUE(finder->init(grid.width, grid.height, directions));
        finder->setCostDelegate(galehold::newDelegate(&grid, &Grid::answer));
    }

    std::vector<Cell> route(int sx, int sy, int gx, int gy, void* context = nullptr)
    {
        std::vector<Cell> cells;
        for (auto* node = finder->findPath(sx, sy, gx, gy, context); node; node = node->next)
            cells.emplace_back(node->x, node->y);
        return cells;
    }
};

TEST(GridPathFinder, EmptyGridRoutesByDirectionCount)
{
    struct Case {
        int directions;
        size_t nodes;
        int stepSpan; // |dx| + |dy| of every step: 2 diagonal, 1 straight
    };
    const Case cases[] = {{8, 4, 2}, {4, 7, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directions);
        Grid grid(10, 10);
        Finder f(grid, c.directions);
        int context = 7;
        auto cells = f.route(0, 0, 3, 3, &context);
        ASSERT_EQ(cells.size(), c.nodes);
        EXPECT_EQ(cells.front(), Cell(0, 0));
        EXPECT_EQ(cells.back(), Cell(3, 3));
        for (size_t i = 1; i < cells.size(); ++i) {
            const int dx = std::abs(cells[i].first - cells[i - 1].first);
            const int dy = std::abs(cells[i].second - cells[i - 1].second);
            EXPECT_TRUE(dx <= 1 && dy <= 1 && dx + dy == c.stepSpan) << "step " << i;
        }
        EXPECT_EQ(f.finder->pathLength(), static_cast<int>(c.nodes) - 1);
        EXPECT_EQ(grid.seenContext, &context);
        // prev links run back toward the start.
        auto* first = f.finder->findPath(0, 0, 3, 3, nullptr);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->prev, nullptr);
        EXPECT_EQ(first->next->prev, first);
    }
}

TEST(GridPathFinder, FailuresReturnNoRoute)
{
    struct Case {
        const char* name;
        int gx, gy;
        Cell blocked; // (-1, -1) for none
        int sx, sy;
    };
    const Case cases[] = {
        {"start equals goal", 4, 4, {-1, -1}, 4, 4}, {"goal x at width", 10, 3, {-1, -1}, 0, 0},
        {"goal y at height", 3, 10, {-1, -1}, 0, 0}, {"start outside grid", 3, 3, {-1, -1}, 10, 0},
        {"walled-in goal", 9, 9, {8, 8}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid grid(10, 10);
        if (c.blocked.first >= 0) {
            grid.at(8, 9) = 0;
            grid.at(9, 8) = 0;
            grid.at(8, 8) = 0;
        }
        Finder f(grid, 8);
        EXPECT_EQ(f.finder->findPath(c.sx, c.sy, c.gx, c.gy, nullptr), nullptr);
    }
}

TEST(GridPathFinder, LargestValidGoalIsTheLastCell)
{
    Grid grid(10, 10);
    Finder f(grid, 8);
    EXPECT_EQ(f.route(0, 0, 9, 9).back(), Cell(9, 9));
}

TEST(GridPathFinder, BlockedGoalStopsBeforeAnyOtherQuestion)
{
    Grid grid(10, 10);
    grid.at(3, 3) = 0;
    Finder f(grid, 8);
    EXPECT_EQ(f.finder->findPath(0, 0, 3, 3, nullptr), nullptr);
    EXPECT_EQ(grid.asked, (std::vector<Cell>{{3, 3}}));
}

TEST(GridPathFinder, WithoutDelegateThereIsNoRoute)
{
    CGridPathFinder finder;
    ASSERT_TRUE(finder.init(4, 4, 4));
    EXPECT_EQ(finder.findPath(0, 0, 2, 2, nullptr), nullptr);
    EXPECT_FALSE(finder.init(0, 4, 4));
}

TEST(GridPathFinder, ACellKeepsTheRouteThatEnteredItFirst)
{
    // The goal is entered diagonally from the start (g 140) before the straight way through (1, 0) could
    // reach it for 110; the first entry stands.
    Grid grid(3, 3);
    grid.at(1, 1) = 10;
    Finder f(grid, 8);
    EXPECT_EQ(f.route(0, 0, 1, 1), (std::vector<Cell>{{0, 0}, {1, 1}}));
}

TEST(GridPathFinder, ObstaclesAreWalkedAround)
{
    // A wall across x = 2 with one gap at y = 4.
    Grid grid(5, 5);
    for (int y = 0; y < 4; ++y)
        grid.at(2, y) = 0;
    Finder f(grid, 4);
    auto cells = f.route(0, 0, 4, 0);
    ASSERT_FALSE(cells.empty());
    EXPECT_NE(std::find(cells.begin(), cells.end(), Cell(2, 4)), cells.end());
    EXPECT_EQ(f.finder->pathLength(), 12);
    // Every cell is asked once a search, the wall's too, however many of its neighbours are expanded; only the
    // goal is asked again when it is reached.
    std::vector<Cell> asked = grid.asked;
    asked.erase(std::find(asked.begin(), asked.end(), Cell(4, 0)));
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(std::adjacent_find(asked.begin(), asked.end()), asked.end());
    EXPECT_TRUE(std::binary_search(asked.begin(), asked.end(), Cell(2, 1)));
}

TEST(GridPathFinder, WeightedMapGivesTheExactRoutes)
{
    // Digits are cost factors, 0 blocked. The routes pin the heap's tie order (right child first on equal f),
    // the first-entry rule and the unscaled cell-count estimate.
    const char* rows[] = {"1111111111", "1111001111", "1130001111", "1111101211",
                          "1200111111", "1111111131", "1111100011", "1111111111"};
    struct Case {
        int directions;
        Cell start, goal;
        std::vector<Cell> expected;
    };
    const Case cases[] = {
        {8, {0, 0}, {9, 7}, {{0, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 3}, {4, 3}, {5, 4}, {6, 4}, {7, 5}, {8, 6}, {9, 7}}},
        {4,
         {0, 7},
         {9, 0},
         {{0, 7},
          {1, 7},
          {2, 7},
          {3, 7},
          {4, 7},
          {4, 6},
          {4, 5},
          {5, 5},
          {5, 4},
          {6, 4},
          {6, 3},
          {6, 2},
          {6, 1},
          {7, 1},
          {8, 1},
          {9, 1},
          {9, 0}}},
        {8, {2, 5}, {8, 1}, {{2, 5}, {3, 5}, {4, 5}, {5, 4}, {6, 3}, {7, 2}, {8, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.directions);
        Grid grid(10, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x)
                grid.at(x, y) = rows[y][x] - '0';
        Finder f(grid, c.directions);
        EXPECT_EQ(f.route(c.start.first, c.start.second, c.goal.first, c.goal.second), c.expected);
    }
}

// A 20 x 20 serpentine: walls on the odd rows with one gap at alternating ends, so the only route from (0, 0)
// runs along every even row. The node capacity is 5 x (20 + 20) = 200.
Grid serpentine()
{
    Grid grid(20, 20);
    for (int y = 1; y < 20; y += 2) {
        for (int x = 0; x < 20; ++x)
            grid.at(x, y) = 0;
        if (y < 19)
            grid.at((y / 2) % 2 == 0 ? 19 : 0, y) = 1;
    }
    return grid;
}

TEST(GridPathFinder, RouteLongerThanNodeCapacityIsNoRoute)
{
    struct Case {
        Cell goal;
        int nodes; // 0: longer than the capacity
    };
    const Case cases[] = {{{19, 16}, 188}, {{9, 18}, 200}, {{8, 18}, 0}, {{0, 18}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goal.first);
        Grid grid = serpentine();
        Finder f(grid, 4);
        ASSERT_EQ(f.finder->pathCapacity(), 200);
        auto cells = f.route(0, 0, c.goal.first, c.goal.second);
        EXPECT_EQ(static_cast<int>(cells.size()), c.nodes);
        if (c.nodes > 0) {
            EXPECT_EQ(cells.front(), Cell(0, 0));
            EXPECT_EQ(cells.back(), c.goal);
        }
    }
}

} // namespace

TEST(GridPathFinder, SearchesInTurnAnswerAsAFreshFinder)
{
    // A finder clears only the rows its last search marked: whatever it searched before, each answer and the
    // cells read are those of a finder that never searched. The searches cover the whole grid, a band far
    // from it, a blocked goal and an unreachable one.
    constexpr int kWidth = 70;
    constexpr int kHeight = 40;
    std::vector<uint8_t> cells(kWidth * kHeight, 1);
    auto at = [&](int x, int y) -> uint8_t& { return cells[static_cast<size_t>(y * kWidth + x)]; };
    for (int y = 0; y + 1 < kHeight; ++y)
        at(30, y) = 0;  // a wall with its gap at the bottom
    at(60, 5) = 0;      // a blocked goal
    for (int x = 50; x < kWidth; ++x)
        at(x, 30) = 0;  // a box closing the lower right corner off
    for (int y = 30; y < kHeight; ++y)
        at(50, y) = 0;
    struct Search {
        uint16_t sx, sy, gx, gy;
    };
    const Search searches[] = {{0, 0, 69, 0}, {40, 10, 45, 12}, {2, 20, 60, 5}, {10, 3, 12, 4},
                               {0, 39, 60, 35}, {35, 2, 36, 2}, {0, 0, 69, 0}};
    auto answer = [&](CGridPathFinder& finder, const Search& s) {
        std::vector<Cell> route;
        for (auto* node = finder.findPath(s.sx, s.sy, s.gx, s.gy, nullptr); node; node = node->next)
            route.emplace_back(node->x, node->y);
        std::vector<uint64_t> read;
        finder.cellsRead(read);
        return std::make_pair(route, read);
    };
    // The finder holds its open list inside: on the heap.
    auto kept = std::make_unique<CGridPathFinder>();
    ASSERT_TRUE(kept->init(kWidth, kHeight, 8));
    kept->setCellGrid(cells.data());
    for (const Search& s : searches) {
        auto fresh = std::make_unique<CGridPathFinder>();
        ASSERT_TRUE(fresh->init(kWidth, kHeight, 8));
        fresh->setCellGrid(cells.data());
        SCOPED_TRACE(testing::Message() << s.sx << "," << s.sy << " to " << s.gx << "," << s.gy);
        const auto expected = answer(*fresh, s);
        EXPECT_EQ(answer(*kept, s), expected);
        if (!expected.first.empty()) {
            EXPECT_EQ(kept->pathLength(), fresh->pathLength());
        }
    }
}
