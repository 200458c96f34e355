// The battle AI's decision work for a computer phase: every computer unit of a field of thirty scores the
// tiles against its enemies, picks the best reachable one and collects its attack options. Goal: under 2 ms a
// phase.

#include <benchmark/benchmark.h>

#include "BattleBenchField.h"
#include "ai/battle/AiAttackOptions.h"
#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/CBattleGlobal.h"

#include <vector>

namespace {

constexpr int kUnitsPerSide = 15;

std::vector<CMapSprite*> computerUnits(const CMapLayer& layer)
{
    std::vector<CMapSprite*> out;
    for (CMapSprite* unit : layer.m_unitSprites)
        if (unit->m_side == kSideSecond && unit->m_tile)
            out.push_back(unit);
    return out;
}

void BM_ComputerPhaseScoringAndOptions(benchmark::State& state)
{
    DeployedField field(kUnitsPerSide);
    if (!field.SetUp()) {
        state.SkipWithError("the sample field did not set up");
        return;
    }
    CBattleGlobal::getInstance()->Bind(field.layer);
    const std::vector<CMapSprite*> units = computerUnits(*field.layer);
    std::vector<CMapSprite*> enemies;
    std::vector<CMapTile*> stands;
    TAiOptionList options;
    for (auto _ : state)
        for (CMapSprite* unit : units) {
            enemies.clear();
            CollectEnemies(unit, enemies);
            ScoreFieldTiles(unit, enemies);
            benchmark::DoNotOptimize(PickBestReachableTile(unit));
            stands.clear();
            CollectStandTiles(unit, stands);
            CollectUnitActionOptions(unit, stands, options);
            benchmark::DoNotOptimize(options.size());
        }
    CBattleGlobal::getInstance()->Bind(nullptr);
    state.counters["units"] = static_cast<double>(field.layer->m_unitSprites.size());
    state.counters["computer"] = static_cast<double>(units.size());
}
BENCHMARK(BM_ComputerPhaseScoringAndOptions)->Unit(benchmark::kMillisecond);

// The option collection alone, every computer unit from every tile it may stand on.
void BM_ComputerPhaseOptions(benchmark::State& state)
{
    DeployedField field(kUnitsPerSide);
    if (!field.SetUp()) {
        state.SkipWithError("the sample field did not set up");
        return;
    }
    CBattleGlobal::getInstance()->Bind(field.layer);
    const std::vector<CMapSprite*> units = computerUnits(*field.layer);
    std::vector<CMapTile*> stands;
    TAiOptionList options;
    for (auto _ : state)
        for (CMapSprite* unit : units) {
            stands.clear();
            CollectStandTiles(unit, stands);
            CollectUnitActionOptions(unit, stands, options);
            benchmark::DoNotOptimize(options.size());
        }
    CBattleGlobal::getInstance()->Bind(nullptr);
    state.counters["stand tiles"] = static_cast<double>(stands.size());
}
BENCHMARK(BM_ComputerPhaseOptions)->Unit(benchmark::kMillisecond);

// One distance build from fifteen sources, the scorers' costly step.
void BM_DistanceFieldFifteenSources(benchmark::State& state)
{
    DeployedField field(kUnitsPerSide);
    if (!field.SetUp()) {
        state.SkipWithError("the sample field did not set up");
        return;
    }
    CBattleGlobal::getInstance()->Bind(field.layer);
    const std::vector<CMapSprite*> units = computerUnits(*field.layer);
    std::vector<CMapSprite*> enemies;
    CollectEnemies(units.front(), enemies);
    for (auto _ : state) {
        ScoreFieldTiles(nullptr, {});
        BuildDistanceField(units.front(), enemies);
    }
    CBattleGlobal::getInstance()->Bind(nullptr);
    state.counters["sources"] = static_cast<double>(enemies.size());
}
BENCHMARK(BM_DistanceFieldFifteenSources)->Unit(benchmark::kMicrosecond);

} // namespace
