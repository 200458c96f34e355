// The officer pages as a player reaches them: the desk's move command picks the destination on the world map
// and opens the move page alone, where two officers of the capital are chosen where they are drawn and sent;
// the market's plate gives the same page as a tab of its frame, whose destination button picks anew on the
// map. The personnel office's "Captives" tab dismisses an officer after its question, and the desk's command
// 105 opens the same handle page, where a captive of the capital is executed.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "city/CMainUI.h"
#include "game/CWork.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/officers/CHandleUI.h"
#include "gui/officers/CGeneralMoveUI.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabFrameMenus.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "common/ReportLog.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using journey::clickThroughIllustration;
using journey::fullNameOf;
using journey::viewCities;

// A city of the player's camp other than the capital, drawn on the world map.
CCity* otherOwnCity()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    for (CCity* city : camp->getCities())
        if (city != camp->getCapital() && city->getMapNode() != nullptr)
            return city;
    return nullptr;
}

} // namespace

TEST(Journey, TheDesksMoveCommandSendsTwoOfficersToThePickedCity)
{
    journey::Journey j("officer_move_command");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);
    CCity* capital = camp->getCapital();
    CCity* destination = otherOwnCity();
    ASSERT_NE(destination, nullptr) << "the sample camp holds one city only";
    CityHandler* mapHandler = CCityManager::getInstance()->getMainCityHandler();

    // No control of the desk gives command 102 in this build: it is given as the desk's dispatcher gets it.
    CMainUI::runCommand(102);
    j.settle();
    ASSERT_EQ(j.topScreenName(), "CWorldUI_0");
    viewCities(j, {destination});
    ASSERT_TRUE(j.press(destination->getMapNode(), "destination on the map"));
    CGeneralMoveUI* page = CGeneralMoveUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), mapHandler) << "the map's own handler is back";
    ASSERT_EQ(page->destination(), destination);
    EXPECT_NE(j.findText(destination->getName(), page), nullptr) << "the destination is not drawn";

    CGeneralListVertical* list = page->list();
    std::vector<CGeneral*> chosen;
    for (int i = 0; i < list->getItemCount() && chosen.size() < 2; ++i) {
        auto* officer = static_cast<CGeneral*>(list->getItem(i));
        if (officer->getCity() != capital)
            continue;
        ASSERT_TRUE(j.press(j.findText(fullNameOf(officer), list), "officer " + fullNameOf(officer)));
        chosen.push_back(officer);
    }
    ASSERT_EQ(chosen.size(), 2u) << "the capital has fewer than two idle officers";
    const int before = CGeneralMoveUI::residentCount(chosen[0]->getCity());
    j.shot("move page with two officers chosen");
    ASSERT_TRUE(j.press(getFrameButton(0), "move OK"));
    clickThroughIllustration(j);
    for (CGeneral* officer : chosen)
        EXPECT_EQ(officer->getWork()->type, CGeneralMoveUI::kGoToCityWork) << fullNameOf(officer);
    EXPECT_EQ(page->movedCount(), 2);
    ASSERT_EQ(page->reportLines().size(), 1u);
    EXPECT_NE(page->reportLines().front().find(std::to_string(before)), std::string::npos);
    // The single-page frame closes with its OK: the desk is back.
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    j.shot("two officers sent");
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheMarketsMoveTabPicksItsDestinationOnTheMap)
{
    journey::Journey j("officer_move_tab");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCity* other = otherOwnCity();
    ASSERT_NE(other, nullptr) << "the sample camp holds one city only";
    CityHandler* mapHandler = CCityManager::getInstance()->getMainCityHandler();

    ASSERT_TRUE(j.pressPath("plate2010", "market plate"));
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_TRUE(frame && frame->isVisible()) << "top " << j.topScreenName();
    CGeneralMoveUI* page = CGeneralMoveUI::getInstance();
    ASSERT_NE(page, nullptr);
    for (int tab = 1; tab < 8 && !page->isVisible(); ++tab)
        if (cocos2d::ui::CheckBox* box = frame->tab(tab); box && box->isVisible() && box->isEnabled())
            j.press(box, "tab " + std::to_string(tab));
    ASSERT_TRUE(page->isVisible()) << "no tab of the market frame opens the move page";
    ASSERT_NE(page->destination(), nullptr);
    j.shot("move tab of the market");

    ASSERT_TRUE(page->destinationButton()->isEnabled());
    ASSERT_TRUE(j.press(page->destinationButton(), "destination button"));
    ASSERT_TRUE(page->session().running());
    ASSERT_EQ(j.topScreenName(), "CWorldUI_0");
    viewCities(j, {other});
    ASSERT_TRUE(j.press(other->getMapNode(), "new destination on the map"));
    EXPECT_FALSE(page->session().running());
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), mapHandler) << "the map's own handler is back";
    EXPECT_EQ(page->destination(), other);
    EXPECT_TRUE(page->isVisible());
    EXPECT_NE(j.findText(other->getName(), page), nullptr) << "the new destination is not drawn";
    // A right click after the pick gives nothing back a second time.
    page->onBackdropRightClick();
    EXPECT_EQ(CCityManager::getInstance()->getMainCityHandler(), mapHandler);
    page->showPage(0);
    j.settle();

    // An officer of the capital sent there: the frame stays, with the running count and the changed city drawn.
    CCity* capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
    CGeneralListVertical* list = page->list();
    CGeneral* sent = nullptr;
    for (int i = 0; i < list->getItemCount() && sent == nullptr; ++i)
        if (auto* officer = static_cast<CGeneral*>(list->getItem(i)); officer->getCity() == capital)
            sent = officer;
    ASSERT_NE(sent, nullptr) << "no idle officer in the capital";
    ASSERT_TRUE(j.press(j.findText(fullNameOf(sent), list), "officer " + fullNameOf(sent)));
    j.shot("move tab with a new destination and an officer chosen");
    ASSERT_TRUE(j.press(getFrameButton(0), "move OK"));
    clickThroughIllustration(j);
    EXPECT_EQ(sent->getWork()->type, CGeneralMoveUI::kGoToCityWork);
    ASSERT_TRUE(page->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(page->reportLines().size(), 1u);
    EXPECT_NE(j.findText("Officers sent: 1", page), nullptr);
    j.shot("one officer sent from the market's tab");
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, ThePersonnelOfficesCaptivesTabDismissesAnOfficer)
{
    journey::Journey j("officer_dismiss");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);
    const int prestige = camp->getLeader()->getTotalPrestige();

    ASSERT_TRUE(j.pressPath("plate2009", "personnel office plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Captives", "captives tab"));
    CHandleUI* page = CHandleUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(page->mode(), CHandleUI::kDismissMode);
    CGeneralListVertical* list = page->dismissList();
    ASSERT_GE(list->getItemCount(), 1) << "nobody may be dismissed in the sample camp";
    auto* officer = static_cast<CGeneral*>(list->getItem(0));
    CCity* home = officer->getCity();
    ASSERT_TRUE(j.press(j.findText(fullNameOf(officer), list), "officer " + fullNameOf(officer)));
    j.shot("handle page with an officer to dismiss");
    ASSERT_TRUE(j.press(getFrameButton(0), "dismiss OK"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");
    j.shot("dismissal question");
    ASSERT_TRUE(j.pressPath("CQueryMissionUI/" + std::to_string(CQueryMissionUI::kOkTag), "dismissal yes"));
    clickThroughIllustration(j);
    EXPECT_EQ(officer->getCamp(), nullptr);
    const auto& frees = home->getFreeGeneralList();
    EXPECT_NE(std::find(frees.begin(), frees.end(), officer), frees.end()) << "he stays in his city";
    EXPECT_EQ(camp->getLeader()->getTotalPrestige(), prestige - 50);
    j.shot("officer dismissed");
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheDesksHandleCommandExecutesACaptiveOfTheCapital)
{
    journey::Journey j("officer_execute");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(camp, nullptr);
    CCity* capital = camp->getCapital();
    // A general of another camp taken in a fight and held in the capital.
    CGeneral* captive = nullptr;
    for (CCamp* other : CCampManager::getInstance()->getCampsInPlay())
        if (other != camp && other->getCapital() != nullptr)
            for (CGeneral* g : other->getCapital()->getOfficerList())
                if (captive == nullptr && g != other->getLeader())
                    captive = g;
    ASSERT_NE(captive, nullptr);
    captive->getCity()->removeGeneral(captive, true);
    capital->addCaptive(captive);
    captive->setPersonalState(CGeneral::kCaptiveInCity);
    const int prestige = camp->getLeader()->getTotalPrestige();

    // No control of the desk gives command 105 in this build: it is given as the desk's dispatcher gets it.
    CMainUI::runCommand(105);
    j.settle();
    CHandleUI* page = CHandleUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(page->modeBox(CHandleUI::kExecuteMode), "execute box"));
    ASSERT_EQ(page->mode(), CHandleUI::kExecuteMode);
    ASSERT_TRUE(j.press(j.findText(fullNameOf(captive), page->captiveList()), "captive " + fullNameOf(captive)));
    j.shot("execution preview");
    ASSERT_TRUE(j.press(getFrameButton(0), "execute OK"));
    clickThroughIllustration(j);
    EXPECT_EQ(captive->getPersonalState(), CGeneral::kDead);
    EXPECT_EQ(camp->getLeader()->getTotalPrestige(), prestige - 50);
    EXPECT_EQ(page->captiveList()->getItemCount(), 0);
    j.shot("captive executed");
    EXPECT_EQ(j.missingTexts(), 0u);
}
