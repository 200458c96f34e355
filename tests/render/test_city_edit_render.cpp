// The city edit page drawn over the sample world: the player's capital with its garrison rows, then the army
// panel open over them.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "gui/editors/CCityEditArmyList.h"
#include "gui/editors/CCityEditUI.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace {

class CityEditRender : public SampleSceneTest {
protected:
    // The page is a singleton, so it is destroyed here to keep the next test from meeting its old
    // city and panel.
    void TearDown() override
    {
        CCityEditUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
};

TEST_F(CityEditRender, TheValuesTabWithTheArmyPanelOpen)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    // Zero stands for no army found. The search starts at slot 1 and stops at the first slot with
    // soldiers, so with slots 3 and 5 filled armyType is 3.
    int armyType = 0;
    for (int t = 1; t < CCity::kSlotCount && armyType == 0; ++t)
        if (capital->getArmySlot(t).soldiers > 0)
            armyType = t;
    ASSERT_NE(armyType, 0) << "the capital holds an army";
    CCityEditUI* page = CCityEditUI::getInstance();
    ASSERT_NE(page, nullptr);
    // The first argument is the list of cities the page works through, here the capital alone, and
    // the second is the one shown.
    page->openCity({capital}, capital);
    EXPECT_GT(page->getGarrisonList()->getItemCount(), 0);
    cocos2d::Image* values = renderharness::renderScene(scene, "city_edit_values");
    ASSERT_NE(values, nullptr);
    // A fortieth of the picture, 2.5 percent, must be drawn: 51840 pixels if the picture is 1920
    // by 1080.
    EXPECT_GT(renderharness::drawnOverCorner(values), values->getWidth() * values->getHeight() / 40)
        << "the page drew almost nothing";

    page->openArmy(armyType);
    ASSERT_TRUE(page->getArmyPanel()->isVisible());
    cocos2d::Image* panel = renderharness::renderScene(scene, "city_edit_army_panel");
    ASSERT_NE(panel, nullptr);
    // A point of the army panel clear of its controls: its own colour over the page.
    cocos2d::Node* armyPanel = page->getArmyPanel();
    // The spot is taken in the panel's own space and turned into world space, so it follows the
    // panel wherever the page places it. For a panel 400 by 300 it lies at 360, 180 from the
    // panel's origin.
    const cocos2d::Vec2 spot = armyPanel->convertToWorldSpace(
        cocos2d::Vec2(armyPanel->getContentSize().width * 0.9f, armyPanel->getContentSize().height * 0.6f));
    const cocos2d::Color4B own(40, 32, 24, 255);
    EXPECT_TRUE(renderharness::near(renderharness::pixelAt(panel, int(spot.x), int(spot.y)), own))
        << renderharness::describe(renderharness::pixelAt(panel, int(spot.x), int(spot.y)));
    // The same spot in the earlier picture must have another colour, or the check above would pass
    // without the panel being drawn.
    EXPECT_FALSE(renderharness::near(renderharness::pixelAt(values, int(spot.x), int(spot.y)), own))
        << "the page lies under the panel";
    values->release();
    panel->release();
}

} // namespace
