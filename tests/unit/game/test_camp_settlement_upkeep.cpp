#include "RulesFixture.h"

#include "game/CampSettlement.h"
#include "world/SettingFactor.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CGeneral.h"
#include "common/ReportLog.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

namespace {

// City 2 of the player under its satrap, officer 12, with three slots of 100 soldiers that each eat 50 food
// a month and cost no money.
class CitySettlementTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        ASSERT_FLOAT_EQ(getSettingFactor(31, 1), 1.0f);
        CArmyTypeManager* types = CArmyTypeManager::getInstance();
        ASSERT_GT(types->count(), 3);
        for (int n = 1; n < types->count(); ++n) {
            types->getArmyType(n)->CityCost = n <= 3 ? 0.5f : 0.0f;
            types->getArmyType(n)->CityMoneyCost = 0;
        }
        c = city(2);
        c->setSatrap(officer(2));
        for (int n = 1; n <= 3; ++n) {
            CArmyUnit& unit = c->getArmySlot(n);
            unit.armyType = n;
            unit.soldiers = 100;
            unit.morale = 60;
        }
        c->money = 1000;
    }

    void TearDown() override
    {
        CArmyTypeManager::getInstance()->restoreFileValues();
        RulesFixture::TearDown();
    }

    CCity* c = nullptr;
};

TEST_F(CitySettlementTest, OnlyTheSlotsAfterTheStockRunsOutDesert)
{
    struct Case {
        int food;
        int desertingFrom; // first slot that deserts, 4 for none
        int foodLeft;
    };
    const Case cases[] = {
        {150, 4, 0}, // exactly enough: nobody leaves
        {120, 3, 0}, // 50 + 50 fit, the third slot's 50 do not
        {60, 2, 0},  // only the first slot is fed
        {1000, 4, 850},
    };
    for (const Case& k : cases) {
        c->food = k.food;
        for (int n = 1; n <= 3; ++n) {
            c->getArmySlot(n).soldiers = 100;
            c->getArmySlot(n).morale = 60;
        }
        const int people = c->people;
        const int notoriety = officer(2)->getNotoriety();
        CReportLog::getInstance()->clear();

        campsettlement::payGarrisonUpkeep(camp(0), c);

        for (int n = 1; n <= 3; ++n) {
            const bool deserts = n >= k.desertingFrom;
            // A tenth of 100 leave, and a tenth of those go home to the people.
            EXPECT_EQ(c->getArmySlot(n).soldiers, deserts ? 90 : 100) << "food " << k.food << " slot " << n;
            EXPECT_EQ(c->getArmySlot(n).morale, deserts ? 35 : 60) << "food " << k.food << " slot " << n;
        }
        const int deserters = k.desertingFrom <= 3 ? 4 - k.desertingFrom : 0;
        EXPECT_EQ(c->people - people, deserters) << "food " << k.food;
        EXPECT_EQ(c->food, k.foodLeft) << "food " << k.food;
        EXPECT_EQ(c->money, 1000) << "food " << k.food;
        const bool short_ = deserters > 0;
        EXPECT_EQ(officer(2)->getNotoriety() - notoriety, short_ ? 100 : 0) << "food " << k.food;
        EXPECT_EQ(CReportLog::getInstance()->lines().size(), short_ ? 1u : 0u) << "food " << k.food;
    }
}

// Level upgrades of the player's cities count their building months down; the leader's prestige grows by
// 30, 40 or 50 for reaching level 1, 2 or 3.
TEST_F(CitySettlementTest, APlayersCityRisesALevelWhenItsBuildingMonthsRunOut)
{
    struct Case {
        int months;
        int dim;
        int maxdim;
        int monthsAfter;
        int dimAfter;
        int prestige;
    };
    const Case cases[] = {
        {1, 1, 3, 0, 2, 40}, {1, 0, 3, 0, 1, 30}, {1, 2, 3, 0, 3, 50}, {2, 1, 3, 1, 1, 0}, // still building
        {1, 3, 3, 0, 3, 0}, // already at its highest level
        {0, 1, 3, 0, 1, 0}, // nothing under way
    };
    for (const Case& k : cases) {
        c->buildcitymonth = k.months;
        c->dim = k.dim;
        c->maxdim = k.maxdim;
        const int before = leader(0)->getPrestige();
        EXPECT_EQ(campsettlement::upgradeLevel(camp(0), c), k.dimAfter > k.dim) << k.months << "/" << k.dim;
        EXPECT_EQ(c->buildcitymonth, k.monthsAfter) << k.months << "/" << k.dim;
        EXPECT_EQ(c->dim, k.dimAfter) << k.months << "/" << k.dim;
        EXPECT_EQ(leader(0)->getPrestige() - before, k.prestige) << k.months << "/" << k.dim;
    }
}

