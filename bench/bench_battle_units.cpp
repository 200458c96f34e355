// The battle units' per-frame update and their target search, on the sample field with both corps deployed.

#include <benchmark/benchmark.h>

#include "BattleBenchField.h"
#include "common/SpriteRes.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"
#include "map/mapsprite/CUnitDrawing.h"

#include <vector>

namespace {

// The units are drawn from their animations, as in a battle on screen: each update steps its unit's animation
// and lays its parts out again when the frame changes. Goal: under 0.1 ms for the 24, a small share of the
// 1 ms a battle frame's drawing may take (BM_DrawBattleMap).
void BM_UpdateEveryUnitOneFrame(benchmark::State& state)
{
    IUnitPresentation* previous = setUnitPresentation(unitDrawing());
    {
        DeployedField field;
        if (!field.SetUp()) {
            state.SkipWithError("the sample field did not set up");
        } else {
            for (auto _ : state)
                for (CMapSprite* unit : field.layer->m_unitSprites)
                    unit->Update(1.0f / 60.0f);
            int animated = 0;
            for (const CMapSprite* unit : field.layer->m_unitSprites)
                animated += unit->m_animation >= 0;
            state.counters["units"] = static_cast<double>(field.layer->m_unitSprites.size());
            state.counters["animated"] = animated;
        }
    }
    clearSpriteResCache(getBattleSpriteResCache());
    setUnitPresentation(previous);
}
BENCHMARK(BM_UpdateEveryUnitOneFrame)->Unit(benchmark::kMicrosecond);

// Every unit's attack targets from where it stands, as the battle AI asks them of each unit in its phase and
// the player's pick shows them for one. Goal: under 1 ms for the 24, within the phase's 2 ms
// (BM_ComputerPhaseScoringAndOptions).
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
