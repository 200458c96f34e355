// The technology page drawn alone in its frame on the sample stage: a technology chosen with its leader and
// assistant, its cost, months and prerequisites shown.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "general/CGeneral.h"
#include "gui/buildings/CTechnologyUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "platform/CCImage.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <vector>

using namespace cocos2d;

namespace {

class TechnologyRender : public SampleSceneTest {
protected:
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        CCamp* player = CCampManager::getInstance()->getPlayerCamp();
        ASSERT_NE(player, nullptr);
        capital = player->getCapital();
        ASSERT_NE(capital, nullptr);
        CTechnologyUI::registerPage();
    }
    void TearDown() override
    {
        destroyTabFrames();
        resetTabPageDescriptors();
        CTechnologyUI::unregisterPage();
        CTechnologyUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
    void render(const char* name)
    {
        Image* shot = renderharness::renderScene(scene, name);
        ASSERT_NE(shot, nullptr);
        EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40)
            << "the page drew almost nothing";
        shot->release();
    }
    CCity* capital = nullptr;
};

TEST_F(TechnologyRender, TheTechnologyPageWithATechnologyAndItsTeam)
{
    openMapFrameMenu(CTechnologyUI::kMenuRow, capital, 0);
    CTechnologyUI* page = CTechnologyUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    render("technology_page");
    // The second hall's first open technology with two prerequisites or one, and the first two candidates.
    page->onClassTab(1);
    int chosen = 0;
    for (int id = 2; id <= 81 && chosen == 0; id += 4)
        if (!page->researched(id) && page->prerequisitesMet(id))
            chosen = id;
    ASSERT_NE(chosen, 0);
    page->onTechButton(chosen);
    std::vector<CGeneral*> team = page->pickCandidates();
    ASSERT_GE(team.size(), 2u) << "the capital has no two officers able to research";
    page->setTeam(team[0], team[1]);
    EXPECT_FALSE(page->costWords().empty());
    EXPECT_NE(page->timeWords(), "---");
    render("technology_team");
}

} // namespace
