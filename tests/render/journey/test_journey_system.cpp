// A new player stores the force the troop dispatch chose for him in the first of its ten troop sets and loads it
// again on the next opening; ends the month, holding the days with space and changing the day's length with
// the button beside the turn button; loads the month's autosave from the save list's "Auto 1", where the
// troop set is still stored; hands his camp over to the computer from the settings' "Hand over" and watches a
// month go by; and takes his camp over again from the big map's "System" menu, back on its desk.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "bigmap/CBigMapUI.h"
#include "city/CMainUI.h"
#include "city/CMilitaryUI.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/flow/CArchiveFileUI.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/elements/CGameElementList.h"
#include "launch/CSection.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include "2d/CCNode.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <string>

namespace {

// The first stored set's button and the label over it, as the dispatch draws them.
constexpr const char* kFirstSetButton = "CMilitaryUI/2000/101/21/0/0";
constexpr const char* kFirstSetLabel = "CMilitaryUI/2000/101/21/0/0/0";
constexpr const char* kStoredSetsButton = "CMilitaryUI/2000/101/300";

int chosenArmies()
{
    const CMilitaryUI* screen = CMilitaryUI::existing();
    return screen ? screen->composition().count() : -1;
}

// The desk's troop dispatch at a target picked on the map (the armies are chosen for a target), on its armies
// tab, its stored sets shown.
bool openTheStoredSets(journey::Journey& j, const CCity* target, const std::string& tag)
{
    return j.pressPath("CMainUI/291", tag + " troop dispatch") && j.pressText("Target", tag + " target") &&
           j.press(target->getMapNode(), tag + " map pick target") && j.pressText("Armies", tag + " armies tab") &&
           j.pressPath(kStoredSetsButton, tag + " stored sets");
}

void waitForTheTalkToClose(journey::Journey& j)
{
    j.runUntil([] { return !CCommonTalkUI::getInstance()->isVisible(); }, 20.f);
}

} // namespace

