/*
 * Checks three steps of a city's month: sharing out pooled rewards, planning development works and
 * officers falling ill.
 */
#include "WorldFixture.h"

#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>

namespace {

class CityMonthTest : public WorldFixture {};

TEST_F(CityMonthTest, PooledRewardsGoOnePairPerOfficerAndTheRestIsDropped)
{
    CCity* c = city(3); // a computer city: its leader and one officer
    c->poolReward(100, 1);
    c->poolReward(200, 2);
    c->poolReward(300, 3);
    leader(1)->exp = officer(3)->exp = 0;
    leader(1)->prestige = officer(3)->prestige = 0;
    c->shareRewards();
    EXPECT_TRUE(c->pooledRewards.empty());
    // Three pairs meet two officers, so one pair is dropped. Which one is left open: the prestige
    // gained lies between 1 + 2 = 3 and 2 + 3 = 5.
    const int gained = leader(1)->prestige + officer(3)->prestige;
    EXPECT_GE(gained, 1 + 2);
    EXPECT_LE(gained, 2 + 3);
    EXPECT_GT(leader(1)->prestige, 0);
    EXPECT_GT(officer(3)->prestige, 0);

    city(1)->poolReward(50, 5); // the player's capital keeps its pool for the month start
    city(1)->shareRewards();
    EXPECT_EQ(city(1)->pooledRewards.size(), 1u);
}

TEST_F(CityMonthTest, PlannedWorksFollowTheWantedList)
{
    CCity* c = city(2); // a player city that is not the capital
    // Agriculture stands one below its ceiling and the other four figures at theirs, so of these
    // five only agriculture has room to grow.
    c->agri = c->getMaxAgriculture() - 1;
    c->busi = c->getMaxBusiness();
    c->irrig = c->getMaxIrrigation();
    c->safety = c->getMaxSafety();
    c->defence = c->getMaxDefence();
    // The list is filled by hand, so the four officers are the only ones the planning can use.
    c->officers.clear();
    for (int id = 60; id < 64; ++id) {
        CGeneral* g = general(id);
        g->personalstate = 3;
        c->officers.push_back(g);
    }
    CCity::planDevelopmentWorks();
    ASSERT_EQ(c->plannedWorks.size(), 3u);
    EXPECT_EQ(c->plannedWorks[0].second, 16);
    EXPECT_EQ(c->plannedWorks[1].second, 5);
    EXPECT_EQ(c->plannedWorks[2].second, 0);
    EXPECT_TRUE(city(1)->plannedWorks.empty()); // the player's capital plans nothing
}

TEST_F(CityMonthTest, AnOfficerAlreadyIllDoesNotFallIllAgain)
{
    CCity* c = city(3);
    officer(3)->fallinilltime = 2;
    leader(1)->health = 8;
    // One month without illness would prove little, so 200 are run, each with a fresh list.
    for (int month = 0; month < 200; ++month) {
        std::vector<CGeneral*> ill;
        c->fallIll(ill);
        EXPECT_TRUE(ill.empty());
    }
    EXPECT_EQ(officer(3)->getHealthState(), 0);
}

} // namespace
