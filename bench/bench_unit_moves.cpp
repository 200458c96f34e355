// The battle units' walk: 64 units each walk 10 tiles of an open 24 x 24 map, every step looking for hidden
// enemies beside the tile it leaves and ahead of it. Reports the time of one step. Goal: under 1 us a step, so
// the walks of every unit of a 2 x 20 battle in a round (some 400 steps) stay under half a millisecond.

#include <benchmark/benchmark.h>

#include "general/CArmyTypeManager.h"
#include "map/ArmySetupFile.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CReinforcementMember.h"
#include "map/CTileManager.h"
#include "platform/CCFileUtils.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kUnits = 64;
constexpr int kSteps = 10;

std::string openMapText()
{
    std::string text = "<Map width=\"24\" height=\"24\"><BK offsetX=\"0\" offsetY=\"0\"/><Tiles>";
    for (int r = 0; r <= 24; ++r)
        for (int c = 0; c <= 24; ++c)
            text += "<Tile x=\"" + std::to_string(c * 100) + "\" y=\"" + std::to_string(r * 100) + "\"/>";
    return text + "</Tiles></Map>";
}

// Units of side 0 starting in columns 0, 1, 12 and 13 of rows 2..17, each walking 10 tiles east along its
// row. No enemy hides, so every step runs every check to its end.
struct WalkField {
    std::vector<std::unique_ptr<CReinforcementMember>> members;
    std::vector<CBattleUnit*> units;
    std::vector<int> startColumns;
    CMapLayer* layer = nullptr;
    CTileManager* grid = nullptr;

    bool SetUp()
    {
        cocos2d::FileUtils::getInstance()->addSearchPath("res");
        CArmyTypeManager::getInstance()->load();
        layer = new CMapLayer;
        grid = new CTileManager(layer);
        if (!grid->LoadMapFromText(openMapText(), "open", nullptr))
            return false;
        layer->SetTileManager(grid);
        for (int i = 0; i < kUnits; ++i) {
            battleArmy army;
            army.id = i;
            army.armyType = 1;
            army.number = 3000;
            members.push_back(std::make_unique<CReinforcementMember>(army));
            auto* unit = new CBattleUnit(grid);
            unit->m_side = kSideFirst;
            const int block = i / 16;
            startColumns.push_back(block < 2 ? block : block + 10);
            unit->InitFromMember(members.back().get(), 1, startColumns.back(), 2 + i % 16);
            layer->AddUnitSprite(unit);
            units.push_back(unit);
        }
        return true;
    }
    ~WalkField() { CMapLayer::DestroyInstance(); }
};

void BM_WalkTenTilesWithAmbushChecks(benchmark::State& state)
{
    WalkField field;
    if (!field.SetUp()) {
        state.SkipWithError("the open map did not load");
        return;
    }
    std::int64_t steps = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < field.units.size(); ++i) {
            CBattleUnit* unit = field.units[i];
            const int row = unit->m_row;
            const int column = field.startColumns[i];
            unit->SetTile(column, row);
            unit->m_path.clear();
            for (int n = 1; n <= kSteps; ++n)
                unit->m_path.push_back(field.grid->GetTile(column + n, row));
            unit->m_moveOrigin = unit->m_tile;
            unit->MoveStep();
            while (unit->m_moveState == 1)
                unit->Update(0.5f);
            steps += kSteps;
        }
    }
    state.counters["us_per_step"] = benchmark::Counter(static_cast<double>(steps) * 1e-6,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WalkTenTilesWithAmbushChecks)->Unit(benchmark::kMicrosecond);

} // namespace
