// One frame of a crowded battle map with the null renderer: 64 units drawn from their animations (shadow,
// body, flag, bar, labels) and 200 effects (looping hits and projectiles in flight), stepped and drawn. The
// goal is under 1,000 us a frame.
#include <benchmark/benchmark.h>

#include "common/SpriteRes.h"
#include "general/CArmyTypeManager.h"
#include "map/ArmySetupFile.h"
#include "map/BattleEffects.h"
#include "map/CImpactEffects.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CProjectileEffects.h"
#include "map/CReinforcementMember.h"
#include "map/CTileManager.h"
#include "map/mapsprite/CUnitDrawing.h"
#include "platform/CCFileUtils.h"

#include <memory>
#include <vector>

namespace {

constexpr int kDrawnUnits = 64;
// Together with the 50 projectiles below, these make up the 200 effects in the benchmark's name.
constexpr int kLoopingEffects = 150;
constexpr int kProjectiles = 50;

// Setup runs once, outside the timed loop. Each timed pass then covers one update with a fixed
// step of a sixtieth of a second, the relaunches that keep the load steady, and one draw.
void BM_OneFrameOf64UnitsAnd200Effects(benchmark::State& state)
{
    cocos2d::FileUtils::getInstance()->addSearchPath("res");
    CArmyTypeManager::getInstance()->load();
    IUnitPresentation* previous = setUnitPresentation(unitDrawing());
    auto* layer = new CMapLayer;
    layer->ResetUnitIdPools(0);
    layer->Init("bkfield1.sgm", nullptr, 1, nullptr, 2, 0, 0, 1, -1, nullptr, nullptr);
    CTileManager* grid = layer->GetTileManager();
    if (layer->SetupFailed() || grid == nullptr) {
        state.SkipWithError("the sample field did not set up");
        return;
    }
    // Holds the corps members until the function returns, after the layer is destroyed, because
    // each unit is initialised with a raw pointer to its member.
    std::vector<std::unique_ptr<CReinforcementMember>> members;
    for (int i = 0; i < kDrawnUnits; ++i) {
        battleArmy army;
        army.id = 500 + i;
        army.armyType = 1 + i % 30;
        army.number = 2000 + i;
        members.push_back(std::make_unique<CReinforcementMember>(army));
        CMapSprite* unit = members.back()->CreateUnitSprite(i % 2, 2, grid);
        // A member that yields no sprite is skipped, so the units counter reports what was really
        // added, which may be under 64.
        if (unit == nullptr)
            continue;
        unit->m_side = i % 2;
        // Sixteen units to a row, on every other row: i = 17 gives column 3 and row 2 + 1 * 2 = 4.
        unit->InitFromMember(members.back().get(), 2, 2 + i % 16, 2 + i / 16 * 2);
        layer->AddUnitSprite(unit);
    }
    CMapObjectPool* pool = CMapObjectPool::getInstance();
    for (int i = 0; i < kLoopingEffects; ++i) {
        CPersistentEffect* effect = pool->acquirePersistentEffect();
        effect->ShowOnTileAs(grid->GetTile(i % 20, i / 20), i % 2 ? "effect_usual.txt" : "effect_zhishibiao.txt",
                             11 + i % 4, 0, i % 3 - 1);
        layer->AddEffectSprite(effect, nullptr);
    }
    int launched = 0;
    const auto launch = [&](int n) {
        const char* file = n % 2 ? "arrow_common.txt" : "toushiji_stone.txt";
        // Crosses the field from row 1 to the mirrored column of row 12: n = 3 flies from column 3
        // to column 16.
        LaunchProjectile(file, grid->GetTile(n % 20, 1), grid->GetTile(19 - n % 20, 12), nullptr, nullptr);
    };
    for (; launched < kProjectiles; ++launched)
        launch(launched);
    for (auto _ : state) {
        // Taken before the update so that the shortfall can be counted: 200 before and 197 after
        // means three launches. The loop's start is read once, so the launches themselves don't
        // shorten it.
        const std::size_t before = layer->m_effectSprites.size();
        layer->Update(1.0f / 60);
        // Projectiles that landed are sent again, so 200 effects fly and loop every frame.
        for (std::size_t n = layer->m_effectSprites.size(); n < before; ++n)
            launch(launched++);
        layer->DrawBattleMap(cocos2d::Mat4::IDENTITY, 0);
        benchmark::DoNotOptimize(layer->m_effectSprites.size());
    }
    // Read while the layer still exists, ahead of the teardown.
    state.counters["units"] = static_cast<double>(layer->m_unitSprites.size());
    state.counters["effects"] = static_cast<double>(layer->m_effectSprites.size());
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    clearSpriteResCache(getBattleSpriteResCache());
    setUnitPresentation(previous);
}
BENCHMARK(BM_OneFrameOf64UnitsAnd200Effects)->Unit(benchmark::kMicrosecond);

} // namespace
