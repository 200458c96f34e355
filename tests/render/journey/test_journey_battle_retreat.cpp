// The battle screen's menus and a retreat from the battle map, by clicks from a new game: the capital's force
// marches on the defended neighbour, the formation screen's "Battle map" opens the field and the game places
// the units. In the first phase the orders menu lists the battle's generals (a row opens his details), its
// troops and the army types (a row opens the type's details), the options menu opens the settings and switches the talk bubbles; "Appoint" hands the player's
// troops to their generals and "End" lets them act on their own in the next round. Then the options menu's
// "Retreat" and its question's OK leave the battle map: the fight is fought out without the player's orders,
// its statement shows what it cost, the march turns back and the records hold the fight, the losses, the
// general and the city as the statement gave them.
#include "JourneyHarness.h"

#include "BattleMapSteps.h"
#include "CampaignSteps.h"
#include "battlefield/CBattleFieldManager.h"
#include "game/BattleReportList.h"
#include "general/CGeneral.h"
#include "general/CWork.h"
#include "gui/battle/CBattleFieldUI.h"
#include "gui/battle/CBattleStatementUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/generals/CGernalDetailsUI.h"
#include "gui/military/CArmyDetailinfoUI.h"
#include "gui/pages/PageOpener.h"
#include "gui/setsystemui/CSetSystemUI.h"
#include "map/CBattleInputController.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTalkBubble.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The orders menu's lists: the generals (a row opens the general's details over the battle, the list stays
// behind them) and the troops; each closes with the right button and frees the menu again.
void lookAtTheOrdersLists(journey::Journey& j, CBattleFieldUI* screen, CMapLayer* layer)
{
    ASSERT_TRUE(j.press(screen->buttonGroup->getChildByTag(10), "orders"));
    ASSERT_TRUE(j.press(journey::menuButton(j, layer, "Generals"), "orders generals"));
    CGameElementList* generals = CGameElementList::getMain();
    ASSERT_TRUE(generals && generals->isOpen()) << "top " << j.topScreenName();
    EXPECT_EQ(layer->m_menuModalOpen, 1);
    ASSERT_GT(generals->getInnerList()->getItemCount(), 1);
    // The enemy's general: a name no other cell of the list shows (the player's camp bears its lord's name).
    CGeneral* picked = nullptr;
    for (int row = 0; row < generals->getInnerList()->getItemCount() && picked == nullptr; ++row) {
        auto* general = static_cast<CGeneral*>(generals->getInnerList()->getItem(row));
        if (general->getCamp() != CCampManager::getInstance()->getPlayerCamp())
            picked = general;
    }
    ASSERT_NE(picked, nullptr) << "the list holds no general of the other side";
    ASSERT_TRUE(j.press(j.findText(journey::fullNameOf(picked), generals), "general row"));
    CGernalDetailsUI* details = CGernalDetailsUI::getInstance();
    ASSERT_TRUE(details && details->isVisible()) << "no general details; top " << j.topScreenName();
    EXPECT_EQ(details->getGeneral(), picked);
    EXPECT_TRUE(generals->isOpen()) << "the list stays behind the details";
    j.pressRight({640, 360}, "close the general details");
    EXPECT_FALSE(details->isVisible());
    j.pressRight({640, 360}, "close the generals");
    EXPECT_FALSE(generals->isOpen());
    EXPECT_EQ(layer->m_menuModalOpen, 0) << "the closed list frees the menu";

    ASSERT_TRUE(j.press(screen->buttonGroup->getChildByTag(10), "orders again"));
    ASSERT_TRUE(j.press(journey::menuButton(j, layer, "Troops"), "orders troops"));
    CGameElementList* troops = CGameElementList::getUnitList();
    ASSERT_TRUE(troops && troops->isOpen()) << "top " << j.topScreenName();
    const std::size_t onTheField =
        journey::fighters(layer, kSideFirst).size() + journey::fighters(layer, kSideSecond).size();
    EXPECT_EQ(static_cast<std::size_t>(troops->getInnerList()->getItemCount()), onTheField);
    journey::keepShot(j, "troops of the battle");
    j.pressRight({640, 360}, "close the troops");
    EXPECT_FALSE(troops->isOpen());
    EXPECT_EQ(layer->m_menuModalOpen, 0);

    // The army types a field may hold: a row opens that type's details over the battle, and their close
    // button leaves the table open behind, as on the desk. No page falls to the recording default.
    pages::recordingOpener().clear();
    ASSERT_TRUE(j.press(screen->buttonGroup->getChildByTag(10), "orders for the army types"));
    ASSERT_TRUE(j.press(journey::menuButton(j, layer, "Army types"), "orders army types"));
    CGameElementList* types = CGameElementList::getArmyTypeList();
    ASSERT_TRUE(types && types->isOpen()) << "top " << j.topScreenName();
    ASSERT_GT(types->getInnerList()->getItemCount(), 1);
    CArmyDetailinfoUI* typeDetails = journey::openArmyTypeDetailsFromRow(j, 1);
    ASSERT_NE(typeDetails, nullptr);
    journey::keepShot(j, "army type details over the battle");
    ASSERT_TRUE(j.press(j.find("armydetailinfo/close"), "close the army type details"));
    EXPECT_FALSE(typeDetails->isVisible());
    EXPECT_TRUE(types->isOpen()) << "the table stays behind the details";
    j.pressRight({640, 360}, "close the army types");
    EXPECT_FALSE(types->isOpen());
    EXPECT_EQ(layer->m_menuModalOpen, 0);
    for (const pages::PageCall& call : pages::recordingOpener().calls())
        ADD_FAILURE() << "the page opener only recorded " << call.page;
}

