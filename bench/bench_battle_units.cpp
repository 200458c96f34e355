// The battle units' per-frame update and their target search, on the sample field with both corps deployed.

#include <benchmark/benchmark.h>

#include "BattleBenchField.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"

#include <vector>

namespace {

void BM_UpdateEveryUnitOneFrame(benchmark::State& state)
{
    DeployedField field;
    if (!field.SetUp()) {
        state.SkipWithError("the sample field did not set up");
        return;
    }
    for (auto _ : state)
        for (CMapSprite* unit : field.layer->m_unitSprites)
            unit->Update(1.0f / 60.0f);
    state.counters["units"] = static_cast<double>(field.layer->m_unitSprites.size());
}
BENCHMARK(BM_UpdateEveryUnitOneFrame)->Unit(benchmark::kMicrosecond);

void BM_CollectAttackTargetsOfEveryUnit(benchmark::State& state)
{
    DeployedField field;
    if (!field.SetUp()) {
        state.SkipWithError("the sample field did not set up");
        return;
    }
    std::vector<CMapTile*> tiles;
    field.layer->CollectAllTiles(tiles);
    std::vector<CMapTile*> out;
    for (auto _ : state) {
        for (CMapSprite* unit : field.layer->m_unitSprites) {
            if (unit->m_tile == nullptr)
                continue;
            for (CMapTile* tile : tiles)
                tile->rangeDistance = CTileManager::TileDistance(unit->m_tile, tile);
            out.clear();
            benchmark::DoNotOptimize(unit->CollectActionTargets(0, unit->m_tile, tiles, out, nullptr));
        }
    }
    state.counters["tiles"] = static_cast<double>(tiles.size());
}
BENCHMARK(BM_CollectAttackTargetsOfEveryUnit)->Unit(benchmark::kMicrosecond);

} // namespace
