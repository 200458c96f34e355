// The battle units' per-frame update and their target search, on the sample field with both corps deployed.

#include <benchmark/benchmark.h>

#include "general/CArmyTypeManager.h"
#include "map/ArmySetupFile.h"
#include "map/CCorps.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CReinforcementMember.h"
#include "map/CTileManager.h"
#include "map/FieldLayoutDeployment.h"
#include "platform/CCFileUtils.h"

#include <memory>
#include <vector>

namespace {

// Twelve units a side, of foot, horse and bows, deployed on the sample field.
struct DeployedField {
    std::vector<std::unique_ptr<CReinforcementMember>> members;
    CCorps sides[2];
    CMapLayer* layer = nullptr;

    bool SetUp()
    {
        cocos2d::FileUtils::getInstance()->addSearchPath("res");
        CArmyTypeManager::getInstance()->load();
        InstallFieldLayouts();
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < 12; ++i) {
                battleArmy army;
                army.id = 100 * side + i;
                army.armyType = i % 3 == 0 ? 1 : i % 3 == 1 ? 14 : 26;
                army.number = 3000;
                members.push_back(std::make_unique<CReinforcementMember>(army));
                sides[side].m_members.push_back(members.back().get());
            }
        layer = new CMapLayer;
        layer->ResetUnitIdPools(0);
        layer->Init("battlefiled1.sgm", &sides[0], 1, &sides[1], 2, 0, 0, 1, -1, nullptr, nullptr);
        auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout);
        if (layer->SetupFailed() || deployment == nullptr)
            return false;
        for (int answer = 0; answer < 2; ++answer) {
            deployment->Layout()->Update(0);
            deployment->Layout()->OnPromptButton(1);
        }
        deployment->Layout()->Update(0);
        return !layer->m_unitSprites.empty();
    }
    ~DeployedField()
    {
        CMapLayer::DestroyInstance();
        SetDeploymentMaker(nullptr);
    }
};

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
