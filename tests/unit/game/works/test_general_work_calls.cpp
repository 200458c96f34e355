/*
 * Checks that a general's calls on his work reach the record behind them: cancelling passes back
 * the record's own answer, and loading fills the record from a saved element.
 */
#include "WorksFixture.h"

#include "common/XMLDocment.h"
#include "world/CCity.h"

namespace {

class GeneralWorkCalls : public WorksFixture {};

TEST_F(GeneralWorkCalls, CancelWorkAnswersWhatTheWorkAnswers)
{
    CGeneral* g = officer(1);
    // The balance is noted after the city gets its funds and before the order, so equality later
    // shows the refund.
    city(1)->getMoneyRef() = 100000;
    const int before = city(1)->getMoney();
    g->startSafetyWork(1, 1);
    ASSERT_EQ(workOf(g).getType(), 3);
    EXPECT_EQ(g->cancelWork(), 1);
    EXPECT_TRUE(g->isIdle());
    EXPECT_EQ(city(1)->getMoney(), before) << "the work's own cancel ran: the order is refunded";

    workOf(g).setType(35); // a type that cannot be cancelled
    EXPECT_EQ(g->cancelWork(), 0);
    EXPECT_EQ(workOf(g).getType(), 35);
}

TEST_F(GeneralWorkCalls, LoadWorkReadsTheSavedElementIntoHisWork)
{
    CGeneral* g = officer(1);
    g->startIrrigationWork(2, 1);
    // The text is taken before the reset, so the last comparison proves a full save, load and save
    // again.
    const std::string line = saved(workOf(g));
    g->resetWork();
    ASSERT_TRUE(g->isIdle());

    CXMLDocment doc(line.c_str());
    ASSERT_TRUE(doc.loaded());
    g->loadWork(doc.firstElement("work"));
    EXPECT_EQ(workOf(g).getType(), 2);
    EXPECT_EQ(saved(workOf(g)), line);

    CXMLDocment bad("<work id=\"11\"type=\"77\"/>");
    ASSERT_TRUE(bad.loaded());
    g->loadWork(bad.firstElement("work"));
    EXPECT_TRUE(g->isIdle()) << "a type out of range leaves him idle";
}

} // namespace
