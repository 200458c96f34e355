// A city's works as a player meets them on the desk: an order given in the barracks and called off again from
// the desk's task list, the big map's city menu that lists the same works, a turn that cannot end while the
// capital's money is below nothing, and the events panel's training item that opens the training page. Every step keeps its screenshot.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CBigMapSprite.h"
#include "bigmap/CBigMapUI.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/lists/CTaskSelectList.h"
#include "gui/military/CConscriptionUI.h"
#include "gui/military/CTrainUI.h"
#include "gui/military/CTransportUI.h"
#include "gui/widgets/MyRichText.h"
#include "gui/officers/CRemoveTaskUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCLabel.h"
#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UIScrollView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using journey::backToTheDesk;
using journey::fullNameOf;

namespace {

CCity* playerCapital()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    return camp ? camp->getCapital() : nullptr;
}

// The call-off button on the general's row of the task list, found by the name the row draws.
cocos2d::Node* callOffButtonOf(journey::Journey& j, CRemoveTaskUI* screen, const CGeneral* general)
{
    cocos2d::Node* name = j.findText(CTaskSelectList::columnText(general, 0), screen->taskList());
    cocos2d::Node* row = name ? name->getParent() : nullptr;
    return row ? row->getChildByTag(CTaskSelectList::kRemoveButtonTag) : nullptr;
}

} // namespace

namespace {

// The first shown node of the tag at any depth below the node.
cocos2d::Node* shownTaggedBelow(cocos2d::Node* node, int tag)
{
    for (cocos2d::Node* child : node->getChildren()) {
        if (!child->isVisible())
            continue;
        if (child->getTag() == tag)
            return child;
        if (cocos2d::Node* found = shownTaggedBelow(child, tag))
            return found;
    }
    return nullptr;
}

} // namespace

