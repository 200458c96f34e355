/*
 * Starts works on generals and checks the order that each start hands over: its type number and
 * the fields in which the arguments arrive. RecordingStarter puts itself in the place of the
 * current work starter, notes the order and the work, and then passes both to the base class, so
 * the general's work can be examined afterwards as well. The last test sets the work type directly
 * and needs no starter.
 */
#include <gtest/gtest.h>

#include "GeneralStandIns.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "general/GeneralWorkOrders.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Records every work started, in place of the work types.
class RecordingStarter : public IWorkStarter {
public:
    // The starter is one global setting, so recorders must be destroyed in reverse order of
    // creation for the right one to be put back.
    RecordingStarter() { _previous = setWorkStarter(this); }
    ~RecordingStarter() override { setWorkStarter(_previous); }
    void start(CWork& work, const TWorkOrder& order) override
    {
        // The order is copied because the reference need not outlive the call. The objects it
        // points to are not copied, so they must live until the checks are done; the work pointers
        // are not owned either.
        orders.push_back(order);
        works.push_back(&work);
        IWorkStarter::start(work, order);
    }

    std::vector<TWorkOrder> orders;
    std::vector<CWork*> works;

private:
    IWorkStarter* _previous = nullptr;
};

// Several calls share a type and are told apart by other fields, so the type alone does not prove
// that an order is right. Each row therefore pairs a call with a check of its own.
TEST(GeneralWorks, EveryStarterHandsItsArgumentsToItsType)
{
    gentest::Links links;
    gentest::Places places;
    CGeneral g(100);
    CGeneral other(101);
    CTroops troops;
    CWork target;
    CArmyUnit unit;
    CCity* a = places.city(1);
    CCity* b = places.city(2);
    CCamp* camp = places.camp(3);
    CCamp* from = places.camp(4);
    const std::vector<CGeneral*> list = {&other};
    struct Case {
        const char* name;
        std::function<void()> start;
        int type;
        std::function<bool(const TWorkOrder&)> check;
    };
    using V = std::vector<int>;
    // Both attacks are type 6, one with a city and the other with a target work. Type 12 uses
    // atPosition to separate a given point from the general's present place. Diplomacy is type 34
    // throughout, with kind -1 for opening, 0 gift, 1 ransom, 2 alliance, 3 break off and 5
    // technology exchange. Plain numbers arrive in values in the order they were passed: an
    // alliance with 10, 20, 12 gives {10, 20, 12}.
    const Case cases[] = {
        {"agriculture", [&] { g.startAgricultureWork(2, 1); }, 0,
         [](auto& o) {
             return o.values == V{2, 1};
         }},
        {"business", [&] { g.startBusinessWork(1, 0); }, 1,
         [](auto& o) {
             return o.values == V{1, 0};
         }},
        {"irrigation", [&] { g.startIrrigationWork(0, 1); }, 2,
         [](auto& o) {
             return o.values == V{0, 1};
         }},
        {"safety", [&] { g.startSafetyWork(1, 1); }, 3,
         [](auto& o) {
             return o.values == V{1, 1};
         }},
        {"defence", [&] { g.startDefenceWork(2, 0); }, 4,
         [](auto& o) {
             return o.values == V{2, 0};
         }},
        {"conscript", [&] { g.startConscriptWork(7, 900, 50, 60, 1); }, 5,
         [](auto& o) {
             return o.values == V{7, 900, 50, 60, 1};
         }},
        {"attack a city", [&] { g.startAttackCityWork(a, troops); }, 6,
         [&](auto& o) { return o.city == a && o.troops == &troops; }},
        {"attack a march", [&] { g.startAttackTroopsWork(&target, troops); }, 6,
         [&](auto& o) { return o.targetWork == &target && o.troops == &troops; }},
        {"reinforce", [&] { g.startReinforceWork(&target, troops); }, 7,
         [&](auto& o) { return o.targetWork == &target; }},
        {"convoy", [&] { g.startConvoyWork(10, 20); }, 8,
         [](auto& o) {
             return o.values == V{10, 20};
         }},
        {"intelligence", [&] { g.startIntelligenceWork(3, 4); }, 10,
         [](auto& o) {
             return o.values == V{3, 4};
         }},
        {"walk back to a point", [&] { g.startWalkBackWork(72, 108); }, 12,
         [](auto& o) { return o.atPosition && o.x == 72 && o.y == 108; }},
        {"walk back from here", [&] { g.restartWalkBackWork(); }, 12, [](auto& o) { return !o.atPosition; }},
        {"personnel search", [&] { g.startPersonnelSearchWork(5); }, 13, [](auto& o) { return o.values == V{5}; }},
        {"employ", [&] { g.startEmployWork(&other, 6); }, 14, [&](auto& o) { return o.general == &other; }},
        {"mission", [&] { g.startMissionWork(nullptr); }, 15, [](auto& o) { return o.mission == nullptr; }},
        {"train", [&] { g.startTrainWork(&unit, 2); }, 16, [&](auto& o) { return o.unit == &unit; }},
        {"go to a city", [&] { g.startGoToCityWork(b); }, 17, [&](auto& o) { return o.city == b; }},
        {"relocate", [&] { g.startRelocateWork(a, list, 1, 2); }, 18,
         [&](auto& o) {
             return o.city == a && o.generals == list && o.values == V{1, 2};
         }},
        {"seek a general", [&] { g.startSeekGeneralWork(&other, 3); }, 19,
         [&](auto& o) { return o.general == &other; }},
        {"present", [&] { g.startPresentWork(); }, 20, [](auto&) { return true; }},
        {"follow a fight", [&] { g.followFightWork(&other, 1); }, 21, [&](auto& o) { return o.general == &other; }},
        {"follow a relocation", [&] { g.followRelocationWork(&other); }, 22,
         [&](auto& o) { return o.general == &other; }},
        {"research assistant", [&] { g.startResearchAssistantWork(&other); }, 23,
         [&](auto& o) { return o.general == &other; }},
        {"alienate", [&] { g.startAlienateWork(camp, from, 300, 1); }, 29,
         [&](auto& o) {
             // The first camp passed goes to camp and the second to otherCamp; swapping them would
             // still compile, since both have the same type.
             return o.camp == camp && o.otherCamp == from && o.values == V{300, 1};
         }},
        {"rumour", [&] { g.startRumourWork(a, 200, 1); }, 30, [&](auto& o) { return o.city == a; }},
        {"cajole", [&] { g.startCajoleWork(&other, 100, 426, 0); }, 31,
         [&](auto& o) {
             return o.general == &other && o.values == V{100, 426, 0};
         }},
        {"visitor", [&] { g.startVisitorWork(a, b); }, 32,
         [&](auto& o) { return o.city == a && o.otherCity == b && !o.atPosition; }},
        {"visitor at a point", [&] { g.startVisitorWorkAt(5, 6, a, b); }, 32,
         [&](auto& o) { return o.atPosition && o.x == 5 && o.y == 6 && o.otherCity == b; }},
        {"event trip", [&] { g.startEventTripWork(a, b, 1, 2, 3); }, 33,
         [](auto& o) {
             return o.values == V{1, 2, 3};
         }},
        {"event trip at a point", [&] { g.startEventTripWorkAt(1, 2, a, b, 4, 5, 6); }, 33,
         [](auto& o) {
             return o.atPosition && o.values == V{4, 5, 6};
         }},
        {"open diplomacy", [&] { g.startDiplomacyWork(camp); }, 34,
         [&](auto& o) { return o.camp == camp && o.kind == -1; }},
        {"gift", [&] { g.startGiftDiplomacyWork(camp, 10, 20); }, 34,
         [](auto& o) {
             return o.kind == 0 && o.values == V{10, 20};
         }},
        {"ransom", [&] { g.startRansomDiplomacyWork(camp, 10, 20, list); }, 34,
         [&](auto& o) { return o.kind == 1 && o.generals == list; }},
        {"alliance", [&] { g.startAllianceDiplomacyWork(camp, 10, 20, 12); }, 34,
         [](auto& o) {
             return o.kind == 2 && o.values == V{10, 20, 12};
         }},
        {"break off", [&] { g.startBreakOffDiplomacyWork(camp); }, 34, [](auto& o) { return o.kind == 3; }},
        {"technology exchange", [&] { g.startTechExchangeDiplomacyWork(camp, 4, 9, 10, 20); }, 34,
         [](auto& o) {
             return o.kind == 5 && o.values == V{4, 9, 10, 20};
         }},
        {"destroy a city", [&] { g.startDestroyCityWork(a, &unit); }, 36,
         [&](auto& o) { return o.city == a && o.unit == &unit; }},
        {"incite a satrap", [&] { g.startInciteSatrapWork(&other, 500, 1, 2); }, 37,
         [](auto& o) {
             return o.values == V{500, 1, 2};
         }},
        {"dispatch task",
         [&] {
             g.startDispatchTaskWork(3, 17, {100, 101});
         },
         38,
         [](auto& o) {
             // The list of generals' ids travels apart from the two plain numbers, so its length
             // does not shift their places in values.
             return o.values == V{3, 17} && o.ids == V{100, 101};
         }},
        {"dispatch follower", [&] { g.startDispatchFollowerWork(1, 2, 3); }, 39,
         [](auto& o) {
             return o.values == V{1, 2, 3};
         }},
    };
    for (const Case& c : cases) {
        // A new recorder for each case keeps the count at the orders of this one call.
        RecordingStarter recorder;
        c.start();
        // Exactly one order is expected, and the test has to stop otherwise, since the next lines
        // read element 0.
        ASSERT_EQ(recorder.orders.size(), 1u) << c.name;
        EXPECT_EQ(recorder.orders[0].type, c.type) << c.name;
        // The work handed to the starter has to be the general's own current work, not a temporary
        // one.
        EXPECT_EQ(recorder.works[0], g.getWork()) << c.name;
        EXPECT_TRUE(c.check(recorder.orders[0])) << c.name;
        EXPECT_EQ(g.getWork()->getType(), c.type) << c.name;
        // The same general serves every case, so it is made idle again before the next one starts.
        g.resetWork();
        EXPECT_TRUE(g.isIdle()) << c.name;
    }
}