// December growth: the rate falls by 0.03 for every 200,000 people down to 0.03, slows to 0.6 within 100,000 of
// the limit of the city's highest level and to 0.05 at it, and scales with support / 1250 + 0.2.
TEST_F(CitySettlementTest, PopulationGrowsByRateNearnessToTheLimitAndSupport)
{
    ASSERT_FLOAT_EQ(getSettingFactor(21, 1), 1.0f);
    struct Case {
        int people;
        int maxdim; // limits 100,000, 200,000, 300,000
        int support;
        int growth;
    };
    const Case cases[] = {
        {100000, 2, 1000, 12000}, // 0.12 x 1 x 1.0
        {250000, 2, 1000, 13500}, // 0.09 x 0.6, within 100,000 of the limit
        {300000, 2, 1000, 1350},  // 0.09 x 0.05, at the limit
        {100000, 0, 1000, 600},   // at the limit of level 0
        {100000, 2, 0, 2400},     // support 0 still gives 0.2
        {700000, 2, 1000, 1050},  // the rate stops at 0.03
    };
    for (const Case& k : cases) {
        c->people = k.people;
        c->maxdim = k.maxdim;
        c->support = k.support;
        EXPECT_EQ(campsettlement::growPopulation(camp(0), c), k.growth) << k.people << "/" << k.maxdim;
        EXPECT_EQ(c->people, k.people + k.growth) << k.people << "/" << k.maxdim;
    }
    c->setSatrap(nullptr);
    c->people = 100000;
    EXPECT_EQ(campsettlement::growPopulation(camp(0), c), 0) << "a city without a satrap does not grow";
    EXPECT_EQ(c->people, 100000);
}

// The figurehead in the player's capital costs 1.5 % of its money and food a month (figures of the early
// years); the favour counter grows by food / 800 + money / 20, at least 1 and at most 35.
TEST_F(CitySettlementTest, TheFigureheadsUpkeepBuysFavourWhileTheCapitalCanPay)
{
    CGeneral* figurehead = general(8007);
    figurehead->city = city(1);
    ASSERT_TRUE(camp(0)->capitalHostsGeneral8007());
    struct Case {
        int money;
        int food;
        bool pays;
        int moneyCost;
        int foodCost;
        int favour;
    };
    const Case cases[] = {
        {100000, 800000, true, 1500, 12000, 35}, // 75 + 15, held to 35
        {2000, 40000, true, 30, 600, 2},         // 0.75 + 1.5
        {100, 1000, true, 1, 15, 1},             // below 1 is raised to 1
        {0, 40000, false, 0, 0, 0},              // a cost of 0 from nothing is not paid
        {2000, 0, false, 0, 0, 0},
    };
    CCampManager* camps = CCampManager::getInstance();
    for (const Case& k : cases) {
        CCity* capital = city(1);
        capital->money = k.money;
        capital->food = k.food;
        const int favour = camps->counters.contribute;
        CReportLog::getInstance()->clear();
        EXPECT_EQ(campsettlement::payFigureheadUpkeep(camp(0)), k.pays) << k.money << "/" << k.food;
        EXPECT_EQ(capital->money, k.money - k.moneyCost) << k.money << "/" << k.food;
        EXPECT_EQ(capital->food, k.food - k.foodCost) << k.money << "/" << k.food;
        EXPECT_EQ(camps->counters.contribute - favour, k.favour) << k.money << "/" << k.food;
        ASSERT_EQ(CReportLog::getInstance()->lines().size(), 1u) << k.money << "/" << k.food;
        EXPECT_EQ(CReportLog::getInstance()->lines()[0].kind, 6);
    }
    figurehead->city = city(3);
    EXPECT_FALSE(campsettlement::payFigureheadUpkeep(camp(0))) << "kept in another camp's city";
}

} // namespace
