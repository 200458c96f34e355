// A player saves the campaign into a slot from the desk's save button, overwrites it after its question,
// leaves for the title, loads the slot from "Load game" with its question's OK and plays on from the saved
// month with the saved city values.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "city/CMainUI.h"
#include "game/CTurnBased.h"
#include "gui/flow/CArchiveFileUI.h"
#include "gui/pages/CBaseLayerUI.h"
#include "gui/elements/CCommonCellList.h"
#include "launch/CSection.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <string>

namespace {


constexpr int kSlot = 1;
constexpr int kSlotRow = kSlot + 1;

struct CityValues {
    int id = -1, money = 0, food = 0, soldiers = 0;
    bool operator==(const CityValues&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CityValues& v)
{
    return out << "city " << v.id << ": money " << v.money << ", food " << v.food << ", soldiers " << v.soldiers;
}

CityValues capitalValues()
{
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    const CCity* city = camp ? camp->getCapital() : nullptr;
    if (!city)
        return {};
    return {city->getId(), city->getMoney(), city->getFood(), city->getSoldiers()};
}

// The slot row of the save list as drawn: the row whose slot label reads the slot's number.
cocos2d::Node* slotRow(journey::Journey& j)
{
    CArchiveFileUI* list = CArchiveFileUI::getInstance();
    return j.findText(std::to_string(kSlot), list->list());
}

bool inside(const cocos2d::Node* node, const cocos2d::Node* ancestor)
{
    for (; node; node = node->getParent())
        if (node == ancestor)
            return true;
    return false;
}

// The question lies over the whole frame: the frame's own buttons are under its backdrop, drawn dimmed with
// everything else, and a press on them reaches the question, not them.
void expectQuestionOverTheFrame(journey::Journey& j, CArchiveFileUI* list)
{
    CBaseLayerUI* frame = CBaseLayerUI::getInstance();
    ASSERT_NE(frame, nullptr);
    int covered = 0;
    for (int i = 0; i < 3; ++i) {
        cocos2d::ui::Button* button = frame->getButton(i);
        if (!button || !button->isVisible())
            continue;
        SCOPED_TRACE(journey::Journey::textOf(button));
        ++covered;
        cocos2d::ui::Widget* taker = j.widgetAt(j.centreOf(button));
        EXPECT_NE(taker, button) << "the frame's button lies over the question";
        EXPECT_TRUE(inside(taker, list->confirmPanel())) << "taken by " << (taker ? j.describe(taker) : "nothing");
    }
    EXPECT_GT(covered, 0) << "the frame shows no button";
}

// The desk's diplomacy button as drawn in a picture of the window: its box, and how much it draws there
// beside its neighbour, a captioned button of the same row.
struct DiplomacyButtonLook {
    cocos2d::Rect box;
    int drawn = 0;
    int neighbourDrawn = 0;
};

DiplomacyButtonLook diplomacyButtonLook(journey::Journey& j, cocos2d::Image* picture)
{
    CMainUI* desk = CMainUI::existing();
    DiplomacyButtonLook look;
    if (!desk || !picture)
        return look;
    look.box = j.windowRect(desk->functionButton(292));
    look.drawn = journey::drawnInBox(picture, look.box);
    look.neighbourDrawn = journey::drawnInBox(picture, j.windowRect(desk->functionButton(291)));
    return look;
}

} // namespace

TEST(Journey, SaveIntoASlotLeaveAndLoadItFromTheTitleMenu)
{
    journey::Journey j("save_load");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "first"));
    // The desk as a new game shows it: the diplomacy button carries its caption as its neighbours do.
    cocos2d::Image* newDesk = j.shot("new desk");
    ASSERT_NE(newDesk, nullptr);
    const DiplomacyButtonLook before = diplomacyButtonLook(j, newDesk);
    EXPECT_GT(before.drawn, before.neighbourDrawn * 4 / 5) << "the diplomacy button is drawn blank";
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "first month"));
    const int savedYear = campaignInPlay().year;
    const int savedMonth = campaignInPlay().month;
    const CityValues saved = capitalValues();
    ASSERT_GE(saved.id, 0);

    // The desk's save button opens the save list in its frame; an empty slot saves at once.
    ASSERT_TRUE(j.pressPath("CMainUI/func295/0", "desk save button"));
    CArchiveFileUI* list = CArchiveFileUI::getInstance();
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->isLoadMode, 0);
    ASSERT_TRUE(j.press(slotRow(j), "save into the empty slot"));
    j.settle();
    ASSERT_FALSE(list->row(kSlotRow).fileName.empty()) << "nothing was saved into slot " << kSlot;
    // The slot now holds a save: choosing it again asks before it is written over.
    ASSERT_TRUE(j.press(slotRow(j), "save over the slot"));
    ASSERT_TRUE(list->confirmPanel()->isVisible());
    EXPECT_EQ(list->confirmTextId(), 8128);
    EXPECT_EQ(journey::Journey::textOf(list->confirmText()), "Save over the game in slot 1?");
    expectQuestionOverTheFrame(j, list);
    ASSERT_TRUE(j.press(list->confirmPanel()->getChildByTag(CArchiveFileUI::kOkTag), "save question ok"));
    EXPECT_FALSE(list->confirmPanel()->isVisible());
    const std::string written = list->row(kSlotRow).fileName;
    EXPECT_EQ(written, "zv_1.xml");
    ASSERT_TRUE(j.pressText("Close", "save list close"));

    ASSERT_TRUE(journey::leaveForTheTitle(j, "leave"));
    ASSERT_TRUE(j.pressText("Load game", "title load game"));
    ASSERT_TRUE(list->isVisible());
    ASSERT_EQ(list->isLoadMode, 1);
    ASSERT_TRUE(j.press(slotRow(j), "load list slot"));
    ASSERT_TRUE(list->confirmPanel()->isVisible()) << "choosing a saved slot asks first";
    EXPECT_EQ(journey::Journey::textOf(list->confirmText()), "Load the game in slot 1?");
    expectQuestionOverTheFrame(j, list);
    ASSERT_TRUE(j.press(list->confirmPanel()->getChildByTag(CArchiveFileUI::kOkTag), "load question ok"));
    ASSERT_TRUE(j.runUntil(journey::onTheDesk, 30.f))
        << "the loaded campaign does not reach the desk; section " << journey::runningSectionKind() << ", top " << j.topScreenName();
    j.settle();
    // The loaded month opens its report log, which holds this campaign's months alone.
    ASSERT_EQ(j.topScreenName(), "CReportLogScreen");
    EXPECT_EQ(journey::reportLogMonthHeadings(savedYear, savedMonth), 1) << "the loaded month is headed twice";
    ASSERT_TRUE(journey::closeTheMonthsReportLog(j, "loaded"));
    cocos2d::Image* loadedDesk = j.shot("loaded");
    ASSERT_NE(loadedDesk, nullptr);
    // The loaded desk is drawn as the new one was: the diplomacy button keeps its look after a load.
    const DiplomacyButtonLook after = diplomacyButtonLook(j, loadedDesk);
    EXPECT_EQ(after.box, before.box);
    EXPECT_GT(after.drawn, after.neighbourDrawn * 4 / 5) << "the diplomacy button is drawn blank after the load";
    EXPECT_LT(journey::changedInBox(newDesk, loadedDesk, after.box), after.box.size.width * after.box.size.height / 20)
        << "the diplomacy button looks otherwise after the load";
    newDesk->release();
    loadedDesk->release();
    EXPECT_EQ(campaignInPlay().year, savedYear);
    EXPECT_EQ(campaignInPlay().month, savedMonth);
    EXPECT_EQ(capitalValues(), saved);

    // And it goes on.
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "loaded month"));
    EXPECT_EQ((campaignInPlay().year - savedYear) * 12 + campaignInPlay().month - savedMonth, 1);
    EXPECT_EQ(j.missingTexts(), 0u);
}
