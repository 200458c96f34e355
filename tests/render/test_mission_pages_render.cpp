// The mission office's screen and the tavern drawn on the sample stage at the player's window size: the screen
// with the court's purse picked from the two offers, and the tavern scene seating its guests.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "gui/buildings/CBuildingScenes.h"
#include "gui/lists/CMissionSelectList.h"
#include "gui/missions/CMissionUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "story/TMissionInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace {

class MissionPagesRender : public SampleSceneTest {
protected:
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
        ASSERT_NE(capital, nullptr);
    }
    void TearDown() override
    {
        destroyTabFrames();
        resetTabPageDescriptors();
        registerBuildingScenes(false);
        CMissionUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
    void render(const char* name) { renderharness::expectPageDrawn(scene, name); }
    CCity* capital = nullptr;
};

TEST_F(MissionPagesRender, TheMissionScreenWithTheSecondOfferPicked)
{
    CMissionUI* screen = CMissionUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->showScreen();
    ASSERT_TRUE(screen->isVisible());
    ASSERT_EQ(screen->missionList()->getItemCount(), 2);
    ASSERT_TRUE(renderharness::clickShownRow(screen->missionList(), 1));
    EXPECT_EQ(screen->selected(), screen->missionList()->getItem(1));
    render("mission_screen_second_offer");
}

TEST_F(MissionPagesRender, TheTavernSceneSeatingItsGuests)
{
    registerBuildingScenes(true);
    openBaseFrame2Menu(13, capital, 0, 0);
    CSceneTavern* tavern = CSceneTavern::getInstance();
    ASSERT_TRUE(tavern && tavern->isVisible());
    ASSERT_GE(tavern->guests().size(), 4u);
    render("tavern_scene_guests");
}

} // namespace
