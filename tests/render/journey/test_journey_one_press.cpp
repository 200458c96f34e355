// One press reaches one control, as a player sees the screens: an OK, a greyed tab, a talk box or a picture
// closing by itself lying over a building plate of the capital takes the press and the plate beneath does not
// act; a page closed leaves none of its nodes, lists and pop-ups drawn.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/officers/CEmployGeneralUI.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool shownUpToTheScene(const cocos2d::Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

bool liesBelow(const cocos2d::Node* node, const cocos2d::Node* owner)
{
    for (; node; node = node->getParent())
        if (node == owner)
            return true;
    return false;
}

// What of a closed page a player still sees: the page itself, or a pop-up of it left on the open-screen stack.
std::vector<std::string> shownNodesOfPage(journey::Journey& j, const cocos2d::Node* page)
{
    std::vector<std::string> shown;
    if (page && page->getParent() && shownUpToTheScene(page))
        shown.push_back(j.describe(page));
    for (int i = 0; i < openScreenCount(); ++i) {
        const cocos2d::Node* screen = openScreenAt(i)->screen;
        if (screen && screen != page && liesBelow(screen, page) && shownUpToTheScene(screen))
            shown.push_back(j.describe(screen));
    }
    return shown;
}

cocos2d::Node* currentFramePage()
{
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    const int index = frame->currentIndex();
    if (index < 0 || index >= static_cast<int>(frame->pageList().size()))
        return nullptr;
    return frame->pageList()[static_cast<std::size_t>(index)]->page;
}

// The press lands on the frame's control where it is drawn, greyed or not, as a player's click does.
void clickControl(journey::Journey& j, cocos2d::Node* control, const std::string& step)
{
    ASSERT_NE(control, nullptr) << step << ": not drawn; top " << j.topScreenName();
    j.clickAt(j.centreOf(control));
    j.settle();
    j.shot(step);
}

cocos2d::Node* frameClose(journey::Journey& j)
{
    return j.findText("Close", CBaseLayerUI2::getInstance());
}

// The frame still shows the office's row on the given tab: the gate's row (the plate beneath) did not open.
void expectOfficeRowOn(journey::Journey& j, int tab, const std::string& step)
{
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    EXPECT_TRUE(frame->isVisible()) << step;
    EXPECT_EQ(j.topScreenName(), "CBaseLayerUI2") << step;
    EXPECT_EQ(frame->currentIndex(), tab) << step;
    EXPECT_NE(j.findText("Personnel office", frame->tab(0)), nullptr) << step << ": the frame holds another row";
    EXPECT_EQ(j.findText("Transport"), nullptr) << step << ": the gate's row opened beneath";
}

} // namespace

