/*
 * Sets the turn driver's calendar for a new game, a load or a fresh driver and checks the date,
 * the speed and the pause that follow. The calendar is put one month behind the wanted start, and
 * the frame that runs state 0 moves it on, so the date differs before and after that frame. The
 * speed tests go from the stored value to the seconds a day waits, counted in frames. A pause
 * holds only in phase 3, the days.
 */
#include "TurnFixture.h"

#include "game/CTurnBased.h"

#include <cmath>

namespace {

class TurnCalendarTest : public TurnFixture {
protected:
    // Runs the month start (state 0) and returns (year, month) after it.
    std::pair<int, int> startMonth()
    {
        frame();
        return {campaignInPlay().year, campaignInPlay().month};
    }
};

} // namespace

TEST_F(TurnCalendarTest, ADecemberStartRunsDecemberThenJanuaryOfTheNextYear)
{
    turn()->setCalendarForNewGame(kStartYear, 12);
    EXPECT_EQ(campaignInPlay().month, 11);
    EXPECT_EQ(turn()->day, 30);
    EXPECT_EQ(startMonth(), std::make_pair(kStartYear, 12));
    EXPECT_EQ(turn()->day, 1);
    ASSERT_GT(runMonth(), 0);
    // December has been played to its end, so this month start wraps 12 to 1 and adds the year.
    EXPECT_EQ(startMonth(), std::make_pair(kStartYear + 1, 1));
}

TEST_F(TurnCalendarTest, AGameSavedInJanuaryReloadsIntoJanuary)
{
    turn()->setCalendarForLoad(kStartYear + 3, 1);
    EXPECT_EQ(campaignInPlay().year, kStartYear + 2);
    EXPECT_EQ(campaignInPlay().month, 12);
    EXPECT_EQ(turn()->newGame, 0);
    EXPECT_EQ(startMonth(), std::make_pair(kStartYear + 3, 1));
}

TEST_F(TurnCalendarTest, MonthsElapsedCountsFromJanuaryOfTheStartYear)
{
    startMonth();
    EXPECT_EQ(campaignInPlay().getMonthsElapsed(), 1);

    CTurnBased::release();
    CTurnBased::setStageStart(kStartYear, 3);
    turn()->setCalendarForNewGame(kStartYear, 3);
    turn()->bindCamps();
    startMonth();
    EXPECT_EQ(campaignInPlay().month, 3);
    // The running month counts too, and the stage's own start does not shift the count: a game
    // begun in March stands at 3, not at 1.
    EXPECT_EQ(campaignInPlay().getMonthsElapsed(), 3);
}

TEST_F(TurnCalendarTest, AFreshDriverStartsAMonthBeforeTheStagesStart)
{
    CTurnBased::release();
    CTurnBased::setStageStart(kStartYear + 5, 4);
    EXPECT_EQ(campaignInPlay().year, kStartYear + 5);
    EXPECT_EQ(campaignInPlay().month, 3);
    EXPECT_EQ(turn()->speedValue, 1.2f);
    EXPECT_EQ(turn()->continueFlag, 1);
    EXPECT_EQ(turn()->newGame, 1);
}

TEST_F(TurnCalendarTest, SpeedSetsTheDaysPause)
{
    struct Case {
        unsigned n;
        float pause;
    };
    for (Case c : {Case{1, 1.2f}, Case{2, 0.54f}, Case{3, 0.36f}}) {
        turn()->setSpeed(c.n);
        EXPECT_NEAR(turn()->dayPauseSeconds(), c.pause, 1e-5f) << c.n;
    }
    // Speeds 0 and 4 are out of range and leave the speed as it was, at 2.
    turn()->setSpeed(2);
    turn()->setSpeed(0);
    turn()->setSpeed(4);
    // The stored value is not the pause itself: at speed 2 it is 0.6, while the day waits 0.54
    // seconds.
    EXPECT_NEAR(turn()->speedValue, 0.6f, 1e-6f);
}

// The pause measured in frames: from the end of day 1's works until the day ends.
TEST_F(TurnCalendarTest, TheDaysPauseIsWaitedOutFrameByFrame)
{
    struct Case {
        unsigned speed;
        bool autoBattle;
        float seconds;
    };
    for (Case c : {Case{1, false, 1.2f}, Case{2, false, 0.54f}, Case{3, false, 0.36f}, Case{3, true, 1.0f}}) {
        // The case before stopped in the middle of a month, so each case rebuilds the world by
        // hand.
        TearDown();
        SetUp();
        doubles.traceSteps = false;
        doubles.autoBattleShown = c.autoBattle;
        turn()->setSpeed(c.speed);
        ASSERT_TRUE(runToPlayerTurn());
        endTurn();
        int guard = 0;
        while (!(turn()->phase == 3 && (turn()->m_state == 6 || turn()->m_state == 38)) && guard++ < 10000)
            frame(0.01f);
        ASSERT_EQ(turn()->day, 1);
        // Frames in the pause states; the frame that leaves them ends the day.
        float waited = 0;
        // The guard runs on from the loop above, so both loops share one limit of 10000 frames.
        while ((turn()->m_state == 6 || turn()->m_state == 38) && guard++ < 10000) {
            frame(0.01f);
            waited += 0.01f;
        }
        EXPECT_EQ(turn()->m_state, 17);
        // The wait ends on a whole frame of 0.01 seconds, so it may be one frame off, with a
        // little room for rounding.
        EXPECT_NEAR(waited, c.seconds, 0.011f) << c.speed << " " << c.autoBattle;
    }
}

TEST_F(TurnCalendarTest, PausedHoldsTheDaysAndIsClearedOutsideThem)
{
    turn()->setPaused(1);
    EXPECT_EQ(turn()->isPaused(), 0);
    EXPECT_EQ(doubles.only("continueMarker"), std::vector<std::string>{"continueMarker on"});

    ASSERT_TRUE(runToPlayerTurn());
    endTurn();
    int guard = 0;
    while (turn()->phase != 3 && guard++ < 1000)
        frame();
    turn()->setPaused(1);
    EXPECT_EQ(turn()->isPaused(), 1);
    EXPECT_EQ(doubles.only("continueMarker").back(), "continueMarker off");
    const int state = turn()->m_state, day = turn()->day;
    // A hundred seconds pass here, far more than the longest pause of 1.2, so a day that still ran
    // would show.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(frame(1.0f), CTurnBased::kWaiting);
    EXPECT_EQ(turn()->m_state, state);
    EXPECT_EQ(turn()->day, day);
    turn()->setPaused(0);
    for (int i = 0; i < 10; ++i)
        frame(1.0f);
    EXPECT_GT(turn()->day, day);
}
