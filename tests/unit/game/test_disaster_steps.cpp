#include "RulesFixture.h"

#include "game/CTurnBased.h"
#include "game/TurnServices.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The month's disaster step: in the spared opening months only last month's marks clear, later the month's
// roll runs and decides the lasting kinds (5 and 6) afresh.
class DisasterStepTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        const CTurnBased* turn = CTurnBased::getInstance();
        saved = {turn->year, turn->month, turn->campaignStartYear};
    }
    void TearDown() override
    {
        CTurnBased* turn = CTurnBased::getInstance();
        turn->year = saved[0];
        turn->month = saved[1];
        turn->campaignStartYear = saved[2];
        RulesFixture::TearDown();
    }
    void monthsElapsed(int months)
    {
        CTurnBased* turn = CTurnBased::getInstance();
        turn->month = 1;
        turn->campaignStartYear = turn->year - (months - 1) / 12;
        while (turn->getMonthsElapsed() < months)
            ++turn->month;
    }

    std::array<int, 3> saved{};
};

TEST_F(DisasterStepTest, SparedMonthsClearTheMarksAndKeepTheLastingKinds)
{
    CTurnBased* turn = CTurnBased::getInstance();
    turn->campaignStartYear = turn->year + 1; // the game has not begun: always within the spared months
    CCity* c = city(1);
    c->disaster[0] = c->disaster[9] = c->disaster[5] = 1;
    turnservices::steps()->run(TurnStep::CityEventMonthReset);
    EXPECT_EQ(c->disaster[0], 0);
    EXPECT_EQ(c->disaster[9], 0);
    EXPECT_EQ(c->disaster[5], 1);
}

TEST_F(DisasterStepTest, LaterMonthsRollTheLastingKindsAfresh)
{
    monthsElapsed(1200);
    CCity* c = city(1);
    c->disaster[5] = 1;
    c->disaster[0] = 0;
    turnservices::steps()->run(TurnStep::CityEventMonthReset);
    EXPECT_EQ(c->disaster[5], 0) << "no kind-0 mark last month, so the follow-up cannot hold";
}

} // namespace
