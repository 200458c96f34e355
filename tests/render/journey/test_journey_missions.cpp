// The square's mission office as a player walks in: with the two missions the sample world offers it opens the
// mission screen on the first offer; the court's purse, picked and accepted, runs its script, whose talk step
// speaks in the mission talk screen until it is clicked, and whose question of arms waits for its answer. With one offer left the office runs the start check
// at once. Every step keeps its screenshot.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CGeneral.h"
#include "gui/buildings/CBuildingScenes.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/dialogs/CTalkMissionUI.h"
#include "gui/dialogs/CWeaponTypeDlg.h"
#include "gui/lists/CMissionSelectList.h"
#include "gui/lists/CNpcTaskSelectList.h"
#include "gui/elements/CGameElementList.h"
#include "gui/framework/PageMarkup.h"
#include "gui/missions/CMissionUI.h"
#include "gui/missions/CNPCTaskUI.h"
#include "gui/missions/CNpcVisitUI.h"
#include "gui/missions/CTavernCommunicationUI.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabFrameMenus.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/TMissionInfo.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Journey, TheMissionOfficeListsTheOffersAndAnAcceptedMissionTalksInItsOwnScreen)
{
    journey::Journey j("missions");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());

    ASSERT_TRUE(j.pressPath("plate2006", "mission office"));
    CMissionUI* screen = CMissionUI::existing();
    ASSERT_TRUE(screen && screen->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(screen->missionList()->getItemCount(), 2);
    ASSERT_NE(screen->selected(), nullptr);
    EXPECT_EQ(screen->selected(), screen->missionList()->getItem(0)) << "the first offer leads, selected";
    EXPECT_EQ(screen->missionTitle(), CMissionSelectList::missionName(screen->selected()));
    EXPECT_TRUE(screen->acceptButton()->isEnabled()) << "the capital can pay for the survey";

    auto* purse = static_cast<TMissionInfo*>(screen->missionList()->getItem(1));
    ASSERT_EQ(purse->missionClass, 9);
    ASSERT_TRUE(j.pressText(CMissionSelectList::missionName(purse), "pick the court's purse"));
    EXPECT_EQ(screen->selected(), purse);
    EXPECT_EQ(screen->missionTitle(), CMissionSelectList::missionName(purse));
    ASSERT_TRUE(j.pressText("Accept", "accept the purse"));

    ASSERT_TRUE(j.runUntil(
        [] {
            const CTalkMissionUI* talk = CTalkMissionUI::existing();
            return talk && talk->isVisible();
        },
        5.f))
        << "the talk step did not show its screen; top " << j.topScreenName();
    CTalkMissionUI* talk = CTalkMissionUI::existing();
    EXPECT_NE(talk->shownWords().find("purse"), std::string::npos) << talk->shownWords();
    EXPECT_NE(talk->speaker(), nullptr) << "the camp leader speaks";
    const CCommonTalkUI* box = CCommonTalkUI::getInstance();
    EXPECT_FALSE(box && box->isVisible()) << "the talk step is not the talk box";
    j.shot("the purse's talk");
    ASSERT_TRUE(j.press(talk->backdrop(), "click the talk away"));
    EXPECT_FALSE(talk->isVisible());
    // The script thanks the merchants in the talk box, clicked away as well, and ends.
    auto over = [] { return CMissionManager::getInstance()->getCurrentMission() == nullptr; };
    auto boxShown = [] {
        const CCommonTalkUI* common = CCommonTalkUI::getInstance();
        return common && common->isVisible();
    };
    ASSERT_TRUE(j.runUntil([&] { return over() || boxShown(); }, 10.f)) << "top " << j.topScreenName();
    if (boxShown()) {
        ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), "click the thanks away"));
    }
    // The merchants ask which arms the armourers want: the first kind, and their words clicked away.
    ASSERT_TRUE(j.runUntil([] { return CWeaponTypeDlg::getInstance()->isVisible(); }, 10.f))
        << "no question of arms; top " << j.topScreenName();
    ASSERT_TRUE(j.press(CWeaponTypeDlg::getInstance()->choice(0), "the first kind of arms"));
    ASSERT_TRUE(j.press(CWeaponTypeDlg::getInstance()->okButton(), "arms OK"));
    ASSERT_TRUE(j.runUntil([talk] { return talk->isVisible(); }, 5.f)) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(talk->backdrop(), "click the merchants' words away"));
    ASSERT_TRUE(j.runUntil(over, 10.f)) << "the purse's script did not end";
    j.settle();
    ASSERT_TRUE(screen->isVisible()) << "the screen stays open while its mission runs";
    ASSERT_TRUE(j.pressText("Close", "close the mission screen"));
    EXPECT_FALSE(screen->isVisible());

    // The purse done, the survey is the one offer left: the office checks it and starts it, with no list.
    std::vector<TMissionInfo*> offered;
    CMissionManager::getInstance()->collectOfferedMissions(offered);
    ASSERT_EQ(offered.size(), 1u) << "the square offers other missions than the survey";
    ASSERT_TRUE(j.pressPath("plate2006", "the office with one offer"));
    EXPECT_FALSE(screen->isVisible()) << "one offer opens no list";
    const CQueryMissionUI* query = CQueryMissionUI::getInstance();
    const bool asked = query && query->isVisible();
    const bool refused = box && box->isVisible();
    EXPECT_TRUE(asked || refused) << "the survey neither started (its question) nor was refused; top "
                                  << j.topScreenName();
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The tavern seats the first four of the five guests who know the player and lists all five; a guest's seat
// opens the talk with him, whose gift table offers the storehouse and whose "Leave" gives the tavern back.
TEST(Journey, ATavernGuestsSeatOpensHisTalkAndLeavingGivesTheTavernBack)
{
    journey::Journey j("tavern_talk");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    ASSERT_TRUE(j.pressPath("plate2007", "tavern plate"));
    CSceneTavern* scene = CSceneTavern::getInstance();
    ASSERT_TRUE(scene && scene->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(scene->guests().size(), 5u) << "the sample capital's acquainted free generals";
    for (int seat = 0; seat < CSceneTavern::kGuestHeads; ++seat)
        EXPECT_EQ(scene->textOf(CSceneTavern::kFirstNameTag + seat),
                  pagetext::fullName(scene->guests()[static_cast<std::size_t>(seat)]));

    CGeneral* guest = scene->guests().front();
    ASSERT_TRUE(j.press(scene->root()->getChildByTag(0), "the first guest's seat"));
    CTavernCommunicationUI* page = CTavernCommunicationUI::existingInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->talkGeneral(), guest);
    EXPECT_FLOAT_EQ(page->winChance(), 0.1f);
    EXPECT_NE(page->panelText("4/1/2"), "---");
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    ASSERT_TRUE(box && box->isVisible()) << "his greeting";
    ASSERT_TRUE(j.press(box->backdrop(), "close the greeting"));

    ASSERT_TRUE(j.press(page->actionButton(CTavernCommunicationUI::kGift), "offer a gift"));
    CGameElementList* table = CGameElementList::getEquipList();
    ASSERT_TRUE(table && table->isOpen()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(j.findText("Cancel", table), "keep the gift"));
    EXPECT_FALSE(page->giftGiven());

    ASSERT_TRUE(j.press(page->actionButton(CTavernCommunicationUI::kLeave), "leave the guest"));
    EXPECT_FALSE(page->isVisible());
    EXPECT_TRUE(scene->isVisible());
    journey::backToTheDesk(j, "leave the tavern");
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The academy's visitors tab in the second month: the scholar who stays in the capital, his task shown and
// started from the frame's OK; his words in the talk box, and the task's end refreshes the NPC task list, which stays hidden.
TEST(Journey, TheAcademysVisitorsTabStartsTheScholarsTaskWhoseEndRefreshesTheTaskList)
{
    journey::Journey j("academy_visitors");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    // The NPCs show in the buildings from the second month on.
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "first month"));
    CNpcInfo* scholar = CNpcInfoManager::getInstance()->getNpc(7);
    ASSERT_TRUE(scholar && scholar->hasOpenTask()) << "the sample's scholar offers a task";
    ASSERT_TRUE(j.pressPath("plate2005", "academy plate"));
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_TRUE(frame && frame->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(frame->tab(3)->isEnabled()) << "the scholar stays in the capital";
    ASSERT_TRUE(j.press(frame->tab(3), "the visitors tab"));
    CNpcVisitUI* page = CNpcVisitUI::existingInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->group(), 1);
    ASSERT_EQ(page->npcList()->getItemCount(), 1);
    EXPECT_EQ(page->selected(), scholar) << "the one with a task leads, chosen";
    EXPECT_NE(page->taskName(), "---");
    EXPECT_EQ(page->reward().rfind("Rewards: ", 0), 0u) << page->reward();
    j.shot("the scholar's task");

    ASSERT_TRUE(j.press(getFrameButton(0), "start the scholar's task"));
    CCommonTalkUI* box = CCommonTalkUI::getInstance();
    ASSERT_TRUE(j.runUntil([box] { return box && box->isVisible(); }, 5.f))
        << "the scholar's words; top " << j.topScreenName();
    ASSERT_TRUE(j.press(box->backdrop(), "click his words away"));
    ASSERT_TRUE(j.runUntil([scholar] { return !scholar->hasOpenTask(); }, 10.f)) << "the task did not end";
    j.settle();
    const CNPCTaskUI* tasks = CNPCTaskUI::existing();
    ASSERT_NE(tasks, nullptr) << "the task's end refreshes the NPC task list";
    EXPECT_FALSE(tasks->isVisible());
    for (int i = 0; i < tasks->npcList()->getItemCount(); ++i)
        EXPECT_NE(tasks->npcList()->getItem(i), scholar) << "an academy NPC in the market's list";
    EXPECT_EQ(j.missingTexts(), 0u);
}
