// A player's fight on the battle map, in the window: a force of the player's and a computer force meet on a
// battlefield, the formation screen asks how the fight is fought and its battle-map button answers, the
// loading screen leads to the battle screen, the player picks a unit and ends his phase
// with the end-phase button, the battle plays to its end, the result panel shows and its button leads back
// to the big map, where the fight is settled and reported.
#include "JourneyHarness.h"

#include "BattleFront.h"
#include "BattleMapSteps.h"
#include "CampaignSteps.h"
#include "battlefield/CBattleFieldManager.h"
#include "game/BattleReportList.h"
#include "game/CFightWork.h"
#include "game/CTurnBased.h"
#include "gui/battle/CBattleFieldUI.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/battle/CFormationUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/CGameListVertical5.h"
#include "gui/pages/PageOpener.h"
#include "gui/military/CArmyDetailinfoUI.h"
#include "general/CArmyType.h"
#include "map/BattleCamera.h"
#include "map/CBattleBuffs.h"
#include "map/CBattleInputController.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/FieldLayoutDeployment.h"
#include "map/CFieldFightLayout.h"

#include "2d/CCNode.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace battlejourney {

CMapLayer* openBattle()
{
    CMapLayer* layer = CMapLayer::GetCurrent();
    return layer && CBattleFieldManager::getCurrent() ? layer : nullptr;
}

void tap(const CMapTile* tile)
{
    const TScreenPoint p = MapToScreen(tile->centerX, tile->centerY);
    GetInputController()->OnMapTap(static_cast<float>(p.x), static_cast<float>(p.y));
}

using journey::logTail;

// A new game whose first force of the player's meets a computer force on the battle map: the desk's date box
// runs the days, the formation screen's battle-map button answers, and the player takes the deployment the
// field layout offers. Ends at the start of the player's first phase, with both generals and the layer.
void reachThePlayersFirstPhase(journey::Journey& j, CGeneral*& ours, CGeneral*& theirs, CMapLayer*& layer)
{
    CCity* own = nullptr;
    CCity* enemy = nullptr;
    ASSERT_TRUE(battlefront::findFront(own, enemy));
    own->subcampid = 1; // the player rules the city himself: he is asked
    ours = battlefront::idleOfficer(own);
    theirs = battlefront::idleOfficer(enemy);
    battlefront::startForces(ours, theirs);

    // The player's turn ends from the desk's date box; the days run and the two marches meet on the field.
    ASSERT_TRUE(j.pressPath("CMainUI/turnbased", "desk date box"));
    CTurnBased* turn = CTurnBased::getInstance();
    bool placed = false;
    auto meet = [&] {
        if (!placed && ours->getWork()->getPhase() == CFightWork::kMarching &&
            theirs->getWork()->getPhase() == CFightWork::kMarching)
            placed = battlefront::meetOnField(ours, theirs);
    };
    // The formation screen asks how the fight is fought; its battle-map button answers.
    ASSERT_TRUE(j.runUntil(
        [&] {
            meet();
            return CFormationUI::isShown();
        },
        600.f, 0.1f))
        << "the formation screen did not ask; on top " << j.topScreenName() << ", phase " << turn->phase;
    j.settle();
    CFormationUI* formation = CFormationUI::existing();
    ASSERT_NE(formation, nullptr);
    ASSERT_TRUE(j.press(formation->answerButton(CFormationUI::kBattleMapTag), "formation battle map"));
    EXPECT_FALSE(CFormationUI::isShown());
    ASSERT_TRUE(j.runUntil([&] { return openBattle() != nullptr; }, 120.f, 0.1f))
        << "no battle map opened; on top " << j.topScreenName() << ", phase " << turn->phase;
    layer = openBattle();
    // The player takes the deployment the field layout offers.
    ASSERT_TRUE(j.runUntil(
        [&] {
            layer = openBattle();
            if (!layer)
                return false;
            if (auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout))
                deployment->Layout()->OnPromptButton(1);
            return layer->m_fieldLayout == nullptr &&
                   GetInputController()->IsMode(CBattleInputController::kPickUnit);
        },
        120.f, 0.1f))
        << "the player's phase did not begin";
    j.settle(1.f);
}

} // namespace battlejourney

