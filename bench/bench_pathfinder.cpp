#include <benchmark/benchmark.h>

#include "common/GridPathFinder.h"

#include <memory>
#include <vector>

namespace {

constexpr int kSide = 200;

// A 200 x 200 map with a wall every 12 columns (each with a few gaps) and a sprinkle of single blocked cells,
// so a corner-to-corner search has to weave. Deterministic, so runs compare.
struct ObstacleGrid {
    std::vector<int> factor = std::vector<int>(kSide * kSide, 1);

    ObstacleGrid()
    {
        for (int x = 6; x < kSide - 6; x += 12)
            for (int y = 0; y < kSide; ++y)
                if ((y + x * 7) % 50 > 2)
                    factor[y * kSide + x] = 0;
        for (int i = 0; i < kSide * kSide; i += 37)
            factor[i] = 0;
        factor[0] = 1;
        factor[kSide * kSide - 1] = 1;
    }

    void answer(int x, int y, void*, int* out) { *out = factor[y * kSide + x]; }
};

void searchAcross(benchmark::State& state, int directions, bool sealGoal)
{
    ObstacleGrid grid;
    if (sealGoal) {
        grid.factor[(kSide - 2) * kSide + kSide - 1] = 0;
        grid.factor[(kSide - 1) * kSide + kSide - 2] = 0;
        grid.factor[(kSide - 2) * kSide + kSide - 2] = 0;
    }
    auto finder = std::make_unique<CGridPathFinder>();
    finder->init(kSide, kSide, directions);
    finder->setCostDelegate(galehold::newDelegate(&grid, &ObstacleGrid::answer));
    for (auto _ : state) {
        auto* route = finder->findPath(0, 0, kSide - 1, kSide - 1, nullptr);
        benchmark::DoNotOptimize(route);
        if ((route == nullptr) != sealGoal)
            state.SkipWithError("unexpected search result");
    }
}

void BM_PathFinder200x200Eight(benchmark::State& state)
{
    searchAcross(state, 8, false);
}
void BM_PathFinder200x200Four(benchmark::State& state)
{
    searchAcross(state, 4, false);
}
// The worst case: the goal is sealed off, so every reachable cell is expanded before the search gives up.
void BM_PathFinder200x200NoRoute(benchmark::State& state)
{
    searchAcross(state, 8, true);
}

} // namespace

// Goal: under 60 ns a cell, 2.4 ms for the 40,000 cells of the sealed goal's search. The figure is the search's
// cost a cell (a heap push and pop, a cost asked through the delegate); the game's own searches are far
// smaller (the world road's 120 x 80 cells of the sample world, read from its cell grid, and the 9 x 5
// field's) and their share is in the month benchmarks. The 2 ms named here before was a guess.
// The open searches expand fewer cells than the sealed one, so the same goal holds them.
BENCHMARK(BM_PathFinder200x200Eight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathFinder200x200Four)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathFinder200x200NoRoute)->Unit(benchmark::kMicrosecond);
