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
        saved = {campaignInPlay().year, campaignInPlay().month, campaignInPlay().campaignStartYear};
    }
    void TearDown() override
    {
        campaignInPlay().year = saved[0];
        campaignInPlay().month = saved[1];
        campaignInPlay().campaignStartYear = saved[2];
        RulesFixture::TearDown();
    }
    void monthsElapsed(int months)
    {
        campaignInPlay().month = 1;
        campaignInPlay().campaignStartYear = campaignInPlay().year - (months - 1) / 12;
        while (campaignInPlay().getMonthsElapsed() < months)
            ++campaignInPlay().month;
    }

    std::array<int, 3> saved{};
};

TEST_F(DisasterStepTest, SparedMonthsClearTheMarksAndKeepTheLastingKinds)
{
    campaignInPlay().campaignStartYear = campaignInPlay().year + 1; // the game has not begun: always within the spared months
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
