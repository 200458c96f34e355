/*
 * Follows works that travel between cities: an officer's move, a visitor's walk, a convoy and
 * refugees. Each is started on a record and then run day by day until the answer 3 says that it is
 * over; the tests count those days and check what reached the target. The report texts are
 * replaced by short ones, so that whole lines or their beginnings can be compared. An order can be
 * cancelled or dropped before its first day, but the officer's move refuses once it is under way.
 */
#include "WorksFixture.h"

#include "TestTexts.h"
#include "common/LanguageManager.h"
#include "story/CMissionManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

namespace {

class TripWorks : public WorksFixture {
protected:
    void SetUp() override
    {
        WorksFixture::SetUp();
        testtexts::useTexts("2311:%s arrived in %s\n2312:%s received %s's money: %d\n2313:%s received %s's food: %d\n");
    }
    // Runs update until the work is over; the number of days it took.
    static int daysUntilDone(CWork& w, int limit = 40)
    {
        // Days are numbered from 1 in each call, whatever ran before. The limit turns a trip that
        // does not end into -1, which fails the caller's check instead of looping on.
        for (int day = 1; day <= limit; ++day)
            if (WorksFixture::runDay(w, day) == 3)
                return day;
        return -1;
    }
    const std::vector<CReportLog::Line>& reports() const { return CReportLog::getInstance()->lines(); }
};

TEST_F(TripWorks, GoingToACityMovesTheOfficerOnTheFirstDayAndReportsOnArrival)
{
    CGeneral* g = officer(1);
    CWork& w = workOf(g);
    w.startGoToCity(city(2));
    EXPECT_EQ(w.getTargetCity(), city(2));
    EXPECT_EQ(runDay(w, 1), 0);
    EXPECT_EQ(g->getCity(), city(2)) << "he belongs to the target from the first day";
    EXPECT_EQ(w.state, 3);
    EXPECT_EQ(w.cancel(), 0) << "under way it cannot be cancelled";
    // The list holds five tiles and is walked two at a time, so the steps end on the second,
    // fourth and fifth. The first step was taken on the day already run.
    EXPECT_EQ(daysUntilDone(w), 3) << "two more steps over the five tiles, then the arrival";
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].text, "Surname11 Given11 arrived in City2");
    EXPECT_EQ(reports()[0].kind, 2);
}

TEST_F(TripWorks, AnOrderForACityLostBeforeTheFirstDayIsDropped)
{
    CGeneral* g = officer(1);
    CWork& w = workOf(g);
    w.startGoToCity(city(2));
    // The order was valid when given. The target is looked at again on the first day, before the
    // officer changes city, so he stays in city 1 and nothing is reported.
    city(2)->setCamp(camp(1));
    EXPECT_EQ(w.update(1, 0.f), 3);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(g->getCity(), city(1));
    EXPECT_TRUE(reports().empty());
}

TEST_F(TripWorks, CancelBeforeTheWalkStarts)
{
    for (int type : {17, 32, 33}) {
        CWork& w = workOf(officer(1));
        if (type == 17)
            w.startGoToCity(city(2));
        else if (type == 32)
            w.startVisitorWalk(city(1), city(2));
        else
            w.startRefugees(city(1), city(2), 10, 1, 1);
        EXPECT_EQ(w.cancel(), 1) << type;
        EXPECT_TRUE(w.isIdle()) << type;
    }
}

TEST_F(TripWorks, AConvoyReportsOnlyWhatItCarries)
{
    struct Case {
        int money, food;
        std::vector<std::string> lines;
    };
    CGeneral* carrier = general(9202); // city 2's convoy general
    const Case cases[] = {{300, 0, {"City1 received City2's money: "}},
                          {0, 200, {"City1 received City2's food: "}},
                          {300, 200, {"City1 received City2's money: ", "City1 received City2's food: "}}};
    for (const Case& c : cases) {
        // Log and carrier are set up afresh for each case and the carrier is removed at its end,
        // so the line count belongs to this convoy alone.
        CReportLog::getInstance()->clear();
        city(2)->addOfficer(carrier);
        CWork& w = workOf(carrier);
        w.startConvoy(c.money, c.food);
        ASSERT_EQ(w.getTargetCity(), city(1)) << "the seat of the main domain is the capital";
        const int money = city(1)->getMoney();
        EXPECT_EQ(w.cancel(), 0);
        EXPECT_GT(daysUntilDone(w), 0);
        // The full sum need not arrive: of 300 at least 300 * 3 / 10 = 90 must.
        EXPECT_GE(city(1)->getMoney(), money + c.money * 3 / 10);
        ASSERT_EQ(reports().size(), c.lines.size());
        // A search from the back limited to position 0 matches only at the start of the line,
        // which leaves the sum after it open.
        for (std::size_t k = 0; k < c.lines.size(); ++k)
            EXPECT_EQ(reports()[k].text.rfind(c.lines[k], 0), 0u) << reports()[k].text;
        city(2)->removeGeneral(carrier, false);
    }
}

TEST_F(TripWorks, RefugeesWalkOneTileADayAndArrive)
{
    CCity* target = city(2);
    const int people = target->getPeople();
    // Safety is raised first and read back afterwards, so the loss of 30 is measured from the
    // value the city really reached.
    target->addSafety(500);
    const int safety = target->getSafety();
    CGeneral* carrier = general(9300);
    city(1)->addOfficer(carrier);
    CWork& w = workOf(carrier);
    w.startRefugees(city(1), target, 400, 30, 0);
    EXPECT_EQ(w.getClass(), 6);
    EXPECT_EQ(daysUntilDone(w), 6) << "five tiles one a day, then arrival";
    EXPECT_EQ(target->getPeople(), people + 400);
    EXPECT_EQ(target->getSafety(), safety - 30);
}

TEST_F(TripWorks, RefugeesReachingAPlayerCityOfferItsFoodMission)
{
    CMissionManager* missions = CMissionManager::getInstance();
    missions->clear();
    TMissionInfo food;
    food.id = 100;
    food.type = 16; // the food slot's template
    missions->addDefinition(food);
    // The template has to be defined before this call, which builds the city slots from the
    // definitions.
    missions->buildCitySlots();
    CGeneral* carrier = general(9300);
    city(3)->addOfficer(carrier);
    for (CCity* target : {city(2), city(4)}) {
        CWork& w = workOf(carrier);
        w.startRefugees(city(3), target, 400, 0, 0);
        daysUntilDone(w);
    }
    // The number holds the city above the low 16 bits and the slot within them: 2 * 65536 + 6 =
    // 131078 is slot 6 of city 2.
    EXPECT_EQ(missions->getCityMissions(), std::vector<int>{2 * 65536 + 6}) << "city 2 is the player's, 4 is not";
    missions->clear();
}

} // namespace
