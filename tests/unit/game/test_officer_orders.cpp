// The officers' orders over the small world: the heir order's regard and report lines, and a move to another
// city with the sub-camp posts it leaves.
#include "RecordsNotices.h"
#include "WorldFixture.h"

#include "common/ReportLog.h"
#include "game/orders/Officers.h"
#include "general/CGeneral.h"
#include "general/CWork.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <array>

namespace {

class OfficerOrders : public WorldFixture {
protected:
    void TearDown() override
    {
        CReportLog::getInstance()->clear();
        WorldFixture::TearDown();
    }
    int regard(const CGeneral* g) const { return g->getRelation(leader(0)->getId()); }
    RecordsNotices notices;
};

TEST_F(OfficerOrders, TheHeirOrderPaysEachPlacingRemovalAndMoveUp)
{
    CGeneral* a = officer(1);
    CGeneral* b = officer(2);
    CCamp* c = camp(0);
    struct Case {
        const char* what;
        std::array<CGeneral*, orders::kHeirSlots> heirs;
        std::array<int, orders::kHeirSlots + 1> order; // ids after
        int aChange, bChange;
        std::size_t lines;
    };
    const Case cases[] = {
        {"a placed first", {a, nullptr, nullptr, nullptr}, {a->getId(), 0, 0, 0, 0}, 100, 0, 1},
        {"b placed third moves up to second", {a, nullptr, b, nullptr}, {a->getId(), b->getId(), 0, 0, 0}, 0,
         40 - 40 + 70, 3},
        {"a removed, b moves up", {nullptr, b, nullptr, nullptr}, {b->getId(), 0, 0, 0, 0}, -100, -70 + 100, 3},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        CReportLog::getInstance()->clear();
        const int aBefore = regard(a), bBefore = regard(b);
        notices.count = 0;
        orders::setHeirOrder({c, t.heirs});
        for (int i = 0; i <= orders::kHeirSlots; ++i)
            EXPECT_EQ(c->inheritorder[i], t.order[static_cast<std::size_t>(i)]) << "rank " << i;
        EXPECT_EQ(regard(a) - aBefore, t.aChange);
        EXPECT_EQ(regard(b) - bBefore, t.bChange);
        EXPECT_EQ(CReportLog::getInstance()->lines().size(), t.lines);
        EXPECT_EQ(notices.count, 1);
    }
}

TEST_F(OfficerOrders, AMoveSendsTheOfficersAtHomeToTheDestination)
{
    CGeneral* mover = officer(2);
    orders::TOfficerMoveOrder order;
    order.officers = {mover, general(60)};
    order.destination = city(1);
    const std::vector<orders::TOfficerMoved> sent = orders::moveOfficers(order);
    ASSERT_EQ(sent.size(), 1u) << "a general in no city goes nowhere";
    EXPECT_EQ(sent[0].officer, mover);
    EXPECT_EQ(sent[0].from, city(2));
    EXPECT_FALSE(mover->isIdle()) << "he is on his way";
    EXPECT_GE(notices.count, 1);
    order.destination = nullptr;
    EXPECT_TRUE(orders::moveOfficers(order).empty());
}

} // namespace