// The options menu's settings open the settings screen over the battle; its close frees the menu. Its talk
// bubble entry hides the bubbles and, the next time, shows them again.
void lookAtTheSettings(journey::Journey& j, CBattleFieldUI* screen, CMapLayer* layer)
{
    ASSERT_TRUE(j.press(screen->buttonGroup->getChildByTag(11), "options"));
    ASSERT_TRUE(j.press(journey::menuButton(j, layer, "Settings"), "options settings"));
    CSetSystemUI* settings = CSetSystemUI::existingInstance();
    ASSERT_TRUE(settings && settings->isVisible()) << "no settings; top " << j.topScreenName();
    EXPECT_EQ(settings->tabMask(), CSetSystemUI::kCampaignMask);
    EXPECT_EQ(layer->m_menuModalOpen, 1);
    j.pressRight({640, 360}, "close the settings");
    EXPECT_FALSE(settings->isVisible());
    EXPECT_EQ(layer->m_menuModalOpen, 0);
    // The third entry switches the talk bubbles and names what it will do next.
    // Each entry's name stays on its button.
    const auto onItsButton = [&j, layer](const std::string& text) {
        const cocos2d::Node* title = journey::menuButton(j, layer, text);
        if (title == nullptr || title->getParent() == nullptr)
            return false;
        const cocos2d::Rect box = j.windowRect(title->getParent());
        const cocos2d::Rect words = j.windowRect(title);
        return words.getMinX() >= box.getMinX() && words.getMaxX() <= box.getMaxX();
    };
    ASSERT_TRUE(j.press(screen->buttonGroup->getChildByTag(11), "options for the bubbles"));
    EXPECT_TRUE(onItsButton("Hide bubbles")) << "the bubbles entry's name runs past its button";
    ASSERT_TRUE(j.press(journey::menuButton(j, layer, "Hide bubbles"), "hide talk bubbles"));
    EXPECT_TRUE(talkSwitchSet());
    ASSERT_TRUE(j.press(screen->buttonGroup->getChildByTag(11), "options with hidden bubbles"));
    EXPECT_TRUE(onItsButton("Show bubbles")) << "the bubbles entry's name runs past its button";
    ASSERT_TRUE(j.press(journey::menuButton(j, layer, "Show bubbles"), "show talk bubbles"));
    EXPECT_FALSE(talkSwitchSet());
}

} // namespace

