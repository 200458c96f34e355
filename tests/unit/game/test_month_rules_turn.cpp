/*
 * Plays whole months through the turn loop with the game's month rules run at their steps, then
 * checks what the rules lead to: a camp dying out, healthy camps playing on, a child coming of
 * age. A step goes first to the recording double and then to its month rule. Day events and
 * announcements outlive a single test, so they are emptied on both sides of it.
 */
#include "turn/TurnFixture.h"

#include "game/CTurnBased.h"
#include "game/DayEvents.h"
#include "game/MonthRuleSteps.h"
#include "game/TurnAnnouncements.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The turn loop's doubles, with the month's rules run at their steps.
class MonthSteps : public turntest::Doubles {
public:
    void run(TurnStep step) override
    {
        turntest::Doubles::run(step);
        runMonthRule(step);
    }
};

class MonthRulesTurnTest : public TurnFixture {
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        dayevents::reset();
        announcements::clear();
        monthSteps.traceSteps = false;
        turnservices::setSteps(&monthSteps);
        for (CGeneral* g : {leader(0), leader(1), leader(2)})
            g->deathyear = 400;
        for (int id = 1; id <= kCityCount; ++id)
            officer(id)->deathyear = 400;
    }

    void TearDown() override
    {
        // The fixture's own doubles go back in before monthSteps is destroyed with this test, or
        // the turn services would keep a pointer to a dead object.
        turnservices::setSteps(&doubles);
        dayevents::reset();
        announcements::clear();
        TurnFixture::TearDown();
    }

    MonthSteps monthSteps;
};

TEST_F(MonthRulesTurnTest, APlayersCampThatDiesOutThisMonthReachesTheGameOverCheck)
{
    for (CGeneral* g : {leader(0), officer(1), officer(2)})
        g->setHealth(12);
    runMonth(2.0f, 5000);
    EXPECT_EQ(camp(0)->active, 0);
    // Only the step runner was swapped, so this call is still recorded by the fixture's doubles
    // and not by monthSteps.
    EXPECT_EQ(doubles.only("gameEnd"), std::vector<std::string>{"gameEnd 1"});
    EXPECT_EQ(turn()->m_state, CTurnBased::kGameOverState);
}

TEST_F(MonthRulesTurnTest, AMonthOfRulesLeavesTheHealthyCampsInPlay)
{
    ASSERT_NE(runMonth(2.0f, 5000), -1);
    EXPECT_TRUE(doubles.only("gameEnd").empty());
    EXPECT_EQ(camp(0)->active, 1);
    EXPECT_TRUE(leader(0)->isOnMap());
}

TEST_F(MonthRulesTurnTest, AJanuaryChildOfThePlayersOfficerComesOfAgeAndIsShownAtTheMonthEnd)
{
    CGeneral* g = general(3100);
    g->birth = 184;
    g->debutyear = 200;
    g->deathyear = 400;
    g->personalstate = CGeneral::kChild;
    // He starts away from the capital, so finding him there afterwards proves that the rule moved
    // him.
    g->city = city(2);
    g->camp = camp(0);
    g->specialskill = 7;
    g->father = officer(2);
    ASSERT_NE(runMonth(2.0f, 5000), -1);
    EXPECT_EQ(g->getCity(), camp(0)->getCapital());
    EXPECT_EQ(g->getPersonalState(), CGeneral::kServing);
    const auto& shown = announcements::shownLog();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const auto& s) { return s.first == 41; }));
}

} // namespace
