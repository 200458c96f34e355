// A new player's first campaign: the title menu's "New game", the scenario selection, the camp selection, its opening
// and the skip, the main screen; then three months ended with the end-turn control as the player meets it.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "bigmap/CBigMapUI.h"
#include "city/CMainUI.h"
#include "common/FormatText.h"
#include "game/CTurnBased.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/framework/DateLine.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

#include <gtest/gtest.h>

#include <string>


TEST(Journey, NewGameOnTheSampleStageThenThreeMonthsEndedFromTheDesk)
{
    journey::Journey j("new_game");
    ASSERT_TRUE(j.started());

    ASSERT_TRUE(j.startNewGame());
    CTurnBased* turn = CTurnBased::getInstance();
    CMainUI* desk = CMainUI::existing();
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(desk->isVisible()) << "the player's turn does not start on the desk; top " << j.topScreenName();

    const int startYear = campaignInPlay().year;
    const int startMonth = campaignInPlay().month;
    for (int ended = 1; ended <= 3; ++ended) {
        const std::string n = std::to_string(ended);
        const int monthsBefore = campaignInPlay().getMonthsElapsed();
        // The date box on the desk ends the turn; the big map then offers its turn button.
        // The date box on the desk ends the turn: the autosave is written and the days begin on the big map,
        // whose turn button the player meets while the turn is still his.
        ASSERT_TRUE(j.pressPath("CMainUI/turnbased", "month " + n + " date box"));
        j.runUntil([&] { return turn->phase != 1; }, 10.f);
        if (turn->phase == 1) {
            CBigMapUI* map = CBigMapUI::existing();
            ASSERT_TRUE(map && map->isVisible() && map->turnButton())
                << "month " << n << ": the date box ended nothing; top " << j.topScreenName();
            ASSERT_TRUE(j.press(map->turnButton(), "month " + n + " big map turn button"));
            j.runUntil([&] { return turn->phase != 1; }, 10.f);
        }
        ASSERT_NE(turn->phase, 1) << "month " << n << ": the player's turn did not end";
        j.shot("month " + n + " days");
        // The big map's plates name the cities in view, once each: no screen's buttons name them over it.
        int named = 0;
        for (const auto& [name, times] : journey::drawnCityNames(j)) {
            EXPECT_LE(times, 1) << "month " << n << ": " << name << " is drawn " << times << " times";
            named += times;
        }
        EXPECT_GT(named, 0) << "month " << n << ": no city is named on the big map";
        // The month's days may stop on a talk box (a challenge, a plea): the player reads it and clicks on.
        const auto monthOver = [&] { return campaignInPlay().getMonthsElapsed() > monthsBefore && turn->phase == 1; };
        bool monthEnded = false;
        const auto stopped = [&] {
            const std::string top = j.topScreenName();
            return top == "CCommonTalkUI" || top == "CIllustrationsUI" || top == "CSoloReadyUI" ||
                   top == "CQueryMissionUI";
        };
        int boxes = 0;
        for (int talk = 0; talk < 8 && !monthEnded; ++talk) {
            monthEnded = j.runUntil([&] { return monthOver() || stopped(); }, 900.f, 0.25f) && monthOver();
            if (!monthEnded)
                journey::answerDayStop(j, "month " + n + " stop", boxes);
        }
        if (!monthEnded)
            j.shot("month " + n + " stalled");
        ASSERT_TRUE(monthEnded) << "month " << n << " did not end; phase " << turn->phase << ", day " << turn->day
                           << ", top " << j.topScreenName();
        j.settle();
        j.shot("month " + n + " ended");
        j.checkScreens("month " + n + " ended");
        ASSERT_TRUE(desk->isVisible()) << "month " << n << ": the next turn does not start on the desk";
        // The new month opens the report log over the desk on the month just ended; read, it is closed.
        EXPECT_EQ(j.topScreenName(), "CReportLogScreen") << "month " << n << ": the report log did not open";
        journey::closeTheMonthsReportLog(j, "month " + n);
    }

    const int months = (campaignInPlay().year - startYear) * 12 + campaignInPlay().month - startMonth;
    EXPECT_EQ(months, 3) << "from " << startYear << "/" << startMonth << " to " << campaignInPlay().year << "/" << campaignInPlay().month;
    char date[256];
    formatDateLine(campaignInPlay().year, campaignInPlay().month, date, sizeof date);
    EXPECT_EQ(desk->yearText()->getString(), date) << "the date box shows another date";
    // The date fits its box with room for a month of two digits (one more digit of the line's seventeen).
    const cocos2d::Rect dateBox = j.windowRect(desk->yearText());
    const cocos2d::Rect turnBox = j.windowRect(j.find("CMainUI/turnbased"));
    EXPECT_LE(dateBox.size.width * 18.f / 17.f, turnBox.size.width) << "the date runs out of its box";
    EXPECT_TRUE(dateBox.getMinX() >= turnBox.getMinX() && dateBox.getMaxX() <= turnBox.getMaxX())
        << "the date runs out of its box";
    for (int later = 1; later <= 3; ++later) {
        const int month = (startMonth - 1 + later) % 12 + 1;
        const int year = startYear + (startMonth - 1 + later) / 12;
        EXPECT_EQ(journey::reportLogMonthHeadings(year, month), 1) << "the report log's heading of " << year << "/" << month;
    }
    EXPECT_EQ(j.missingTexts(), 0u);
}
