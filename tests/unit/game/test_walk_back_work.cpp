/*
 * Drives the work that walks a general back to his home city, day by day, until update() answers 3
 * and the work is idle. Positions are in map units of 36 to a tile. A walk may be started from a
 * given place, restarted from where the general stands or loaded from a save with a route. The
 * later tests cover routes that end short of home or cannot be found, where the work must still
 * come to an end.
 */
#include "works/WorksFixture.h"

#include "TestTexts.h"
#include "common/LanguageManager.h"
#include "game/works/WalkHome.h"
#include "general/CGeneralManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <cstdlib>

namespace {

class WalkBackWork : public WorksFixture {
protected:
    void SetUp() override
    {
        WorksFixture::SetUp();
        // Text 1718 is the arrival report, and a known wording lets the test compare the whole
        // line.
        testtexts::useTexts("1718:%s is home\n");
    }
    const std::vector<CReportLog::Line>& reports() const { return CReportLog::getInstance()->lines(); }
    static int tileX(const CWork& w) { return w.posx / 36; }
};

TEST_F(WalkBackWork, WalksAtMostTwoRoutePointsADayAndReportsAtTheCapital)
{
    CWork& w = workOf(officer(1)); // city 1 at tile (5, 5), the player's capital
    // Starts at tile 17, twelve tiles from the city at tile 5. At two tiles a day that takes six
    // days, and the upper bound of 8 leaves some slack.
    w.startWalkBack(17 * 36, 5 * 36);
    EXPECT_EQ(w.getType(), 12);
    EXPECT_EQ(w.getClass(), 2);
    int lastX = tileX(w);
    int days = 0;
    // The answer 3 means the walk has ended and 0 that it goes on. The cap of 40 days stops a walk
    // that never arrives.
    for (int answer = 0; answer != 3 && days < 40; ++days) {
        answer = runDay(w, days + 1);
        EXPECT_LE(std::abs(tileX(w) - lastX), 2) << "day " << days + 1;
        lastX = tileX(w);
        if (answer == 0) {
            EXPECT_EQ(w.state, 1);
        }
    }
    EXPECT_GE(days, 6) << "twelve tiles, two a day";
    EXPECT_LE(days, 8);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(w.posx, city(1)->getMapPosition().first);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].text, "Surname11 Given11 is home");
}

TEST_F(WalkBackWork, AGeneralAlreadyHomeEndsOnHisFirstUpdate)
{
    for (int id : {1, 2}) {
        CReportLog::getInstance()->clear();
        CWork& w = workOf(officer(id));
        const auto at = city(id)->getMapPosition();
        if (id == 1) {
            // Eight units off the city's position still counts as home, so no exact match is
            // needed. This branch restarts from the position held, the other passes a start
            // position.
            w.setPosition(at.first + 8, at.second - 8);
            w.restartWalkBack();
        } else {
            w.startWalkBack(at.first, at.second);
        }
        EXPECT_EQ(w.getType(), 12);
        EXPECT_EQ(w.update(1, 0.f), 3);
        EXPECT_TRUE(w.isIdle());
        EXPECT_EQ(reports().size(), id == 1 ? 1u : 0u) << "only the capital reports, city " << id;
    }
}

TEST_F(WalkBackWork, OnlyAnUnstartedWalkCanBeCancelled)
{
    CWork& w = workOf(officer(1));
    w.startWalkBack(17 * 36, 5 * 36);
    EXPECT_EQ(w.cancel(), 1);
    EXPECT_TRUE(w.isIdle());
    w.startWalkBack(17 * 36, 5 * 36);
    // One day of walking is enough to make cancel() answer 0 and leave type, path and target city
    // in place.
    runDay(w, 1);
    EXPECT_EQ(w.cancel(), 0);
    EXPECT_EQ(w.getType(), 12);
    ASSERT_NE(w.getPath(), nullptr);
    EXPECT_EQ(w.getTargetCity(), city(1));
}

// A saved route that ends away from home is walked, then routed again from where it ended.
TEST_F(WalkBackWork, ARouteEndingShortOfHomeIsRoutedAgain)
{
    CWork& w = workOf(officer(1));
    // The saved general stands at tile 20 (720 / 36) with a single route point at tile 12, while
    // home is at tile 5. The first update uses up the point, the second has to find a new route.
    loadInto(w, "<work id=\"11\"type=\"12\"class=\"2\"state=\"1\"pt=\"6\"workday=\"3\"money=\"0\"food=\"0\""
                "posx=\"720\"posy=\"180\"><backwalkdata workid=\"11\"><path x=\"12\"y=\"5\"/></backwalkdata>"
                "</work>");
    ASSERT_EQ(w.getType(), 12);
    EXPECT_EQ(w.update(1, 0.f), 0);
    EXPECT_EQ(tileX(w), 12);
    EXPECT_EQ(w.update(2, 0.f), 0) << "routed again and on its way in the same call";
    EXPECT_LT(tileX(w), 12);
}

// Mend: a home that no route reaches must not hold the day loop; the general is set down at home.
TEST_F(WalkBackWork, AWalkHomeWithNoRouteTerminates)
{
    CWork& w = workOf(officer(1));
    w.startWalkBack(17 * 36, 5 * 36);
    runDay(w, 1);
    ASSERT_EQ(w.getType(), 12);
    // The city moves off the road map while he walks: every route ends short of it.
    city(1)->PosX = 500;
    // The bound turns a day loop without end into a failed expectation.
    int answer = 0;
    for (int day = 2; day < 200 && answer != 3; ++day)
        answer = w.update(day, 0.f);
    EXPECT_EQ(answer, 3);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(w.posx, city(1)->getMapPosition().first) << "set down in his city";
    // Puts the city back on tile 5, where the other tests expect it.
    city(1)->PosX = 5;
}

TEST_F(WalkBackWork, TheHelperGivesUpOnAHomeThatCannotBeReached)
{
    CWork& w = workOf(officer(3));
    w.startWalkBack(17 * 36, 5 * 36);
    std::unique_ptr<CBackWalkPath> path;
    // His city is taken from him: nowhere to go, and the helper still ends.
    officer(3)->setCity(CCityManager::getInstance()->getNullCity());
    int calls = 0;
    // The caller keeps the path between steps and repeats while the helper answers kStepped. Any
    // other answer ends the loop, and it must come within 100 calls.
    while (walkhome::step(w, path) == walkhome::kStepped && calls < 100)
        ++calls;
    EXPECT_LT(calls, 100);
    officer(3)->setCity(city(3));
}

} // namespace
