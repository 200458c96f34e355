// The horse show: the court's question in the show's month, the show's ten entrants, "Join" with one of the
// player's riders, the tournament's bracket and line-up, the heat on the race screen with the start gauge, the
// skill and the sprint buttons, the final when the player qualifies, and the champion's panel, whose close ends
// tournament and show with the prize in the champion's camp. The months are ended from the desk until the show's
// month, whose report log, once closed, puts the court's question.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/duel/CTournamentEntranceUI.h"
#include "gui/horserace/HorseRaceUI.h"
#include "gui/horserace/HorseRankListUI.h"
#include "gui/horserace/HorseShowUI.h"
#include "horserace/CRaceGround.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace horseracejourney {

// The show comes in the August of the campaign's even years once a year has passed.
constexpr int kMonthsBeforeTheShow = 34;

// A race from the gauge to the result panel: the gauge stopped, the skill tapped and a sprint held while the
// riders run; false when the result panel does not come.
bool rideRace(journey::Journey& j, const std::string& tag)
{
    if (!j.runUntil([] { return HorseRaceUI::peekInstance() && HorseRaceUI::peekInstance()->isVisible(); }, 5.f))
        return false;
    HorseRaceUI* race = HorseRaceUI::peekInstance();
    j.shot(tag + " gauge");
    if (!j.press(race->startPanel(), tag + " gauge stop"))
        return false;
    j.runUntil([race] { return race->raceGround()->isRunning() != 0; }, 3.f);
    j.runUntil([] { return false; }, 4.f, 0.1f);
    j.press(race->skillButton(), tag + " skill");
    j.press(race->sprintButton(), tag + " sprint");
    j.runUntil([] { return false; }, 2.f, 0.1f);
    j.shot(tag + " mid-race");
    return j.runUntil([race] { return race->resultPanel()->isVisible(); }, 400.f, 0.25f);
}

} // namespace horseracejourney

TEST(Journey, TheHorseShowsQuestionLeadsThroughTheRacesToTheChampionsPrize)
{
    journey::Journey j("horse_race");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(journey::startSampleCampaign(j, "horse race"));
    bool asked = false;
    for (int month = 1; month <= horseracejourney::kMonthsBeforeTheShow && !asked; ++month) {
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month " + std::to_string(month), {}, 1.f));
        // The new month's report log closed and its pages clicked away; in the show's month the question follows.
        for (int stop = 0; stop < 8 && !asked; ++stop) {
            const std::string top = j.topScreenName();
            if (top == "CQueryMissionUI")
                asked = true;
            else if (top == "CTournamentEntranceUI")
                // The court's tournament comes first, in the third January: the player leaves it to the court.
                ASSERT_TRUE(j.press(CTournamentEntranceUI::getInstance()->decideButton(), "tournament decided"));
            else if (top == "CReportLogScreen")
                ASSERT_TRUE(j.pressText("X", "report log " + std::to_string(month)));
            else if (top == "CCommonTalkUI" || top == "CIllustrationsUI")
                j.clickAt({journey::Journey::kWindowWidth / 2, journey::Journey::kWindowHeight / 2});
            else
                break;
            j.settle();
        }
    }
    ASSERT_TRUE(asked) << "no horse show question in " << horseracejourney::kMonthsBeforeTheShow << " months";
    ASSERT_TRUE(j.press(CQueryMissionUI::getInstance()->button(CQueryMissionUI::kOkTag), "question yes"));

    ASSERT_EQ(j.topScreenName(), "HorseShowUI");
    HorseShowUI* show = HorseShowUI::peekInstance();
    ASSERT_NE(show, nullptr);
    ASSERT_EQ(show->entrants().size(), 10u) << "the sample's camps give ten entrants";
    EXPECT_EQ(CCampManager::getInstance()->counters.isopenhorserace, 0);
    ASSERT_TRUE(j.pressText("Join", "join"));
    ASSERT_EQ(j.topScreenName(), "HorseSelectUI");
    ASSERT_TRUE(j.pressText("Ride", "rider"));
    ASSERT_EQ(j.topScreenName(), "HorseRankListUI");
    HorseRankListUI* tournament = HorseRankListUI::peekInstance();
    CGeneral* rider = tournament->player();
    ASSERT_TRUE(rider->isInPlayerCamp());

    for (int race = 1; race <= 2 && !tournament->championPanel()->isVisible(); ++race) {
        const std::string tag = "race " + std::to_string(race);
        ASSERT_TRUE(j.pressText("Next race", tag + " line-up"));
        ASSERT_TRUE(j.runUntil([tournament] { return tournament->lineupPanel()->isVisible(); }, 3.f));
        ASSERT_TRUE(j.pressText("Start", tag + " start"));
        ASSERT_TRUE(horseracejourney::rideRace(j, tag)) << "top " << j.topScreenName();
        ASSERT_TRUE(j.press(HorseRaceUI::peekInstance()->resultPanel()->getChildByTag(7), tag + " result close"));
        EXPECT_EQ(HorseRaceUI::peekInstance(), nullptr);
    }
    ASSERT_TRUE(tournament->championPanel()->isVisible());
    CGeneral* champion = tournament->champion();
    ASSERT_NE(champion, nullptr);
    CGameItem* prize = tournament->championReward();
    char name[256];
    const std::string championName = champion->getFullName(name, sizeof name);
    const auto shown = j.shownTexts(tournament->championPanel());
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const std::string& t) {
        return t.find(championName) != std::string::npos;
    })) << "the champion is named on his panel";
    j.shot("champion");
    ASSERT_TRUE(j.pressText("Close", "champion close"));
    j.settle();
    EXPECT_EQ(HorseRankListUI::peekInstance(), nullptr);
    EXPECT_EQ(HorseShowUI::peekInstance(), nullptr);
    EXPECT_EQ(j.topScreenName(), "CMainUI");
    if (prize != nullptr && champion->getCamp() != nullptr)
        EXPECT_EQ(champion->getCamp()->getItemCountOf(prize), 1) << "the prize is in the champion's storehouse";
    EXPECT_EQ(j.missingTexts(), 0u);
}
