// A city's month of affairs: the priorities of the thirty affairs on one city record, their run order, the
// training, and the attack with the cities that join it and the city that answers it.
#include "CampModuleFixture.h"

#include "ai/AiCityActions.h"
#include "ai/AiCityQueries.h"
#include "ai/CampCityRoutines.h"
#include "ai/CityAffairs.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "game/CityFormulas.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>

using namespace cityaffairs;

namespace {

class CityAffairs : public CampModuleFixture {
protected:
    // City 4 of camp 1 (not its capital) as the affairs read it, long after the protected months, with every
    // development at a fifth of targets of 2,000 and maxima of 3,000.
    AffairsContext context()
    {
        AffairsContext c = readContext(city(4));
        c.monthsElapsed = 1000;
        c.city.money = 3000;
        for (int k = 0; k < 5; ++k) {
            c.city.raw[k] = 400;
            c.city.subcampTargets[k] = 2000;
            c.city.maxima[k] = 3000;
        }
        return c;
    }
};

// The record's development index of affairs 0..4 (agriculture, business, irrigation, safety, defence).
constexpr int kIndex[5] = {0, 1, 2, 4, 3};

TEST_F(CityAffairs, PrioritiesFollowTheCityRecord)
{
    struct Case {
        std::string name;
        std::function<void(AffairsContext&)> setUp;
        std::vector<int> expected; // affairs 0..4
    };
    const std::vector<Case> cases = {
        {"money below 3,000 stops every development",
         [](AffairsContext& c) { c.city.money = 2999; },
         {-20, -20, -20, -20, -20}},
        {"a fifth of the target", [](AffairsContext&) {}, {10, 10, 8, 8, 8}},
        {"at the target: agriculture goes on, the others stop",
         [](AffairsContext& c) {
             for (int k = 0; k < 5; ++k)
                 c.city.raw[k] = 2000;
         },
         {1, -20, -20, -20, -20}},
        {"above the target, below the maximum",
         [](AffairsContext& c) {
             for (int k = 0; k < 5; ++k)
                 c.city.raw[k] = 2500;
         },
         {1, 1, 1, 1, 1}},
        {"at the maximum",
         [](AffairsContext& c) {
             for (int k = 0; k < 5; ++k)
                 c.city.raw[k] = 3000;
         },
         {-20, -20, -20, -20, -20}},
        {"ratios 0.4 and 0.7",
         [](AffairsContext& c) {
             c.city.raw[kIndex[0]] = 800;
             c.city.raw[kIndex[1]] = 1400;
             c.city.raw[kIndex[2]] = 800;
             c.city.raw[kIndex[3]] = 1400;
             c.city.raw[kIndex[4]] = 1700;
         },
         {8, 5, 5, 3, 1}},
        {"a target above the maximum counts as the maximum",
         [](AffairsContext& c) {
             c.city.subcampTargets[kIndex[1]] = 9000;
             c.city.raw[kIndex[1]] = 2000;
         },
         {10, 5, 8, 8, 8}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        AffairsContext c = context();
        tc.setUp(c);
        const Priorities p = affairPriorities(c);
        EXPECT_EQ(std::vector<int>(p.begin(), p.begin() + 5), tc.expected);
    }
}

TEST_F(CityAffairs, CaptivesAreSoughtOnlyForAPlayerCityThatHoldsThem)
{
    struct Case {
        const char* name;
        int player;
        int captives;
        int officers;
        int expected;
    };
    const Case cases[] = {
        {"computer city with captives", 0, 2, 2, -20}, {"player city without captives", 1, 0, 2, -20},
        {"player city, few officers", 1, 2, 3, 20},    {"player city, six officers", 1, 1, 6, 15},
        {"player city, seven officers", 1, 1, 7, 0},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        AffairsContext c = context();
        c.city.isPlayerCity = tc.player;
        c.captives = tc.captives;
        c.city.officerCount = tc.officers;
        c.city.policy[campcity::kEmployCell] = 1;
        EXPECT_EQ(affairPriorities(c)[6], tc.expected);
    }
}

TEST_F(CityAffairs, TheEmptyAffairAlwaysRunsAndTheCapitalsQuietAffairsNever)
{
    for (int capital : {0, 1}) {
        AffairsContext c = context();
        c.city.isCapital = capital;
        const Priorities p = affairPriorities(c);
        EXPECT_EQ(p[9], 500);
        for (int affair = 15; affair <= 19; ++affair)
            EXPECT_LE(p[static_cast<std::size_t>(affair)], 0) << affair;
        EXPECT_EQ(p[24], capital ? 999 : -20);
        // The camp's strategies run from its capital.
        EXPECT_EQ(p[23], capital ? 100 : -20);
        EXPECT_EQ(p[26], capital ? 8 : -20);
    }
}

TEST_F(CityAffairs, EqualPrioritiesRunInAscendingAffairNumbers)
{
    Priorities p{};
    p.fill(-20);
    p[29] = 99;
    p[5] = 99;
    p[27] = 99;
    p[9] = 500;
    p[21] = 100;
    const RunOrder order = runOrder(p);
    std::vector<int> numbers;
    for (int k = 0; k < 5; ++k)
        numbers.push_back(order[static_cast<std::size_t>(k)].number);
    EXPECT_EQ(numbers, (std::vector<int>{9, 21, 5, 27, 29}));
    // The rest keep ascending numbers too.
    EXPECT_EQ(order[5].number, 0);
    EXPECT_EQ(order.back().number, 28);

    // Priorities on both sides of 0 and at it, repeated here and there: the order of a stable sort.
    const int mixed[] = {0,  -18, 3,   1,   -20, 0,   99,  2, -1, 3,  1, 0,   -19, 500, 2,
                         -1, 8,   -20, 100, 0,   -18, 999, 1, -2, 20, 0, -20, 3,   -1,  15};
    static_assert(std::size(mixed) == kAffairCount);
    std::copy(std::begin(mixed), std::end(mixed), p.begin());
    std::vector<Affair> expected;
    for (int n = 0; n < kAffairCount; ++n)
        expected.push_back({n, p[static_cast<std::size_t>(n)]});
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Affair& a, const Affair& b) { return a.priority > b.priority; });
    const RunOrder mixedOrder = runOrder(p);
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_EQ(mixedOrder[k].number, expected[k].number) << "place " << k;
}

