// The city government pages drawn on the sample stage: the government page in its frame with two panels
// filled, and the city details of a foreign city at information level 2.
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "gui/framework/CPublicLayer.h"
#include "common/IllustrationManager.h"
#include "general/CGeneral.h"
#include "gui/officers/CAppointmentUI.h"
#include "gui/state/CCityDetailInfoUI.h"
#include "gui/elements/CGameListVertical2.h"
#include "gui/state/CGovernmentAffairsUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "launch/StageGame.h"
#include "common/StagePaths.h"
#include "launch/StartupTables.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::pixelAt;

namespace {

class CityPagesRender : public SampleSceneTest {
protected:
    void TearDown() override
    {
        // The pages leave the registry and the frames are destroyed before the page objects
        // themselves, so neither is left pointing at a destroyed page.
        CGovernmentAffairsUI::unregisterPage();
        CAppointmentUI::unregisterPage();
        destroyTabFrames();
        resetTabPageDescriptors();
        CGovernmentAffairsUI::destroyInstance();
        CCityDetailInfoUI::destroyInstance();
        CAppointmentUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
};

TEST_F(CityPagesRender, TheGovernmentPageWithTwoFilledPanels)
{
    CCity* capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
    ASSERT_NE(capital, nullptr);
    capital->setMoney(100000);
    // The page must be registered before the menu opens, since the frame finds its pages through
    // the registry.
    CGovernmentAffairsUI::registerPage();
    openBaseFrameMenu(0, capital, 0);
    CGovernmentAffairsUI* page = CGovernmentAffairsUI::getInstance();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    // Two idle officers fill two panels (business and agriculture come first).
    int idle = 0;
    // The counter rises only for idle officers, as the tests before it cut the condition short.
    // The first two stay idle and each later one gets work type 30, which takes him out of the
    // choice. With five idle officers, idle ends at 5 and three of them are made busy.
    for (CGeneral* g : capital->getOfficerList())
        if (g && g->isIdle() && ++idle > 2)
            g->getWork()->setType(30);
    // Opened once more after the work types have changed, so the assignment starts from the
    // reduced set of idle officers.
    page->open();
    page->onAutoAssignClicked(nullptr);
    int filled = 0;
    // The comparison adds 1 for each panel that has an officer and 0 for an empty one.
    for (int order = 0; order < CGovernmentAffairsUI::kOrders; ++order)
        filled += page->panel(order).general != nullptr;
    // The smaller number is expected because the capital may have fewer than two idle officers:
    // with one idle, one panel fills.
    EXPECT_EQ(filled, std::min(idle, 2));
    Image* shot = renderharness::renderScene(scene, "government_page");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40)
        << "the page drew almost nothing";
    shot->release();
    // Frees the officers that were kept busy with type 30; the two who were assigned keep their
    // new work.
    for (CGeneral* g : capital->getOfficerList())
        if (g && g->getWork()->getType() == 30)
            g->getWork()->reset();
}

TEST_F(CityPagesRender, TheCityDetailsOfAForeignCityAtLevelTwo)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CCity* foreign = nullptr;
    // Takes the first valid city, by rising id, that has an owner other than the player. Cities
    // without an owner are passed over, because the test needs a foreign camp's city.
    for (int id = 0; id <= 130 && foreign == nullptr; ++id) {
        CCity* c = CCityManager::getInstance()->findCity(id);
        if (CCity::isValid(c) && c->getCityOwner() && c->getCityOwner() != player)
            foreign = c;
    }
    ASSERT_NE(foreign, nullptr);
    // This value puts the city at level 2, where some lines of the page are readable and others
    // are masked.
    foreign->intellige = 2500;
    CCityDetailInfoUI* screen = CCityDetailInfoUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->showCity({player->getCapital(), foreign}, foreign);
    EXPECT_EQ(screen->lineText(12), "***") << "the garrison hides below level 3";
    // The first line must stay readable, which shows that the stars depend on the line and do not
    // cover the whole page.
    EXPECT_NE(screen->lineText(0), "***");
    Image* shot = renderharness::renderScene(scene, "city_details_level2");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40);
    // The middle of the picture must be more than 4 away from black, so a page that drew only
    // around its edges fails.
    const Color4B centre = pixelAt(shot, shot->getWidth() / 2, shot->getHeight() / 2);
    EXPECT_FALSE(renderharness::near(centre, Color4B(0, 0, 0, 255), 4)) << describe(centre);
    shot->release();
    screen->close();
}

TEST_F(CityPagesRender, TheAppointmentPagesRanksBelowTheRulersOwn)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CAppointmentUI::registerPage();
    // This page opens in the map frame, unlike the government page, which opens in the base frame.
    openMapFrameMenu(19, capital, 0);
    CAppointmentUI* page = CAppointmentUI::getInstance();
    ASSERT_NE(page, nullptr);
    // The mode is chosen after the frame is up; the list and node checked below belong to the rank
    // mode.
    page->open(CAppointmentUI::kRankMode);
    ASSERT_TRUE(page->modeNode(CAppointmentUI::kRankMode)->isVisible());
    EXPECT_GT(page->positionList()->getItemCount(), 0) << "the sample leader holds a rank";
    Image* shot = renderharness::renderScene(scene, "appointment_ranks");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40) << "the page drew almost nothing";
    shot->release();
}

} // namespace
