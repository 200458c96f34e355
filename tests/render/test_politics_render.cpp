// The politics pages drawn in their frames on the sample stage with their previews filled: the resign page
// with a successor chosen, the union page with a target and its rivals invited, the rumour page with a target
// city and an agent; and every page of the intrigue frame clear of its tabs' captions.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "gui/diplomacy/CAlienateUI.h"
#include "gui/diplomacy/CCajoleUI.h"
#include "gui/diplomacy/CDestoryCityUI.h"
#include "gui/diplomacy/CIncitesatrapUI.h"
#include "gui/diplomacy/CResignUI.h"
#include "gui/diplomacy/CResistanceUnionUI.h"
#include "gui/diplomacy/CRumourUI.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/pages/CBaseLayerUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "platform/CCImage.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <string>

using namespace cocos2d;

namespace {

// The seat row goes to openBaseFrame2Menu() and the intrigue row to openBaseFrameMenu(), so the
// two row numbers belong to different menus. Tabs count from 0: union, 5, is the last of the
// intrigue frame's six.
constexpr int kSeatRow = 12;
constexpr int kResignTab = 4;
constexpr int kIntrigueRow = 3;
constexpr int kRumourTab = 1;
constexpr int kUnionTab = 5;

class PoliticsRender : public SampleSceneTest {
protected:
    // Shot at the player's window size, where a person checks the layout.
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        // The sample stage must be up first, because the player's camp and its capital are read
        // from it.
        SampleSceneTest::SetUp();
        player = CCampManager::getInstance()->getPlayerCamp();
        ASSERT_NE(player, nullptr);
        capital = player->getCapital();
        ASSERT_NE(capital, nullptr);
        CResignUI::registerPage();
        CResistanceUnionUI::registerPage();
        CRumourUI::registerPage();
        CAlienateUI::registerPage();
        CCajoleUI::registerPage();
        CDestoryCityUI::registerPage();
        CIncitesatrapUI::registerPage();
    }
    void TearDown() override
    {
        // Frames go before the pages they show, and the descriptors, which keep page pointers, are
        // reset before any page instance is destroyed. The base teardown comes last, while nothing
        // of these pages is left to refer to its stage.
        destroyTabFrames();
        resetTabPageDescriptors();
        CIncitesatrapUI::unregisterPage();
        CDestoryCityUI::unregisterPage();
        CCajoleUI::unregisterPage();
        CAlienateUI::unregisterPage();
        CRumourUI::unregisterPage();
        CResistanceUnionUI::unregisterPage();
        CResignUI::unregisterPage();
        CIncitesatrapUI::destroyInstance();
        CDestoryCityUI::destroyInstance();
        CCajoleUI::destroyInstance();
        CAlienateUI::destroyInstance();
        CRumourUI::destroyInstance();
        CResistanceUnionUI::destroyInstance();
        CResignUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
    void render(const char* name)
    {
        Image* shot = renderharness::renderScene(scene, name);
        ASSERT_NE(shot, nullptr);
        // A fortieth of the picture must differ from the corner: 23040 pixels at 1280 x 720. This
        // catches a blank page, not a wrong layout.
        EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40)
            << "the page drew almost nothing";
        shot->release();
    }

    CCamp* player = nullptr;
    CCity* capital = nullptr;
};

TEST_F(PoliticsRender, TheResignPageWithASuccessorChosen)
{
    openBaseFrame2Menu(kSeatRow, capital, 0, kResignTab);
    CResignUI* page = CResignUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    // Drawn once before anything is picked, so the empty preview has a picture of its own beside
    // the filled one.
    render("politics_resign_unchosen");
    ASSERT_TRUE(renderharness::clickShownRow(page->list(), 0)) << "nobody at home in the capital";
    ASSERT_NE(page->successor(), nullptr);
    // A line still reading "---" would mean that the click chose a successor without filling the
    // preview.
    EXPECT_NE(page->lineText(3), "---");
    render("politics_resign");
}

