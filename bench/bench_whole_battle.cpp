// A whole battle on a shipped field map, decided by the battle AI on both sides: the first side's units are
// handed to it with the appointment command, the second side is the computer's. The units lose soldiers as
// blows land, and the battle runs until a commander falls. Each iteration fights one battle from a seed of
// its own, so the median over the repetitions is the median over seeds; the goal is a 2 x 20 battle in
// 0.5 s in the Release build. The units' count is the argument, so 10 against 10 shows what the cost grows
// with (and is held to the same 0.5 s).
#include <benchmark/benchmark.h>

#include "autoplay/AppointingPlayer.h"
#include "common/GameRandom.h"
#include "game/CTurnBased.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "launch/BattleRoundServices.h"
#include "map/ArmySetupFile.h"
#include "map/CBattleInputController.h"
#include "map/CCorps.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CReinforcementMember.h"
#include "map/FieldLayoutDeployment.h"
#include "map/IBattleRounds.h"
#include "map/mapsprite/CUnitDrawing.h"
#include "platform/CCFileUtils.h"

#include <memory>
#include <vector>

namespace {

// Frames of a tenth of a second, as the campaign's clock steps them; a battle past this is stuck.
constexpr float kFrameSeconds = 0.1f;
constexpr int kMaxFrames = 200000;
// Generals of ids no stage uses: blank records, each commanding one unit.
constexpr int kFirstGeneral = 9200;
constexpr int kGeneralsPerSide = 50;

struct TBattleRun {
    int rounds = 0;
    int frames = 0;
    int result = 0;
    int lost = 0; // soldiers the two sides lost
    bool ended = false;
};

class WholeBattle {
public:
    explicit WholeBattle(int perSide) : m_perSide(perSide) {}

    TBattleRun Fight(std::uint32_t seed)
    {
        TBattleRun run;
        seedRandom(static_cast<int>(seed));
        std::vector<std::unique_ptr<CReinforcementMember>> members;
        CCorps sides[2];
        int before = 0;
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < m_perSide; ++i) {
                battleArmy army;
                army.id = 100 * side + i;
                army.general1 = kFirstGeneral + kGeneralsPerSide * side + i;
                // The general is brought into play for the battle.
                CGeneralManager* generals = CGeneralManager::getInstance();
                if (CGeneral* general = generals->getPooledGeneral(army.general1)) {
                    generals->getSlots()[static_cast<std::size_t>(army.general1)] = general;
                    for (int ability = 0; ability < 5; ++ability)
                        general->setAbilityTotal(ability, 50 + 5 * ability + i);
                }
                army.armyType = i % 3 == 0 ? 1 : i % 3 == 1 ? 14 : 26;
                army.number = 3000;
                members.push_back(std::make_unique<CReinforcementMember>(army));
                sides[side].m_members.push_back(members.back().get());
                before += army.number;
            }
            sides[side].m_commander = CGeneralManager::getInstance()->getGeneral(kFirstGeneral + kGeneralsPerSide * side);
        }
        auto* layer = new CMapLayer;
        layer->ResetUnitIdPools(0);
        layer->Init("battlefiled1.sgm", &sides[0], 1, &sides[1], 2, 0, 0, 1, -1, nullptr, nullptr);
        if (layer->SetupFailed()) {
            CMapLayer::DestroyInstance();
            return run;
        }
        if (auto* layout = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout))
            for (int answer = 0; answer < 2; ++answer) {
                layer->Update(0);
                layout->Layout()->OnPromptButton(1);
            }
        layer->Update(0);
        layer->m_endCallback = [layer, &run](int result) {
            ++run.rounds;
            if (result == 0) {
                // Each round is a day of the campaign.
                CTurnBased* turn = CTurnBased::getInstance();
                turn->day = turn->day % 29 + 2;
                layer->BeginBattleDay(layer->m_round + 1);
                return;
            }
            run.result = result;
            run.ended = true;
        };
        autoplay::AppointingPlayer player;
        for (; run.frames < kMaxFrames && !run.ended; ++run.frames) {
            layer->Update(kFrameSeconds);
            player.Step(layer);
        }
        int after = 0;
        for (const auto& member : members)
            after += member->getSoldiers();
        run.lost = before - after;
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        DestroyInputController();
        for (const auto& member : members)
            CGeneralManager::getInstance()->getSlots()[static_cast<std::size_t>(member->m_mainId)] = nullptr;
        return run;
    }

private:
    int m_perSide;
};

void BM_WholeBattleDecidedByTheBattleAi(benchmark::State& state)
{
    cocos2d::FileUtils::getInstance()->addSearchPath("res");
    CArmyTypeManager::getInstance()->load();
    InstallFieldLayouts();
    installBattleRounds(CampaignFront::Headless);
    setUnitPresentation(unitDrawing());
    CTurnBased* turn = CTurnBased::getInstance();
    const int dayBefore = turn->day;
    turn->day = 2;
    WholeBattle battle(static_cast<int>(state.range(0)));
    // Each repetition fights from the next seed.
    static std::uint32_t seed = 1;
    double rounds = 0;
    double frames = 0;
    double lost = 0;
    int battles = 0;
    for (auto _ : state) {
        const TBattleRun run = battle.Fight(seed++);
        if (!run.ended) {
            state.SkipWithError("a battle did not end");
            break;
        }
        rounds += run.rounds;
        frames += run.frames;
        lost += run.lost;
        ++battles;
    }
    if (battles > 0) {
        state.counters["rounds"] = rounds / battles;
        state.counters["frames_per_round"] = frames / rounds;
        state.counters["soldiers_lost"] = lost / battles;
    }
    setUnitPresentation(nullptr);
    removeBattleRounds();
    SetDeploymentMaker(nullptr);
    turn->day = dayBefore;
}
BENCHMARK(BM_WholeBattleDecidedByTheBattleAi)
    ->Arg(20)
    ->Arg(10)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace
