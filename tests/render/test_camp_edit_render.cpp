// The camp edit page drawn over the sample world: its relation tab with the list of pairs and the pair panel
// open over it.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "gui/editors/CCampEditUI.h"
#include "gui/elements/ElementRecords.h"
#include "gui/lists/CCampFriendlyList.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

namespace {

class CampEditRender : public SampleSceneTest {
protected:
    void TearDown() override
    {
        CCampEditUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
};

TEST_F(CampEditRender, TheRelationTabWithThePairPanelOpen)
{
    CCampManager* camps = CCampManager::getInstance();
    CCamp* player = camps->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCampEditUI* page = CCampEditUI::getInstance();
    ASSERT_NE(page, nullptr);
    page->openCamp(camps->getCampsInPlay(), player);
    page->selectTab(CCampEditUI::kRelationTab);
    ASSERT_FALSE(page->getRelationList()->getPairs().empty());
    EXPECT_TRUE(page->getRelationList()->isVisible());
    cocos2d::Image* list = renderharness::renderScene(scene, "camp_edit_relations");
    ASSERT_NE(list, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(list), list->getWidth() * list->getHeight() / 40)
        << "the page drew almost nothing";

    page->openRelationPanel(&page->getRelationList()->getPairs().front());
    ASSERT_TRUE(page->getRelationPanel()->isVisible());
    cocos2d::Image* panel = renderharness::renderScene(scene, "camp_edit_pair_panel");
    ASSERT_NE(panel, nullptr);
    // A point of the pair panel clear of its controls: its own colour over the list's rows.
    cocos2d::Node* pairPanel = page->getRelationPanel();
    const cocos2d::Vec2 spot = pairPanel->convertToWorldSpace(
        cocos2d::Vec2(pairPanel->getContentSize().width * 0.9f, pairPanel->getContentSize().height * 0.6f));
    const cocos2d::Color4B own(48, 38, 28, 255);
    EXPECT_TRUE(renderharness::near(renderharness::pixelAt(panel, int(spot.x), int(spot.y)), own))
        << renderharness::describe(renderharness::pixelAt(panel, int(spot.x), int(spot.y)));
    EXPECT_FALSE(renderharness::near(renderharness::pixelAt(list, int(spot.x), int(spot.y)), own))
        << "the list's rows lie under the panel";
    list->release();
    panel->release();
}

} // namespace