TEST(Journey, ATroopSetIsStoredTheDaysHeldAndHastenedTheAutosaveLoadedAndTheCampHandedOver)
{
    journey::Journey j("system");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    const CCity* target = journey::neighbourTarget(capital);
    ASSERT_NE(target, nullptr);

    // ---- the troop sets: the dispatch's own choice of armies stored in the first set, its label the city
    ASSERT_TRUE(openTheStoredSets(j, target, "store"));
    EXPECT_EQ(journey::Journey::textOf(j.find(kFirstSetLabel)), "---") << "the first set is used in a new game";
    ASSERT_TRUE(j.pressText("Auto", "armies chosen automatically"));
    const int chosen = chosenArmies();
    ASSERT_GT(chosen, 0) << "the capital offers no army";
    ASSERT_TRUE(j.pressPath(kStoredSetsButton, "stored sets again"));
    ASSERT_TRUE(j.pressPath(kFirstSetButton, "store the first set"));
    EXPECT_TRUE(CCommonTalkUI::getInstance()->isVisible()) << "nothing says the set was stored";
    waitForTheTalkToClose(j);
    EXPECT_EQ(journey::Journey::textOf(j.find(kFirstSetLabel)), capital->getName());
    journey::backToTheDesk(j, "leave the dispatch");
    ASSERT_EQ(j.topScreenName(), "CMainUI");
    // A new opening starts with no army chosen; the set brings the stored force back.
    ASSERT_TRUE(openTheStoredSets(j, target, "load"));
    EXPECT_EQ(chosenArmies(), 0);
    ASSERT_TRUE(j.pressPath(kFirstSetButton, "load the first set"));
    waitForTheTalkToClose(j);
    EXPECT_EQ(chosenArmies(), chosen) << "the set did not bring the stored armies back";
    journey::backToTheDesk(j, "leave the dispatch again");
    ASSERT_EQ(j.topScreenName(), "CMainUI");

    // ---- the days: space holds and releases them, the button beside the turn button sets their length
    CTurnBased* turn = CTurnBased::getInstance();
    const int year = campaignInPlay().year;
    const int month = campaignInPlay().month;
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "first month", [&] {
        CBigMapUI* map = CBigMapUI::existing();
        ASSERT_TRUE(map && map->isVisible()) << "top " << j.topScreenName();
        // The computer camps plan first; the days follow.
        ASSERT_TRUE(j.runUntil([&] { return turn->phase == 3; }, 60.f)) << "phase " << turn->phase;
        ASSERT_EQ(turn->isPaused(), 0);
        j.pressKey(SDLK_SPACE, "space holds the days");
        EXPECT_EQ(turn->isPaused(), 1);
        const int day = turn->day;
        j.runUntil([] { return false; }, 3.f);
        EXPECT_EQ(turn->day, day) << "the days ran on while held";
        j.pressKey(SDLK_SPACE, "space releases the days");
        EXPECT_EQ(turn->isPaused(), 0);
        j.runUntil([&] { return turn->day != day; }, 10.f);
        EXPECT_NE(turn->day, day) << "the days stay held";

        // The day's length: three steps, each shorter, then the first again.
        ASSERT_NE(map->speedPicture(), nullptr);
        cocos2d::Node* speed = map->speedPicture()->getParent();
        ASSERT_EQ(map->speedStep(), 1);
        float length = turn->dayPauseSeconds();
        for (int step = 2; step <= 3; ++step) {
            SCOPED_TRACE(step);
            ASSERT_NE(j.lastShot(), nullptr);
            cocos2d::Image* before = j.lastShot();
            before->retain();
            ASSERT_TRUE(j.press(speed, "day length " + std::to_string(step)));
            EXPECT_EQ(map->speedStep(), step);
            EXPECT_LT(turn->dayPauseSeconds(), length);
            length = turn->dayPauseSeconds();
            EXPECT_GT(journey::changedInBox(before, j.lastShot(), j.windowRect(speed)), 0)
                << "the button looks the same at another length";
            before->release();
        }
        ASSERT_TRUE(j.press(speed, "day length back to the first"));
        EXPECT_EQ(map->speedStep(), 1);
        EXPECT_GT(turn->dayPauseSeconds(), length);
    }));
    ASSERT_EQ((campaignInPlay().year - year) * 12 + campaignInPlay().month - month, 1);

    // ---- the autosave written as the turn ended: "Auto 1" of the save list holds it and loads that month's turn
    // from its start
    ASSERT_TRUE(j.pressPath("CMainUI/func295/0", "desk save button"));
    CArchiveFileUI* list = CArchiveFileUI::getInstance();
    ASSERT_TRUE(list && list->isVisible());
    ASSERT_TRUE(j.pressText("Load", "load tab"));
    ASSERT_EQ(list->isLoadMode, 1);
    EXPECT_FALSE(list->getAutoRow().fileName.empty()) << "the month's end wrote no autosave";
    ASSERT_TRUE(journey::loadTheRowOfTheLoadTab(j, "Auto 1", "the autosave"));
    EXPECT_EQ(campaignInPlay().year, year);
    EXPECT_EQ(campaignInPlay().month, month);
    // The troop set went into the save with the campaign (the load made the world's records anew).
    player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    target = journey::neighbourTarget(capital);
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(openTheStoredSets(j, target, "after the load"));
    EXPECT_EQ(journey::Journey::textOf(j.find(kFirstSetLabel)), capital->getName());
    journey::backToTheDesk(j, "leave the dispatch after the load");

    // ---- "Hand over": the computer takes the camp, and the months go on without the player
    ASSERT_TRUE(j.pressPath("CMainUI/func_node/294/0", "desk settings"));
    ASSERT_TRUE(j.pressText("Hand over", "hand over"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "hand over OK"));
    EXPECT_EQ(CCampManager::getInstance()->getPlayerCamp(), nullptr);
    const int handedMonth = campaignInPlay().getMonthsElapsed();
    j.runUntil([&] { return campaignInPlay().getMonthsElapsed() > handedMonth; }, 300.f, 0.25f);
    j.shot("after the hand over");
    EXPECT_GT(campaignInPlay().getMonthsElapsed(), handedMonth) << "top " << j.topScreenName();

    // ---- the onlooker takes a camp over from the big map's "System" menu, his own again, and plays on; the
    // menus open while the days run, not while the camps plan
    ASSERT_TRUE(j.runUntil([] { return CTurnBased::getInstance()->phase == 3; }, 120.f, 0.25f));
    ASSERT_TRUE(j.pressText("System", "system menu"));
    const CLanguageManager* texts = CLanguageManager::getInstance();
    constexpr int kTakeOverText = 25145;
    ASSERT_TRUE(j.pressText(texts->getText(kTakeOverText), "take over a camp"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "take over OK"));
    CGameElementList* camps = CGameElementList::getCampList();
    ASSERT_TRUE(camps && camps->isOpen()) << "top " << j.topScreenName();
    char campName[256] = "";
    ASSERT_TRUE(j.press(j.findText(player->getName(campName, sizeof campName), camps), "the camp's row"));
    ASSERT_TRUE(j.press(camps->getConfirmButton(), "the camp's OK"));
    EXPECT_EQ(CCampManager::getInstance()->getPlayerCamp(), player);
    // The menu held the days: space lets them run on to the camp's next turn.
    if (CTurnBased::getInstance()->isPaused())
        j.pressKey(SDLK_SPACE, "space releases the days");
    ASSERT_TRUE(j.runUntil([] { return journey::onTheDesk(); }, 300.f, 0.25f))
        << "the taken camp's turn does not come; top " << j.topScreenName();
    j.settle();
    journey::closeTheMonthsReportLog(j, "taken over");
    EXPECT_EQ(CCampManager::getInstance()->getPlayerCamp(), player);
    EXPECT_NE(j.findText(capital->getName(), CMainUI::existing()), nullptr) << "the desk shows another city";
    EXPECT_EQ(j.missingTexts(), 0u);
}
