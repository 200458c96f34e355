// The programs' start-up installs the battle AI: in a battle set up on the sample field, the round machine's
// computer turn runs every computer unit through the AI manager, round after round.
#include <gtest/gtest.h>

#include "RecordingIllustrations.h"
#include "SampleFieldBattle.h"

#include "ai/battle/CBattleAIManager.h"
#include "ai/battle/CBattleGlobal.h"
#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "common/IllustrationManager.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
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
#include "map/skills/CSpecialSkill.h"
#include "world/CCampManager.h"

#include <map>
#include <memory>
#include <set>
#include <string>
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

namespace {

// One battle on the sample field from a seed, with the programs' services: per round the generator's state
// and every unit's soldiers and morale; and what the illustrations showed.
struct TBattleTrace {
    std::vector<std::vector<long long>> rounds;
    std::vector<int> shown;
    std::vector<std::string> captions;
    std::vector<int> openingMorale; // each fighting unit's morale gain from the opening
    std::set<int> heldSkills;       // the special skills any unit held at some frame
};

// With a skill above 0 every general in play has it as his special skill for the battle.
TBattleTrace traceBattle(std::uint32_t seed, int skillForAll = 0, int rounds = 4)
{
    TBattleTrace trace;
    RecordingIllustrations screen;
    CIllustrationManager::getInstance()->setScreen(&screen);
    CTurnBased* turn = CTurnBased::getInstance();
    const int savedDay = turn->day;
    turn->day = 12;
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    DestroyInputController();
    seedRandom(seed);
    auto* layer = new CMapLayer;
    layer->ResetUnitIdPools(0);
    // The set-ups' generals are in play, as in a campaign's battle: the battle reads their records.
    std::vector<int> placed;
    auto& slots = CGeneralManager::getInstance()->getSlots();
    for (int id = 1; id < 200; ++id)
        if (slots[static_cast<std::size_t>(id)] == nullptr) {
            slots[static_cast<std::size_t>(id)] = CGeneralManager::getInstance()->getPooledGeneral(id);
            placed.push_back(id);
        }
    std::map<CGeneral*, int> skillWas;
    if (skillForAll > 0)
        for (CGeneral* general : slots)
            if (general) {
                skillWas[general] = general->specialskill;
                general->specialskill = skillForAll;
            }
    TSampleFieldBattle battleSides(7);
    battleSides.SetUp(layer);
    layer->m_endCallback = [layer](int result) {
        if (result == 0)
            layer->BeginBattleDay(layer->m_round + 1);
    };
    EXPECT_TRUE(TSampleFieldBattle::Deploy(layer));
    std::map<CMapSprite*, int> before;
    for (CMapSprite* unit : layer->UnitSprites())
        before[unit] = unit->m_member ? unit->m_member->getMorale() : 0;
    int recorded = 0;
    bool openingSeen = false;
    for (int frame = 0; frame < 3000 && layer->m_round < rounds; ++frame) {
        CGlobalNode::getInstance()->update(0.1f);
        layer->Update(0.1f);
        for (CMapSprite* unit : layer->UnitSprites())
            for (const TWeakLink<CHeldSkill>& held : unit->m_skills)
                if (const CHeldSkill* skill = held.Get())
                    trace.heldSkills.insert(skill->m_id);
        if (!openingSeen && layer->m_openingPending == 0) {
            openingSeen = true;
            for (CMapSprite* unit : layer->UnitSprites())
                if (before.count(unit) && IsCombatCategory(unit->m_armyClass) && unit->m_armyClass != 4)
                    trace.openingMorale.push_back(unit->m_member->getMorale() - before[unit]);
        }
        if (layer->m_round > recorded) {
            recorded = layer->m_round;
            std::vector<long long> line{static_cast<long long>(randomState())};
            for (CMapSprite* unit : layer->UnitSprites())
                line.insert(line.end(), {unit->Soldiers(), unit->m_member ? unit->m_member->getMorale() : 0});
            trace.rounds.push_back(line);
        }
    }
    trace.shown = screen.shown;
    trace.captions = screen.captions;
    for (const auto& [general, skill] : skillWas)
        general->specialskill = skill;
    for (int id : placed)
        slots[static_cast<std::size_t>(id)] = nullptr;
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    DestroyInputController();
    CIllustrationManager::getInstance()->setScreen(nullptr);
    turn->day = savedDay;
    return trace;
}

} // namespace

TEST(BattleAiRounds, TheOpeningAddressRunsInTheProgramsBattleAndASeedReplaysTheSameBattle)
{
    IMapLayerQueries* previous = CurrentMapLayer();
    const std::uint32_t savedRandom = randomState();
    IBattleHud* previousHud = CurrentBattleHud();
    SetCurrentBattleHud(nullptr);
    installCampaignServices(CampaignFront::Headless);
    IBattlePlayerPhase* playerPhase = setBattlePlayerPhase(nullptr);
    CArmyTypeManager::getInstance()->load();
    // The pooled generals' works and the camps draw as they are made: made inside the first seeded battle, they
    // would move its draws.
    CGeneralManager::getInstance();
    CCampManager::getInstance();

    const TBattleTrace first = traceBattle(5);
    const TBattleTrace again = traceBattle(5);
    ASSERT_GE(first.rounds.size(), 3u);
    EXPECT_EQ(first.rounds, again.rounds) << "the same seed gives the same draws and losses";
    ASSERT_FALSE(first.shown.empty());
    EXPECT_EQ(first.shown.front(), 19) << "the player's commander speaks before the first round";
    ASSERT_FALSE(first.captions.empty());
    EXPECT_NE(first.captions.front().find(CLanguageManager::getInstance()->getText(3025)), std::string::npos)
        << first.captions.front();
    // Every fighting unit's morale rose by its side's gain, at least 3 (the sample's morale is below 117).
    ASSERT_FALSE(first.openingMorale.empty());
    for (int gain : first.openingMorale)
        EXPECT_GE(gain, 3);

    CBattleGlobal::getInstance()->Bind(nullptr);
    setBattlePlayerPhase(playerPhase);
    removeCampaignServices();
    setRandomState(savedRandom);
    SetCurrentMapLayer(previous);
    SetCurrentBattleHud(previousHud);
}

// The generals' special skills are used in the programs' battle: the computer's timing casts skill 24 (any
// troop class) from the fourth round on, and the cast skill is held by its unit.
TEST(BattleAiRounds, TheGeneralsSpecialSkillIsCastAndHeldInTheProgramsBattle)
{
    IMapLayerQueries* previous = CurrentMapLayer();
    const std::uint32_t savedRandom = randomState();
    IBattleHud* previousHud = CurrentBattleHud();
    SetCurrentBattleHud(nullptr);
    installCampaignServices(CampaignFront::Headless);
    IBattlePlayerPhase* playerPhase = setBattlePlayerPhase(nullptr);
    CArmyTypeManager::getInstance()->load();
    CGeneralManager::getInstance();
    CCampManager::getInstance();

    const TBattleTrace withSkill = traceBattle(5, 24, 7);
    EXPECT_EQ(withSkill.heldSkills.count(24), 1u) << "no unit held the skill its general has";
    const TBattleTrace without = traceBattle(5, 0, 7);
    EXPECT_EQ(without.heldSkills.count(24), 0u);

    CBattleGlobal::getInstance()->Bind(nullptr);
    setBattlePlayerPhase(playerPhase);
    removeCampaignServices();
    setRandomState(savedRandom);
    SetCurrentMapLayer(previous);
    SetCurrentBattleHud(previousHud);
}
