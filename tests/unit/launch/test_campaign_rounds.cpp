// The start-up shared by the game and the headless run installs the round machine: a seeded battle on the
// sample field, deployed by the field layout and fought with scripted actions, runs until a scripted computer
// turn removes the enemy commander, and replays alike.
#include <gtest/gtest.h>

#include "SampleFieldBattle.h"

#include "ai/battle/CBattleAIManager.h"
#include "common/GameRandom.h"
#include "game/CTurnBased.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "launch/CampaignServices.h"
#include "map/ArmySetupFile.h"
#include "map/BattleCamera.h"
#include "map/CBattleInputController.h"
#include "map/CCorps.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/FieldLayoutDeployment.h"
#include "map/CTileManager.h"
#include "map/IBattleHud.h"
#include "map/IBattleRoundParts.h"
#include "map/IBattleRounds.h"
#include "map/IBattleUnitAi.h"
#include "map/ScriptedRoundParts.h"
#include "BattleScripts.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using battlescripts::ScriptedBattle;
using battlescripts::TappingPlayer;

constexpr int kEnemyCommander = 7; // the first general of the "LingyuInfo" set-up
constexpr int kDecisiveRound = 3;

struct TRoundsBattleRun {
    int moves = 0;
    int standBys = 0;
    std::string trace;
    std::vector<int> reports;
    int lastRound = 0;
};

TRoundsBattleRun runSeededBattle(int seed)
{
    TRoundsBattleRun run;
    ScriptedBattle battle(kDecisiveRound, kEnemyCommander);
    IBattleRoundParts* previousParts = setBattleRoundParts(&battle);
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    DestroyInputController();
    seedRandom(seed);
    setFixedRandomSeed(0);
    auto* layer = new CMapLayer;
    layer->ResetUnitIdPools(0);
    TSampleFieldBattle battleSides(kEnemyCommander);
    battleSides.SetUp(layer);
    // The owner begins the next battle day after each undecided round.
    layer->m_endCallback = [layer, &run](int result) {
        run.reports.push_back(result);
        if (result == 0)
            layer->BeginBattleDay(layer->m_round + 1);
    };
    EXPECT_TRUE(TSampleFieldBattle::Deploy(layer));
    TappingPlayer player;
    for (int frame = 0; frame < 2000 && (run.reports.empty() || run.reports.back() == 0); ++frame) {
        layer->Update(0.1f);
        player.Step(layer);
        // The player leaves the result picture.
        if (layer->m_roundWords.state == 8)
            layer->m_endRequested = 1;
    }
    run.trace = battle.trace;
    run.moves = player.moves;
    run.standBys = player.standBys;
    run.lastRound = layer->m_round;
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    DestroyInputController();
    setBattleRoundParts(previousParts);
    return run;
}

} // namespace

TEST(CampaignRounds, BothFrontsInstallTheRoundMachineAndRemovalTakesItAway)
{
    IBattleRounds* before = setBattleRounds(nullptr);
    for (CampaignFront front : {CampaignFront::Headless, CampaignFront::Window}) {
        installCampaignServices(front);
        EXPECT_EQ(battleRounds(), battleRoundMachine());
        EXPECT_NE(setBattlePlayerPhase(nullptr), nullptr) << "the real player's phase";
        EXPECT_NE(setBattleRoundWorld(nullptr), nullptr) << "the campaign's calendar and program";
        EXPECT_EQ(battleUnitAi(), CBattleAIManager::getInstance()) << "the battle AI runs the computer's units";
        installCampaignServices(front);
    }
    removeCampaignServices();
    EXPECT_EQ(battleRounds(), nullptr);
    EXPECT_EQ(setBattleRoundWorld(nullptr), nullptr);
    EXPECT_EQ(battleUnitAi(), nullptr);
    setBattleRounds(before);
}

TEST(CampaignRounds, ASeededHeadlessBattleOnTheSampleFieldRunsToItsEndAndReplays)
{
    IMapLayerQueries* previous = CurrentMapLayer();
    const std::uint32_t savedRandom = randomState();
    // Headless: no display, so no round banner to wait for.
    IBattleHud* previousHud = CurrentBattleHud();
    SetCurrentBattleHud(nullptr);
    installCampaignServices(CampaignFront::Headless);
    // The computer's turn is the scripted one here, not the battle AI's.
    IBattleUnitAi* battleAi = setBattleUnitAi(nullptr);
    CArmyTypeManager::getInstance()->load();
    CTurnBased* turn = CTurnBased::getInstance();
    const int savedDay = turn->day;
    turn->day = 12; // a fallen commander decides nothing on a month's first day
    // The enemy's generals are in play, so its commander's fall is known; the winners' are kept out of play, so
    // no record of the sample world takes the battle's reward.
    auto& slots = CGeneralManager::getInstance()->getSlots();
    std::vector<std::pair<int, CGeneral*>> held;
    for (int id : {7, 8, 9, 10, 19, 20, 21, 22, 23}) {
        held.emplace_back(id, slots[static_cast<std::size_t>(id)]);
        slots[static_cast<std::size_t>(id)] = id < 19 ? CGeneralManager::getInstance()->getPooledGeneral(id) : nullptr;
    }

    const TRoundsBattleRun first = runSeededBattle(5601);
    const TRoundsBattleRun second = runSeededBattle(5601);
    ASSERT_FALSE(first.reports.empty());
    EXPECT_EQ(first.reports.back(), 1) << "the enemy commander fell: the player's side won";
    EXPECT_EQ(std::vector<int>(first.reports.begin(), first.reports.end() - 1), std::vector<int>(kDecisiveRound - 1, 0))
        << "every round before went on";
    EXPECT_EQ(first.lastRound, kDecisiveRound);
    EXPECT_NE(first.trace.find("opening,water,"), std::string::npos) << first.trace;
    EXPECT_EQ(first.trace, second.trace) << "one seed, one battle";
    EXPECT_EQ(first.standBys, 2 * kDecisiveRound) << "the player's picks went through the controller every round";
    EXPECT_EQ(first.moves, first.standBys);
    EXPECT_NE(first.trace.find("talk,move,move,appoint,enemy ai"), std::string::npos) << first.trace;
    const TRoundsBattleRun other = runSeededBattle(77);
    EXPECT_NE(other.trace, first.trace) << "the computer's draws follow the seed";

    for (auto& [id, general] : held)
        slots[static_cast<std::size_t>(id)] = general;
    turn->day = savedDay;
    setBattleUnitAi(battleAi);
    removeCampaignServices();
    setRandomState(savedRandom);
    SetCurrentMapLayer(previous);
    SetCurrentBattleHud(previousHud);
}
