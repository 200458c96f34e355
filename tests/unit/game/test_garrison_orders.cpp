// The garrison's order over the small world: men of a city's unit sent home, the wounded first, and what it
// costs the leader who answers for them.
#include "RecordsNotices.h"
#include "WorldFixture.h"

#include "game/orders/Garrison.h"
#include "general/CArmyUnit.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

constexpr int kType = 3;

class GarrisonOrders : public WorldFixture {
protected:
    RecordsNotices notices;
};

TEST_F(GarrisonOrders, MenSentHomeLeaveTheWoundedFirstJoinThePeopleAndCostAPointOfPrestigeFor500)
{
    struct Case {
        const char* what;
        int type, men;
        CCamp* camp;
        int wounded, soldiers; // left in the unit
        int home;              // joined the city's people
        int prestige;          // the leader's loss
    };
    const Case cases[] = {
        {"fewer than the wounded", kType, 150, camp(0), 50, 1000, 150, 0},
        {"the wounded and 1,000 more", kType, 1200, camp(0), 0, 0, 1200, 2},
        {"more than the unit holds", kType, 5000, camp(0), 0, 0, 1200, 2},
        {"nobody named", kType, 0, camp(0), 200, 1000, 0, 0},
        {"a type no unit holds", 40, 600, camp(0), 200, 1000, 0, 0},
        {"no camp answers", kType, 700, nullptr, 0, 500, 700, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CArmyUnit& unit = city(1)->getArmySlots()[kType];
        unit.setWounded(200);
        unit.setSoldiers(1000);
        const int people = city(1)->getPeople();
        leader(0)->prestige = 100;
        notices.count = 0;
        const GarrisonDismissal removed = orders::releaseSoldiers({city(1), c.type, c.men, c.camp});
        EXPECT_EQ(removed.wounded + removed.soldiers, c.home);
        EXPECT_EQ(unit.getWounded(), c.wounded);
        EXPECT_EQ(unit.getSoldiers(), c.soldiers);
        EXPECT_EQ(city(1)->getPeople(), people + c.home);
        EXPECT_EQ(leader(0)->getPrestige(), 100 - c.prestige);
        EXPECT_EQ(notices.count, 1);
    }
}

} // namespace
