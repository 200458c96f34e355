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
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "launch/CampaignServices.h"
#include "map/CBattleInputController.h"
#include "map/CImpactEffects.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/IBattleHud.h"
#include "map/IBattleRoundParts.h"
#include "platform/Platform.h"
#include "world/CCity.h"

#include <algorithm>
#include <map>
#include <memory>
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
    std::vector<int> gateSoldiers; // at the end of each round, while the gate stands
    int gateFell = 0;               // the round at whose end the gate was gone
    int moves = 0;       // decisions whose move tile is not the unit's own
    int blows = 0;       // decisions with a target unit
    int strikes = 0;     // decisions to strike a unit of the other side with a plain attack
    std::vector<std::pair<int, int>> soldiers; // of each side's fighting units at the end of each round
    bool ended = false;
};

constexpr int kRoundLimit = 12;
constexpr int kFrameLimit = 100000;
// A month of battle days: the headless campaign leaves a battle still undecided after it.
constexpr int kSiegeRounds = 30;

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
    TBattleRun play(bool siege, int seed, int roundLimit = kRoundLimit, int attackerWeapon = 0)
    {
        TBattleRun run;
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        DestroyInputController();
        seedRandom(seed);
        // The weather plan follows the battle's date, which an earlier battle of the process may have moved.
        CMapLayer::SetBattleDate(1, 12);
        // The player's own units are placed with the C runtime's generator.
        platform::crtSrand(static_cast<std::uint32_t>(seed));
        CMapLayer* layer = new CMapLayer;
        layer->ResetUnitIdPools(0);
        TSampleFieldBattle battle(7);
        CCity city;
        city.id = 5;
        if (siege)
            battle.SetUpSiege(layer, &city, "bfmap_01", attackerWeapon);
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
            if (unit && tree.m_nActionKind == 0 && tree.Target() && tree.Target()->m_side != unit->m_side)
                ++run.strikes;
        });
        layer->m_endCallback = [layer, &run](int result) {
            const CMapTile* gate = layer->GateTile();
            if (gate && gate->unit && gate->unit->m_armyType == kArmyTypeCityGate)
                run.gateSoldiers.push_back(gate->unit->Soldiers());
            else if (gate && run.gateFell == 0)
                run.gateFell = layer->m_round;
            std::pair<int, int> soldiers;
            for (const CMapSprite* unit : layer->UnitSprites())
                if (IsCombatCategory(unit->m_category))
                    (unit->m_side == kSideFirst ? soldiers.first : soldiers.second) += unit->Soldiers();
            run.soldiers.push_back(soldiers);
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
        for (int frame = 0; frame < kFrameLimit && !run.ended && layer->m_round <= roundLimit; ++frame) {
            // The game's frame: the clock the units' waits read goes on, then the battle.
            CGlobalNode::getInstance()->update(0.1f);
            layer->Update(0.1f);
            const CBehaverTree* now = CBattleAIManager::getInstance()->CurrentTree();
            turnFrames = now && now == running ? turnFrames + 1 : 0;
            running = now;
            run.longestTurn = std::max(run.longestTurn, turnFrames);
            // A decided battle stands on its result until it is left: its end here.
            if (layer->m_roundWords.state == TBattleRoundWords::kStateResult)
                run.ended = true;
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

// Fresh generals of the given ability in every field for the battle's two corps, as a stage's would be; the
// slots get their records back afterwards. Fresh records: a pooled one keeps whatever an earlier test gave it.
class TAbleGenerals {
public:
    TAbleGenerals(std::vector<int> ids, int ability) : m_ids(std::move(ids))
    {
        CGeneralManager* generals = CGeneralManager::getInstance();
        for (int id : m_ids) {
            m_made.push_back(std::make_unique<CGeneral>(id));
            for (int a = 0; a < 5; ++a)
                m_made.back()->setAbilityTotal(a, ability);
            auto& slot = generals->getSlots()[static_cast<std::size_t>(id)];
            m_kept.push_back(slot);
            slot = m_made.back().get();
        }
    }
    ~TAbleGenerals()
    {
        CGeneralManager* generals = CGeneralManager::getInstance();
        for (std::size_t i = 0; i < m_ids.size(); ++i)
            generals->getSlots()[static_cast<std::size_t>(m_ids[i])] = m_kept[i];
    }
    TAbleGenerals(const TAbleGenerals&) = delete;
    TAbleGenerals& operator=(const TAbleGenerals&) = delete;

private:
    std::vector<int> m_ids;
    std::vector<std::unique_ptr<CGeneral>> m_made;
    std::vector<CGeneral*> m_kept;
};

// The generals of the "QgJn" and "LingyuInfo" set-ups.
const std::vector<int> kSampleGenerals = {7, 8, 9, 10, 19, 20, 21, 22, 23};

TEST_F(BattleAiBattles, RamsBeforeTheSampleCityBreachTheGateWithinAMonthOfRounds)
{
    const TAbleGenerals able(kSampleGenerals, 95);
    // Seeds whose battle is not decided on the field before the rams reach the gate.
    for (int seed : {2, 3, 5}) {
        const TBattleRun run = play(true, seed, kSiegeRounds, 38);
        EXPECT_LT(run.longestTurn, 600) << seed << ": no turn hangs";
        ASSERT_FALSE(run.gateSoldiers.empty()) << seed;
        EXPECT_TRUE(std::is_sorted(run.gateSoldiers.rbegin(), run.gateSoldiers.rend())) << seed << ": never mended";
        EXPECT_GT(run.gateFell, 0) << seed << ": the gate stood down to " << run.gateSoldiers.back();
        EXPECT_LE(run.gateFell, kSiegeRounds) << seed;
        const CMapLayer* layer = CMapLayer::GetCurrent();
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->IsGateClear()) << seed;
        const auto* gate = dynamic_cast<const CCityGateSpriteEffect*>(layer->m_mapEffect);
        ASSERT_NE(gate, nullptr) << seed;
        EXPECT_EQ(gate->GetActionId(), CCityGateSpriteEffect::kDestroyed) << seed << ": the gate shows its ruin";
    }
}

TEST_F(BattleAiBattles, TheSiegePiecesAndACalledRamLoseTheSoldiersTheirBlowsCost)
{
    const TAbleGenerals able(kSampleGenerals, 90);
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    seedRandom(3);
    CMapLayer* layer = new CMapLayer;
    layer->ResetUnitIdPools(0);
    TSampleFieldBattle battle(7);
    CCity city;
    city.id = 5;
    battle.SetUpSiege(layer, &city, "bfmap_01");
    ASSERT_TRUE(TSampleFieldBattle::Deploy(layer));
    CMapSprite* caller = nullptr;
    for (CMapSprite* unit : layer->UnitSprites())
        if (IsCombatCategory(unit->m_category) && unit->MainGeneralId() > 0)
            caller = unit;
    ASSERT_NE(caller, nullptr);
    caller->m_member->m_weaponType = 38;
    layer->m_machineTile = layer->Tiles()->GetTile(3, 14);
    ASSERT_NE(layer->m_machineTile, nullptr);
    ASSERT_EQ(layer->m_machineTile->unit, nullptr);
    caller->CallWeapon();
    CMapSprite* ram = layer->m_machineTile->unit;
    ASSERT_NE(ram, nullptr);
    ASSERT_EQ(ram->m_armyType, 38);
    // The ram is led by its caller's general: his command, not a leaderless engine's, drives its blows.
    ASSERT_NE(ram->m_member, nullptr);
    EXPECT_TRUE(ram->m_member->HasMainGeneral());
    EXPECT_EQ(ram->MainGeneralId(), caller->MainGeneralId());
    EXPECT_EQ(ram->m_member->MainAbility(4), 90);

    struct Piece {
        const char* name;
        CMapSprite* unit;
    };
    std::vector<Piece> pieces = {{"ram", ram}};
    for (CMapSprite* unit : layer->UnitSprites())
        if (unit->m_armyType == kArmyTypeCityGate || unit->m_armyType == kArmyTypeUnpassable)
            pieces.push_back({unit->m_armyType == kArmyTypeCityGate ? "gate" : "banner", unit});
    ASSERT_EQ(pieces.size(), 3u) << "the gate and the camp banner stand";
    for (const Piece& piece : pieces) {
        const int before = piece.unit->Soldiers();
        piece.unit->TakeDamage(caller, 250, 0);
        EXPECT_EQ(piece.unit->Soldiers(), before - 250) << piece.name;
        piece.unit->TakeDamage(nullptr, before, 0);
        EXPECT_EQ(piece.unit->Soldiers(), 0) << piece.name << ": a loss past the soldiers present empties it";
        EXPECT_TRUE(piece.unit->IsDefeated()) << piece.name;
    }
}

// Generals who hold special skills, as most of a campaign's do: Iron Wall and Stone Heart are cast on the
// caster's own tile, Swift Strike at an enemy. A unit that still holds the skill it cast does not cast again
// until it runs out (or a tenth round comes), so between casts it strikes: on the field and before the city
// both sides lose soldiers.
TEST_F(BattleAiBattles, GeneralsWithSpecialSkillsStillStrikeBetweenTheirCasts)
{
    const TAbleGenerals able(kSampleGenerals, 80);
    const int skills[] = {1, 2, 6};
    std::size_t next = 0;
    for (int id : kSampleGenerals)
        CGeneralManager::getInstance()->getGeneral(id)->specialskill = skills[next++ % 3];
    for (bool siege : {false, true}) {
        SCOPED_TRACE(siege ? "siege" : "field");
        const TBattleRun run = play(siege, 11);
        ASSERT_FALSE(run.soldiers.empty());
        EXPECT_GT(run.strikes, 0) << "plain attacks on the other side";
        EXPECT_LT(run.soldiers.back().first, run.soldiers.front().first) << "the player's side lost soldiers";
        EXPECT_LT(run.soldiers.back().second, run.soldiers.front().second) << "the computer's side lost soldiers";
    }
}

} // namespace
