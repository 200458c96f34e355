// The city policy page drawn on the sample stage: an entrusted city with nine army rows (two from its
// attributes, one of them switched off) and a transport target, and the same city under direct control.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "gui/state/CPolicyUI.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "ui/UICheckBox.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"
#include "ui/UISlider.h"

using namespace cocos2d;

namespace {

class PolicyPageRender : public SampleSceneTest {
protected:
    // Shot at the player's window size, to be checked as he sees the page.
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        if (HasFatalFailure())
            return;
        CPolicyUI::registerPage();
        CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        ASSERT_NE(player, nullptr);
        for (CCity* c : player->getCities())
            if (c && c != player->getCapital() && c->subcampid == 1 && !city)
                city = c;
        ASSERT_NE(city, nullptr) << "the sample camp holds no city but its capital";
        // Two attribute rows, the second switched off, and amounts on a few rows.
        city->staticSpecialAttributes[8] = 181;
        city->specialattributes[8] = 1;
        city->staticSpecialAttributes[9] = 185;
        city->specialattributes[9] = 0;
        city->policy.armyTypePolicy[0].second = 12000;
        city->policy.armyTypePolicy[1].second = 5000;
        city->policy.armyTypePolicy[7].second = 2000;
        city->policy.transport = player->getCapital()->id;
        city->policy.transportfood = 1;
        city->policy.armyTypeFlags[0] = 1;
    }
    void TearDown() override
    {
        if (city) {
            city->staticSpecialAttributes[8] = city->staticSpecialAttributes[9] = 0;
            city->specialattributes[8] = city->specialattributes[9] = 0;
        }
        CPolicyUI::unregisterPage();
        destroyTabFrames();
        resetTabPageDescriptors();
        CPolicyUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
    CCity* city = nullptr;
};

TEST_F(PolicyPageRender, AnEntrustedCityWithNineArmyRows)
{
    openMapFrameMenu(CPolicyUI::kMapFrameRow, city, 0);
    CPolicyUI* page = CPolicyUI::existingInstance();
    ASSERT_TRUE(page && page->isVisible());
    ASSERT_EQ(page->nonEmptyArmyRows(), 9);
    EXPECT_TRUE(page->armyRow(8)->isVisible());
    EXPECT_FALSE(page->armySlider(8)->isEnabled()) << "the attribute switched off";
    EXPECT_TRUE(page->armySendBox(0)->isSelected());
    // The army panel in view.
    page->scrollView()->jumpToPercentVertical(84.5f);
    Image* rows = renderharness::renderScene(scene, "policy_army_rows");
    ASSERT_NE(rows, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(rows), rows->getWidth() * rows->getHeight() / 40);
    rows->release();
    // The foot of the page: the employ and transport panels below the rows.
    page->scrollView()->jumpToBottom();
    Image* foot = renderharness::renderScene(scene, "policy_lower_panels");
    ASSERT_NE(foot, nullptr);
    foot->release();
}

TEST_F(PolicyPageRender, TheSameCityUnderDirectControl)
{
    city->policy.depute = 1;
    openMapFrameMenu(CPolicyUI::kMapFrameRow, city, 0);
    CPolicyUI* page = CPolicyUI::existingInstance();
    ASSERT_TRUE(page && page->isVisible());
    EXPECT_TRUE(page->directBox()->isSelected());
    EXPECT_FALSE(page->developmentSlider(0)->isEnabled());
    EXPECT_TRUE(page->taxSlider(true)->isEnabled()) << "the taxes stay the player's in both modes";
    Image* shot = renderharness::renderScene(scene, "policy_direct_control");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40);
    shot->release();
    city->policy.depute = 0;
}

} // namespace
