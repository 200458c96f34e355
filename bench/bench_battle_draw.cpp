#include <benchmark/benchmark.h>

#include "map/CBattleInputController.h"
#include "map/CBattleMap.h"
#include "map/mapsprite/CBattleUnit.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CTileManager.h"
#include "platform/CCFileUtils.h"

namespace {

// One whole frame of the battle map's drawing (ground, items, water, overlays, three unit passes, effects,
// weather and the minimap) of the sample background field with 24 units, on the renderer the process has.
void BM_DrawBattleMap(benchmark::State& state)
{
    cocos2d::FileUtils::getInstance()->addSearchPath("res");
    CMapLayer::DestroyInstance();
    auto* layer = new CMapLayer;
    layer->ResetUnitIdPools(0);
    layer->Init("bkfield1.sgm", nullptr, 1, nullptr, 2, 0, 0, 1, -1, nullptr, nullptr);
    if (layer->SetupFailed() || layer->GetTileManager() == nullptr) {
        state.SkipWithError("bkfield1.sgm did not set up");
        CMapLayer::DestroyInstance();
        return;
    }
    CTileManager* tiles = layer->GetTileManager();
    for (int n = 0; n < 24; ++n) {
        auto* unit = new CBattleUnit(tiles);
        unit->m_side = n % 2;
        unit->m_category = 1;
        unit->m_unitId = 1000 + n;
        layer->AddUnitSprite(unit, 4 + n % 12, n < 12 ? 6 : 17);
    }
    layer->m_hudToggle = 1;
    CBattleMap::getInstance()->RefreshUnits();
    GetInputController()->SetMode(CBattleInputController::kPickUnit);
    for (auto _ : state)
        layer->DrawBattleMap(cocos2d::Mat4::IDENTITY, 0);
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
}
BENCHMARK(BM_DrawBattleMap)->Unit(benchmark::kMicrosecond);

} // namespace
