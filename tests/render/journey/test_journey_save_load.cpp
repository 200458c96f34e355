// A player saves the campaign into a slot from the desk's save button, overwrites it after its question,
// leaves for the title, loads the slot from "Load game" with its question's OK and plays on from the saved
// month with the saved city values.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "city/CMainUI.h"
#include "game/CTurnBased.h"
#include "gui/flow/CArchiveFileUI.h"
#include "gui/elements/CCommonCellList.h"
#include "launch/CSection.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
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

} // namespace

TEST(Journey, SaveIntoASlotLeaveAndLoadItFromTheTitleMenu)
{
    journey::Journey j("save_load");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "first"));
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "first month"));
    CTurnBased* turn = CTurnBased::getInstance();
    const int savedYear = turn->year;
    const int savedMonth = turn->month;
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
    ASSERT_TRUE(j.press(list->confirmPanel()->getChildByTag(CArchiveFileUI::kOkTag), "load question ok"));
    // The load makes a new turn object: the old one is gone.
    turn = nullptr;
    ASSERT_TRUE(j.runUntil(
        [&] {
            return journey::runningSectionKind() == CSection::kWorld && CTurnBased::getInstance()->phase == 1 &&
                   CMainUI::existing() && CMainUI::existing()->isVisible();
        },
        30.f))
        << "the loaded campaign does not reach the desk; section " << journey::runningSectionKind() << ", top " << j.topScreenName();
    j.settle();
    j.shot("loaded");
    turn = CTurnBased::getInstance();
    EXPECT_EQ(turn->year, savedYear);
    EXPECT_EQ(turn->month, savedMonth);
    EXPECT_EQ(capitalValues(), saved);

    // And it goes on.
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "loaded month"));
    turn = CTurnBased::getInstance();
    EXPECT_EQ((turn->year - savedYear) * 12 + turn->month - savedMonth, 1);
    EXPECT_EQ(j.missingTexts(), 0u);
}
