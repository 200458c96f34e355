#include "RulesFixture.h"

#include "common/OfficialManager.h"
#include "game/CampSettlement.h"
#include "world/SettingFactor.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <gtest/gtest.h>

namespace {

class CampSettlementTest : public RulesFixture {
protected:
    void SetUp() override
    {
        RulesFixture::SetUp();
        ASSERT_TRUE(loadTinyRoad());
        ASSERT_FLOAT_EQ(getSettingFactor(0, 1), 1.0f);
        convoy = general(9202);
        convoy->personalstate = CGeneral::kSystem;
        // City 2, the player's second city: numbers chosen so every square root is whole.
        CCity* c = city(2);
        c->setSatrap(officer(2));
        c->dim = 0;
        c->busi = 900;
        c->safety = 1000;
        c->agri = 900;
        c->irrig = 400;
        c->people = 60000;
        c->moneybv = 50;
        c->foodbv = 91;
        c->moneytax = 0.2f;
        c->foodtax = 0.25f;
        c->grain = 2.0f;
        c->money = 10000;
        c->food = 5000;
        c->royalmoney = 100;
        c->royalfood = 999;
        city(1)->setSatrap(leader(0));
    }

    CGeneral* convoy = nullptr;
};

// base = ((0.2 x sqrt(1000 x 900 / 1000) + 0.8 x sqrt(900)) x (5 x 60000 / 100000 + 22) x (0.4 + 1) + 50)
//      = (30 x 25 x 1.4 + 50) = 1100; tax = 1100 x 0.2 = 220; the city keeps 880.
constexpr int kQuarterIncome = 880;
constexpr int kQuarterTax = 220;
// base = ((0.7 x sqrt(900) + 0.3 x sqrt(400)) x (45 x 60000 / 100000 + 240) + 91) x grain 2
//      = (27 x 267 + 91) x 2 = 14600; tax = 14600 x 0.25 = 3650; the city keeps 10950.
constexpr int kHarvestKept = 10950;
constexpr int kHarvestTax = 3650;

TEST_F(CampSettlementTest, QuarterEndPaysIncomeTaxAndSalariesOfAFixtureCity)
{
    CCity* c = city(2);
    const int moneyPay = officer(2)->getMoneySalary();
    const int foodPay = officer(2)->getFoodSalary();
    ASSERT_GT(moneyPay, 0);
    campsettlement::run(camp(0), 3);
    EXPECT_EQ(c->money, 10000 + kQuarterIncome - moneyPay);
    EXPECT_EQ(c->food, 5000 - foodPay);
    EXPECT_EQ(c->royalmoney, 100 + kQuarterTax);
    EXPECT_EQ(c->royalfood, 999) << "no harvest in March";
    EXPECT_EQ(campsettlement::lastQuarterIncome(c), kQuarterIncome);
    EXPECT_EQ(c->soldiers, 60000 / 60);
    EXPECT_FLOAT_EQ(c->grain, 2.0f);
    EXPECT_EQ(convoy->getWork()->getType(), CWork::kIdle);
}

TEST_F(CampSettlementTest, MonthsOutsideTheQuarterPayNeitherIncomeNorSalaries)
{
    for (int month : {1, 2, 4, 5, 7, 8, 10, 11}) {
        city(2)->money = 10000;
        city(2)->royalmoney = 100;
        campsettlement::run(camp(0), month);
        EXPECT_EQ(city(2)->money, 10000) << month;
        EXPECT_EQ(city(2)->royalmoney, 100) << month;
    }
}

TEST_F(CampSettlementTest, JuneHarvestReplacesRoyalFoodResetsGrainAndSendsTheConvoy)
{
    CCity* c = city(2);
    const int foodPay = officer(2)->getFoodSalary();
    campsettlement::run(camp(0), 6);
    EXPECT_EQ(c->food, 5000 - foodPay + kHarvestKept);
    EXPECT_FLOAT_EQ(c->grain, 1.0f);
    // The convoy leaves with the quarter's royal money added up and the harvest's royal food in place of the
    // old 999; the city's royal stores are empty behind it.
    ASSERT_EQ(convoy->getWork()->getType(), 8);
    EXPECT_EQ(convoy->getWork()->getMoney(), 100 + kQuarterTax);
    EXPECT_EQ(convoy->getWork()->getFood(), kHarvestTax);
    EXPECT_EQ(c->royalmoney, 0);
    EXPECT_EQ(c->royalfood, 0);
}

TEST_F(CampSettlementTest, HarvestWithoutARouteOfItsOwnKeepsTheRoyalStores)
{
    // The capital moves to city 6: the bypass road passes cities 3 and 4, but city 5 of another camp stands
    // on the only road into city 6.
    CCity* c = city(2);
    std::erase(camp(2)->getCities(), city(6));
    camp(0)->getCities().push_back(city(6));
    city(6)->setCamp(camp(0));
    camp(0)->setCapital(city(6));
    city(6)->setSatrap(leader(0));
    campsettlement::run(camp(0), 6);
    EXPECT_EQ(convoy->getWork()->getType(), CWork::kIdle);
    EXPECT_EQ(c->royalfood, kHarvestTax);
    EXPECT_EQ(c->royalmoney, 100 + kQuarterTax);
}

TEST_F(CampSettlementTest, TheCapitalPaysNoTax)
{
    CCity* capital = city(1);
    capital->busi = 900;
    capital->safety = 1000;
    capital->people = 60000;
    capital->moneybv = 50;
    capital->moneytax = 0.2f;
    capital->money = 0;
    EXPECT_EQ(campsettlement::quarterlyMoneyIncome(camp(0), capital, 1.0f), 1100);
    EXPECT_EQ(capital->royalmoney, 0);
}

TEST_F(CampSettlementTest, ShortPayUpsetsAnOfficerFarFromHisLeader)
{
    CCity* c = city(2);
    c->money = 0;
    c->food = 0;
    officer(2)->compatibility = 100;
    leader(0)->compatibility = 0;
    officer(2)->loyalty = 80;
    campsettlement::paySalaries(camp(0), c);
    EXPECT_EQ(c->money, 0);
    // Money and food both fell short: 2..4 twice.
    EXPECT_LE(officer(2)->loyalty, 76);
    EXPECT_GE(officer(2)->loyalty, 72);
}

TEST_F(CampSettlementTest, LeaderGoingFromOneToThreeTownsIsPromotedTwice)
{
    COfficialManager* offices = COfficialManager::getInstance();
    ASSERT_GT(offices->count(), 71);
    CGeneral* ruler = leader(1);
    ruler->setOfficial(offices->getOfficial(27));
    camp(1)->getCities().push_back(city(5));
    city(5)->setCamp(camp(1));
    ASSERT_EQ(camp(1)->countTowns(), 3);
    const int prestige = ruler->getPrestige();
    const int start = offices->getOfficial(27)->Level;
    EXPECT_EQ(campsettlement::promoteLeader(camp(1)), 2);
    EXPECT_EQ(ruler->getOfficial()->ID, 71);
    const int expected =
        (offices->getOfficial(47)->Level - start) * 200 + (offices->getOfficial(71)->Level - start) * 200;
    EXPECT_EQ(ruler->getPrestige() - prestige, expected);
    EXPECT_EQ(camp(1)->leaderOffice, ruler->getOfficial());
    EXPECT_EQ(campsettlement::promoteLeader(camp(1)), 0) << "nothing more for the same towns";
}

TEST_F(CampSettlementTest, HealingTakesAllWoundedWhenTheCapacityExceedsThem)
{
    CCity* c = city(3);
    c->dim = 0;
    c->getArmySlot(1).armyType = 1;
    c->getArmySlot(1).wounded = 600;
    c->getArmySlot(1).soldiers = 100;
    c->getArmySlot(2).armyType = 2;
    c->getArmySlot(2).wounded = 400;
    // T = 1 x 2 x 3 x max(150, 1000) / 5 = 1200 for 1000 wounded: everyone heals.
    EXPECT_EQ(campsettlement::healGarrison(camp(1), c, 1), 1000);
    EXPECT_EQ(c->getArmySlot(1).soldiers, 700);
    EXPECT_EQ(c->getArmySlot(1).wounded, 0);
    EXPECT_EQ(c->getArmySlot(2).soldiers, 400);
    // A computer city's garrison also drills: experience and morale up by 10 toward 100.
    EXPECT_EQ(c->getArmySlot(1).exp, 10);
    EXPECT_EQ(c->getArmySlot(1).morale, 10);
    c->getArmySlot(1).exp = 97;
    c->getArmySlot(1).morale = 110;
    campsettlement::healGarrison(camp(1), c, 1);
    EXPECT_EQ(c->getArmySlot(1).exp, 100);
    EXPECT_EQ(c->getArmySlot(1).morale, 110) << "a morale above 100 is left alone";
}

// Each slot may hold what a city can store in wounded: the healed total of a garrison is summed without
// wrapping and the report and the caller get it held inside an int.
TEST_F(CampSettlementTest, HealingAGarrisonOfFullSlotsSumsWithoutWrapping)
{
    CCity* c = city(3);
    c->dim = CCityLevelTable::kMaxCityLevels;
    for (int n = 1; n < CCity::kSlotCount; ++n) {
        c->getArmySlot(n).armyType = n;
        c->getArmySlot(n).wounded = CArmyUnit::kMaxSoldiers;
        c->getArmySlot(n).soldiers = 0;
    }
    EXPECT_EQ(campsettlement::healGarrison(camp(1), c, 1000), 2147483647);
    for (int n = 1; n < CCity::kSlotCount; ++n)
        EXPECT_LE(c->getArmySlot(n).soldiers, CArmyUnit::kMaxSoldiers);
}

TEST_F(CampSettlementTest, ItemPickWeightsNeverDrawFromANegativeTotal)
{
    struct Case {
        std::vector<int> levels;
        bool picks;
    };
    const Case cases[] = {
        {{1}, true},       // weight 3
        {{10}, false},     // weight 0
        {{13, 16}, false}, // weights -1 and -2
        {{1, 13}, true},   // 3 - 1 = 2 left to draw from
    };
    for (const Case& c : cases) {
        const int picked = campsettlement::pickByLevelWeight(c.levels.data(), static_cast<int>(c.levels.size()));
        EXPECT_EQ(picked >= 0, c.picks) << c.levels.size() << " first " << c.levels[0];
    }
}

TEST_F(CampSettlementTest, WithoutAnIntelligenceWorkForeignCitiesLoseAHundred)
{
    city(3)->intellige = 250;
    city(4)->intellige = 50;
    campsettlement::spreadIntelligence(camp(0));
    EXPECT_EQ(city(3)->intellige, 150);
    EXPECT_EQ(city(4)->intellige, 0);
    EXPECT_EQ(city(1)->intellige, 4000);
}

} // namespace
