/*
 * Pins down the work record itself: what binding, setting a type, resetting and destroying change
 * or keep, and what each type answers to the common calls. Setting a type clears the old order and
 * stands the record on its general's city, while a reset makes it idle but leaves several fields
 * as they were. Tables of type numbers with expected results cover the differences between types.
 * Tests that go through many types reset the record between them, because a new type over a
 * running order is treated as replacing it.
 */
#include "WorksFixture.h"

#include "common/GameRandom.h"
#include "general/GeneralWorkOrders.h"
#include "world/CCity.h"

#include <cstring>

namespace {

class WorkRecord : public WorksFixture {};

TEST_F(WorkRecord, InitBindsAnIdleRecordToItsGeneral)
{
    CGeneral* g = officer(1);
    CWork& w = workOf(g);
    w.init(g);
    EXPECT_EQ(w.getGeneral(), g);
    EXPECT_EQ(w.getGeneralId(), g->getId());
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(w.getClass(), 0);
    // The frame and facing are checked by range, not by value: a frame from 0 up to but not
    // including 10, and one of eight directions.
    EXPECT_GE(w.animFrame, 0.0f);
    EXPECT_LT(w.animFrame, 10.0f);
    EXPECT_GE(w.getFacing(), 0);
    EXPECT_LT(w.getFacing(), 8);
}

TEST_F(WorkRecord, SetTypeGivesEachTypeItsReportClass)
{
    struct Case {
        int type;
        int workClass;
    };
    const Case cases[] = {{-1, 1}, {0, 1}, {4, 1}, {5, 3},  {7, 3},  {8, 1},  {12, 2}, {15, 6}, {18, 1}, {20, 2},
                          {21, 3}, {23, 1}, {24, 4}, {29, 5}, {32, 5}, {33, 6}, {34, 4}, {35, 4}, {37, 5}, {39, 2}};
    CWork& w = workOf(officer(1));
    for (const Case& c : cases) {
        w.reset();
        w.setType(c.type);
        EXPECT_EQ(w.getClass(), c.workClass) << "type " << c.type;
    }
    w.reset();
    // The last row of the table left class 2 and the reset does not clear it. 77 has no class of
    // its own, so 2 must still stand.
    w.setType(77);
    EXPECT_EQ(w.getClass(), 2) << "a number beyond the types keeps the class it had";
}

TEST_F(WorkRecord, SetTypeClearsTheOrderAndStandsOnTheCity)
{
    CWork& w = workOf(officer(2));
    // The fields are filled with values that a fresh order must not have; without them a missing
    // clear would go unnoticed.
    w.money = 5;
    w.food = 6;
    w.state = 3;
    w.workday = 4;
    w.phase = 7;
    w.posx = w.posy = 1;
    w.setType(35);
    EXPECT_EQ(w.money, 0);
    EXPECT_EQ(w.food, 0);
    EXPECT_EQ(w.state, 0);
    EXPECT_EQ(w.workday, 0);
    EXPECT_EQ(w.getPhase(), 0);
    EXPECT_EQ(w.posx, city(2)->getMapPosition().first);
    EXPECT_EQ(w.posy, city(2)->getMapPosition().second);
}

TEST_F(WorkRecord, ResetKeepsMoneyFoodClassPhaseAndPosition)
{
    CWork& w = workOf(officer(1));
    w.startSafety(1, 1);
    w.phase = 4;
    w.food = 9;
    // Read after the start, so it is the sum the order itself put there. The reset leaves it in
    // place, and the next setType clears it.
    const int money = w.money;
    const int x = w.posx;
    EXPECT_EQ(w.reset(), 1);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(w.state, 0);
    EXPECT_EQ(w.workday, 0);
    EXPECT_EQ(w.money, money);
    EXPECT_EQ(w.food, 9);
    EXPECT_EQ(w.getClass(), 1);
    EXPECT_EQ(w.getPhase(), 4);
    EXPECT_EQ(w.posx, x);
    // The order's own data does not outlive the reset, so a pointer to it must not be kept across
    // the call.
    EXPECT_EQ(w.data<TCityWorkData>(), nullptr);
}

TEST_F(WorkRecord, StartingOverARunningWalkReleasesItsPathWithALogLine)
{
    CWork& w = workOf(officer(1));
    w.startGoToCity(city(2));
    // The path comes into being on the first day, not with the order, so a day has to run before
    // there is anything to release.
    runDay(w, 1);
    ASSERT_NE(w.getPath(), nullptr);
    logLines.clear();
    w.setType(12);
    EXPECT_EQ(w.getType(), 12);
    EXPECT_EQ(w.getPath(), nullptr);
    EXPECT_TRUE(logged("replaces running order 17"));
}

TEST_F(WorkRecord, DestroyFreesThePathButKeepsTheType)
{
    CWork& w = workOf(officer(1));
    w.startGoToCity(city(2));
    runDay(w, 1);
    ASSERT_NE(w.getPath(), nullptr);
    // Unlike a reset this does not make the record idle: the path goes, but type 17 remains.
    w.destroy();
    EXPECT_EQ(w.getType(), 17);
    EXPECT_EQ(w.getPath(), nullptr);
}

TEST_F(WorkRecord, TypesWithoutStepsGiveNeutralAnswersAndCannotBeCancelled)
{
    // 35 and 8 are types in range, while 40 and -5 lie outside it; a number without a type must be
    // answered as calmly as one without steps.
    for (int type : {35, 40, -5, 8}) {
        CWork& w = workOf(officer(3));
        w.reset();
        w.setType(type);
        w.state = 1;
        EXPECT_EQ(w.cancel(), 0) << type;
        EXPECT_EQ(w.getType(), type) << "the record is left unchanged";
        EXPECT_EQ(w.state, 1);
        // Type 8 shares the refusal to cancel, but it is a walking type with a title, so the
        // neutral answers below do not apply to it.
        if (type == 8)
            continue;
        EXPECT_EQ(w.beginDay(1), 0);
        EXPECT_EQ(w.update(1, 0.1f), 0);
        EXPECT_EQ(w.endDay(1), 0);
        EXPECT_EQ(w.monthEnd(), 0);
        EXPECT_EQ(w.getPath(), nullptr);
        EXPECT_EQ(w.getTargetCity(), nullptr);
        EXPECT_EQ(w.getTitleTextId(), 0);
    }
}

TEST_F(WorkRecord, UpdateOfTheInCityTypesAnswersOneAtOnce)
{
    for (int type : {5, 10, 16, 20, 21, 22, 23}) {
        CWork& w = workOf(officer(3));
        w.reset();
        w.setType(type);
        // A walking work answers 0 until it ends with 3. These types have no way to go, so their
        // update is finished at the first call.
        EXPECT_EQ(w.update(3, 0.1f), 1) << type;
    }
}

TEST_F(WorkRecord, SetPositionAnswersWhetherTheTypeWalks)
{
    CWork& w = workOf(officer(3));
    // The range runs from the idle -1 to 40, one past the last type, so both edges are covered.
    for (int type = -1; type <= 40; ++type) {
        w.reset();
        w.setType(type);
        const bool walks = type == 6 || type == 8 || (type >= 11 && type <= 14) || (type >= 17 && type <= 19) ||
                           (type >= 29 && type <= 33) || (type >= 36 && type <= 39);
        // The answer tells whether the type walks, but the position is stored either way, as the
        // next two checks show.
        EXPECT_EQ(w.setPosition(72, 108), walks ? 1 : 0) << type;
        EXPECT_EQ(w.posx, 72);
        EXPECT_EQ(w.posy, 108);
    }
}

TEST_F(WorkRecord, TitleAndTaskTextIdsFollowTheTypeTable)
{
    struct Case {
        int type, title, task;
    };
    const Case cases[] = {{2, 7002, 8084}, {8, 7002, 817}, {9, 7002, 9},     {10, 7004, 6028}, {12, 1712, 90},
                          {16, 7004, 194}, {17, 7003, 14}, {18, 7003, 222},  {20, 1712, 567},  {32, 1712, 14},
                          {33, 79, 5659},  {34, 7005, 7005}, {36, 7006, 71897}, {39, 7003, 80931}};
    CWork& w = workOf(officer(3));
    for (const Case& c : cases) {
        w.reset();
        w.setType(c.type);
        EXPECT_EQ(w.getTitleTextId(), c.title) << c.type;
        EXPECT_EQ(w.getTaskTextId(), c.task) << c.type;
    }
    char buffer[1024];
    // An idle record gives an empty string and not null, so the caller can use the answer without
    // a test.
    w.reset();
    EXPECT_STREQ(w.getTitle(buffer, sizeof buffer), "");
}

TEST_F(WorkRecord, TheGeneralsOrdersReachTheWorkTypes)
{
    CGeneral* g = officer(1);
    g->startSafetyWork(1, 1);
    EXPECT_EQ(workOf(g).getType(), 3);
    ASSERT_NE(workOf(g).data<TCityWorkData>(), nullptr);
    EXPECT_EQ(workOf(g).data<TCityWorkData>()->workpos, 1);
    // The first order is ended before the second is given, so the conscription starts from an idle
    // record and replaces nothing.
    g->resetWork();
    g->startConscriptWork(1, 100, 0, 0, 0);
    EXPECT_EQ(workOf(g).getType(), 5) << "a type built elsewhere gets its type";
}

} // namespace
