// The court's orders over the small world: ranks, satraps and the capital's posts, the sub-camp slots, a city's
// policy, the ruler's title and an officer's reward.
#include "RecordsNotices.h"
#include "WorldFixture.h"

#include "common/OfficialManager.h"
#include "game/orders/Court.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/ItemTraits.h"
#include "general/RelationRules.h"
#include "story/GameEventInfoManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace {

// The event manager is a singleton shared by the tests, so its events are cleared on both sides of
// each one.
class CourtOrders : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        GameEventInfoManager::getInstance()->clear();
    }
    void TearDown() override
    {
        GameEventInfoManager::getInstance()->clear();
        WorldFixture::TearDown();
    }
    static COfficial* office(int index) { return COfficialManager::getInstance()->getOfficial(index); }
    // Counts the notices that the orders give; a test that runs several orders sets count back to
    // 0 before each one it measures.
    RecordsNotices notices;
};

// The cases share one world and build on each other: the first moves office 3 to the second
// officer and the last gives it back. Placed earlier, the restore would have nothing to undo.
TEST_F(CourtOrders, EachAppointmentChangesItsOwnPostsAndTheRestoreGivesBackRankLoyaltyAndRegard)
{
    ASSERT_GT(COfficialManager::getInstance()->count(), 3);
    CGeneral* first = officer(1);
    CGeneral* second = officer(2);
    first->setOfficial(office(3));
    // Taken while the first officer holds office 3 and before any order, so this is the state the
    // restore has to reach.
    const orders::TRankRecord before{first, office(3), first->getLoyalty(), first->getRelation(leader(0)->getId())};

    struct Case {
        const char* what;
        orders::AppointmentKind kind;
    };
    const Case cases[] = {
        {"a rank moves to another officer", orders::AppointmentKind::kRank},
        {"the satrap of city 2", orders::AppointmentKind::kSatrap},
        {"the capital's posts", orders::AppointmentKind::kCapitalPosts},
        {"the ranks restored", orders::AppointmentKind::kRestoreRanks},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notices.count = 0;
        orders::TAppointmentOrder order;
        order.kind = c.kind;
        order.camp = camp(0);
        order.general = second;
        order.office = office(3);
        order.city = city(2);
        // The posts are Ds, Im and Gov in that order, and the null leaves the last one empty.
        order.posts = {first, second, nullptr};
        order.restore = {before};
        orders::appoint(order);
        EXPECT_EQ(notices.count, 1);
        switch (c.kind) {
        case orders::AppointmentKind::kRank:
            EXPECT_EQ(second->getOfficial(), office(3));
            EXPECT_EQ(first->getOfficial(), office(0)) << "the holder before gives it up";
            break;
        case orders::AppointmentKind::kSatrap:
            EXPECT_EQ(city(2)->getSatrap(), second);
            break;
        case orders::AppointmentKind::kCapitalPosts:
            EXPECT_EQ(camp(0)->getDs(), first);
            EXPECT_EQ(camp(0)->getIm(), second);
            EXPECT_EQ(camp(0)->getGov(), nullptr);
            break;
        default:
            EXPECT_EQ(first->getOfficial(), office(3));
            EXPECT_EQ(second->getOfficial(), office(0)) << "whoever took the rank since gives it up";
            EXPECT_EQ(first->getLoyalty(), before.loyalty);
            EXPECT_EQ(first->getRelation(leader(0)->getId()), before.relation);
            break;
        }
    }
    orders::TAppointmentOrder nowhere;
    nowhere.camp = nullptr;
    // The count still holds 1 from the last round, so it is cleared to show that nothing is sent.
    notices.count = 0;
    orders::appoint(nowhere);
    EXPECT_EQ(notices.count, 0) << "no camp, no order";
}

// A slot's index is one less than its sub-camp id. City 2 sits in sub-camp 2, whose slot at index
// 1 stays empty, so the order moves the city to id 1.
TEST_F(CourtOrders, AnEmptySlotSendsItsCitiesBackToTheMainDomain)
{
    city(2)->setSubcampId(2);
    orders::TSubcampSlotsOrder order;
    order.camp = camp(0);
    order.slots.resize(5);
    order.slots[0] = {city(1), {city(1)}, {leader(0), officer(1), officer(2), nullptr}};
    orders::setSubcampSlots(order);
    EXPECT_EQ(city(2)->subcampid, 1);
    EXPECT_EQ(camp(0)->getDs(), officer(1)) << "slot 1's posts are the capital's";
    EXPECT_EQ(camp(0)->getIm(), officer(2));
    EXPECT_EQ(notices.count, 1);
}

