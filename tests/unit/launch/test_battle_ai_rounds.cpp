// The programs' start-up installs the battle AI: in a battle set up on the sample field, the round machine's
// computer turn runs every computer unit through the AI manager, round after round.
#include <gtest/gtest.h>

#include "SampleFieldBattle.h"

#include "ai/battle/CBattleAIManager.h"
#include "ai/battle/CBattleGlobal.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "game/CTurnBased.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "launch/CampaignServices.h"
#include "map/ArmySetupFile.h"
#include "map/CBattleInputController.h"
#include "map/CCorps.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/FieldLayoutDeployment.h"
#include "map/IBattleHud.h"
#include "map/IBattleRoundParts.h"
#include "map/IBattleUnitAi.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

TEST(BattleAiRounds, TheComputerTurnRunsEveryComputerUnitThroughTheAiEachRound)
{
    IMapLayerQueries* previous = CurrentMapLayer();
    const std::uint32_t savedRandom = randomState();
    IBattleHud* previousHud = CurrentBattleHud();
    SetCurrentBattleHud(nullptr);
    installCampaignServices(CampaignFront::Headless);
    ASSERT_EQ(battleUnitAi(), CBattleAIManager::getInstance());
    // The player's side ends its phase at once.
    IBattlePlayerPhase* playerPhase = setBattlePlayerPhase(nullptr);
    CArmyTypeManager::getInstance()->load();
    CTurnBased* turn = CTurnBased::getInstance();
    const int savedDay = turn->day;
    turn->day = 12;
    // Each tree the AI makes: the round and the unit.
    std::map<int, std::vector<CMapSprite*>> turns;
    CMapLayer* layer = nullptr;
    BehaverTreeMaker previousMaker = setBehaverTreeMaker([&turns, &layer](int type) {
        struct Recording : CBehaverTree {
            Recording(int type, std::vector<CMapSprite*>& list) : CBehaverTree(type), list(list) {}
            void Think(CMapSprite* unit) override
            {
                CBehaverTree::Think(unit);
                list.push_back(unit);
            }
            std::vector<CMapSprite*>& list;
        };
        return std::make_unique<Recording>(type, turns[layer ? layer->m_round : 0]);
    });

    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    DestroyInputController();
    seedRandom(3);
    layer = new CMapLayer;
    layer->ResetUnitIdPools(0);
    TSampleFieldBattle battleSides(7);
    battleSides.SetUp(layer);
    EXPECT_EQ(CBattleGlobal::getInstance()->m_layer, layer) << "the set-up binds the layer to the AI";
    EXPECT_EQ(CBattleGlobal::getInstance()->m_tileManager, layer->GetTileManager());
    layer->m_endCallback = [layer](int result) {
        if (result == 0)
            layer->BeginBattleDay(layer->m_round + 1);
    };
    ASSERT_TRUE(TSampleFieldBattle::Deploy(layer));
    // The game clock runs beside the layer: the rounds' actions wait on it.
    for (int frame = 0; frame < 3000 && layer->m_round < 4; ++frame) {
        CGlobalNode::getInstance()->update(0.1f);
        layer->Update(0.1f);
    }
    ASSERT_GE(layer->m_round, 4);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        std::set<CMapSprite*> expected;
        for (CMapSprite* unit : layer->UnitSprites())
            if (unit->m_side == kSideSecond && unit->m_tile)
                expected.insert(unit);
        const std::vector<CMapSprite*>& ran = turns[round];
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(std::set<CMapSprite*>(ran.begin(), ran.end()), expected);
        EXPECT_EQ(ran.size(), expected.size()) << "once each";
    }

    CMapLayer::DestroyInstance();
    EXPECT_EQ(CBattleAIManager::getInstance()->CurrentTree(), nullptr);
    CMapObjectPool::releaseAllMapObjects();
    DestroyInputController();
    setBehaverTreeMaker(previousMaker);
    CBattleGlobal::getInstance()->Bind(nullptr);
    setBattlePlayerPhase(playerPhase);
    turn->day = savedDay;
    removeCampaignServices();
    setRandomState(savedRandom);
    SetCurrentMapLayer(previous);
    SetCurrentBattleHud(previousHud);
}
