// The programs' start-up installs the follow-ups of an attack: on the sample field, a duel between a unit of
// each side goes to the duel screen of the away works, which without a screen of its own settles it by the
// generals' martial ability (won or lost, never nothing), and the battle's rounds go on after it.
#include <gtest/gtest.h>

#include "SampleFieldBattle.h"

#include "common/GameRandom.h"
#include "common/GlobalNode.h"
#include "game/CTurnBased.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneralManager.h"
#include "gui/battle/CBattleFieldUI.h"
#include "launch/CampaignServices.h"
#include "map/CAttackFollowUps.h"
#include "map/CBattleFollowUps.h"
#include "map/CBattleInputController.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CMapTile.h"
#include "map/CReinforcementMember.h"
#include "map/CTileManager.h"
#include "map/IBattleHud.h"
#include "map/IBattleRoundParts.h"

// The duel is stepped by hand between two stretches of the normal frame loop, so the second
// stretch shows whether the layer still advances after an action it did not run itself. The layer,
// HUD, player phase, day and random state are process-wide, so each is saved first and put back at
// the end.
TEST(AttackFollowUpsInstalled, ABattleDuelIsSettledByTheDefaultAndTheBattleGoesOn)
{
    IMapLayerQueries* previous = CurrentMapLayer();
    const std::uint32_t savedRandom = randomState();
    IBattleHud* previousHud = CurrentBattleHud();
    // The battle screen stands behind every campaign battle: the duel hides it and brings it back.
    CBattleFieldUI::getInstance();
    SetCurrentBattleHud(nullptr);
    installCampaignServices(CampaignFront::Headless);
    EXPECT_NE(dynamic_cast<CBattleFollowUps*>(attackFollowUps()), nullptr);
    // With no player phase set, the player's side ends its phase at once and the rounds need no
    // input; the returned pointer is the former phase, kept for the restore.
    IBattlePlayerPhase* playerPhase = setBattlePlayerPhase(nullptr);
    CArmyTypeManager::getInstance()->load();
    CTurnBased* turn = CTurnBased::getInstance();
    const int savedDay = turn->day;
    turn->day = 12;

    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    DestroyInputController();
    // Seeding comes after the services and army types are loaded, so draws made there cannot shift
    // the battle.
    seedRandom(9);
    CMapLayer* layer = new CMapLayer;
    layer->ResetUnitIdPools(0);
    TSampleFieldBattle battleSides(7);
    battleSides.SetUp(layer);
    // Result 0 means the battle is undecided: the next round starts only from here, and without it
    // m_round would stop advancing.
    layer->m_endCallback = [layer](int result) {
        if (result == 0)
            layer->BeginBattleDay(layer->m_round + 1);
    };
    ASSERT_TRUE(TSampleFieldBattle::Deploy(layer));
    // The global clock moves before the layer because the rounds' actions wait on it. The limit is
    // 3000 frames of 0.1, or 300 seconds of game time.
    for (int frame = 0; frame < 3000 && layer->m_round < 1; ++frame) {
        CGlobalNode::getInstance()->update(0.1f);
        layer->Update(0.1f);
    }
    ASSERT_GE(layer->m_round, 1);
    CMapSprite* first = nullptr;
    CMapSprite* second = nullptr;
    // Takes the first deployed combat unit of each side. The dynamic_cast in this filter is what
    // makes the later static_casts to CReinforcementMember valid.
    for (CMapSprite* unit : layer->UnitSprites())
        if (unit->m_tile && IsCombatCategory(unit->m_armyClass) &&
            dynamic_cast<CReinforcementMember*>(unit->m_member)) {
            CMapSprite*& slot = unit->m_side == kSideFirst ? first : second;
            if (slot == nullptr)
                slot = unit;
        }
    ASSERT_TRUE(first && second);
    // Each unit is led by a general in play, as a campaign's are.
    std::vector<int> placed;
    CGeneralManager* generals = CGeneralManager::getInstance();
    for (CMapSprite* unit : {first, second}) {
        auto* member = static_cast<CReinforcementMember*>(unit->m_member);
        if (member->m_main)
            continue;
        const int id = unit == first ? 4501 : 4502;
        CGeneral* general = generals->getPooledGeneral(id);
        // The slot index is the general's id, so a lookup by id finds the same record the unit
        // points to.
        generals->getSlots()[static_cast<std::size_t>(id)] = general;
        placed.push_back(id);
        member->m_main = general;
    }
    const int firstMorale = first->m_member->getMorale();
    const int secondMorale = second->m_member->getMorale();
    // Leaves room for a swing of 20 either way: 20 can fall to 0 and 100 can rise to 120.
    ASSERT_TRUE(firstMorale >= 20 && firstMorale <= 100 && secondMorale >= 20 && secondMorale <= 100);

    std::unique_ptr<IRoundAction> duel = attackFollowUps()->CreateDuel(first, second);
    int steps = 0;
    // Only unfinished steps are counted, so 100 means the duel ran out of time, after 5 seconds at
    // 0.05 a step.
    while (steps < 100 && duel->Step(layer, 0.05f) != IRoundAction::kDone)
        ++steps;
    EXPECT_LT(steps, 100) << "the duel did not end";
    const int firstChange = first->m_member->getMorale() - firstMorale;
    const int secondChange = second->m_member->getMorale() - secondMorale;
    // One side must gain exactly what the other loses: morale of 60 and 70 becomes 80 and 50, or
    // 40 and 90. A draw, 0 and 0, fails.
    EXPECT_TRUE((firstChange == 20 && secondChange == -20) || (firstChange == -20 && secondChange == 20))
        << firstChange << " " << secondChange;

    const int round = layer->m_round;
    for (int frame = 0; frame < 3000 && layer->m_round < round + 2; ++frame) {
        CGlobalNode::getInstance()->update(0.1f);
        layer->Update(0.1f);
    }
    EXPECT_GE(layer->m_round, round + 2) << "the battle stopped after the duel";

    if (CBattleFieldUI* screen = CBattleFieldUI::getInstance())
        screen->hide();
    // The generals are detached while the units still exist, before the layer and the pool release
    // them.
    for (CMapSprite* unit : {first, second})
        static_cast<CReinforcementMember*>(unit->m_member)->m_main = nullptr;
    // Only ids placed above are emptied; a unit that arrived with its own general added none.
    for (int id : placed)
        generals->getSlots()[static_cast<std::size_t>(id)] = nullptr;
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    DestroyInputController();
    setBattlePlayerPhase(playerPhase);
    turn->day = savedDay;
    removeCampaignServices();
    EXPECT_EQ(dynamic_cast<CBattleFollowUps*>(attackFollowUps()), nullptr);
    setRandomState(savedRandom);
    SetCurrentMapLayer(previous);
    SetCurrentBattleHud(previousHud);
}