TEST_F(PoliticsRender, TheUnionPageWithATargetAndItsRivalsInvited)
{
    openBaseFrameMenu(kIntrigueRow, capital, 0, kUnionTab);
    CResistanceUnionUI* page = CResistanceUnionUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    // The camp with the most rivals to invite becomes the target, as if its capital had been clicked.
    CCamp* best = nullptr;
    int most = 0;
    // Each camp is tried as the target and the length of the resulting list is read. The strict
    // comparison keeps the first of equals: with counts 2, 5, 5, 1 the second camp wins. If every
    // list is empty, best stays null.
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay()) {
        if (camp == player || !camp->getCapital())
            continue;
        page->onTargetCityPicked(camp->getCapital());
        if (page->list()->getItemCount() > most) {
            most = page->list()->getItemCount();
            best = camp;
        }
    }
    ASSERT_NE(best, nullptr) << "no camp has a rival to invite";
    // The search left the page on the last camp it tried, so the winner has to be picked again.
    page->onTargetCityPicked(best->getCapital());
    // The list may hold fewer than three rows, so the result of each click is ignored and the
    // check below asks only for one chosen rival.
    for (int i = 0; i < 3; ++i)
        renderharness::clickShownRow(page->list(), i);
    ASSERT_FALSE(page->chosen().empty());
    EXPECT_NE(page->lineText(10), "---");
    render("politics_union");
}

TEST_F(PoliticsRender, TheRumourPageWithATargetAndAnAgent)
{
    // Raised before the page opens and the target cities are collected; the test needs at least
    // one city in that list.
    for (CCamp* camp : CCampManager::getInstance()->getCampsInPlay())
        if (camp != player && camp->getCapital())
            camp->getCapital()->intellige = 3000;
    openBaseFrameMenu(kIntrigueRow, capital, 0, kRumourTab);
    CRumourUI* page = CRumourUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    std::vector<CCity*> cities;
    CRumourUI::collectTargetCities(cities);
    ASSERT_FALSE(cities.empty());
    page->onTargetCityPicked(cities.front());
    ASSERT_TRUE(renderharness::clickShownRow(page->list(), 0));
    ASSERT_NE(page->agent(), nullptr);
    EXPECT_NE(page->lineText(11), "---");
    render("politics_rumour");
}

// The shown pictures and panels of a page, each with its path of names for the message.
void collectPanels(Node* node, const std::string& path, std::vector<std::pair<Node*, std::string>>& out)
{
    // A hidden node ends the walk for its whole subtree, since its children are not drawn either.
    if (!node->isVisible())
        return;
    // A layout counts only if it paints a background picture or colour. One used purely for
    // grouping is left out, but its children are still visited.
    const auto* layout = dynamic_cast<ui::Layout*>(node);
    if (dynamic_cast<ui::ImageView*>(node) ||
        (layout && (!layout->getBackGroundImageFile().empty() ||
                    layout->getBackGroundColorType() != ui::Layout::BackGroundColorType::NONE)))
        out.emplace_back(node, path);
    for (Node* child : node->getChildren())
        collectPanels(child, path + "/" + child->getName(), out);
}

TEST_F(PoliticsRender, NoPageOfTheIntrigueFrameLiesOverATabsCaption)
{
    int kinds[kMaxRowKinds];
    // Fills kinds with the page kind of each tab and returns how many there are; the loop below
    // uses these kinds to find each tab's page.
    const int tabs = frameMenuRowKinds(kIntrigueRow, kinds);
    ASSERT_EQ(tabs, 6);
    openBaseFrameMenu(kIntrigueRow, capital, 0, 0);
    CBaseLayerUI* frame = CBaseLayerUI::getInstance();
    for (int shown = 0; shown < tabs; ++shown) {
        // Each tab chosen as the player's click chooses it.
        frame->selectTab(frame->tab(shown), ui::CheckBox::EventType::SELECTED);
        Node* page = tabPageDescriptor(kinds[shown]).page;
        ASSERT_TRUE(page && page->isVisible()) << "tab " << shown;
        std::vector<std::pair<Node*, std::string>> panels;
        collectPanels(page, page->getName(), panels);
        // With no panels collected, the overlap checks would pass without testing anything.
        ASSERT_FALSE(panels.empty());
        for (int t = 0; t < tabs; ++t) {
            ui::CheckBox* tab = frame->tab(t);
            auto* caption = tab ? dynamic_cast<ui::Text*>(tab->getChildByTag(0)) : nullptr;
            ASSERT_NE(caption, nullptr) << "tab " << t;
            // The whole tab's box is compared, not just the caption's text, so a panel that
            // touches any part of the tab fails. All six tabs are checked for each page, not only
            // the chosen one.
            const Rect tabBox = renderharness::worldBox(tab);
            for (const auto& [panel, path] : panels)
                EXPECT_FALSE(renderharness::worldBox(panel).intersectsRect(tabBox))
                    << path << " of tab " << shown << " lies over the caption \"" << caption->getString() << "\"";
        }
        render(("politics_intrigue_tab" + std::to_string(shown)).c_str());
    }
}

} // namespace
