/*
 * Checks that the month end stops at the found-general question and resumes after the answer. The
 * turn runs its steps through AskingSteps, which passes them to the recording doubles and puts the
 * question after the first announcements; HeldProposal keeps the answer callback, and the recorded
 * trace shows how far the month got.
 */
#include "turn/TurnFixture.h"

#include "game/CTurnBased.h"
#include "game/DayEvents.h"
#include "game/TurnLists.h"
#include "game/TurnServices.h"
#include "general/CGeneral.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

// The query box of the month end, held open until the test answers it.
class HeldProposal : public dayevents::IProposalScreen {
public:
    void ask(CGeneral*, const std::string&, std::function<void(int)> onAnswer, std::function<void()>) override
    {
        ++asked;
        pending = std::move(onAnswer);
    }
    int asked = 0;
    std::function<void(int)> pending;
};

// The month's steps as the doubles record them, with the found-general question of the first month-end
// announcements put as the game puts it.
class AskingSteps : public ITurnSteps {
public:
    explicit AskingSteps(ITurnSteps& recorder) : m_recorder(recorder) {}
    // The step is recorded before the question is put, so the trace holds the announcements even
    // while the month is waiting.
    void run(TurnStep step) override
    {
        m_recorder.run(step);
        if (step == TurnStep::MonthEndFirstAnnouncements)
            dayevents::askFoundGeneral();
    }

private:
    ITurnSteps& m_recorder;
};

class MonthEndProposalsTest : public TurnFixture {
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        dayevents::reset();
        turnlists::clearFoundGenerals();
        dayevents::setProposalScreen(&screen);
        turnservices::setSteps(&steps);
    }

    void TearDown() override
    {
        dayevents::setProposalScreen(nullptr);
        turnlists::clearFoundGenerals();
        dayevents::reset();
        TurnFixture::TearDown();
    }

    bool traced(const std::string& line) const
    {
        return std::find(doubles.trace.begin(), doubles.trace.end(), line) != doubles.trace.end();
    }

    HeldProposal screen;
    AskingSteps steps{doubles};
};

TEST_F(MonthEndProposalsTest, TheCityEventsAndTheMonthsRulesWaitForTheAnswer)
{
    turnlists::addFoundGeneral(officer(1), officer(3));
    // A result of -1 means the month did not end; the state checked below shows where it stopped.
    EXPECT_EQ(runMonth(1.0f, 3000), -1) << "the month cannot end while the question is open";
    ASSERT_EQ(screen.asked, 1);
    EXPECT_TRUE(traced("step MonthEndFirstAnnouncements"));
    EXPECT_FALSE(traced("step CityEvents"));
    EXPECT_FALSE(traced("step HealthAndAgeing"));
    EXPECT_EQ(turn()->m_state, CTurnBased::kMonthEndProposals);

    // Taking the callback out first leaves the screen free to store another one during the answer.
    auto answer = std::move(screen.pending);
    answer(0);
    // This call resumes the waiting month; the steps missing from the trace before now appear in
    // it.
    EXPECT_GT(runMonth(1.0f, 3000), 0);
    EXPECT_TRUE(traced("step CityEvents"));
    EXPECT_TRUE(traced("step HealthAndAgeing"));
    EXPECT_TRUE(turnlists::foundGenerals().empty());
}

TEST_F(MonthEndProposalsTest, WithoutFoundGeneralsTheMonthEndGoesStraightOn)
{
    EXPECT_GT(runMonth(1.0f, 3000), 0);
    EXPECT_EQ(screen.asked, 0);
    EXPECT_TRUE(traced("step CityEvents"));
}

} // namespace