TEST(GeneralWorks, StartersThatTouchOtherGenerals)
{
    gentest::Links links;
    gentest::Places places;
    // This recorder stays for the whole test, so its orders add up across the calls.
    RecordingStarter recorder;
    CGeneral g(100);
    CGeneral assistant(101);
    // One call starts two works: type 9 for the general first, then type 23 for the assistant. The
    // second order points back to the general being helped, which is why orders[1] is compared
    // with g.
    g.startResearchWork(&assistant, 12, 3);
    ASSERT_EQ(recorder.orders.size(), 2u);
    EXPECT_EQ(g.getWork()->getType(), 9);
    EXPECT_EQ(assistant.getWork()->getType(), 23);
    EXPECT_EQ(recorder.orders[1].general, &g);

    CGeneral captive(102);
    captive.personalstate = CGeneral::kCaptiveInCity;
    CTroops troops;
    // The general is still on the research work here, and the new start replaces it. Taking a
    // captive along also changes that captive's state from held in a city to held in the field.
    g.startTransportWork(places.city(1), troops, {&captive}, 0, 0);
    EXPECT_EQ(captive.personalstate, CGeneral::kCaptiveInField);
    EXPECT_EQ(g.getWork()->getType(), 11);

    // A camp's leader is never sent to another city.
    g.resetWork();
    g.camp = places.camp(1);
    // Leadership is set from both sides: g belongs to the camp, and the camp's leader entry names
    // g.
    links.leaders[places.camp(1)] = &g;
    g.startGoToCityWork(places.city(2));
    EXPECT_TRUE(g.isIdle());
}

TEST(GeneralWorks, AwayOnWorkByType)
{
    gentest::Links links;
    CGeneral g(100);
    // Runs from -1, below the lowest type started above, to 39, the highest. Types up to 5 and 9,
    // 10, 15, 16, 20 and 23 keep a general at home; a walk back (12) or a trip to a city (17)
    // counts as away. A new work type needs a decision here.
    for (int type = -1; type <= 39; ++type) {
        g.work.type = type;
        bool home = type <= 5 || type == 9 || type == 10 || type == 15 || type == 16 || type == 20 || type == 23;
        EXPECT_EQ(g.isAwayOnWork(), !home) << type;
    }
}

} // namespace
