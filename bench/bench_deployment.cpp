// A battle's opening on the sample field: set-up of the map, both corps of six created and placed by the
// field layout (the player's side automatically), the computer side arranged, and the tear-down. Goal: under
// 100 ms, the wait between a battle's question and its field going unnoticed.
#include <benchmark/benchmark.h>

#include "general/CArmyTypeManager.h"
#include "map/ArmySetupFile.h"
#include "map/CCorps.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CReinforcementMember.h"
#include "map/FieldLayoutDeployment.h"
#include "platform/CCFileUtils.h"

#include <memory>
#include <vector>

namespace {

void BM_DeployTwoCorpsOnTheSampleField(benchmark::State& state)
{
    cocos2d::FileUtils::getInstance()->addSearchPath("res");
    CArmyTypeManager::getInstance()->load();
    InstallFieldLayouts();
    std::vector<std::unique_ptr<CReinforcementMember>> members;
    CCorps sides[2];
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 6; ++i) {
            battleArmy army;
            army.id = 100 * side + i;
            army.armyType = i % 2 ? 23 : 1;
            army.number = 3000;
            members.push_back(std::make_unique<CReinforcementMember>(army));
            sides[side].m_members.push_back(members.back().get());
        }
    auto* layer = new CMapLayer;
    for (auto _ : state) {
        layer->ResetUnitIdPools(0);
        layer->Init("battlefiled1.sgm", &sides[0], 1, &sides[1], 2, 0, 0, 1, -1, nullptr, nullptr);
        auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout);
        if (layer->SetupFailed() || deployment == nullptr) {
            state.SkipWithError("the sample field did not set up");
            break;
        }
        for (int answer = 0; answer < 2; ++answer) {
            deployment->Layout()->Update(0);
            deployment->Layout()->OnPromptButton(1);
        }
        deployment->Layout()->Update(0);
        benchmark::DoNotOptimize(layer->m_unitSprites.size());
        layer->ReleaseBattle();
    }
    CMapLayer::DestroyInstance();
    SetDeploymentMaker(nullptr);
}
BENCHMARK(BM_DeployTwoCorpsOnTheSampleField)->Unit(benchmark::kMillisecond);

} // namespace