TEST(Journey, APressOverAPlateReachesOnlyTheControlDrawnThereAndClosedPagesLeaveNothing)
{
    journey::Journey j("one_press");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    cocos2d::Node* gate = j.find("plate2010");
    ASSERT_NE(gate, nullptr);
    const journey::WindowPoint overTheGate = j.centreOf(gate);

    // The personnel office's Employ page: its OK lies over the gate's plate and stays greyed until a free
    // general and an officer are chosen.
    ASSERT_TRUE(j.pressPath("plate2009", "personnel office plate"));
    ASSERT_TRUE(j.pressText("Employ", "employ tab"));
    cocos2d::Node* employ = currentFramePage();
    ASSERT_NE(employ, nullptr);
    cocos2d::ui::Button* ok = getFrameButton(0);
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled()) << "nobody is chosen yet";
    EXPECT_TRUE(j.windowRect(ok).intersectsRect(j.windowRect(gate))) << "the OK no longer lies over the gate";
    clickControl(j, ok, "greyed employ ok over the gate");
    expectOfficeRowOn(j, 1, "greyed employ ok");
    // An empty spot of the page over another plate.
    cocos2d::Node* hall = j.find("plate2013");
    ASSERT_NE(hall, nullptr);
    j.clickAt(j.centreOf(hall));
    j.settle();
    j.shot("employ page body over the hall");
    expectOfficeRowOn(j, 1, "employ page body");

    // The Auto employ button stands clear of both lists' FILTER and TABLE buttons.
    auto* employPage = dynamic_cast<CEmployGeneralUI*>(employ);
    ASSERT_NE(employPage, nullptr);
    ASSERT_NE(employPage->autoButton(), nullptr);
    const cocos2d::Rect autoBox = j.windowRect(employPage->autoButton());
    for (CGeneralListVertical* list : {employPage->candidateList(), employPage->recruiterList()})
        for (cocos2d::ui::Button* bar : {list->getFilterButton(), list->getExpandButton()}) {
            ASSERT_NE(bar, nullptr);
            EXPECT_FALSE(autoBox.intersectsRect(j.windowRect(bar)))
                << "Auto employ covers " << j.describe(bar) << " of an employ list";
        }
    // Its Auto-employ pop-up, then the frame's Close twice: back to the office's own page, then to the desk.
    ASSERT_TRUE(j.pressText("Auto employ", "auto employ"));
    ASSERT_TRUE(j.press(frameClose(j), "close employ"));
    ASSERT_TRUE(j.press(frameClose(j), "close the office"));
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(shownNodesOfPage(j, employ), std::vector<std::string>{});
    EXPECT_EQ(j.findText("FILTER"), nullptr) << "the free-general list's header is still drawn";

    // The Rewards page, its OK over the gate, and closing it.
    ASSERT_TRUE(j.pressPath("plate2009", "personnel office again"));
    ASSERT_TRUE(j.pressText("Rewards", "rewards tab"));
    cocos2d::Node* rewards = currentFramePage();
    ASSERT_NE(rewards, nullptr);
    clickControl(j, getFrameButton(0), "rewards ok over the gate");
    // An OK that asks or reports shows a talk box; it is clicked away over the gate, which must not open.
    if (j.topScreenName() == "CCommonTalkUI") {
        j.clickAt(overTheGate);
        j.settle();
        j.shot("talk box clicked away over the gate");
    }
    expectOfficeRowOn(j, 3, "rewards ok");
    ASSERT_TRUE(j.press(frameClose(j), "close rewards"));
    ASSERT_TRUE(j.press(frameClose(j), "close the office again"));
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(shownNodesOfPage(j, rewards), std::vector<std::string>{});

    // A talk box over the desk, dismissed with a click on the spot where the gate's plate lies beneath it.
    ASSERT_TRUE(j.pressPath("plate2013", "hall plate"));
    ASSERT_EQ(j.topScreenName(), "CCommonTalkUI");
    j.clickAt(overTheGate);
    j.settle();
    j.shot("talk box dismissed over the gate");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_FALSE(CBaseLayerUI2::getInstance()->isVisible()) << "the gate's frame opened under the talk box";
    // Escape closes the talk box as the click on its backdrop does, and nothing beneath it.
    ASSERT_TRUE(j.pressPath("plate2013", "hall plate again"));
    ASSERT_EQ(j.topScreenName(), "CCommonTalkUI");
    j.pressKey(SDLK_ESCAPE, "talk box escape");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_FALSE(CCommonTalkUI::getInstance()->isVisible()) << "Escape left the talk box open";

    // Greyed tabs lie over the desk's top buttons: the market's Caravans and the workshop's Forge do nothing.
    for (const auto& [plate, tab] : {std::pair<const char*, const char*>{"plate2008", "Caravans"},
                                     std::pair<const char*, const char*>{"plate2004", "Forge"}}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(j.pressPath(plate, std::string(tab) + " plate"));
        CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
        cocos2d::Node* caption = j.findText(tab, frame);
        ASSERT_NE(caption, nullptr);
        cocos2d::Node* greyed = caption->getParent();
        EXPECT_FALSE(static_cast<cocos2d::ui::Widget*>(greyed)->isEnabled());
        const cocos2d::Node* first = currentFramePage();
        clickControl(j, greyed, std::string("greyed ") + tab);
        EXPECT_EQ(j.topScreenName(), "CBaseLayerUI2");
        EXPECT_EQ(frame->currentIndex(), 0);
        EXPECT_EQ(currentFramePage(), first);
        journey::backToTheDesk(j, std::string("leave ") + tab);
        EXPECT_EQ(j.topScreenName(), "CMainUI");
    }

    // A march's departure picture over the desk closes by itself after its time; the press a player gives it
    // at that moment lands where the gate's plate lies, and the picture, not the gate, takes it.
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CCity* target = journey::neighbourTarget(capital);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(journey::dispatchFromTheDesk(j, capital, target, 1, false), nullptr);
    CIllustrationsUI* departure = CIllustrationsUI::getInstance();
    ASSERT_EQ(j.topScreenName(), "CIllustrationsUI");
    ASSERT_TRUE(j.runUntil([departure] { return !departure->isVisible(); }, 2.f * departure->pageSeconds(),
                           journey::Journey::kFrameSeconds));
    j.clickAt(overTheGate);
    j.settle();
    j.shot("press as the departure picture closes itself");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_FALSE(CBaseLayerUI2::getInstance()->isVisible()) << "the gate's frame opened as the picture closed";
    // A moment later the gate is the player's to press again.
    EXPECT_TRUE(j.runUntil(journey::illustrationGone, 1.f));
    ASSERT_TRUE(j.pressPath("plate2010", "gate plate after the departure"));
    EXPECT_EQ(j.topScreenName(), "CBaseLayerUI2");
    EXPECT_EQ(j.missingTexts(), 0u);
}
