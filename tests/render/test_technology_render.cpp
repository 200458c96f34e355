// The technology page drawn alone in its frame on the sample stage: a technology chosen with its leader and
// assistant, its cost, months and prerequisites shown.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "journey/ScreenCheck.h"
#include "SampleSceneTest.h"
#include "general/CGeneral.h"
#include "gui/buildings/CTechnologyUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "platform/CCImage.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// The page is registered in SetUp before a test opens its menu, and the capital found there is the
// city both tests open it for. TearDown takes the frames down before the page itself is
// unregistered and destroyed.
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
        // The integer division by 40 sets the least share of the picture that must differ from the
        // corner: 2.5 per cent.
        EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40)
            << "the page drew almost nothing";
        shot->release();
    }
    CCity* capital = nullptr;
};

// Searches depth first, testing a node before its children, so the first match in child order wins
// when names repeat. A null start gives null, as does a name that is not found; the caller's
// dynamic_cast passes that null on to its assertion.
Node* findNamed(Node* node, const std::string& name)
{
    if (node == nullptr || node->getName() == name)
        return node;
    for (Node* child : node->getChildren())
        if (Node* found = findNamed(child, name))
            return found;
    return nullptr;
}

// Every hall's tab, chosen or not, reads clearly: its caption against the tab's own picture beside the words.
TEST_F(TechnologyRender, EveryHallTabsCaptionStandsOutFromItsTab)
{
    openMapFrameMenu(CTechnologyUI::kMenuRow, capital, 0);
    CTechnologyUI* page = CTechnologyUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    // With hall 0 chosen, the one picture is meant to hold both looks of a tab, chosen and not
    // chosen.
    page->onClassTab(0);
    Image* shot = renderharness::renderScene(scene, "technology_tabs");
    ASSERT_NE(shot, nullptr);
    for (int t = 0; t < 4; ++t) {
        auto* tab = dynamic_cast<ui::CheckBox*>(findNamed(page, "tab" + std::to_string(t)));
        ASSERT_NE(tab, nullptr) << t;
        auto* caption = dynamic_cast<ui::Text*>(tab->getChildByTag(0));
        ASSERT_NE(caption, nullptr) << t;
        const Rect box = renderharness::worldBox(tab);
        // Beside the centred words, clear of the tab's rim.
        const Color4B ground = renderharness::pixelAt(shot, int(box.getMinX() + box.size.width * 0.12f), int(box.getMidY()));
        // The words' colour comes from the widget and not from the picture, because the smoothed
        // edges of drawn letters mix with the ground and would blur the measure.
        const Color4B words = caption->getTextColor();
        const double ratio = journey::contrastRatio(Color3B(words.r, words.g, words.b), Color3B(ground.r, ground.g, ground.b));
        EXPECT_GE(ratio, 4.5) << caption->getString() << (tab->isSelected() ? " (chosen)" : "") << " on "
                              << renderharness::describe(ground);
    }
    shot->release();
}

TEST_F(TechnologyRender, TheTechnologyPageWithATechnologyAndItsTeam)
{
    openMapFrameMenu(CTechnologyUI::kMenuRow, capital, 0);
    CTechnologyUI* page = CTechnologyUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    render("technology_page");
    // The second hall's first open technology with two prerequisites or one, and the first two candidates.
    page->onClassTab(1);
    int chosen = 0;
    // Tries ids 2, 6, 10 and so on up to 78 and stops at the first that is neither researched nor
    // lacking a prerequisite. Zero doubles as the mark for none found, so the assertion after the
    // loop catches a sample world with nothing open.
    for (int id = 2; id <= 81 && chosen == 0; id += 4)
        if (!page->researched(id) && page->prerequisitesMet(id))
            chosen = id;
    ASSERT_NE(chosen, 0);
    page->onTechButton(chosen);
    // The candidates are asked for once the technology is chosen. Two are needed because the
    // leader and the assistant are taken from separate places in the list.
    std::vector<CGeneral*> team = page->pickCandidates();
    ASSERT_GE(team.size(), 2u) << "the capital has no two officers able to research";
    page->setTeam(team[0], team[1]);
    EXPECT_FALSE(page->costWords().empty());
    // With a team set, the time must read as something other than bare dashes.
    EXPECT_NE(page->timeWords(), "---");
    render("technology_team");
}

} // namespace
