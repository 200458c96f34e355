/*
 * Orders irrigation, safety and intelligence in a city and follows the money: the price at the
 * order, the refund on a cancel, the result on day 30 and the renewal. Irrigation and safety go to
 * state 2 at the first update and are paid again in monthEnd; intelligence stays in state 0 and is
 * paid again inside endDay(30). A month has to run as update, endDay, monthEnd, because endDay can
 * clear the persistent flag that decides the renewal. Prices and availability checks are also
 * called directly, without a work.
 */
#include "WorksFixture.h"

#include "TestTexts.h"
#include "common/LanguageManager.h"
#include "game/CityFormulas.h"
#include "game/works/DevelopmentCost.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

class CityWorks : public WorksFixture {
protected:
    void SetUp() override
    {
        WorksFixture::SetUp();
        testtexts::useTexts(
            "1775:%s brought the irrigation to its limit\n1776:%s brought the safety to its limit\n"
            "1715:%s raised %s's %s to %d (+%d)\n");
        // Enough for every order and renewal here; the test of a city that cannot pay sets its own
        // money to 0.
        for (int id = 1; id <= kCityCount; ++id)
            city(id)->getMoneyRef() = 100000;
        // All abilities are equal, so it makes no difference which of them a gain formula reads.
        for (int k = 0; k < 30; ++k)
            officer(1)->ability[k] = 90;
    }
    const std::vector<CReportLog::Line>& reports() const { return CReportLog::getInstance()->lines(); }
};

// At irrigation 900 a computer camp's city pays a flat 50 at each intensity, while the player's
// price doubles from step to step. A null city and a work type without a price both cost 0.
TEST_F(CityWorks, DevelopmentCostOfSmallCities)
{
    city(1)->setIrrigation(900); // the player's
    city(3)->setIrrigation(900); // a computer camp's
    const int player[3] = {46, 92, 184};
    for (int intensity = 0; intensity < 3; ++intensity) {
        EXPECT_EQ(developmentCost(city(3), intensity, 2), 50) << intensity;
        EXPECT_EQ(developmentCost(city(1), intensity, 2), player[intensity]) << intensity;
    }
    city(3)->setIrrigation(2500);
    // 2.5 x 50.764 - 4.4826 is about 122.43, cut to 122, and 122 x 100 / 50 = 244. The inner cut
    // comes before the multiplication, so moving it would change the price.
    EXPECT_EQ(developmentCost(city(3), 1, 2), static_cast<int>(static_cast<int>(2.5f * 50.764f - 4.4826f) * 100 / 50));
    EXPECT_EQ(developmentCost(nullptr, 1, 2), 0);
    EXPECT_EQ(developmentCost(city(3), 1, 5), 0);
}

TEST_F(CityWorks, SafetyCostGrowsWithPeopleUpToTheLevelLimit)
{
    std::vector<TCityLevel> rows(1);
    rows[0].PeopleLimit = 1000000;
    rows[0].SafetyLimit = 800;
    CCityLevelTable::instance().setRows(rows);
    city(2)->dim = 0;
    // addPeople takes a difference, so this brings the city to exactly 650000 whatever it had
    // before.
    city(2)->addPeople(650000 - city(2)->getPeople());
    EXPECT_EQ(developmentCost(city(2), 1, 3), 250);
    EXPECT_EQ(developmentCost(city(2), 0, 3), 125);
    // The city keeps its 650000 people; only the limit drops below them, and the price falls from
    // 250 to 150 with it.
    rows[0].PeopleLimit = 399999;
    CCityLevelTable::instance().setRows(rows);
    EXPECT_EQ(developmentCost(city(2), 1, 3), 150) << "the level's limit counts";
}

TEST_F(CityWorks, OrderingPaysAndACancelBeforeTheFirstUpdateRefunds)
{
    for (int type : {2, 3}) {
        CWork& w = workOf(officer(1));
        const int before = city(1)->getMoney();
        type == 2 ? w.startIrrigation(1, 1) : w.startSafety(1, 1);
        const int cost = w.getMoney();
        EXPECT_GT(cost, 0);
        EXPECT_EQ(city(1)->getMoney(), before - cost);
        EXPECT_EQ(w.cancel(), 1);
        EXPECT_TRUE(w.isIdle());
        EXPECT_EQ(city(1)->getMoney(), before) << type;

        // Ordered again at the same price, but now one update runs first. The cancel still
        // succeeds and frees the officer, only without the refund.
        type == 2 ? w.startIrrigation(1, 1) : w.startSafety(1, 1);
        w.update(1, 0.f);
        EXPECT_EQ(w.state, 2);
        EXPECT_EQ(w.cancel(), 1);
        EXPECT_EQ(city(1)->getMoney(), before - cost) << "after the first update nothing comes back";
    }
}

