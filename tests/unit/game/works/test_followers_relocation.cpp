/*
 * Checks how a follower's work is tied to its master's, and how a ruler moves his seat with a
 * party. A cancel given to a follower is passed to the master while the master still does the
 * matching work; otherwise it frees the follower alone. A relocation has two steps: the first
 * update moves the capital and closes the way back, and the arrival some days later brings the
 * captives and costs prestige.
 */
#include "WorksFixture.h"

#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace {

class Followers : public WorksFixture {};

TEST_F(Followers, ACancelReachesTheMastersWorkOfTheRightType)
{
    CWork& master = workOf(leader(0));
    CWork& follower = workOf(officer(1));
    // Ordering the relocation also puts every party member on a follower work of type 22, so the
    // officer needs no order of his own.
    master.startRelocation(city(2), {officer(1)}, 0, 0);
    ASSERT_EQ(follower.getType(), 22);
    EXPECT_EQ(follower.getMasterWork(), &master);
    EXPECT_EQ(follower.getTitleTextId(), 7003);
    EXPECT_EQ(follower.getTaskTextId(), 222);
    char buffer[1024];
    EXPECT_STREQ(follower.getTargetText(buffer, sizeof buffer), "City2");
    EXPECT_EQ(follower.cancel(), 1);
    EXPECT_TRUE(master.isIdle());
    EXPECT_TRUE(follower.isIdle()) << "the relocation's cancel resets its party";
}

// After the first update the master refuses the cancel, and the 0 comes back through the follower.
// He cannot leave on his own while the master is still under way.
TEST_F(Followers, AMasterUnderWayKeepsItsWorkAndTheFollowerStays)
{
    CWork& master = workOf(leader(0));
    CWork& follower = workOf(officer(1));
    master.startRelocation(city(2), {officer(1)}, 0, 0);
    master.update(1, 0.f);
    EXPECT_EQ(follower.cancel(), 0);
    EXPECT_EQ(master.getType(), 18);
    EXPECT_EQ(follower.getType(), 22);
}

// None of these masters does the work its follower belongs to, so the follower must not pass the
// cancel on. A masterType of -1 is also what getType gives for an idle work.
TEST_F(Followers, AFollowerWhoseMasterMovedOnIsReleased)
{
    struct Case {
        const char* label;
        int followerType;
        int masterType; // -1: idle
    };
    const Case cases[] = {{"fight follower, idle master", 21, -1},
                          {"fight follower, master now on safety", 21, 3},
                          {"assistant, master now on irrigation", 23, 2},
                          {"relocation follower, idle leader", 22, -1}};
    for (const Case& c : cases) {
        CWork& master = workOf(leader(0));
        CWork& follower = workOf(officer(1));
        // Clears the order left by the case before, so that the idle cases really start idle.
        master.reset();
        if (c.followerType == 21)
            follower.startFightFollower(leader(0), 1);
        else if (c.followerType == 22)
            follower.startRelocationFollower(leader(0));
        else
            follower.startResearchAssistant(leader(0));
        if (c.masterType == 2)
            master.startIrrigation(0, 0);
        else if (c.masterType == 3)
            master.startSafety(0, 0);
        // Taken after the master has paid. No update has run, so a cancel that reached his work by
        // mistake would refund it and show up here.
        const int masterMoney = city(1)->getMoney();
        EXPECT_EQ(follower.cancel(), 1) << c.label;
        EXPECT_TRUE(follower.isIdle()) << c.label;
        EXPECT_EQ(master.getType(), c.masterType) << c.label << ": the master's other order is left alone";
        EXPECT_EQ(city(1)->getMoney(), masterMoney) << c.label;
    }
}

// Starting the research makes the helper an assistant of type 23; his cancel reaches the master
// and ends both works.
TEST_F(Followers, AResearchAssistantCancelsTheResearch)
{
    CWork& master = workOf(leader(0));
    master.startResearch(officer(1), 2);
    CWork& helper = workOf(officer(1));
    ASSERT_EQ(helper.getType(), 23);
    EXPECT_EQ(helper.cancel(), 1);
    EXPECT_TRUE(master.isIdle());
    EXPECT_TRUE(helper.isIdle());
}

