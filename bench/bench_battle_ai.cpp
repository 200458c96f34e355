// The battle AI's decision work for a computer phase: every computer unit of a field of thirty scores the
// tiles against its enemies, picks the best reachable one and collects its attack options. Goal: under 2 ms a
// phase. Between two phases the other side has moved (one of its units steps to a free neighbour and back), so
// no phase finds the field the last one measured.

#include <benchmark/benchmark.h>

#include "BattleBenchField.h"
#include "ai/battle/AiAttackOptions.h"
#include "ai/battle/AiTileScoring.h"
#include "ai/battle/AiUnitSearches.h"
#include "ai/battle/CBattleGlobal.h"
#include "common/GameRandom.h"
#include "map/CTileManager.h"

#include <vector>

namespace {

constexpr int kUnitsPerSide = 15;
// The deployment draws; a fixed seed sets every run up alike.
constexpr int kDeploySeed = 77;

std::vector<CMapSprite*> unitsOfSide(const CMapLayer& layer, int side)
{
    std::vector<CMapSprite*> out;
    for (CMapSprite* unit : layer.m_unitSprites)
        if (unit->m_side == side && unit->m_tile)
            out.push_back(unit);
    return out;
}

std::vector<CMapSprite*> computerUnits(const CMapLayer& layer)
{
    return unitsOfSide(layer, kSideSecond);
}

// One unit of the other side and a free tile beside it, where it steps before every phase and back before the
// next.
struct TEnemyStep {
    CMapSprite* unit = nullptr;
    int home[2] = {0, 0};
    int away[2] = {0, 0};
    bool out = false;

    explicit TEnemyStep(const CMapLayer& layer)
    {
        CTileManager* tiles = layer.GetTileManager();
        for (CMapSprite* u : unitsOfSide(layer, kSideFirst))
            for (const auto& [dc, dr] : {std::pair{0, -1}, std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, 1}}) {
                const CMapTile* t = tiles->GetTile(u->m_tile->column + dc, u->m_tile->row + dr);
                if (unit == nullptr && t && !t->block && t->unit == nullptr) {
                    unit = u;
                    home[0] = u->m_tile->column;
                    home[1] = u->m_tile->row;
                    away[0] = t->column;
                    away[1] = t->row;
                }
            }
    }
    void Step()
    {
        if (unit == nullptr)
            return;
        out = !out;
        unit->SetTile(out ? away[0] : home[0], out ? away[1] : home[1]);
    }
    ~TEnemyStep()
    {
        if (out)
            Step();
    }
};

// What a computer unit's tree asks for in its turn.
void decide(CMapSprite* unit, std::vector<CMapSprite*>& enemies, std::vector<CMapTile*>& stands, TAiOptionList& options)
{
    enemies.clear();
    CollectEnemies(unit, enemies);
    ScoreFieldTiles(unit, enemies);
    benchmark::DoNotOptimize(PickBestReachableTile(unit));
    stands.clear();
    CollectStandTiles(unit, stands);
    CollectUnitActionOptions(unit, stands, options);
    benchmark::DoNotOptimize(options.size());
}

void BM_ComputerPhaseScoringAndOptions(benchmark::State& state)
{
    seedRandom(kDeploySeed);
    DeployedField field(kUnitsPerSide);
    if (!field.SetUp()) {
        state.SkipWithError("the sample field did not set up");
        return;
    }
    CBattleGlobal::getInstance()->Bind(field.layer);
    const std::vector<CMapSprite*> units = computerUnits(*field.layer);
    TEnemyStep step(*field.layer);
    std::vector<CMapSprite*> enemies;
    std::vector<CMapTile*> stands;
    TAiOptionList options;
    for (auto _ : state) {
        step.Step();
        for (CMapSprite* unit : units)
            decide(unit, enemies, stands, options);
    }
    CBattleGlobal::getInstance()->Bind(nullptr);
    state.counters["units"] = static_cast<double>(field.layer->m_unitSprites.size());
    state.counters["computer"] = static_cast<double>(units.size());
}
BENCHMARK(BM_ComputerPhaseScoringAndOptions)->Unit(benchmark::kMillisecond);

// The option collection alone, every computer unit from every tile it may stand on: a part of the phase
// above, so within its 2 ms.
void BM_ComputerPhaseOptions(benchmark::State& state)
{
    seedRandom(kDeploySeed);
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

// One distance build from fifteen sources, the scorers' costly step, each from a field the last did not see:
// built in full once a phase (the phase's later units find it remembered), so within the phase's 2 ms.
void BM_DistanceFieldFifteenSources(benchmark::State& state)
{
    seedRandom(kDeploySeed);
    DeployedField field(kUnitsPerSide);
    if (!field.SetUp()) {
        state.SkipWithError("the sample field did not set up");
        return;
    }
    CBattleGlobal::getInstance()->Bind(field.layer);
    const std::vector<CMapSprite*> units = computerUnits(*field.layer);
    TEnemyStep step(*field.layer);
    std::vector<CMapSprite*> enemies;
    CollectEnemies(units.front(), enemies);
    for (auto _ : state) {
        step.Step();
        ScoreFieldTiles(nullptr, {});
        BuildDistanceField(units.front(), enemies);
    }
    CBattleGlobal::getInstance()->Bind(nullptr);
    state.counters["sources"] = static_cast<double>(enemies.size());
}
BENCHMARK(BM_DistanceFieldFifteenSources)->Unit(benchmark::kMicrosecond);

} // namespace