TEST(Journey, TheBattleMenusOpenTheirScreensAndARetreatLeavesTheFightToBeSettled)
{
    journey::Journey j("battle_retreat");
    ASSERT_TRUE(j.started());
    CCity* target = nullptr;
    CWork* march = journey::reachTheFirstPhase(j, "retreat", target);
    ASSERT_NE(march, nullptr);
    CGeneral* leader = march->getGeneral();
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    const CCamp* owner = target->getCityOwner();
    const int soldiersBefore = march->troops.getSoldierTotal();
    const std::size_t reportsBefore = battlereports::all().size();
    CBattleFieldUI* screen = CBattleFieldUI::getInstance();
    ASSERT_NE(screen, nullptr);
    CMapLayer* layer = journey::openBattle();
    ASSERT_NE(layer, nullptr);

    ASSERT_NO_FATAL_FAILURE(lookAtTheOrdersLists(j, screen, layer));
    ASSERT_NO_FATAL_FAILURE(lookAtTheSettings(j, screen, layer));

    // "Appoint" and "End": in the next round the troops act on their own before the player is asked.
    std::map<const CMapSprite*, const CMapTile*> placed;
    for (const CMapSprite* unit : journey::fighters(layer, kSideFirst))
        placed[unit] = unit->m_tile;
    ASSERT_TRUE(j.press(screen->buttonGroup->getChildByTag(12), "appoint"));
    const int round = layer->m_round;
    ASSERT_TRUE(j.press(screen->endPhaseButton, "end the phase"));
    ASSERT_TRUE(j.runUntil(
        [&] {
            return journey::openBattle() && layer->m_round > round &&
                   GetInputController()->IsMode(CBattleInputController::kPickUnit) &&
                   screen->endPhaseButton->isEnabled();
        },
        90.f, 0.1f))
        << "the next round did not come to the player; round " << layer->m_round << ", state "
        << layer->m_roundWords.state;
    journey::keepShot(j, "appointed troops acted");
    int moved = 0;
    int acted = 0;
    for (const CMapSprite* unit : journey::fighters(layer, kSideFirst)) {
        moved += placed.count(unit) && placed[unit] != unit->m_tile ? 1 : 0;
        acted += unit->m_acted ? 1 : 0;
    }
    EXPECT_GT(moved, 0) << "no appointed troop moved";
    EXPECT_EQ(acted, static_cast<int>(journey::fighters(layer, kSideFirst).size())) << "every troop acted";

    // The retreat: the question, its OK, and the battle map is left.
    ASSERT_TRUE(j.press(screen->buttonGroup->getChildByTag(11), "options"));
    ASSERT_TRUE(j.press(journey::menuButton(j, layer, "Retreat"), "options retreat"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");
    std::string question;
    for (const std::string& line : j.shownTexts(CQueryMissionUI::getInstance()))
        question += line;
    EXPECT_NE(question.find("The fight is then settled without your orders."), std::string::npos) << question;
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "retreat ok"));
    ASSERT_TRUE(journey::runDaysUntil(
        j, [] { return CBattleFieldManager::getCurrent() == nullptr; }, 120.f, "the battle map left"));
    // The fight goes on without the battle map until its statement.
    ASSERT_TRUE(journey::runDaysUntil(j, journey::statementShown, 600.f, "the statement"));
    CBattleStatementUI* statement = CBattleStatementUI::existing();
    journey::keepShot(j, "statement after the retreat");
    ASSERT_EQ(statement->attackerWork(), march);
    const int result = statement->fightResult();
    EXPECT_EQ(statement->text(202), std::to_string(soldiersBefore));
    EXPECT_EQ(statement->text(203), std::to_string(march->troops.getSoldierTotal()));
    EXPECT_LT(march->troops.getSoldierTotal(), soldiersBefore) << "the fight cost the march nothing";
    ASSERT_GT(battlereports::all().size(), reportsBefore) << "the fight is not in the battle reports";
    const TBattleReport& report = battlereports::all().back();
    EXPECT_EQ(report.attackerGeneral, leader->getId());
    EXPECT_EQ(report.result, result);
    EXPECT_EQ(report.origin[0], soldiersBefore);

    // The march turns back: the city stays its owner's, the general his camp's.
    ASSERT_TRUE(j.pressText("Turn back", "statement turn back"));
    ASSERT_TRUE(journey::runDaysUntil(
        j, [] { return !journey::statementShown(); }, 60.f, "the statement answered"));
    EXPECT_EQ(target->getCityOwner(), owner);
    EXPECT_EQ(leader->getCamp(), player);
    EXPECT_EQ(j.missingTexts(), 0u);
}