using namespace battlejourney;

TEST(Journey, APlayersFightGoesToTheBattleMapAndBackToTheBigMap)
{
    journey::Journey j("battle_map");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    const std::size_t reportsBefore = battlereports::all().size();
    CGeneral* ours = nullptr;
    CGeneral* theirs = nullptr;
    CMapLayer* layer = nullptr;
    ASSERT_NO_FATAL_FAILURE(reachThePlayersFirstPhase(j, ours, theirs, layer));
    CTurnBased* turn = CTurnBased::getInstance();
    if (cocos2d::Image* shot = j.shot("battle screen"))
        shot->release();

    // The end-phase button ends the player's first phase at once: the layer enabled it for his pick.
    CBattleFieldUI* screen = CBattleFieldUI::getInstance();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->endPhaseButton, nullptr);
    ASSERT_TRUE(j.runUntil([&] { return screen->endPhaseButton->isEnabled(); }, 20.f, 0.1f))
        << "the end-phase button stays off";
    const int firstRound = layer->m_round;
    ASSERT_TRUE(j.press(screen->endPhaseButton, "end phase button"));
    ASSERT_TRUE(j.runUntil(
        [&] {
            layer = openBattle();
            return !layer || (layer->m_round > firstRound && GetInputController()->IsMode(CBattleInputController::kPickUnit));
        },
        120.f, 0.1f))
        << "the computer's phase did not hand the next round back";
    ASSERT_NE(layer, nullptr);

    // In the next round a pick: the first of his units is tapped, stays where it stands and stands by; with
    // every unit done the end-of-phase prompt asks, and its yes ends the phase.
    CMapSprite* picked = nullptr;
    for (CMapSprite* unit : layer->m_unitSprites)
        if (!picked && unit->m_side == kSideFirst && unit->m_tile && IsCombatCategory(unit->m_category))
            picked = unit;
    ASSERT_NE(picked, nullptr);
    tap(picked->m_tile);
    ASSERT_TRUE(j.runUntil([&] { return GetInputController()->IsMode(CBattleInputController::kPickDestination); },
                           10.f))
        << "the tap picked no unit";
    tap(picked->m_tile);
    ASSERT_TRUE(j.runUntil([&] { return GetInputController()->IsMode(CBattleInputController::kPickCommand); }, 10.f))
        << "no command menu";
    for (const CMenuEntry& entry : layer->MenuEntries())
        if (entry.page == 0 && entry.group == 0 && entry.commandId == 0 && entry.variant == 0) {
            layer->OnMenuEntryClicked(static_cast<int>(entry.position));
            break;
        }
    ASSERT_TRUE(j.runUntil([&] { return layer->m_roundWords.state == 36 || layer->m_phaseEndRequested; }, 60.f, 0.1f))
        << "no end-of-phase prompt; mode " << GetInputController()->GetMode() << ", state "
        << layer->m_roundWords.state;
    if (layer->m_roundWords.state == 36) {
        cocos2d::Node* choices = layer->m_endPromptNode ? layer->m_endPromptNode->getChildByTag(0) : nullptr;
        ASSERT_NE(choices, nullptr);
        ASSERT_TRUE(j.press(choices->getChildByTag(1), "end of phase prompt yes"));
    }
    const int round = layer->m_round;

    // The rest of the battle: the player ends each of his phases with the end-phase button, and the enemy
    // commander falls in the next round if the battle still runs then.
    int presses = 0;
    ASSERT_TRUE(j.runUntil(
        [&] {
            layer = openBattle();
            if (!layer)
                return true;
            if (layer->m_roundWords.state == 36)
                layer->m_promptAnswer = 1;
            if (layer->m_round > round && layer->m_roundWords.state != TBattleRoundWords::kStateResult)
                if (CMapSprite* commander = layer->FindUnitByGeneral(theirs->getId()))
                    layer->RemoveUnit(commander);
            if (layer->m_roundWords.state != TBattleRoundWords::kStateResult && screen->endPhaseButton->isEnabled() &&
                screen->endPhaseButton->isVisible() && GetInputController()->IsMode(CBattleInputController::kPickUnit)) {
                ++presses;
                screen->onEndPhaseClicked();
            }
            return layer->m_roundWords.state == TBattleRoundWords::kStateResult;
        },
        600.f, 0.1f))
        << "the battle did not end; round " << (layer ? layer->m_round : -1) << ", state "
        << (layer ? layer->m_roundWords.state : -1) << ", mode " << GetInputController()->GetMode() << ", phase "
        << turn->phase << ", day " << turn->day << ", end-phase presses " << presses << "\n"
        << logTail(j, 60);
    ASSERT_NE(layer, nullptr) << "the battle closed without its result";
    j.settle(1.f);
    if (cocos2d::Image* shot = j.shot("battle result"))
        shot->release();
    // The result panel's button leads back to the big map.
    cocos2d::Node* panel = screen->ForecastGroup() ? screen->ForecastGroup()->getChildByTag(914) : nullptr;
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(j.press(panel->getChildByTag(903), "result panel button"));
    ASSERT_TRUE(j.runUntil([&] { return !campaignInPlay().battleWork && CBattleFieldManager::getCurrent() == nullptr; }, 120.f,
                           0.1f))
        << "the fight was not settled";
    j.settle(2.f);
    if (cocos2d::Image* shot = j.shot("big map after the battle"))
        shot->release();
    ASSERT_GT(battlereports::all().size(), reportsBefore) << "the fight is not in the battle reports";
    const TBattleReport& report = battlereports::all().back();
    EXPECT_TRUE(report.attackerGeneral == ours->getId() || report.defenderGeneral == ours->getId());
    // The enemy commander fell: the report gives the fight to the player's side.
    EXPECT_EQ(report.result, report.attackerGeneral == ours->getId() ? 3 : 2);

    // The settled battle ends on the player's statement, as an automatic one does: won, and its "Turn back"
    // sends the force home.
    CBattleStatementUI* statement = CBattleStatementUI::existing();
    ASSERT_TRUE(statement && statement->isVisible()) << "no statement after the battle map; top " << j.topScreenName();
    EXPECT_EQ(statement->fightResult(), 3);
    EXPECT_EQ(statement->isSiege(), 0);
    CWork* march = ours->getWork();
    EXPECT_TRUE(statement->attackerWork() == march || statement->defenderWork() == march);
    ASSERT_TRUE(j.press(statement->button(101), "statement turn back"));
    EXPECT_FALSE(statement->isVisible());
    EXPECT_TRUE(j.runUntil([&] { return march->getType() != CFightWork::kType || march->getState() == 3; }, 60.f, 0.1f))
        << "the force did not turn home; state " << march->getState();
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The battle HUD's orders button opens the list menu, whose "Army types" entry opens the table of the army types
// a field may hold; a click on a row opens that type's details over the battle, and their close button leaves
// the table open behind, as on the desk.
TEST(Journey, TheBattleMapsArmyTypeListOpensTheDetailsOfTheClickedType)
{
    journey::Journey j("battle_army_types");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    pages::recordingOpener().clear();
    CGeneral* ours = nullptr;
    CGeneral* theirs = nullptr;
    CMapLayer* layer = nullptr;
    ASSERT_NO_FATAL_FAILURE(reachThePlayersFirstPhase(j, ours, theirs, layer));
    CBattleFieldUI* screen = CBattleFieldUI::getInstance();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->ButtonGroup(), nullptr);
    ASSERT_TRUE(j.press(screen->ButtonGroup()->getChildByTag(10), "orders button"));
    ASSERT_TRUE(j.press(j.findText("Army types", layer->MenuPanel()), "army types entry"));
    CGameElementList* table = CGameElementList::getArmyTypeList();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    ASSERT_GT(table->getInnerList()->getItemCount(), 1);
    CArmyDetailinfoUI* details = journey::openArmyTypeDetailsFromRow(j, 1);
    ASSERT_NE(details, nullptr);
    j.shot("army type details over the battle");
    ASSERT_TRUE(j.press(j.find("armydetailinfo/close"), "close army type details"));
    EXPECT_FALSE(details->isVisible());
    EXPECT_TRUE(table->isOpen());
    for (const pages::PageCall& call : pages::recordingOpener().calls())
        ADD_FAILURE() << "the page opener only recorded " << call.page;
    EXPECT_EQ(j.missingTexts(), 0u);
}