TEST(Journey, AConscriptionOrderedInTheBarracksIsCalledOffFromTheDesksTaskList)
{
    journey::Journey j("call_off");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCity* capital = playerCapital();
    ASSERT_NE(capital, nullptr);

    // The order, as the barracks journey gives it: one officer raises men.
    ASSERT_TRUE(j.pressPath("plate2000", "barracks plate"));
    ASSERT_TRUE(j.pressText("Conscription", "conscription tab"));
    CConscriptionUI* page = CConscriptionUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_GE(page->list()->getItemCount(), 1);
    auto* officer = static_cast<CGeneral*>(page->list()->getItem(0));
    ASSERT_TRUE(j.press(j.findText(fullNameOf(officer), page->list()), "officer " + fullNameOf(officer)));
    const int moneyBefore = capital->money;
    ASSERT_TRUE(j.press(getFrameButton(0), "conscription OK"));
    ASSERT_EQ(officer->getWork()->type, 5) << fullNameOf(officer);
    const int moneyOrdered = capital->money;
    EXPECT_LT(moneyOrdered, moneyBefore) << "the order cost nothing";
    journey::clickThroughIllustration(j);
    backToTheDesk(j, "leave the barracks");
    ASSERT_EQ(j.topScreenName(), "CMainUI");

    // The desk's task button lists the work; its row's button calls it off after the question.
    ASSERT_TRUE(j.pressText("Tasks", "tasks button"));
    CRemoveTaskUI* tasks = CRemoveTaskUI::getInstance();
    ASSERT_TRUE(tasks && tasks->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(tasks->city(), capital);
    const std::vector<CGeneral*>& shown = tasks->taskList()->shownGenerals();
    ASSERT_NE(std::find(shown.begin(), shown.end(), officer), shown.end()) << "the order is not listed";
    const std::size_t listed = shown.size();
    ASSERT_TRUE(j.press(callOffButtonOf(j, tasks, officer), "call off " + fullNameOf(officer)));
    ASSERT_TRUE(CQueryMissionUI::getInstance()->isVisible()) << "no question; top " << j.topScreenName();
    ASSERT_TRUE(j.pressPath("CQueryMissionUI/" + std::to_string(CQueryMissionUI::kOkTag), "yes, call it off"));

    // Not yet set out: the money comes back at once and the officer is free again.
    EXPECT_TRUE(officer->isIdle()) << fullNameOf(officer) << " still works";
    EXPECT_EQ(capital->money, moneyBefore) << "the order's money did not come back";
    const std::vector<CGeneral*>& after = tasks->taskList()->shownGenerals();
    EXPECT_EQ(after.size(), listed - 1);
    EXPECT_EQ(std::find(after.begin(), after.end(), officer), after.end()) << "the called-off work is still listed";
    EXPECT_EQ(tasks->summaryText(0), std::to_string(after.size()));
    j.shot("work called off");
    ASSERT_TRUE(j.pressPath("CRemoveTaskUI/1001", "close the task list"));
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, EndingATurnWithTheCapitalsMoneyBelowNothingOpensTheTaskListInPlaceOfTheNextMonth)
{
    journey::Journey j("negative_money");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCity* capital = playerCapital();
    ASSERT_NE(capital, nullptr);
    CTurnBased* turn = CTurnBased::getInstance();
    const int months = campaignInPlay().getMonthsElapsed();
    // The capital's whole money leaves with an escort for another city of the camp, and a spy's first month
    // is paid from what is left: the intelligence order takes its money without asking whether the city has it.
    ASSERT_TRUE(j.pressPath("plate2010", "market plate"));
    ASSERT_TRUE(j.pressText("Transport", "transport tab"));
    CTransportUI* page = CTransportUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(page->targetButton(), "target button"));
    CGameElementList* table = CGameElementList::getCityList();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    ASSERT_GE(table->getInnerList()->getItemCount(), 1) << "the capital reaches no city of its camp";
    auto* target = static_cast<CCity*>(table->getInnerList()->getItem(0));
    ASSERT_TRUE(j.press(j.findText(target->getName(), table->getInnerList()), "target row"));
    ASSERT_TRUE(j.press(table->getConfirmButton(), "city table OK"));
    ASSERT_GE(page->list()->getItemCount(), 1) << "the capital has no idle officer";
    auto* escort = static_cast<CGeneral*>(page->list()->getItem(0));
    ASSERT_TRUE(j.press(j.findText(fullNameOf(escort), page->list()), "escort " + fullNameOf(escort)));
    ASSERT_TRUE(j.press(page->targetButton()->getParent()->getChildByTag(2), "money button"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/" + std::to_string(CNumberInputdlgUI::kMaximumKey), "pad maximum"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/" + std::to_string(CNumberInputdlgUI::kOkKey), "pad OK"));
    ASSERT_TRUE(j.press(getFrameButton(0), "transport OK"));
    journey::clickThroughIllustration(j);
    EXPECT_EQ(capital->getEffectiveMoney(), 0) << "the escort carries the whole money";
    backToTheDesk(j, "leave the market");
    ASSERT_NE(journey::sendSpyFromTheOutpost(j, "spy"), nullptr);
    ASSERT_LT(capital->getEffectiveMoney(), 0) << "the spy's month is paid from nothing";
    EXPECT_EQ(journey::deskPanelNumber(j, "money"), capital->getEffectiveMoney()) << "the desk shows the debt";

    // The date box: the minister says why the month cannot end, and his talk's close opens the task list.
    ASSERT_TRUE(j.pressPath("CMainUI/turnbased", "date box"));
    j.runUntil([] { return CCommonTalkUI::getInstance()->isVisible(); }, 5.f);
    CCommonTalkUI* talk = CCommonTalkUI::getInstance();
    ASSERT_TRUE(talk->isVisible()) << "no talk; top " << j.topScreenName();
    j.shot("the minister warns");
    EXPECT_EQ(turn->phase, 1) << "the turn went on with the money below nothing";
    ASSERT_TRUE(j.pressPath("CCommonTalkUI/1000", "close the warning"));
    j.runUntil([] { return CRemoveTaskUI::getInstance()->isVisible(); }, 5.f);
    CRemoveTaskUI* tasks = CRemoveTaskUI::getInstance();
    ASSERT_TRUE(tasks->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(j.topScreenName(), "CRemoveTaskUI");
    EXPECT_EQ(tasks->city(), capital);
    EXPECT_EQ(tasks->summaryText(2), "/" + std::to_string(capital->getEffectiveMoney()));
    j.shot("task list for the capital");
    EXPECT_EQ(turn->phase, 1);
    EXPECT_EQ(campaignInPlay().getMonthsElapsed(), months) << "the month ended anyway";
    ASSERT_TRUE(j.pressPath("CRemoveTaskUI/1001", "close the task list"));
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheEventsPanelsTrainingItemOpensTheTrainingPageForTheCapital)
{
    journey::Journey j("training_item");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCity* capital = playerCapital();
    ASSERT_NE(capital, nullptr);

    // The desk's row of reminders is laid out only when an editor page closes, so the player reaches what
    // command 203 opens through the events panel: its training item, the training page alone for the capital.
    ASSERT_TRUE(j.pressText("Events", "events button"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/training", "training item"));
    CTrainUI* page = CTrainUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->city(), capital);
    EXPECT_FALSE(j.shownTexts(page).empty());
    j.shot("training page");
    // A unit's detail button opens its figures in the room below its row, clear of its three trainer slots.
    cocos2d::Node* detail = shownTaggedBelow(page, 10001);
    ASSERT_NE(detail, nullptr) << "no unit row shows its detail button";
    cocos2d::Node* row = detail->getParent();
    ASSERT_TRUE(j.press(detail, "unit details"));
    cocos2d::Node* figures = row->getChildByTag(10000);
    ASSERT_TRUE(figures && figures->isVisible());
    const cocos2d::Rect figuresBox = j.windowRect(figures);
    for (int slot = 5; slot <= 7; ++slot)
        EXPECT_FALSE(figuresBox.intersectsRect(j.windowRect(row->getChildByTag(slot)))) << "slot " << slot;
    // Every figure is drawn whole within its row: a line too long for the room loses its last figures.
    auto worldBox = [](const cocos2d::Node* node, const cocos2d::Rect& local) {
        return cocos2d::RectApplyTransform(local, node->getNodeToWorldTransform());
    };
    const float rowRight = worldBox(row, cocos2d::Rect(cocos2d::Vec2::ZERO, row->getContentSize())).getMaxX();
    std::vector<std::string> captions;
    for (cocos2d::Node* line : figures->getChildren())
        for (cocos2d::Node* cell : line->getChildren())
            if (auto* rich = dynamic_cast<MyRichText*>(cell))
                for (cocos2d::Label* run : rich->getRunLabels())
                    if (run->isVisible()) {
                        EXPECT_LE(worldBox(run, run->getLetterBounds()).getMaxX(), rowRight + 1.f) << run->getString();
                        std::string caption = run->getString();
                        caption.erase(caption.find_last_not_of(' ') + 1);
                        captions.push_back(caption);
                    }
    for (const char* figure : {"Melee atk", "Ranged atk", "Siege", "Melee def", "Ranged def", "Move", "Range"})
        EXPECT_NE(std::find(captions.begin(), captions.end(), figure), captions.end()) << figure;
    backToTheDesk(j, "close the training page");
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(j.missingTexts(), 0u);
}

TEST(Journey, TheBigMapsCityMenuOpensTheCapitalsTaskListAndItsConscription)
{
    journey::Journey j("bigmap_call_off");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCity* capital = playerCapital();
    ASSERT_NE(capital, nullptr);
    ASSERT_TRUE(j.pressText("Leave", "leave for the big map"));
    CBigMapUI* map = CBigMapUI::existing();
    ASSERT_TRUE(map && map->isVisible()) << "top " << j.topScreenName();

    // The capital where the map draws it: the middle of the spot its sprite registered for this frame.
    const BigMapHotspot* spot = nullptr;
    for (const BigMapHotspot& region : CBigMapHotspots::getInstance()->regions())
        if (region.kind == BigMapHotspot::kSpriteSpot && region.sprite && region.sprite->getCity() == capital) {
            spot = &region;
            break;
        }
    ASSERT_NE(spot, nullptr) << "the capital is not drawn on the big map";
    float sx = 0, sy = 0;
    CBigMapDrawer::getInstance()->mapToScreen((spot->x0 + spot->x1) / 2, (spot->y0 + spot->y1) / 2, sx, sy);
    // The map counts from the bottom of the window, the mouse from its top.
    j.clickAt({static_cast<int>(sx), journey::Journey::kWindowHeight - static_cast<int>(sy)});
    j.settle();
    // One sprite under the pointer opens its menu at once; with several the map first asks which was meant.
    ASSERT_TRUE(journey::pressChooserEntry(
        j, [capital](const BigMapHotspot& hit) { return hit.sprite && hit.sprite->getCity() == capital; }, "capital"));
    j.shot("the capital's menu");
    // The menu's submenu that holds the call-off, then the call-off itself.
    const CLanguageManager* texts = CLanguageManager::getInstance();
    constexpr int kSubmenuText = 2138;
    constexpr int kCallOffText = 201;
    // The menu holds more entries than its list shows: the wheel takes it to its end.
    ASSERT_TRUE(journey::wheelBigMapMenuToItsEnd(j, "the capital's menu"));
    ASSERT_TRUE(j.pressText(texts->getText(kSubmenuText), "the capital's submenu"));
    ASSERT_TRUE(journey::wheelBigMapMenuToItsEnd(j, "the capital's submenu"));
    ASSERT_TRUE(j.pressText(texts->getText(kCallOffText), "call off tasks"));
    j.runUntil([] { return CRemoveTaskUI::getInstance()->isVisible(); }, 3.f);
    CRemoveTaskUI* tasks = CRemoveTaskUI::getInstance();
    ASSERT_TRUE(tasks->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(tasks->city(), capital);
    j.shot("the capital's task list");
    ASSERT_TRUE(j.pressPath("CRemoveTaskUI/1001", "close the task list"));
    EXPECT_FALSE(tasks->isVisible());

    // The same menu's conscription: the page alone in the map's frame, for the capital.
    j.clickAt({static_cast<int>(sx), journey::Journey::kWindowHeight - static_cast<int>(sy)});
    j.settle();
    ASSERT_TRUE(journey::pressChooserEntry(
        j, [capital](const BigMapHotspot& hit) { return hit.sprite && hit.sprite->getCity() == capital; }, "capital"));
    constexpr int kAbilitiesText = 7004;
    constexpr int kConscriptText = 18;
    ASSERT_TRUE(journey::wheelBigMapMenuToItsEnd(j, "the capital's menu again"));
    ASSERT_TRUE(j.pressText(texts->getText(kAbilitiesText), "the capital's abilities"));
    ASSERT_TRUE(j.pressText(texts->getText(kConscriptText), "conscript"));
    CConscriptionUI* conscription = CConscriptionUI::getInstance();
    ASSERT_TRUE(conscription && conscription->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(conscription->city(), capital);
    j.shot("conscription for the capital");
    EXPECT_EQ(j.missingTexts(), 0u);
}
