#include "WorksFixture.h"

#include "game/CArmyUnit.h"
#include "launch/TechnologyTable.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

class ResearchTraining : public WorksFixture {
protected:
    void SetUp() override
    {
        WorksFixture::SetUp();
        TTechnology row;
        row.ID = 5;
        row.Day = 90;
        std::vector<TTechnology> rows(6);
        rows[5] = row;
        for (int k = 0; k < 6; ++k)
            rows[static_cast<std::size_t>(k)].ID = k;
        CTechnologyTable::getInstance()->setRows(rows);
    }
    void TearDown() override
    {
        CTechnologyTable::getInstance()->setRows({});
        WorksFixture::TearDown();
    }
};

TEST_F(ResearchTraining, ResearchCompletesOnTheDayItNeeds)
{
    CWork& w = workOf(leader(0));
    w.startResearch(officer(1), 5);
    ASSERT_NE(w.data<TResearchData>(), nullptr);
    EXPECT_EQ(w.data<TResearchData>()->neceday, 90);
    EXPECT_EQ(workOf(officer(1)).getType(), 23);
    w.workday = 31;
    EXPECT_EQ(w.getResearchMonthsLeft(), 1);
    w.workday = 88;
    runDay(w, 1);
    EXPECT_EQ(w.getType(), 9);
    EXPECT_EQ(w.state, 2);
    runDay(w, 2);
    EXPECT_TRUE(w.isIdle());
    EXPECT_TRUE(workOf(officer(1)).isIdle());
    EXPECT_NE(camp(0)->hasTech(5), 0);
}

TEST_F(ResearchTraining, TrainingCapsTheGainsAtOneHundredAndEndsAtTheMonthEnd)
{
    CArmyUnit& unit = city(1)->getArmySlot(2);
    unit.armyType = 2;
    unit.soldiers = 1000;
    unit.experience = 100;
    unit.morale = 120;
    CWork& w = workOf(officer(1));
    w.startTraining(&unit, 1);
    EXPECT_EQ(w.update(29, 0.f), 1);
    w.endDay(30);
    EXPECT_EQ(unit.experience, 100);
    EXPECT_EQ(unit.morale, 100);
    w.monthEnd();
    EXPECT_TRUE(w.isIdle());

    unit.experience = 95;
    unit.morale = 50;
    w.startTraining(&unit, 1);
    w.endDay(30);
    EXPECT_LE(unit.experience, 100);
    w.monthEnd();
    EXPECT_EQ(w.getType(), unit.morale < 100 || unit.experience < 100 ? 16 : -1);
    EXPECT_EQ(w.cancel(), 1);
}

TEST_F(ResearchTraining, AnIdleOfficerWithoutACampEndsOnDayThirtyWithNothing)
{
    CGeneral* g = general(60);
    city(3)->pushOfficer(g);
    g->city = city(3);
    CWork& w = workOf(g);
    w.startIdleHappening();
    EXPECT_EQ(w.getType(), 20);
    const int exp = g->exp;
    EXPECT_EQ(w.update(1, 0.f), 1);
    w.endDay(29);
    EXPECT_EQ(w.getType(), 20);
    w.endDay(30);
    EXPECT_TRUE(w.isIdle());
    EXPECT_EQ(g->exp, exp);
}

} // namespace
