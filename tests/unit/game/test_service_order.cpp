// Every way a general comes to serve a camp goes through one order: the table holds the four ways the game has
// (a field captive won over, an envoy's recruit, a guest of the tavern, a captive of a taken city who stays on)
// and what each changes of the records.
#include "RecordsNotices.h"
#include "WorldFixture.h"

#include "common/OfficialManager.h"
#include "game/orders/Service.h"
#include "general/CGeneral.h"
#include "general/CWork.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/GameSettings.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <algorithm>

namespace {

constexpr int kWalkBackWork = 12;

bool listed(const std::vector<CGeneral*>& list, const CGeneral* g)
{
    return std::find(list.begin(), list.end(), g) != list.end();
}

class ServiceOrder : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        // Experience changes are scaled by the game's experience setting: its middle rank counts them as they are.
        CCampManager::getInstance()->setSetting(kGameExpRank, 2);
        notices.count = 0;
    }
    RecordsNotices notices;
};

TEST_F(ServiceOrder, EachWayChangesWhatItsFieldsSayAndNothingElse)
{
    struct Case {
        const char* way;
        bool freshLoyalty, halvesExperience, leftCityChoosesSatrap, leavesOldCapital, walks;
    };
    const Case cases[] = {
        {"a field captive won over", true, false, false, false, true},
        {"an envoy's recruit", true, true, true, false, true},
        {"a tavern guest", true, false, false, false, false},
        {"a captive of a taken city", false, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        TearDown();
        SetUp();
        // Officer 14 serves camp 1 in city 4 as its satrap, beside general 61, and is still listed in the camp's
        // capital 3.
        CGeneral* g = officer(4);
        CCity* old = city(4);
        CGeneral* other = general(61);
        old->addOfficer(other);
        city(3)->getOfficerList().push_back(g);
        old->setSatrap(g);
        g->setLoyalty(10);
        g->setExp(1000);
        g->setOfficial(COfficialManager::getInstance()->getOfficial(0));
        const int loyaltyBefore = g->getLoyalty();
        notices.count = 0;

        orders::TServiceOrder order;
        order.general = g;
        order.city = city(1);
        order.freshLoyalty = c.freshLoyalty;
        order.halvesExperience = c.halvesExperience;
        order.leftCityChoosesSatrap = c.leftCityChoosesSatrap;
        order.leavesOldCapital = c.leavesOldCapital;
        order.walksFrom = c.walks ? city(4) : nullptr;
        const orders::TServiceOutcome outcome = orders::enterService(order);

        EXPECT_TRUE(outcome.joined);
        EXPECT_EQ(outcome.left, old);
        EXPECT_EQ(g->getCity(), city(1));
        EXPECT_EQ(g->getCamp(), camp(0));
        EXPECT_EQ(g->getPersonalState(), CGeneral::kServing);
        EXPECT_TRUE(listed(city(1)->getOfficerList(), g));
        EXPECT_FALSE(listed(old->getOfficerList(), g));
        EXPECT_EQ(listed(city(3)->getOfficerList(), g), !c.leavesOldCapital);
        EXPECT_EQ(g->getExp(), c.halvesExperience ? 500 : 1000);
        EXPECT_EQ(g->getLoyalty() == loyaltyBefore, !c.freshLoyalty);
        // The city he left names its other officer only when the order says so.
        EXPECT_EQ(old->getSatrap(), c.leftCityChoosesSatrap ? other : nullptr);
        EXPECT_EQ(g->getWork()->getType() == kWalkBackWork, c.walks);
        EXPECT_EQ(g->getEntryYear(), campaignInPlay().year);
        EXPECT_GE(notices.count, 1);
    }
}

TEST_F(ServiceOrder, WithoutACityToServeInNothingChanges)
{
    CGeneral* g = officer(4);
    for (CCity* nowhere : {static_cast<CCity*>(nullptr), CCityManager::getInstance()->getNullCity()}) {
        orders::TServiceOrder order;
        order.general = g;
        order.city = nowhere;
        EXPECT_FALSE(orders::enterService(order).joined);
        EXPECT_EQ(g->getCity(), city(4));
        EXPECT_EQ(g->getCamp(), camp(1));
    }
    EXPECT_EQ(notices.count, 0);
}

} // namespace
