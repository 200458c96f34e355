/*
 * Checks the sums a city's books rest on: siege losses, loans, yearly prices and upkeep,
 * deliveries, conscription, discharge and population, and the random choice of neighbours. Most
 * tests walk a table of cases, put the city or the camp manager into a known state, call one
 * function and compare the result with figures worked out by hand. The cities and the camp manager
 * are shared between the cases of a test, so each case sets again what the one before it changed.
 * Loan state lives in the camp manager's fields and is cleared before each test.
 */
#include "RulesFixture.h"

#include "common/GameRandom.h"
#include "game/CCombatStatistics.h"
#include "game/CTurnBased.h"
#include "game/CityFinances.h"
#include "general/CGeneral.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <set>

namespace {

class CityFinancesTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        CCampManager* camps = CCampManager::getInstance();
        // The repayment and overdue functions read these fields from the singleton, so values left
        // by an earlier test would add a surcharge or report a loan as overdue.
        camps->lm = camps->lmc = camps->lf = camps->lfc = 0;
    }

    // A city whose five siege values all start at value (limits raised so the adds are not clamped).
    CCity* besieged(int value)
    {
        TCityLevel wide;
        wide.AgricultureLimit = wide.BusinessLimit = wide.IrrigationLimit = wide.DefenceLimit = 100000;
        wide.SafetyLimit = 100000;
        wide.PeopleLimit = 1000000;
        // The table is shared, and the wide row must be in place before the setters run: a start
        // of 50000 has to be held in full, and so does the 51500 it grows to.
        CCityLevelTable::instance().setRows({wide});
        CCity* c = city(4);
        c->dim = 0;
        c->setDefence(value);
        c->setAgriculture(value);
        c->setBusiness(value);
        c->setIrrigation(value);
        c->setSafety(value);
        return c;
    }
};

TEST_F(CityFinancesTest, SiegeDamageGrowsWithTheDaysAndVanishesAtTwentyFiveThousand)
{
    struct Case {
        int days;
        int value;
        int loss;
    };
    // The expected loss is value x rate x (1 - value / 25000), with a rate of 0 up to day 5, then
    // 0.01, 0.02 and, from day 16 on, 0.03. At 10000 and 16 days that is 10000 x 0.03 x 0.6 = 180;
    // at 50000 the last factor is -1, hence the gain.
    const Case cases[] = {
        {0, 10000, 0},      {5, 10000, 0},    {6, 10000, 60}, {10, 10000, 60}, {11, 10000, 120}, {15, 10000, 120},
        {16, 10000, 180},   {40, 10000, 180}, {-3, 10000, 0}, {16, 25000, 0}, // exactly 25,000 loses nothing
        {16, 1000, 28},     // 1000 x 0.03 x 0.96 = 28.8, cut toward zero
        {16, 50000, -1500}, // above 25,000 the loss turns into a gain, as the game has it
    };
    for (const Case& c : cases) {
        // The same city serves each row, so its values are set afresh here, and new statistics
        // below keep the losses from adding up.
        CCity* target = besieged(c.value);
        CCombatStatistics stats(nullptr, nullptr, target);
        applySiegeDamage(c.days, target, &stats);
        SCOPED_TRACE(testing::Message() << c.days << " days at " << c.value);
        EXPECT_EQ(target->getDefence(), c.value - c.loss);
        EXPECT_EQ(target->getAgriculture(), c.value - c.loss);
        EXPECT_EQ(target->getBusiness(), c.value - c.loss);
        EXPECT_EQ(target->getIrrigation(), c.value - c.loss);
        EXPECT_EQ(target->getSafety(), c.value - c.loss);
        // The record holds the amount actually taken, sign included: the gain at 50000 is noted as
        // -1500.
        EXPECT_EQ(stats.def, c.loss);
        EXPECT_EQ(stats.agr, c.loss);
        EXPECT_EQ(stats.bus, c.loss);
        EXPECT_EQ(stats.irr, c.loss);
        EXPECT_EQ(stats.saf, c.loss);
    }
}

