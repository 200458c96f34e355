// A wandering fighter calls out one of the player's officers: a new game's challenge rate at its highest (the
// difficulty page's option), the months ended from the desk until the month's days stop on the challenge, the
// talk box's close opens the duel preparation screen, its random fill and "Fight" ask whether to watch, and the
// watched duel plays on the duel screen until its result panel, whose confirmation settles the challenge and
// counts the duel for the achievements.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "city/CMainUI.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/duel/CSoloBattleUI.h"
#include "gui/duel/CSoloReadyUI.h"
#include "story/CAchievementManager.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "system/SetInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignInPlay.h"

#include "ui/UIButton.h"
#include "ui/UILayout.h"

#include <gtest/gtest.h>

#include <string>

namespace duejourney {

constexpr int kChallengerSlot = 28;
constexpr int kChallengeTask = 56;
constexpr int kDuelAchievement = 144;
// Landcrest's camp, the challenge rate at its highest and the rivals at their richest. Even so the fighter calls
// out an officer in about one month of a hundred: he draws the challenge only from a city not the player's, never
// in the month after a wander, and one drawn on the ruler is let pass.
constexpr const char* kSeat = "Landcrest";
constexpr int kRivalMoneyAndFood = 1;
constexpr int kChallengeRate = 19;
constexpr int kMonthsForTheChallenge = 150;

bool duelDeskIsBack()
{
    const CMainUI* desk = CMainUI::existing();
    return CTurnBased::getInstance()->phase == 1 && desk && desk->isVisible();
}

bool readyShown()
{
    const CSoloReadyUI* ready = CSoloReadyUI::getInstance();
    return ready && ready->isVisible();
}

} // namespace duejourney

using namespace duejourney;

TEST(Journey, AnNpcChallengeOpensTheDuelPreparationAndAWatchedDuelEndsOnItsResult)
{
    journey::Journey j("duel");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaignAs(j, kSeat, {{kRivalMoneyAndFood, 5}, {kChallengeRate, 5}}, "duel"));
    ASSERT_EQ(theSetInfo().functionMode, 1) << "a new game's settings fight duels by the player's hand";
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    const CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(kChallengerSlot);
    ASSERT_NE(npc, nullptr);
    const int duelsBefore = CAchievementManager::getInstance()->achievements[kDuelAchievement].value;

    // The months until one stops on the challenge: its talk box is clicked away, anything else the days
    // show is answered as the siege months' step does.
    CSoloReadyUI* ready = nullptr;
    for (int month = 0; month < kMonthsForTheChallenge && !ready; ++month) {
        const int monthsBefore = campaignInPlay().getMonthsElapsed();
        const std::string tag = "month " + std::to_string(month);
        // A new year's log closes onto the court's tournament, left to be decided at once, and the court's horse
        // show is declined.
        for (int stop = 0; stop < 6 && j.topScreenName() != "CMainUI"; ++stop) {
            const std::string top = j.topScreenName();
            if (top == "CReportLogScreen")
                ASSERT_TRUE(j.pressText("X", tag + " report log"));
            else if (top == "CTournamentEntranceUI") {
                ASSERT_TRUE(j.pressText("Decide at once", tag + " tournament"));
                // Its last words are clicked away.
                for (int words = 0; words < 3; ++words) {
                    j.settle();
                    j.clickAt({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2});
                }
            } else if (top == "CQueryMissionUI")
                ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kCancelTag),
                                    tag + " no horse show"));
            else
                journey::clickThroughIllustration(j);
            j.settle();
        }
        ASSERT_TRUE(journey::endTurnFromTheDesk(j, tag));
        ASSERT_TRUE(journey::runDaysUntil(
            j, [&] { return readyShown() || (campaignInPlay().getMonthsElapsed() > monthsBefore && duelDeskIsBack()); },
            900.f, tag, [&](int& boxes) { return journey::answerTheSiegeMonth(j, tag, boxes); }));
        if (readyShown())
            ready = CSoloReadyUI::getInstance();
    }
    ASSERT_NE(ready, nullptr) << "no challenge in " << kMonthsForTheChallenge << " months; the fighter's task "
                              << npc->currentTask;
    // The challenger came from a rival's city to the officer his camp named, in a city of the player's.
    ASSERT_EQ(npc->currentTask, kChallengeTask);
    CGeneral* challenged = CGeneralManager::getInstance()->getGeneral(npc->challengeTarget);
    ASSERT_NE(challenged, nullptr);
    EXPECT_EQ(challenged->getCamp(), player);
    EXPECT_FALSE(challenged->isCampLeader());
    ASSERT_NE(npc->city, nullptr);
    EXPECT_EQ(npc->city->getCityOwner(), player);
    CGeneral* fighter = npc->getGeneral();
    j.shot("duel preparation");
    EXPECT_EQ(ready->playerGeneral(), challenged);
    EXPECT_EQ(ready->opponentGeneral(), fighter);
    EXPECT_FALSE(ready->confirmButton()->isEnabled()) << "no round holds a move yet";

    ASSERT_TRUE(j.pressText("Random", "random rounds"));
    EXPECT_TRUE(ready->confirmButton()->isEnabled());
    ASSERT_TRUE(j.pressText("Fight", "fight"));
    EXPECT_EQ(j.topScreenName(), "CQueryMissionUI") << "functionMode 1 asks whether to watch";
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "watch"));

    CSoloBattleUI* screen = CSoloBattleUI::existing();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(j.runUntil([&] { return screen->resultPanel()->isVisible(); }, 120.f, 0.1f))
        << "the duel plays to its result";
    j.shot("result");
    EXPECT_FALSE(screen->firedTriggers().empty());
    EXPECT_EQ(CAchievementManager::getInstance()->achievements[kDuelAchievement].value, duelsBefore + 1)
        << "a watched duel counts";
    ASSERT_TRUE(j.press(screen->confirmButton(), "confirm the result"));
    EXPECT_EQ(CSoloBattleUI::existing(), nullptr);
    EXPECT_FALSE(ready->isVisible());
}
