// The new campaign's orders over the small world: a content's placement of its generals and the view of the
// cities while the player chooses his camp.
#include "RecordsNotices.h"
#include "WorldFixture.h"

#include "game/orders/NewCampaign.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <vector>

namespace {

class NewCampaignOrders : public WorldFixture {
protected:
    static bool holds(std::vector<CGeneral*>& list, const CGeneral* g)
    {
        return std::find(list.begin(), list.end(), g) != list.end();
    }
    RecordsNotices notices;
};

TEST_F(NewCampaignOrders, APlacedGeneralLeavesHisCityAndJoinsTheNamedOneByHisNewState)
{
    struct Case {
        const char* what;
        int state, city;
        CCity* after; // his city
        bool officer, free;
    };
    // For a city id that does not exist the whole entry is ignored: with 4000 the general stays an
    // officer of city 1. State 6 is neither officer nor free general, so he leaves city 1 and the
    // city 3 named beside it is not used.
    const Case cases[] = {
        {"an officer", orders::kPlacedOfficer, 2, city(2), true, false},
        {"a free general", orders::kPlacedFree, 3, city(3), false, true},
        {"another state: in no city", 6, 3, nullptr, false, false},
        {"a city that is not: skipped", orders::kPlacedOfficer, 4000, city(1), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGeneral* moved = officer(1);
        // Each case starts from city 1, which relies on the placement at the end of the loop
        // having brought him back, even from the case that left him in no city.
        ASSERT_EQ(moved->getCity(), city(1));
        notices.count = 0;
        orders::placeGenerals({{moved->getId(), c.state, c.city}});
        EXPECT_EQ(moved->getCity(), c.after);
        if (c.after != nullptr) {
            EXPECT_EQ(holds(c.after->getOfficerList(), moved), c.officer);
            EXPECT_EQ(holds(c.after->getFreeGeneralList(), moved), c.free);
        }
        // The skipped entry leaves him in city 1, so the checks on leaving and on the new state
        // apply only to the other cases.
        if (c.after != city(1)) {
            EXPECT_FALSE(holds(city(1)->getOfficerList(), moved)) << "his old city lets him go";
            EXPECT_EQ(moved->getPersonalState(), c.state);
        }
        // Back home for the next case.
        orders::placeGenerals({{moved->getId(), orders::kPlacedOfficer, 1}});
    }
    notices.count = 0;
    orders::placeGenerals({});
    EXPECT_EQ(notices.count, 0) << "an empty file places nobody";
}

TEST_F(NewCampaignOrders, EveryCityLiesOpenWhileTheCampIsChosenAndNoneAfter)
{
    orders::openEveryCity(true);
    for (int id = 1; id <= kCityCount; ++id)
        EXPECT_EQ(city(id)->intellige, 4000) << "city " << id;
    orders::openEveryCity(false);
    for (int id = 1; id <= kCityCount; ++id)
        EXPECT_EQ(city(id)->intellige, 0) << "city " << id;
    // One notice for each call, opening and closing, however many cities were changed.
    EXPECT_EQ(notices.count, 2);
}

} // namespace
