/*
 * Drives the diplomacy strategies of a computer camp and checks the work orders they give, without
 * carrying out any work. The fixture installs a starter that only records orders, so a test sets
 * up treasury, captives, technologies or relations, calls one strategy and reads the recorded
 * order. Draws are frozen around the calls to make the outcome repeatable. The starter, the draws
 * and the technology table are shared by the whole program, so the teardown restores them.
 */
#include "WorldFixture.h"
#include "works/ScriptedDraws.h"

#include "game/CampStrategies.h"
#include "game/CampStrategiesTargets.h"
#include "general/CGeneral.h"
#include "general/GeneralWorkOrders.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCampRelationManager.h"
#include "world/CCity.h"
#include "world/TechnologyTable.h"

#include <vector>

namespace {

// Records the orders the strategies give instead of starting the works.
class RecordingStarter : public IWorkStarter {
public:
    // The order is copied because the caller's object may be gone when the test reads it; the work
    // itself is ignored.
    void start(CWork&, const TWorkOrder& order) override { orders.push_back(order); }
    std::vector<TWorkOrder> orders;
};

// Camp 1 (capital 3) is the acting computer camp; its officer 13 is the diplomat.
class CampStrategies : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // The starter is a member of the fixture, so the previous one must be back in place before
        // the fixture is destroyed, or a dangling pointer would stay installed.
        m_previous = setWorkStarter(&starter);
        for (int id = 1; id <= CTechnologyTable::kMaxId; ++id)
            if (const TTechnology* t = CTechnologyTable::getInstance()->find(id))
                m_techs.push_back(*t);
        officer(3)->setAbilityTotal(27, 60);
        // An empty capital leaves each test to set exactly the money and food it needs.
        city(3)->setMoney(0);
        city(3)->setFood(0);
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test before its own releaseDraws, so the draws are released
        // here too.
        releaseDraws();
        CTechnologyTable::getInstance()->setRows(m_techs);
        setWorkStarter(m_previous);
        WorldFixture::TearDown();
    }
    // A further camp in play with one extra city as its capital and a leader.
    CCamp* addCamp(int id, int cityId)
    {
        // Camp and city are linked from both sides, and the camp is registered last, once it has a
        // capital and a leader. addCamp(3, 108), for example, gives camp 3 the capital 108 and
        // general 103 as leader.
        CCamp* c = CCampManager::getInstance()->createCamp(id);
        c->active = 1;
        CCity* seat = addExtraCity(cityId, 2 + id, 1);
        seat->setCamp(c);
        c->getCities().push_back(seat);
        c->setCapital(seat);
        CGeneral* g = general(100 + id);
        c->setLeader(g);
        seat->addOfficer(g);
        CCampManager::getInstance()->registerCamp(c);
        return c;
    }
    CGeneral* captive(int id, CCity* heldIn, CCamp* of)
    {
        // The man still belongs to his own camp while another camp's city holds him in its captive
        // list.
        CGeneral* g = general(id);
        g->setCamp(of);
        g->setPersonalState(4);
        heldIn->getCaptiveList().push_back(g);
        return g;
    }

    RecordingStarter starter;

private:
    IWorkStarter* m_previous = nullptr;
    std::vector<TTechnology> m_techs;
};

// The fakes are plain functions without an object to record in, so they share this list; a test
// must clear it before each run.
std::vector<int> g_calls;
template <int N, bool Success> bool fake(CCamp*)
{
    g_calls.push_back(N);
    return Success;
}