class Relocation : public WorksFixture {};

TEST_F(Relocation, TheCapitalMovesOnTheFirstDayAndTheCaptivesOnArrival)
{
    CGeneral* ruler = leader(0);
    CCamp* camp0 = camp(0);
    CGeneral* captive = general(50);
    city(1)->addCaptive(captive);
    CGeneral* researcher = officer(1);
    // A running intelligence order and a set call token are both tied to the old capital, and both
    // must be gone after the first update.
    workOf(researcher).startIntelligence(0, 1);
    CCampManager::getInstance()->calltokenstate[3] = 1;
    const int money = city(1)->getMoney();
    CWork& w = workOf(ruler);
    w.startRelocation(city(2), {}, 10, 0);
    EXPECT_EQ(city(1)->getMoney(), money - 10);
    EXPECT_EQ(w.update(1, 0.f), 0);
    EXPECT_EQ(camp0->getCapital(), city(2));
    EXPECT_EQ(camp0->getLeader(), ruler);
    EXPECT_EQ(ruler->getCity(), city(2));
    EXPECT_EQ(city(2)->getSatrap(), ruler);
    EXPECT_TRUE(workOf(researcher).isIdle()) << "intelligence answers to the old capital";
    EXPECT_EQ(CCampManager::getInstance()->calltokenstate[3], -1);
    EXPECT_EQ(w.cancel(), 0);
    // Set after the first update, so the loss of 300 measured below belongs to the days that
    // follow, not to the move of the capital.
    ruler->prestige = 1000;
    const int prestige = ruler->prestige;
    // At most eight more days are allowed; the loop stops as soon as the arrival leaves the work
    // idle.
    for (int day = 2; day < 10 && !w.isIdle(); ++day)
        w.update(day, 0.f);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(captive->getCity(), city(2));
    EXPECT_EQ(ruler->prestige, prestige - 300);
}

// Without an update both the 30 money and the 40 food return, and the follower is released
// together with the master.
TEST_F(Relocation, ACancelBeforeTheFirstDayRefundsAndFreesTheParty)
{
    const int money = city(1)->getMoney();
    const int food = city(1)->getFood();
    CWork& w = workOf(leader(0));
    w.startRelocation(city(2), {officer(1)}, 30, 40);
    EXPECT_EQ(w.cancel(), 1);
    EXPECT_EQ(city(1)->getMoney(), money);
    EXPECT_EQ(city(1)->getFood(), food);
    EXPECT_TRUE(workOf(officer(1)).isIdle());
}

TEST_F(Relocation, APartyIsBoundedAtFourHundred)
{
    // One officer repeated 450 times is enough, since the bound counts entries and not different
    // generals. 450 - 400 leaves the 50 named in the log.
    std::vector<CGeneral*> party(450, officer(1));
    CWork& w = workOf(leader(0));
    w.startRelocation(city(2), party, 0, 0);
    EXPECT_EQ(w.data<TRelocationData>()->party.size(), 400u);
    EXPECT_TRUE(logged("50 generals beyond"));
}

// The token is set to 1 beforehand and has to stand at -1 once the walk is over, which must happen
// within nine updates.
TEST_F(Relocation, AVisitorSpendsHisCallToken)
{
    CGeneral* visitor = general(9063);
    city(1)->addOfficer(visitor);
    CCampManager::getInstance()->calltokenstate[17] = 1;
    CWork& w = workOf(visitor);
    w.startVisitorWalk(city(1), city(2));
    for (int day = 1; day < 10 && !w.isIdle(); ++day)
        w.update(day, 0.f);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(CCampManager::getInstance()->calltokenstate[17], -1) << "9063 stands at index 17";
}

} // namespace