TEST_F(CityFinancesTest, SiegeDamageIsRecordedOnlyForTheFightsCityAndNeedsNoStatistics)
{
    CCity* target = besieged(10000);
    // These statistics belong to city 1 while the damage falls on city 4, so the city loses its
    // 180 and the record stays at 0.
    CCombatStatistics other(nullptr, nullptr, city(1));
    applySiegeDamage(16, target, &other);
    EXPECT_EQ(other.def, 0);
    EXPECT_EQ(target->getDefence(), 9820);
    applySiegeDamage(16, target, nullptr);
    // The second loss starts from 9820 and so is a little under 180; the check asks only that
    // damage is still done without statistics.
    EXPECT_LT(target->getDefence(), 9820);
    applySiegeDamage(16, nullptr, &other); // nothing to do, no crash
}

TEST_F(CityFinancesTest, LoanTermTable)
{
    struct Case {
        int kind;
        unsigned int months;
        float expected;
    };
    // The kind picks the column and the months pick the row. A term that is not listed falls back:
    // 7 months of kind 1 gives 60, as 6 months does. Unknown kinds, 4 and -1, give 0.
    const Case cases[] = {
        {0, 9, 135}, {0, 12, 180}, {1, 6, 60},  {1, 12, 120}, {1, 18, 180},  {1, 24, 240}, {1, 7, 60},  {2, 9, 10},
        {2, 12, 15}, {2, 18, 20},  {2, 24, 25}, {3, 6, 0.2f}, {3, 24, 0.5f}, {4, 12, 0},   {-1, 12, 0},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(loanTermValue(c.kind, c.months), c.expected) << c.kind << "/" << c.months;
}

TEST_F(CityFinancesTest, LoanRepaymentWithFavourAndTheOverdueSurcharge)
{
    LoanArrangement loan;
    loan.moneyAmount = 10000;
    loan.moneyMonths = 12;
    loan.moneyRate = 0.3f;
    loan.foodAmount = 20000;
    loan.foodMonths = 6;
    loan.foodRate = 0.2f;
    // The division drops the remainder, so 24 earns the same discount as 20: 4 x 0.005 = 0.02.
    loan.favour = 24; // 24 / 5 = 4 steps of 0.005
    EXPECT_FLOAT_EQ(loanRateDiscount(24), 0.02f);
    // (0.3 - 0.02) x 100 x 12 + 10000
    EXPECT_EQ(moneyLoanRepayment(loan), 10336);
    // Food interest counts double: (0.2 - 0.02) x 100 x 6 = 108, and twice that on top of 20000 is
    // 20216.
    EXPECT_EQ(foodLoanRepayment(loan), 20216);
    EXPECT_FALSE(isLoanOverdue(0));

    CCampManager* camps = CCampManager::getInstance();
    // The surcharge is 60, taken from the loan's own 10000 and its undiscounted rate of 0.3, not
    // from the 5000 set here, which would give 30.
    camps->lm = 5000;
    camps->lmc = -2; // two months overdue: + 10000 x 0.01 x 0.3 x 2
    camps->lf = 100;
    camps->lfc = -1; // the food surcharge is doubled: + 20000 x 0.01 x 0.2 x 2 x 1
    EXPECT_EQ(moneyLoanRepayment(loan), 10396);
    EXPECT_EQ(foodLoanRepayment(loan), 20296);
    struct Case {
        int lm, lmc, lf, lfc;
        bool money, food, either;
    };
    // A loan is overdue only when its amount is above 0 and its counter below 0: a counter of -1
    // with amount 0 does not count, nor does a counter of exactly 0. Selector 2 is true when
    // either loan is overdue.
    const Case cases[] = {
        {1, -1, 0, 0, true, false, true},
        {0, -1, 1, -1, false, true, true},
        {1, 0, 1, 3, false, false, false},
        {1, -5, 1, -5, true, true, true},
    };
    for (const Case& c : cases) {
        camps->lm = c.lm, camps->lmc = c.lmc, camps->lf = c.lf, camps->lfc = c.lfc;
        EXPECT_EQ(isLoanOverdue(0), c.money);
        EXPECT_EQ(isLoanOverdue(1), c.food);
        EXPECT_EQ(isLoanOverdue(2), c.either);
    }
}

TEST_F(CityFinancesTest, PriceIndexAndFigureheadUpkeepFollowTheYears)
{
    CCity* capital = city(1);
    capital->setFood(1000000);
    capital->setMoney(100000);
    struct Case {
        int years;
        int index;
        int food;
        int money;
    };
    // The index is 1000 x 1.1 to the power of the years, and stands still from year 49 on. Upkeep
    // is a share of the capital's stores: 1.5 percent at first, 2 percent from year 25, and 5
    // percent of the money by year 60, when food already stands at its cap of 45000.
    const Case cases[] = {
        {0, 1000, 15000, 1500},    {1, 1100, 15000, 1500},    {24, 9849, 15000, 1500},   {25, 10834, 20000, 2000},
        {49, 106718, 20000, 2000}, {50, 106718, 20000, 2000}, {60, 106718, 45000, 5000},
    };
    for (const Case& c : cases) {
        campaignInPlay().year = campaignInPlay().campaignStartYear + c.years;
        // A tolerance of 1 leaves room for rounding in the repeated growth.
        EXPECT_NEAR(yearlyPriceIndex(), c.index, 1) << c.years;
        EXPECT_EQ(figureheadFoodCost(capital), c.food) << c.years;
        EXPECT_EQ(figureheadMoneyCost(capital), c.money) << c.years;
    }
    // Without a capital the costs are fixed amounts and not 0.
    EXPECT_EQ(figureheadFoodCost(nullptr), 1000);
    EXPECT_EQ(figureheadMoneyCost(nullptr), 100);
    // Back at the start year the share is 1.5 percent again; of 100000000 food that would be
    // 1500000, so the cap is plainly what decides.
    campaignInPlay().year = campaignInPlay().campaignStartYear;
    capital->setFood(100000000);
    EXPECT_EQ(figureheadFoodCost(capital), 45000); // capped
}

TEST_F(CityFinancesTest, DeliverySharesStayWithinBounds)
{
    // No road image is loaded, so the distance term is at its best; safety decides the share.
    struct Case {
        int safetyFrom;
        int safetyTo;
        float expected;
    };
    // A safety of 300 at both ends adds 0.1 to the base of 0.75, and 1000 reaches the ceiling of
    // 1. With 100 at one end and 0 at the other the share stays at 0.75, so one safe end does not
    // lift it.
    const Case cases[] = {{0, 0, 0.75f}, {300, 300, 0.85f}, {1000, 1000, 1.0f}, {100, 0, 0.75f}};
    for (const Case& c : cases) {
        city(1)->setSafety(c.safetyFrom);
        city(2)->setSafety(c.safetyTo);
        const float share = convoyRouteFactor(city(1), city(2));
        EXPECT_GE(share, 0.3f);
        EXPECT_LE(share, 1.0f);
        EXPECT_FLOAT_EQ(share, std::min(1.0f, c.expected)) << c.safetyFrom << "/" << c.safetyTo;
    }
    EXPECT_FLOAT_EQ(convoyRouteFactor(nullptr, city(2)), 1.0f);
    city(1)->setCamp(nullptr);
    EXPECT_FLOAT_EQ(convoyRouteFactor(city(1), city(2)), 1.0f);
    // The camp is given back because the delivery checks below use city 1 again.
    city(1)->setCamp(camp(0));

    CGeneral* carrier = officer(1);
    carrier->camp = camp(0);
    EXPECT_FLOAT_EQ(transportDeliveryRate(city(1), city(2), nullptr, 0), 1.0f);
    // Only the bounds are checked here, from no escort to a very large one; the exact share is
    // left open.
    for (int escort : {0, 2500, 100000}) {
        const float share = transportDeliveryRate(city(1), city(2), carrier, escort);
        EXPECT_GE(share, 0.3f) << escort;
        EXPECT_LE(share, 1.0f) << escort;
    }
}

TEST_F(CityFinancesTest, ConscriptionUnrestIsHarsherInThePlayersCities)
{
    struct Case {
        int cityId;
        int count;
        bool skip;
        int support;
        int safety;
    };
    // Support 500 and safety 500 at the start.
    const Case cases[] = {
        {1, 1200, false, 500 - 17, 500 - 30}, // the player's: int(1200 / 120 + 20) = 30
        {3, 1200, false, 500 - 17, 500 - 21}, // elsewhere: int(30 x 0.7) = 21
        {1, 1200, true, 500, 500},
        {3, 0, false, 500, 500 - 14},
    };
    for (const Case& c : cases) {
        CCity* target = city(c.cityId);
        target->setSupport(500);
        target->setSafety(500);
        conscriptionUnrest(target, c.count, c.skip);
        EXPECT_EQ(target->getSupport(), c.support) << c.cityId << "/" << c.count;
        EXPECT_EQ(target->getSafety(), c.safety) << c.cityId << "/" << c.count;
    }
}

TEST_F(CityFinancesTest, DischargeTakesTheWoundedFirst)
{
    struct Case {
        int soldiers, wounded, count;
        bool toPeople;
        int soldiersAfter, woundedAfter, peopleGain;
    };
    // In the first row the 30 wounded go first and the remaining 70 come from the soldiers, 500 to
    // 430. In the second the wounded cover all 100, so the soldiers stay at 500, and nobody joins
    // the people because the flag is off.
    const Case cases[] = {
        {500, 30, 100, true, 430, 0, 100},
        {500, 300, 100, false, 500, 200, 0},
        {50, 0, 100, true, 0, 0, 100}, // never below no soldiers; the people still grow by the whole count
        {500, 30, 0, true, 500, 30, 0},
    };
    for (const Case& c : cases) {
        CCity* target = city(3);
        target->setPeople(10000);
        // This must stay a reference: the checks after the call read the slot itself, and a copy
        // would still show the old numbers.
        CArmyUnit& unit = target->getArmySlot(5);
        unit.soldiers = c.soldiers;
        unit.wounded = c.wounded;
        dischargeSoldiers(5, target, c.count, c.toPeople);
        EXPECT_EQ(unit.soldiers, c.soldiersAfter);
        EXPECT_EQ(unit.wounded, c.woundedAfter);
        EXPECT_EQ(target->getPeople(), 10000 + c.peopleGain);
    }
    dischargeSoldiers(40, city(3), 10, true); // no such slot: nothing
    dischargeSoldiers(-1, city(3), 10, true);
    // The last row discharged nobody, so the city stood at 10000 before these two calls, and any
    // gain would come from a bad slot.
    EXPECT_EQ(city(3)->getPeople(), 10000);
}

TEST_F(CityFinancesTest, PopulationAmount)
{
    // The figures fit 1000 plus a hundredth of the people, times the factor: 100000 at 0.5 gives
    // 2000 x 0.5 = 1000.
    EXPECT_EQ(populationAmount(0, 1.0f), 1000);
    EXPECT_EQ(populationAmount(200000, 1.0f), 3000);
    EXPECT_EQ(populationAmount(100000, 0.5f), 1000);
}

TEST_F(CityFinancesTest, RandomNeighboursAreDistinctNeighboursOfTheCity)
{
    seedRandom(7);
    // Collects the different list sizes seen over the 40 rounds; the fixed seed makes the outcome
    // repeatable.
    std::set<std::size_t> counts;
    for (int round = 0; round < 40; ++round) {
        // A new list each round, so its size is that of one pick and not a running total.
        std::vector<CCity*> out;
        pickRandomNeighbours(city(1), out);
        ASSERT_GE(out.size(), 1u);
        ASSERT_LE(out.size(), 2u);
        for (CCity* c : out)
            EXPECT_TRUE(c == city(2) || c == city(6));
        if (out.size() == 2) {
            EXPECT_NE(out[0], out[1]);
        }
        counts.insert(out.size());
    }
    EXPECT_EQ(counts.size(), 2u); // both counts occur
}

} // namespace