TEST_F(CampStrategies, TheDiplomacyGroupRunsInOrderAndStopsAfterTheThirdSuccess)
{
    using namespace campstrategies;
    // The order decides who gets a turn before the success limit is reached, so the whole list is
    // compared, including the entry that does nothing.
    const std::vector<Strategy> order = {&tryRansomCaptives,   &tryGift,    &tryAlliance,
                                         &tryBreakOffAlliance, &noStrategy, &tryTechExchange};
    EXPECT_EQ(diplomacyStrategies(), order);
    struct Case {
        std::vector<Strategy> strategies;
        std::vector<int> ran;
        int successes;
    };
    // Only successes count towards the limit. In the second row 1 succeeds, 2 fails, 3 and 4
    // succeed: the third success comes at 4, so 5 isn't called. In the last row the list ends
    // first, with one success.
    const Case cases[] = {
        {{&fake<1, true>, &fake<2, true>, &fake<3, true>, &fake<4, true>, &fake<5, true>}, {1, 2, 3}, 3},
        {{&fake<1, true>, &fake<2, false>, &fake<3, true>, &fake<4, true>, &fake<5, true>}, {1, 2, 3, 4}, 3},
        {{&fake<1, false>, &fake<2, false>, &fake<3, true>}, {1, 2, 3}, 1},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        EXPECT_EQ(runStrategies(camp(1), c.strategies, 3), c.successes);
        EXPECT_EQ(g_calls, c.ran);
    }
    // A missing camp and a camp out of play both give 5 at once.
    EXPECT_EQ(campAiCityRandomActions(nullptr), 5);
    camp(1)->active = 0;
    EXPECT_EQ(campAiCityIntrigueActions(city(3)), 5);
    camp(1)->active = 1;
}

TEST_F(CampStrategies, ARansomPaysForTheCaptivesTheBudgetCoversAndNoMore)
{
    CGeneral* cheap = captive(501, city(5), camp(1));
    CGeneral* dear = captive(502, city(6), camp(1));
    dear->setAbilityTotal(0, 90); // a dearer man
    // Prices are read from the rules, so the limits below follow them if the formula changes.
    const int first = getRansomPrice(cheap);
    const int second = getRansomPrice(dear);
    ASSERT_LE(first, second);
    struct Case {
        int money, food;
        std::size_t paidFor;
        int orderMoney, orderFood;
    };
    // The first 5000 coins stay in the capital and only the rest is budget. With 5000 + first +
    // second - 1 the budget is one coin short of both men, so just the cheaper one is ransomed.
    const Case cases[] = {
        {5000 + first - 1, 0, 0, 0, 0},                           // one short of the cheapest: nothing
        {5000 + first, 0, 1, first, 0},                           // exactly the cheapest
        {5000 + first + second - 1, 0, 1, first, 0},              // the second would go over
        {5000 + first + second, 0, 2, first + second, 0},         // both
        {5000, 5 * (first + second), 2, 0, 5 * (first + second)}, // food counts at a fifth
    };
    for (const Case& c : cases) {
        starter.orders.clear();
        city(3)->setMoney(c.money);
        city(3)->setFood(c.food);
        // With the draws frozen, each row depends on its money and food alone.
        freezeDraws(0);
        const bool started = campstrategies::tryRansomCaptives(camp(1));
        releaseDraws();
        EXPECT_EQ(started, c.paidFor > 0) << c.money;
        if (!started)
            continue;
        // The two men sit in different cities, yet one order to the camp holding them covers both.
        ASSERT_EQ(starter.orders.size(), 1u);
        const TWorkOrder& o = starter.orders[0];
        EXPECT_EQ(o.type, 34);
        EXPECT_EQ(o.kind, 1);
        EXPECT_EQ(o.camp, camp(2));
        EXPECT_EQ(o.generals.size(), c.paidFor) << c.money;
        EXPECT_EQ(o.values, (std::vector<int>{c.orderMoney, c.orderFood})) << c.money;
    }
}

