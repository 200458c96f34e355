// Rounds of a 24-unit battle on the sample field, deployed by the field layout and fought with the scripted
// actions and player's phase: what the round machine itself costs per round (upkeep, events, end check and the
// day start the owner begins after each round). The goal is under 1 ms a round.
#include <benchmark/benchmark.h>

#include "common/GameRandom.h"
#include "general/CArmyTypeManager.h"
#include "map/ArmySetupFile.h"
#include "map/CBattleInputController.h"
#include "map/CCorps.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CReinforcementMember.h"
#include "map/FieldLayoutDeployment.h"
#include "map/IBattleRounds.h"
#include "platform/CCFileUtils.h"

#include <memory>
#include <vector>

namespace {

constexpr int kRounds = 100;

void BM_HundredRoundsOfATwentyFourUnitBattle(benchmark::State& state)
{
    cocos2d::FileUtils::getInstance()->addSearchPath("res");
    CArmyTypeManager::getInstance()->load();
    InstallFieldLayouts();
    IBattleRounds* previous = setBattleRounds(battleRoundMachine());
    std::vector<std::unique_ptr<CReinforcementMember>> members;
    CCorps sides[2];
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 12; ++i) {
            battleArmy army;
            army.id = 100 * side + i;
            army.armyType = i % 2 ? 23 : 1;
            army.number = 3000;
            members.push_back(std::make_unique<CReinforcementMember>(army));
            sides[side].m_members.push_back(members.back().get());
        }
    seedRandom(5601);
    auto* layer = new CMapLayer;
    layer->ResetUnitIdPools(0);
    layer->Init("battlefiled1.sgm", &sides[0], 1, &sides[1], 2, 0, 0, 1, -1, nullptr, nullptr);
    auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout);
    if (layer->SetupFailed() || deployment == nullptr) {
        state.SkipWithError("the sample field did not set up");
        return;
    }
    for (int answer = 0; answer < 2; ++answer) {
        layer->Update(0);
        deployment->Layout()->OnPromptButton(1);
    }
    layer->Update(0);
    int rounds = 0;
    layer->m_endCallback = [layer, &rounds](int result) {
        ++rounds;
        if (result == 0)
            layer->BeginBattleDay(layer->m_round + 1);
    };
    for (auto _ : state) {
        const int target = rounds + kRounds;
        // Each frame of a second passes every wait of the machine at once.
        while (rounds < target)
            layer->UpdateBattleRound(1.0f);
        benchmark::DoNotOptimize(layer->m_round);
    }
    state.counters["units"] = static_cast<double>(layer->m_unitSprites.size());
    state.counters["ms_per_round"] =
        benchmark::Counter(static_cast<double>(kRounds) / 1000.0,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    DestroyInputController();
    SetDeploymentMaker(nullptr);
    setBattleRounds(previous);
}
BENCHMARK(BM_HundredRoundsOfATwentyFourUnitBattle)->Unit(benchmark::kMillisecond);

} // namespace