TEST_F(CityAffairs, TrainingWithOneIdleOfficerTrainsOnce)
{
    CArmyUnit& unit = city(4)->getArmySlot(1);
    unit.morale = 40;
    const int gain = getTrainingMoraleGain(byId(14), &unit);
    ASSERT_GT(gain, 0);
    AffairsContext c = readContext(city(4));
    EXPECT_EQ(affairPriorities(c)[10], 81);
    runAffair(10, c.city);
    EXPECT_EQ(unit.morale, 40 + gain);
}

TEST_F(CityAffairs, AnAttackDrawsInTheCampsCitiesNextToTheTargetAndTheTargetsNeighboursAnswer)
{
    // City 3 borders city 5 as well; city 5 holds fewer soldiers than the two marches bring.
    join(3, 5);
    city(5)->getArmySlot(1).soldiers = 900;
    city(4)->getPolicy().targetcity = 5;
    CityInfo info;
    {
        SCOPED_TRACE("a refused attack ends the affair");
        answers.cities = {3, 6};
        ASSERT_TRUE(aiGetCityInfo(city(4), &info));
        const std::vector<int> before = works();
        launchAttack(info);
        EXPECT_EQ(works(), before);
    }
    answers.cities = {3, 4, 6};
    ASSERT_TRUE(aiGetCityInfo(city(4), &info));
    launchAttack(info);
    EXPECT_EQ(byId(14)->getWork()->getType(), 6);
    EXPECT_EQ(byId(14)->getWork()->getTargetCity(), city(5));
    // Camp 1's other city next to the target joins.
    EXPECT_EQ(city(3)->getPolicy().targetcity, 5);
    EXPECT_EQ(byId(13)->getWork()->getType(), 6);
    EXPECT_EQ(byId(13)->getWork()->getTargetCity(), city(5));
    // The target's own neighbour marches to it.
    EXPECT_EQ(city(6)->getPolicy().targetcity, 5);
    EXPECT_EQ(byId(16)->getWork()->getType(), 6);
    EXPECT_EQ(byId(16)->getWork()->getTargetCity(), city(5));
}

TEST_F(CityAffairs, AnAttackOnAPlayerCityIsNotAnsweredByItsNeighbours)
{
    // Camp 1's capital attacks the player's city 2, which city 1 of the player's could reinforce.
    city(2)->getArmySlot(1).soldiers = 100;
    city(3)->getPolicy().targetcity = 2;
    answers.cities = {1, 3};
    CityInfo info;
    ASSERT_TRUE(aiGetCityInfo(city(3), &info));
    launchAttack(info);
    EXPECT_EQ(byId(13)->getWork()->getType(), 6);
    EXPECT_TRUE(byId(11)->isIdle());
    EXPECT_EQ(city(1)->getPolicy().targetcity, 0);
}

TEST_F(CityAffairs, TheAttackTestNeedsAPlannedTargetTimeAndTroops)
{
    AffairsContext c = context();
    c.city.policy[campcity::kAttackTargetCell] = 0;
    EXPECT_EQ(attackPriority(c), -20);
    c.city.policy[campcity::kAttackTargetCell] = 5;
    c.monthsElapsed = 0;
    EXPECT_EQ(attackPriority(c), -20);
    c.monthsElapsed = 1000;
    c.city.policy[campcity::kAttackTargetCell] = 3; // the camp's own city
    EXPECT_EQ(attackPriority(c), 0);
    // 2,000 soldiers are not an army.
    c.city.policy[campcity::kAttackTargetCell] = 5;
    EXPECT_EQ(attackPriority(c), 0);
}

} // namespace