TEST_F(CampStrategies, ATechnologyExchangePaysWhatTheTreasuryLacksInFoodAtFivePerCoin)
{
    // 1 costs 100 and camp 1 has it; 2 costs 2,000 and the first partner (the player's camp) has it.
    std::vector<TTechnology> rows(2);
    rows[0].ID = 1, rows[0].Day = 30, rows[0].Money = 100;
    // The cost grows with the research time: 1000 for 60 days comes to 2000, while 100 for 30 days
    // stays 100.
    rows[1].ID = 2, rows[1].Day = 60, rows[1].Money = 1000;
    CTechnologyTable::getInstance()->setRows(rows);
    ASSERT_EQ(getTechnologyCost(2), 2000);
    camp(1)->setTech(1, 1);
    camp(0)->setTech(2, 1);
    struct Case {
        int money, food;
        bool started;
        int orderMoney, orderFood;
    };
    // Half the difference is 950.
    const Case cases[] = {
        {2000, 0, true, 950, 0},
        {500, 3000, true, 500, 2250},
        {500, 2250, false, 0, 0}, // the food would take all the capital has
    };
    // The camp offers a technology worth 100 for one worth 2000 and pays half the gap, (2000 -
    // 100) / 2 = 950. With 500 coins it lacks 450, which makes 450 x 5 = 2250 food. That is fine
    // out of 3000, but refused when 2250 is all there is.
    for (const Case& c : cases) {
        starter.orders.clear();
        city(3)->setMoney(c.money);
        city(3)->setFood(c.food);
        freezeDraws(0);
        EXPECT_EQ(campstrategies::tryTechExchange(camp(1)), c.started) << c.money << "/" << c.food;
        releaseDraws();
        if (!c.started) {
            EXPECT_TRUE(starter.orders.empty());
            continue;
        }
        ASSERT_EQ(starter.orders.size(), 1u);
        EXPECT_EQ(starter.orders[0].kind, 5);
        EXPECT_EQ(starter.orders[0].camp, camp(0));
        // The values are the technology given, the one received, then money and food.
        EXPECT_EQ(starter.orders[0].values, (std::vector<int>{1, 2, c.orderMoney, c.orderFood}));
    }
}

TEST_F(CampStrategies, AnAllianceNeedsMoreThanFiveCampsAndAtMostFourAllies)
{
    // Plenty of money, so that the refusals below come from the camp count, the allies or the
    // relation.
    city(3)->setMoney(200000);
    freezeDraws(0);
    EXPECT_FALSE(campstrategies::tryAlliance(camp(1))) << "three camps in play";
    // Camps 3 and 4 join 0, 1 and 2, which makes exactly five; the next loop raises the number to
    // eight.
    for (int id = 3; id <= 4; ++id)
        addCamp(id, 105 + id);
    ASSERT_EQ(CCampManager::getInstance()->getCampsInPlay().size(), 5u);
    EXPECT_FALSE(campstrategies::tryAlliance(camp(1))) << "exactly five";
    for (int id = 5; id <= 7; ++id)
        addCamp(id, 105 + id);
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    for (int id = 3; id <= 7; ++id)
        relations->setAllianceMonths(camp(1), camp(id), 12);
    // Both ring neighbours are candidates and not yet allied, but five camps are allied already.
    EXPECT_FALSE(campstrategies::tryAlliance(camp(1)));
    // Ending one alliance leaves four, which is allowed, so the next refusal can only come from
    // the relation.
    relations->setAllianceMonths(camp(1), camp(7), 0);
    // An alliance is asked only of a camp whose relation has reached 50.
    for (int id : {0, 2})
        relations->setRelationValue(camp(1), camp(id), 49);
    EXPECT_FALSE(campstrategies::tryAlliance(camp(1))) << "relations of 49";
    for (int id : {0, 2})
        relations->setRelationValue(camp(1), camp(id), 50);
    EXPECT_TRUE(campstrategies::tryAlliance(camp(1)));
    releaseDraws();
    ASSERT_EQ(starter.orders.size(), 1u);
    EXPECT_EQ(starter.orders[0].kind, 2);
    // Both neighbours now qualify, so either one is a correct choice.
    EXPECT_TRUE(starter.orders[0].camp == camp(0) || starter.orders[0].camp == camp(2));
    EXPECT_EQ(starter.orders[0].values.back(), 12) << "the first of 12, 24 and 36 months";
}

TEST_F(CampStrategies, BreakingOffNeverCountsAsASuccessEvenWhenItSendsAnEnvoy)
{
    CCampRelationManager* relations = CCampRelationManager::getInstance();
    relations->setAllianceMonths(camp(1), camp(2), 12);
    relations->setRelationValue(camp(1), camp(2), -50);
    freezeDraws(0);
    // The result is false although an order goes out, so breaking off an alliance doesn't use up
    // one of the successes that runStrategies counts.
    EXPECT_FALSE(campstrategies::tryBreakOffAlliance(camp(1)));
    releaseDraws();
    ASSERT_EQ(starter.orders.size(), 1u);
    EXPECT_EQ(starter.orders[0].kind, 3);
    EXPECT_EQ(starter.orders[0].camp, camp(2));
}

} // namespace
