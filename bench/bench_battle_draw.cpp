// One whole frame of the battle map's drawing (ground, items, water, overlays, three unit passes, effects,
// weather and the minimap) of the sample background field with 24 units made from their corps members and
// drawn from their animations, as a battle's units are, on the renderer the process has. Goal: under 1 ms a
// frame, a sixteenth of a frame at 60 frames a second, as for the crowded frame of BM_OneFrameOf64UnitsAnd200Effects
// (the units' update and the effects are that one's; this one is the draw alone).
#include <benchmark/benchmark.h>

#include "common/SpriteRes.h"
#include "general/CArmyTypeManager.h"
#include "map/ArmySetupFile.h"
#include "map/CBattleInputController.h"
#include "map/CBattleMap.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CReinforcementMember.h"
#include "map/CTileManager.h"
#include "map/mapsprite/CUnitDrawing.h"
#include "platform/CCFileUtils.h"

#include <memory>
#include <vector>

namespace {

constexpr int kUnits = 24;

void BM_DrawBattleMap(benchmark::State& state)
{
    cocos2d::FileUtils::getInstance()->addSearchPath("res");
    CArmyTypeManager::getInstance()->load();
    IUnitPresentation* previous = setUnitPresentation(unitDrawing());
    CMapLayer::DestroyInstance();
    auto* layer = new CMapLayer;
    layer->ResetUnitIdPools(0);
    layer->Init("bkfield1.sgm", nullptr, 1, nullptr, 2, 0, 0, 1, -1, nullptr, nullptr);
    CTileManager* tiles = layer->GetTileManager();
    if (layer->SetupFailed() || tiles == nullptr) {
        state.SkipWithError("bkfield1.sgm did not set up");
        CMapLayer::DestroyInstance();
        setUnitPresentation(previous);
        return;
    }
    std::vector<std::unique_ptr<CReinforcementMember>> members;
    for (int n = 0; n < kUnits; ++n) {
        battleArmy army;
        army.id = 1000 + n;
        army.armyType = n % 3 == 0 ? 1 : n % 3 == 1 ? 14 : 26;
        army.number = 3000;
        members.push_back(std::make_unique<CReinforcementMember>(army));
        const int side = n % 2;
        CMapSprite* unit = members.back()->CreateUnitSprite(side, 2, tiles);
        if (unit == nullptr)
            continue;
        unit->m_side = side;
        unit->InitFromMember(members.back().get(), 2, 4 + n % 12, n < 12 ? 6 : 17);
        layer->AddUnitSprite(unit);
    }
    layer->m_hudToggle = 1;
    CBattleMap::getInstance()->RefreshUnits();
    GetInputController()->SetMode(CBattleInputController::kPickUnit);
    for (auto _ : state)
        layer->DrawBattleMap(cocos2d::Mat4::IDENTITY, 0);
    state.counters["units"] = static_cast<double>(layer->m_unitSprites.size());
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    clearSpriteResCache(getBattleSpriteResCache());
    setUnitPresentation(previous);
}
BENCHMARK(BM_DrawBattleMap)->Unit(benchmark::kMicrosecond);

} // namespace