// Without a satrap nothing changes, not even the taxes. With one, the taxes are set either way,
// but the policy itself only when entrusted. Copying to city 2 needs both the entrusted mode and
// the copy flag, so its tax reaches 0.30 in one row only.
TEST_F(CourtOrders, APolicyNeedsASatrapAndOnlyAnEntrustedOneIsCopiedToTheMainDomain)
{
    struct Case {
        const char* what;
        bool satrap, entrusted, copyTaxes;
        bool applied;
        float otherTax; // city 2's money tax after
    };
    const Case cases[] = {
        {"no satrap to carry it out", false, true, true, false, 0.15f},
        {"ruled directly: the taxes alone", true, false, true, true, 0.15f},
        {"entrusted, taxes copied", true, true, true, true, 0.30f},
        {"entrusted, nothing copied", true, true, false, true, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the world for each row, so that the taxes start at 0.15 again. The calls stay
        // paired: this TearDown closes the SetUp before it, and the framework's own closes the
        // last one.
        TearDown();
        SetUp();
        CCity* home = city(1);
        home->setSatrap(c.satrap ? officer(1) : nullptr);
        // Set before the order, so a refused order has to leave the 500 alone and direct rule has
        // to bring it to 0.
        home->policy.armyTypePolicy[0] = {3, 500};
        orders::TPolicyOrder order;
        order.city = home;
        order.entrusted = c.entrusted;
        order.policy = home->policy;
        order.policy.agriculture = 777;
        order.moneyTaxPercent = 30;
        order.foodTaxPercent = 20;
        order.copy[orders::kCopyTaxes] = c.copyTaxes;
        EXPECT_EQ(orders::setCityPolicy(order), c.applied);
        EXPECT_FLOAT_EQ(home->moneytax, c.applied ? 0.30f : 0.15f);
        EXPECT_FLOAT_EQ(home->foodtax, c.applied ? 0.20f : 0.15f);
        EXPECT_EQ(home->policy.agriculture, c.applied && c.entrusted ? 777 : 0);
        // depute runs opposite to the order's entrusted flag: 1 for a city ruled directly, 0 for
        // an entrusted one.
        EXPECT_EQ(home->policy.depute, c.applied && !c.entrusted ? 1 : 0);
        EXPECT_EQ(home->policy.armyTypePolicy[0].second, c.applied && !c.entrusted ? 0 : 500)
            << "a city ruled directly sends no troops of its policy";
        EXPECT_FLOAT_EQ(city(2)->moneytax, c.otherTax);
        EXPECT_FLOAT_EQ(city(3)->moneytax, 0.15f) << "another camp's city takes nothing";
    }
}

// Title and event are independent: the figurehead's way is recorded but leaves contryid at 0,
// while conquest gives the title without an event.
TEST_F(CourtOrders, TheTitleIsTakenByEachWayAndOnlyTheThreeThronesAreRecorded)
{
    struct Case {
        const char* what;
        orders::ThroneWay way;
        bool titled;
        int recordedWay; // -1: no event
    };
    const Case cases[] = {
        {"the title alone", orders::ThroneWay::kTitle, true, -1},
        {"from the figurehead", orders::ThroneWay::kFromFigurehead, false, 0},
        {"by founding", orders::ThroneWay::kByFounding, true, 1},
        {"by proclamation", orders::ThroneWay::kByProclamation, true, 2},
        {"by conquest", orders::ThroneWay::kByConquest, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameEventInfoManager::getInstance()->clear();
        // Takes away the title of the round before, which would otherwise hide a way that gives
        // none.
        camp(0)->contryid = 0;
        orders::takeCountryTitle({camp(0), 5, c.way});
        EXPECT_EQ(camp(0)->contryid, c.titled ? 5 : 0);
        const auto& events = GameEventInfoManager::getInstance()->events;
        // Stops the test on a wrong size, since front() on an empty list is undefined.
        ASSERT_EQ(events.size(), c.recordedWay < 0 ? 0u : 1u);
        if (c.recordedWay >= 0) {
            EXPECT_EQ(events.front().kind, 8);
            EXPECT_EQ(events.front().parame1, c.recordedWay);
            EXPECT_EQ(events.front().parame0, leader(0)->getId());
        }
    }
}

TEST_F(CourtOrders, ARewardGoesFromTheStorehouseToTheOfficerWhoThinksBetterOfHisLeader)
{
    ASSERT_TRUE(loadItems(R"({"items": [{"ID": 604, "Class": 3, "Type": 1, "Price": 100, "Level": 2}]})"));
    camp(0)->addItemById(604, 1);
    CGameItem* treasure = camp(0)->getItemList().front().item;
    CGeneral* receiver = officer(2);
    struct Case {
        const char* what;
        CGameItem* item;
        CGeneral* general;
        bool given;
    };
    // The refused cases come first: the last one takes the treasure out of the storehouse, and the
    // expected count of 1 would not hold after it.
    const Case cases[] = {
        {"no treasure", nullptr, receiver, false},
        {"nobody to reward", treasure, nullptr, false},
        {"a treasure for an officer", treasure, receiver, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int regard = receiver->getRelation(leader(0)->getId());
        // What any hand-over of the treasure brings him; the reward adds its own regard to it.
        const int handOver = itemRelationGain(itemTraitsOf(treasure), receiver);
        notices.count = 0;
        // The camp's leader comes back when the reward was given, and null when nothing changed
        // hands.
        EXPECT_EQ(orders::rewardOfficer({camp(0), c.item, c.general}), c.given ? leader(0) : nullptr);
        EXPECT_EQ(receiver->getRelation(leader(0)->getId()),
                  regard + (c.given ? handOver + orders::kRewardRegard : 0));
        EXPECT_EQ(camp(0)->getItemCount(604), c.given ? 0 : 1);
        EXPECT_EQ(notices.count, c.given ? 1 : 0);
    }
    // The officer gives up the treasure before the manager releases its items, so he is not left
    // with a pointer to a released one.
    receiver->removeItem(treasure);
    CGameItemManager::getInstance()->releaseAll();
}

} // namespace
