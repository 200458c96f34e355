/*
 * Checks when the contests open, which special event a turn picks and whether a camp is after a
 * general. Dates are given as years and months into a campaign, and the pick depends on them
 * together with the contest flags, the hosts in play and the armed June story. A contest's flag
 * belongs to its own month, while its screen is picked in the month after.
 */
#include "RulesFixture.h"

#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "game/DayEvents.h"
#include "general/works/AwayWorkData.h"
#include "general/CGeneral.h"
#include "story/CMissionManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"

#include <gtest/gtest.h>

namespace {

class ContestEventsTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        // The armed flag lives in a singleton, so it is cleared before and after each test.
        CMissionManager::getInstance()->setCapitalEventArmed(false);
    }

    void TearDown() override
    {
        CMissionManager::getInstance()->setCapitalEventArmed(false);
        RulesFixture::TearDown();
    }

    static CTurnBased* turn() { return CTurnBased::getInstance(); }
    static CCampaignCounters& counters() { return CCampManager::getInstance()->counters; }
    // The calendar that many years and months into a campaign that started in January of year 200.
    static void at(int yearsIn, int month)
    {
        campaignInPlay().campaignStartYear = 200;
        campaignInPlay().year = 200 + yearsIn;
        campaignInPlay().month = month;
    }
};

TEST_F(ContestEventsTest, ContestFlagsWhenTheDaysBegin)
{
    struct Case {
        int yearsIn;
        int month;
        int tournament;
        int horseRace;
    };
    // The tournament opens in December of odd years into the campaign, the horse race in July of
    // even ones, but not in year 0. A call also writes 0: the row {2, 12} follows one that opened
    // the tournament and has to close it.
    const Case cases[] = {
        {1, 12, 1, 0}, {3, 12, 1, 0}, {2, 12, 0, 0}, {0, 12, 0, 0}, {1, 11, 0, 0},
        {2, 7, 0, 1},  {4, 7, 0, 1},  {0, 7, 0, 0},  {1, 7, 0, 0},  {2, 8, 0, 0},
    };
    for (const Case& c : cases) {
        at(c.yearsIn, c.month);
        dayevents::setContestFlags();
        EXPECT_EQ(counters().isopentournament, c.tournament) << c.yearsIn << "/" << c.month;
        EXPECT_EQ(counters().isopenhorserace, c.horseRace) << c.yearsIn << "/" << c.month;
    }
    CCampManager::getInstance()->setPlayerCamp(-1, false);
    at(1, 12);
    dayevents::setContestFlags();
    EXPECT_EQ(counters().isopentournament, 0) << "no player camp, no contest";
}

// Generals stay in play once added, so each check for a missing host has to come before the line
// that adds him. The picks are 0 for the tournament, 1 for the June story, 2 for the horse race
// and -1 for none.
TEST_F(ContestEventsTest, TheOpeningMissionPicksItsScreen)
{
    general(9591);
    counters().isopentournament = 1;
    counters().isopenhorserace = 1;
    at(2, 1);
    EXPECT_EQ(turn()->pickSpecialEvent(), 0) << "January after the tournament's December";
    EXPECT_FALSE(turn()->isTournamentDue()) << "its own host is not in play";
    general(9701);
    EXPECT_TRUE(turn()->isTournamentDue());
    at(2, 8);
    EXPECT_EQ(turn()->pickSpecialEvent(), 2) << "August after the horse race's July";
    at(1, 8);
    EXPECT_EQ(turn()->pickSpecialEvent(), -1) << "an odd year";
    at(0, 1);
    EXPECT_EQ(turn()->pickSpecialEvent(), -1) << "not before the second year";

    at(1, 6);
    CMissionManager::getInstance()->setCapitalEventArmed(true);
    EXPECT_EQ(turn()->pickSpecialEvent(), -1) << "the June story needs its host";
    general(9597);
    EXPECT_EQ(turn()->pickSpecialEvent(), 1);

    CWork battle;
    // Everything else still allows pick 1, so the -1 comes from the battle alone. The pointer is
    // to a local and has to be cleared again before the test ends.
    campaignInPlay().battleWork = &battle;
    EXPECT_EQ(turn()->pickSpecialEvent(), -1) << "not while a battle is played";
    campaignInPlay().battleWork = nullptr;
    camp(0)->active = 0;
    EXPECT_EQ(turn()->pickSpecialEvent(), -1) << "not once the game is over";
}

TEST_F(ContestEventsTest, NoContestScreenWithoutTheContestHost)
{
    counters().isopentournament = 1;
    // The same date and flag gave 0 in the test above; here general 9591 is not in play.
    at(2, 1);
    EXPECT_EQ(turn()->pickSpecialEvent(), -1);
}

TEST_F(ContestEventsTest, ACampIsRecruitingAGeneralWhileItsEmployWorkIsAfterHim)
{
    CWork* work = officer(3)->getWork();
    work->setType(14);
    // The work belongs to an officer of camp 1, so camp 0 is not recruiting although the target is
    // the same. A null camp or general gives false.
    work->typeData.emplace<TEmployData>().targetGeneral = officer(1);
    EXPECT_TRUE(turn()->isBeingRecruited(camp(1), officer(1)));
    EXPECT_FALSE(turn()->isBeingRecruited(camp(1), officer(2)));
    EXPECT_FALSE(turn()->isBeingRecruited(camp(0), officer(1)));
    EXPECT_FALSE(turn()->isBeingRecruited(nullptr, officer(1)));
    EXPECT_FALSE(turn()->isBeingRecruited(camp(1), nullptr));
}

} // namespace
