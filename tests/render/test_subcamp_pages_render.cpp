// The sub-camp page and the sub-camp details drawn on the sample stage: the sub-camps tab with three sub-camps,
// the policy tab of a sub-camp under its own orders, and the details of that sub-camp.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "gui/state/CSubCampDetailUI.h"
#include "gui/state/CSubCampUI.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CSubcamp.h"

using namespace cocos2d;

namespace {

// Both tests start from the same world: the player's camp with two further sub-camps, each seated
// in its own city. They are made afresh for each test and removed after it, so neither test
// depends on the other having run.
class SubcampPagesRender : public SampleSceneTest {
protected:
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is checked here
        // before the managers of the sample world are used.
        if (HasFatalFailure())
            return;
        CSubCampUI::registerPage();
        player = CCampManager::getInstance()->getPlayerCamp();
        ASSERT_NE(player, nullptr);
        std::vector<CCity*> cities = CSubCampUI::newSubcampCandidates();
        ASSERT_GE(cities.size(), 2u) << "the sample camp holds too few cities for two sub-camps";
        for (int n = 0; n < 2; ++n) {
            CCity* seat = cities[static_cast<std::size_t>(n)];
            // The city's first officer takes the first of the four posts. A city without officers
            // passes null there, and the other three posts are empty in either case.
            CGeneral* const holders[4] = {seat->getOfficerList().empty() ? nullptr : seat->getOfficerList().front(),
                                          nullptr, nullptr, nullptr};
            CSubcamp* made = player->createSubcamp(holders, {seat});
            ASSERT_NE(made, nullptr);
            player->assignSeatToSubcamp(made, seat);
            // The first sub-camp gets policy 0 and the second policy 1, so formed[1] is the one
            // that differs from the first.
            made->setSubcampPolicy(n);
            formed.push_back(made);
        }
    }
    void TearDown() override
    {
        // The removal runs while the base fixture's world still stands. If SetUp stopped before
        // finding the player's camp, formed is empty and the null player is never followed.
        for (CSubcamp* made : formed)
            player->removeSubcamp(made->getId());
        CSubCampUI::unregisterPage();
        destroyTabFrames();
        resetTabPageDescriptors();
        CSubCampUI::destroyInstance();
        CSubCampDetailUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
    void expectDrawn(const std::string& name)
    {
        Image* shot = renderharness::renderScene(scene, name);
        ASSERT_NE(shot, nullptr);
        // More than a fortieth of the pixels must differ from the corner. A shot of 1280 x 720
        // would need more than 23040, so a page that failed to draw does not pass.
        EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40) << name;
        shot->release();
    }
    CCamp* player = nullptr;
    std::vector<CSubcamp*> formed;
};

TEST_F(SubcampPagesRender, TheSubcampsTabWithThreeSlotsAndThePolicyTab)
{
    openBaseFrameMenu(0, player->getCapital(), 0, 3);
    CSubCampUI* page = CSubCampUI::existingInstance();
    ASSERT_TRUE(page && page->isVisible());
    page->selectTab(1);
    ASSERT_EQ(page->currentTab(), 1);
    EXPECT_NE(page->slot(2).seat, nullptr);
    expectDrawn("subcamp_slots");
    page->selectTab(2);
    page->choosePolicySubcamp(formed[1]);
    page->onPolicyKindClicked(4);
    page->onTransportBoxClicked(200);
    expectDrawn("subcamp_policy");
}

TEST_F(SubcampPagesRender, TheDetailsOfASubcampUnderItsPolicy)
{
    CSubCampDetailUI* screen = CSubCampDetailUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->showCamps(CCampManager::getInstance()->getCampsInPlay(), player);
    // No sub-camp is named to the screen here. Showing the player's camp and clicking tab 2 must
    // by itself lead to the second one made in SetUp.
    screen->onTabClicked(2);
    EXPECT_EQ(screen->currentSubcamp(), formed[1]);
    expectDrawn("subcamp_details");
}

} // namespace
