// Whole battles decided by the computer on both sides: the programs' start-up installs the battle AI with its
// trees; every unit of the player's side is appointed to the AI. On the sample field and on a sample siege
// map the battle runs round after round, no unit's turn hangs, and the same seed replays the same decisions.
#include "world/CCampManager.h"

#include <gtest/gtest.h>

#include "SampleFieldBattle.h"

#include "ai/battle/CBattleAIManager.h"
#include "ai/battle/CBattleGlobal.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "game/CTurnBased.h"
#include "general/CArmyTypeManager.h"
#include "launch/CampaignServices.h"
#include "map/CBattleInputController.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/IBattleHud.h"
#include "map/IBattleRoundParts.h"
#include "platform/Platform.h"
#include "world/CCity.h"

#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace {

// One decision: the unit (its battle number), the tree, the move tile, the target (battle number) and kind.
using TDecision = std::tuple<int, int, int, int, int, int>;

struct TBattleRun {
    std::vector<TDecision> decisions;
    std::set<int> trees;
    int rounds = 0;
    int longestTurn = 0; // frames
    int moves = 0;       // decisions whose move tile is not the unit's own
    int blows = 0;       // decisions with a target unit
    bool ended = false;
};

constexpr int kRoundLimit = 12;
constexpr int kFrameLimit = 40000;

class BattleAiBattles : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = CurrentMapLayer();
        savedRandom = randomState();
        previousHud = CurrentBattleHud();
        SetCurrentBattleHud(nullptr);
        installCampaignServices(CampaignFront::Headless);
        playerPhase = setBattlePlayerPhase(nullptr);
        CArmyTypeManager::getInstance()->load();
        // The first reading of the army set-ups loads tables that draw: it is done once before the battles, so
        // that every battle starts from its own seed alone.
        {
            CMapLayer warmUp;
            for (const char* name : {"QgJn", "LingyuInfo"})
                LoadArmyConfig(&warmUp, name);
        }
        // The camp manager's camps draw as they are made: a process whose first battle makes them would see that
        // battle draw apart from the next.
        CCampManager::getInstance();
        savedDay = CTurnBased::getInstance()->day;
        CTurnBased::getInstance()->day = 12;
    }
    void TearDown() override
    {
        setTreeDecisionObserver(nullptr);
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        DestroyInputController();
        CBattleGlobal::getInstance()->Bind(nullptr);
        setBattlePlayerPhase(playerPhase);
        CTurnBased::getInstance()->day = savedDay;
        removeCampaignServices();
        setRandomState(savedRandom);
        SetCurrentMapLayer(previous);
        SetCurrentBattleHud(previousHud);
    }

    // The battle from its set-up to its end or the round limit.
    TBattleRun play(bool siege, int seed)
    {
        TBattleRun run;
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        DestroyInputController();
        seedRandom(seed);
        // The player's own units are placed with the C runtime's generator.
        platform::crtSrand(static_cast<std::uint32_t>(seed));
        CMapLayer* layer = new CMapLayer;
        layer->ResetUnitIdPools(0);
        TSampleFieldBattle battle(7);
        CCity city;
        city.id = 5;
        if (siege)
            battle.SetUpSiege(layer, &city, "bfmap_01");
        else
            battle.SetUp(layer);
        setTreeDecisionObserver([&run](const CBehaverTree& tree) {
            const CMapSprite* unit = tree.Sprite();
            const CMapTile* move = tree.m_pMoveTargetTitle;
            const int at = move ? move->column * 100 + move->row : -1;
            run.decisions.emplace_back(unit ? unit->m_unitId : -1, tree.m_nTreeType, at,
                                       tree.Target() ? tree.Target()->m_unitId : -1, tree.m_nActionKind, 0);
            run.trees.insert(tree.m_nTreeType);
            if (unit && move && move != unit->m_tile)
                ++run.moves;
            if (tree.Target())
                ++run.blows;
        });
        layer->m_endCallback = [layer, &run](int result) {
            if (result == 0)
                layer->BeginBattleDay(layer->m_round + 1);
            else
                run.ended = true;
        };
        EXPECT_TRUE(TSampleFieldBattle::Deploy(layer));
        // The player hands every unit of his side to the AI.
        for (CMapSprite* unit : layer->UnitSprites())
            if (unit->m_side == kSideFirst && IsCombatCategory(unit->m_category) && !unit->CarriesBuff(kBuffAppoint))
                unit->AddBuff(new CBuffer(kBuffAppoint));
        const CBehaverTree* running = nullptr;
        int turnFrames = 0;
        for (int frame = 0; frame < kFrameLimit && !run.ended && layer->m_round <= kRoundLimit; ++frame) {
            // The game's frame: the clock the units' waits read goes on, then the battle.
            CGlobalNode::getInstance()->update(0.1f);
            layer->Update(0.1f);
            const CBehaverTree* now = CBattleAIManager::getInstance()->CurrentTree();
            turnFrames = now && now == running ? turnFrames + 1 : 0;
            running = now;
            run.longestTurn = std::max(run.longestTurn, turnFrames);
        }
        run.rounds = layer->m_round;
        setTreeDecisionObserver(nullptr);
        return run;
    }

    IMapLayerQueries* previous = nullptr;
    std::uint32_t savedRandom = 0;
    IBattleHud* previousHud = nullptr;
    IBattlePlayerPhase* playerPhase = nullptr;
    int savedDay = 0;
};

TEST_F(BattleAiBattles, OnTheSampleFieldBothSidesDecideRoundAfterRoundAndTheSeedReplaysThem)
{
    const TBattleRun first = play(false, 11);
    EXPECT_TRUE(first.ended || first.rounds > kRoundLimit) << "round " << first.rounds;
    EXPECT_LT(first.longestTurn, 600) << "no turn hangs";
    EXPECT_TRUE(first.trees.count(30)) << "the open field's tree";
    for (int type : first.trees)
        // The attacks' added statuses put some units under their status trees.
        EXPECT_TRUE(type <= 20 || type == 30 || (type >= 33 && type <= 35))
            << type << ": the field's, the special troops' and the statuses' trees only";
    std::set<int> deciders;
    for (const TDecision& d : first.decisions)
        deciders.insert(std::get<0>(d) / 1000);
    EXPECT_EQ(deciders, (std::set<int>{1, 2})) << "units of both sides decided";
    EXPECT_GT(first.moves, 0);
    EXPECT_GT(first.blows, 0) << "they come to blows";
    const TBattleRun again = play(false, 11);
    EXPECT_EQ(again.decisions, first.decisions);
}

TEST_F(BattleAiBattles, BeforeTheSampleCityTheAttackersAndTheWallDecideAndTheSeedReplaysThem)
{
    const TBattleRun first = play(true, 5);
    EXPECT_TRUE(first.ended || first.rounds > kRoundLimit) << "round " << first.rounds;
    EXPECT_LT(first.longestTurn, 600) << "no turn hangs";
    EXPECT_TRUE(first.trees.count(31)) << "the attackers";
    EXPECT_TRUE(first.trees.count(32)) << "the wall's defenders";
    EXPECT_GT(first.moves, 0);
    EXPECT_GT(first.blows, 0) << "they come to blows";
    const TBattleRun again = play(true, 5);
    EXPECT_EQ(again.decisions, first.decisions);
}

} // namespace