TEST_F(CityWorks, AGainPastTheLimitIsCutReportedAndNotRenewed)
{
    CCity* c = city(1);
    const int gain = irrigationGain(officer(1), 0, c);
    ASSERT_GE(gain, 0);
    const int limit = c->getMaxIrrigation();
    // Starting half a gain below the limit makes the full gain overshoot. With a gain of 40 the
    // city starts 20 short, and the report has to say +20, not +40.
    const int old = limit - gain / 2;
    c->setIrrigation(old);
    CWork& w = workOf(officer(1));
    w.startIrrigation(0, 1);
    w.update(1, 0.f);
    w.endDay(30);
    EXPECT_EQ(c->getIrrigation(), limit);
    // Reaching the limit clears the flag that was set at the order, which is why monthEnd ends the
    // work instead of paying for another month.
    EXPECT_EQ(w.data<TCityWorkData>()->persistent, 0);
    ASSERT_EQ(reports().size(), 2u);
    EXPECT_EQ(reports()[0].text, "Surname11 Given11 brought the irrigation to its limit");
    EXPECT_EQ(reports()[0].kind, 1);
    EXPECT_EQ(reports()[1].text, "Surname11 Given11 raised City1's Irrigation to " + std::to_string(limit) + " (+" +
                                     std::to_string(limit - old) + ")");
    w.monthEnd();
    EXPECT_TRUE(w.isIdle());
}

TEST_F(CityWorks, APersistentWorkPaysAgainAtTheMonthEnd)
{
    CCity* c = city(3); // no reports outside the player's capital
    c->setSafety(100);
    CWork& w = workOf(officer(3));
    w.startSafety(0, 1);
    const int cost = w.getMoney();
    w.update(1, 0.f);
    w.endDay(30);
    EXPECT_GE(c->getSafety(), 100);
    // Read after endDay, so the difference below is the price of the renewal alone. State 0 shows
    // that the work starts over like a fresh order.
    const int money = c->getMoney();
    w.monthEnd();
    EXPECT_EQ(w.getType(), 3);
    EXPECT_EQ(w.state, 0);
    EXPECT_EQ(c->getMoney(), money - cost);
    EXPECT_TRUE(reports().empty());

    c->getMoneyRef() = 0;
    w.monthEnd();
    EXPECT_TRUE(w.isIdle()) << "a city that cannot pay ends it";
}

// The order takes 300 and day 30 another 300. A cancel gives back only the later payment, since
// the first month has already brought its points.
TEST_F(CityWorks, IntelligenceIsPaidOnDayThirtyAndACancelRefundsTheLastPayment)
{
    CCity* c = city(1);
    const int before = c->getMoney();
    CWork& w = workOf(officer(1));
    w.startIntelligence(2, 1);
    EXPECT_EQ(w.getMoney(), 300);
    EXPECT_EQ(c->getMoney(), before - 300);
    EXPECT_EQ(w.update(1, 0.f), 1);
    EXPECT_EQ(w.state, 0);
    w.endDay(30);
    EXPECT_EQ(w.getType(), 10);
    EXPECT_EQ(c->getMoney(), before - 600);
    EXPECT_EQ(w.data<TCityWorkData>()->intellpoint, getIntelGain(officer(1), 300));
    EXPECT_EQ(w.cancel(), 1);
    EXPECT_EQ(c->getMoney(), before - 300);
}

// Unlike irrigation and safety, it is over within endDay itself and needs no monthEnd.
TEST_F(CityWorks, IntelligenceNotRenewedEndsOnDayThirty)
{
    CWork& w = workOf(officer(1));
    w.startIntelligence(0, 0);
    w.endDay(30);
    EXPECT_TRUE(w.isIdle());
}

TEST_F(CityWorks, AvailabilityChecks)
{
    CCity* c = city(3);
    c->setIrrigation(0);
    // With no irrigation yet, the price in this computer camp's city is 50, so 49 is one short.
    EXPECT_EQ(canStartIrrigationWork(c, 50), 1);
    EXPECT_EQ(canStartIrrigationWork(c, 49), 0);
    workOf(officer(3)).startIrrigation(0, 0);
    EXPECT_EQ(canStartIrrigationWork(c, 1000), 0) << "one irrigation work per city";
    c->setSafety(c->getMaxSafety());
    EXPECT_EQ(canStartSafetyWork(c, 1000), 0) << "at the limit";
    EXPECT_EQ(canStartIntelligenceWork(c, 0), 1);
    workOf(leader(1)).startIntelligence(0, 1);
    EXPECT_EQ(canStartIntelligenceWork(c, 0), 0);
}

// An intelligence work has no target to name and shows a dash text. It is ordered here over the
// irrigation without a reset between them.
TEST_F(CityWorks, TargetTexts)
{
    char buffer[1024];
    CWork& w = workOf(officer(1));
    w.startIrrigation(0, 0);
    EXPECT_STREQ(w.getTargetText(buffer, sizeof buffer), "Irrigation");
    w.startIntelligence(0, 0);
    EXPECT_STREQ(w.getTargetText(buffer, sizeof buffer), "---");
}

} // namespace
