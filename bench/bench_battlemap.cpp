#include <benchmark/benchmark.h>

#include "map/CTileManager.h"
#include "platform/CCFileUtils.h"

#include <memory>
#include <vector>

namespace {

class BattleMapBenchUnit : public CMapSprite {
public:
    bool HasBuff(int) const override { return false; }
    bool HasSpecialSkill(int) const override { return false; }
    bool SideHasSpecialSkill(int) const override { return false; }
    int GetMovePoints() const override { return 10; }
};

// The sample field map bfmap_01 with a 10-point unit in the middle of the left deployment group and an enemy
// two tiles ahead, so the zone of control takes part.
struct SampleField {
    std::unique_ptr<CTileManager> grid = std::make_unique<CTileManager>();
    BattleMapBenchUnit unit;
    BattleMapBenchUnit enemy;
    bool loaded = false;

    SampleField()
    {
        cocos2d::FileUtils::getInstance()->addSearchPath("res");
        loaded = grid->LoadMap("bfmap_01", nullptr) && grid->HasBattleMapSize();
        if (!loaded)
            return;
        place(unit, 0, 2, 12);
        place(enemy, 1, 5, 12);
    }
    void place(BattleMapBenchUnit& u, int side, int column, int row)
    {
        u.m_side = side;
        u.m_column = column;
        u.m_row = row;
        u.m_tile = grid->GetTile(column, row);
        u.m_tile->unit = &u;
    }
};

// One move-range request of the selected unit: costs, the reachable set, and the path to its farthest tile.
void BM_BattleMapReachAndPath(benchmark::State& state)
{
    SampleField field;
    if (!field.loaded) {
        state.SkipWithError("bfmap_01 did not load");
        return;
    }
    CTileManager::TileList reach;
    CTileManager::TileList path;
    for (auto _ : state) {
        reach.clear();
        field.grid->ComputeMoveCosts(&field.unit, 10, 1);
        field.grid->CollectReachable(reach);
        const CMapTile* farthest = reach.front();
        for (const CMapTile* t : reach)
            if (t->remaining < farthest->remaining)
                farthest = t;
        benchmark::DoNotOptimize(field.grid->FindPath(&field.unit, farthest, path));
    }
}

} // namespace

// Goal: under 50 µs per call.
BENCHMARK(BM_BattleMapReachAndPath)->Unit(benchmark::kMicrosecond);
