/*
 * Exercises the general manager through its shared instance: when a record comes into being, how
 * an id leads to a record or a slot, what the resets blank or keep, and where children end up each
 * month. Two views of a general run through the tests: getPooledGeneral hands out the record
 * itself, while getGeneral finds it when it also sits in a slot and so is in play. The gentest
 * helpers supply the surroundings, such as year, camps and cities, and are set up before the
 * manager is asked anything. The instance outlives each test, so a record made earlier in the run
 * is still there later.
 */
#include <gtest/gtest.h>

#include "GeneralStandIns.h"
#include "common/GameRandom.h"
#include "general/BusyGeneralMarks.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"

namespace {

// Hands out the one shared manager as a reference. Nothing here rebuilds it between tests, so a
// test that needs a known state has to set or clear that state itself.
CGeneralManager& manager()
{
    return *CGeneralManager::getInstance();
}

TEST(GeneralManager, ARecordIsMadeBlankWhenFirstAskedForAndKeepsItsAddress)
{
    gentest::Links links;
    // A reserved, a configured, a created and a system id: each reads as the blank record of its range.
    for (int id : {2998, 1998, 7998, 9998}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(manager().getGeneral(id), nullptr);
        // Another test in the same run may have made this record already and changed its fields.
        // The flag is read before getPooledGeneral makes the record, and the comparison with a
        // blank is then skipped for old ones.
        const bool madeBefore = manager().isRecordMade(id);
        // The list of made records is indexed by the id itself, with no offset, and a null entry
        // means not made yet.
        EXPECT_EQ(manager().getMadeRecords()[static_cast<size_t>(id)] != nullptr, madeBefore);
        CGeneral* g = manager().getPooledGeneral(id);
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(manager().isRecordMade(id));
        // The entry is a smart pointer that keeps the record, so g is a borrowed pointer and must
        // not be deleted by the caller.
        EXPECT_EQ(manager().getMadeRecords()[static_cast<size_t>(id)].get(), g);
        EXPECT_EQ(manager().getPooledGeneral(id), g);
        EXPECT_EQ(manager().getGeneral(id), nullptr); // made is not in play
        if (madeBefore)
            continue;
        // A record built directly with the same id serves as the reference, so the defaults of the
        // four id ranges need not be repeated here.
        const CGeneral blank(id);
        EXPECT_EQ(g->id, id);
        EXPECT_EQ(g->personalstate, blank.personalstate);
        EXPECT_EQ(g->city, blank.city);
        // Null is expected even for 9998, although CGeneral::reset gives ids from 8000 up the
        // neutral camp. That is why the blank's own camp is not the reference here.
        EXPECT_EQ(g->camp, nullptr); // as the world's clearing leaves every record
        EXPECT_EQ(g->getOfficial(), blank.getOfficial());
        EXPECT_EQ(g->loyalty, blank.loyalty);
        EXPECT_EQ(g->hp, blank.hp);
        EXPECT_EQ(g->fallinilltime, blank.fallinilltime);
        EXPECT_EQ(g->generalportrait, blank.generalportrait);
        EXPECT_TRUE(g->strname.empty());
        EXPECT_TRUE(g->getWork()->isIdle());
        // The work points back to its general and holds the id as well; both must match the record
        // it belongs to.
        EXPECT_EQ(g->getWork()->getGeneral(), g);
        EXPECT_EQ(g->getWork()->getGeneralId(), id);
    }
    // A system id has the null city, which is a real record and not a null pointer, so code that
    // tests the pointer alone sees a city here.
    EXPECT_EQ(manager().getPooledGeneral(9998)->city, links.nullCityRecord);
    EXPECT_EQ(manager().getPooledGeneral(2998)->personalstate, CGeneral::kNotInPlay);
    // The placeholder's id of -1 lies outside the slots, so a lookup by id does not find it:
    // getGeneral(-1) gives null.
    EXPECT_EQ(manager().getPlaceholderGeneral()->id, -1);
    EXPECT_EQ(manager().getPlaceholderGeneral()->personalstate, CGeneral::kSystem);
}

// A seeded game must not depend on how many records happen to be made: making one draws nothing, and the
// world's clearing moves the generator on as far whatever was made.
TEST(GeneralManager, TheGameGeneratorDoesNotSeeWhichRecordsWereMade)
{
    gentest::Links links;
    manager(); // made before the seeding, as the game makes it
    seedRandom(1234);
    const std::uint32_t seeded = randomState();
    for (int id = 6000; id < 6010; ++id)
        manager().getPooledGeneral(id);
    EXPECT_EQ(randomState(), seeded);
    manager().clearForNewWorld();
    const std::uint32_t afterClearing = randomState();
    // Shows that the clearing does draw numbers. Without this check the last comparison would also
    // pass for a clearing that left the generator alone.
    EXPECT_NE(afterClearing, seeded);
    seedRandom(1234);
    // Same seed, but now 6010 to 6099 are made as well, 90 more records than at the first
    // clearing. If the clearing drew once per made record, the two end states would differ.
    for (int id = 6010; id < 6100; ++id)
        manager().getPooledGeneral(id);
    manager().clearForNewWorld();
    EXPECT_EQ(randomState(), afterClearing);
}

TEST(GeneralManager, TheWorldsClearingBlanksEveryMadeRecordInPlace)
{
    gentest::Links links;
    gentest::Places places;
    CGeneral* g = manager().getPooledGeneral(2100);
    // The slot is filled by hand to put the general in play, so that the clearing has both a slot
    // to empty and a record to blank.
    manager().getSlots()[2100] = g;
    g->strname = "Left";
    g->individuality[1] = 7; // a value the campaign reset keeps
    g->birth = 180;
    g->camp = places.camp(2);
    g->getWork()->setType(20);
    // Giving the work a type also sets the general's mark in the shared busy marks. If it were not
    // set here, the check after the clearing would prove nothing.
    ASSERT_TRUE(busyGeneralMarks().isSet(2100));
    manager().clearForNewWorld();
    EXPECT_EQ(manager().getGeneral(2100), nullptr);
    EXPECT_EQ(manager().getPooledGeneral(2100), g); // the same address, blank
    EXPECT_TRUE(g->strname.empty());
    // The world's clearing goes further than CGeneral::reset, which leaves individuality and birth
    // as they are.
    EXPECT_EQ(g->individuality[1], 0);
    EXPECT_EQ(g->birth, 0);
    EXPECT_EQ(g->camp, nullptr);
    EXPECT_TRUE(g->getWork()->isIdle());
    EXPECT_FALSE(busyGeneralMarks().isSet(2100));
}

TEST(GeneralManager, LookupByIdNeverLeavesTheSlots)
{
    gentest::Links links;
    gentest::Slots slots;
    CGeneral* first = slots.put(1);
    CGeneral* last = slots.put(9999);
    struct Case {
        int id;
        CGeneral* general;
        CGeneral* pooled;
    };
    // From 10000 on, getGeneral folds an id back by 9999: 10000 gives 1 and 19998 gives 9999,
    // while 19999 would give 10000 and finds nothing. getPooledGeneral does not fold, so the same
    // ids give null there. Zero and negative ids give null in both.
    for (const Case c : {Case{-1, nullptr, nullptr}, Case{0, nullptr, nullptr}, Case{1, first, first},
                         Case{9999, last, last}, Case{10000, first, nullptr}, Case{19998, last, nullptr},
                         Case{19999, nullptr, nullptr}, Case{2000000000, nullptr, nullptr},
                         Case{-2000000000, nullptr, nullptr}}) {
        EXPECT_EQ(manager().getGeneral(c.id), c.general) << c.id;
        EXPECT_EQ(manager().getPooledGeneral(c.id), c.pooled) << c.id;
    }
    // A record out of play is not found by id, though its pool record stays.
    EXPECT_EQ(manager().getGeneral(500), nullptr);
    // The record is made on this request if no earlier test asked for 500, so the pointer can be
    // followed without a check.
    EXPECT_EQ(manager().getPooledGeneral(500)->id, 500);
}

TEST(GeneralManager, ScoreFromTheSumOfAbilities)
{
    gentest::Links links;
    struct Case {
        int sum;
        int score;
    };
    CGeneral g(10);
    // The boundaries lie 145 apart: score 2 starts at 1092, 3 at 1237, and eight steps above 1092,
    // at 2252, comes 10. Sums below 1092 stay at 1, and even 7680 gets no more than 10.
    for (const Case c : {Case{0, 1}, Case{1019, 1}, Case{1091, 1}, Case{1092, 2}, Case{1236, 2}, Case{1237, 3},
                         Case{2251, 9}, Case{2252, 10}, Case{7680, 10}}) {
        // The same record is used for each case, so the rest of a larger sum must be wiped before
        // the next one is spread.
        std::fill(std::begin(g.ability), std::end(g.ability), 0);
        // Spreads the sum in portions of at most 256. For 1237 four entries take 256 each, 1024
        // together, and the fifth takes 213; 7680 fills thirty entries.
        for (int i = 0, left = c.sum; left > 0; ++i) {
            g.ability[i] = std::min(left, 256);
            left -= g.ability[i];
        }
        CGeneralManager::rateGeneral(&g);
        EXPECT_EQ(g.score, c.score) << c.sum;
    }
}

TEST(GeneralManager, FreeCreatedRecordsAndTheCampaignReset)
{
    gentest::Links links;
    gentest::Slots slots;
    slots.put(3000);
    slots.put(3002);
    CGeneral* taken = manager().takeFreeCreatedRecord();
    ASSERT_NE(taken, nullptr);
    // 3000 and 3002 are occupied, so the lowest free created id is 3001. Taking it also puts the
    // record in its slot, which the next check relies on.
    EXPECT_EQ(taken->id, 3001);
    EXPECT_EQ(manager().getGeneral(3001), taken);

    CGeneral* unit = slots.put(8100);
    slots.put(1);
    // Any value other than 4001 would do: the check after the reset must tell a record that was
    // reset from one that merely left its slot.
    manager().getPooledGeneral(3001)->icon = 55;
    manager().resetAllGenerals();
    EXPECT_EQ(manager().getGeneral(1), nullptr);
    EXPECT_EQ(manager().getGeneral(3001), nullptr);
    EXPECT_EQ(manager().getPooledGeneral(3001)->icon, 4001); // the created-record reset
    EXPECT_EQ(manager().getGeneral(8100), unit);       // system units stay
}

TEST(GeneralManager, IdleCarrierIsTheFirstWithoutWork)
{
    gentest::Links links;
    gentest::Slots slots;
    // With no carrier in play the search gives null, so a caller has to be ready for that.
    EXPECT_EQ(manager().findIdleCarrier(), nullptr);
    CGeneral* busy = slots.put(9300);
    busy->work.type = 33;
    CGeneral* idle = slots.put(9305);
    // 9300 comes first by id but has work, so the search passes over it and returns 9305. This
    // call goes through the free function, which is handed the manager.
    EXPECT_EQ(findRefugeeCarrier(&manager()), idle);
}

TEST(GeneralManager, FigureheadTests)
{
    gentest::Links links;
    gentest::Places places;
    gentest::Slots slots;
    // No player camp: unplaced is false even without the figurehead, outside-city true.
    EXPECT_FALSE(manager().isFigureheadUnplaced());
    EXPECT_TRUE(manager().isFigureheadOutsideCity());
    links.player = places.camp(1);
    EXPECT_TRUE(manager().isFigureheadUnplaced());
    // 8007 is the figurehead's id. Up to here there is a player camp but no such general in play,
    // and that alone counts as unplaced.
    CGeneral* figurehead = slots.put(8007);
    figurehead->city = places.city(1);
    links.cityIds[places.city(1)] = 40;
    EXPECT_TRUE(manager().isFigureheadUnplaced()); // the city is disabled
    // Enabling the city is the one change between the two checks, so a figurehead in a disabled
    // city is treated like one without a place.
    links.enabled.insert(places.city(1));
    EXPECT_FALSE(manager().isFigureheadUnplaced());
    EXPECT_FALSE(manager().isFigureheadOutsideCity());
    links.cityIds[places.city(1)] = 0; // city 0 counts as none
    EXPECT_TRUE(manager().isFigureheadOutsideCity());
}

TEST(GeneralManager, RosterSlotsAreEmptiedRecordsKept)
{
    gentest::Links links;
    gentest::Slots slots;
    slots.put(1406);
    slots.put(1407)->icon = 77;
    slots.put(1449);
    slots.put(1450);
    // The roster range is 1407 to 1449 with both ends included; 1406 and 1450 are its neighbours
    // and must stay. Only the slots are emptied: the icon 77 is still in the record afterwards,
    // where a reset would have replaced it.
    manager().clearRosterSlots();
    EXPECT_NE(manager().getGeneral(1406), nullptr);
    EXPECT_EQ(manager().getGeneral(1407), nullptr);
    EXPECT_EQ(manager().getGeneral(1449), nullptr);
    EXPECT_NE(manager().getGeneral(1450), nullptr);
    EXPECT_EQ(manager().getPooledGeneral(1407)->icon, 77);
}

// Father, child and the player's camp: where the child is after the month's placement.
class PlaceChildren : public ::testing::Test {
protected:
    // The father's city, the two capitals and the child's starting city (4, set in the tests) are
    // all different, so the city where the child ends up tells which placement rule applied.
    void SetUp() override
    {
        links.year = 220;
        father = slots.put(40);
        child = slots.put(3050);
        child->personalstate = CGeneral::kChild;
        child->father = father;
        father->personalstate = CGeneral::kServing;
        father->city = places.city(1);
        links.player = places.camp(1);
        links.valid.insert(places.camp(1));
        links.valid.insert(places.camp(2));
        links.capitals[places.camp(1)] = places.city(2);
        links.capitals[places.camp(2)] = places.city(3);
        child->ability[0] = 100;
    }
    // Members are built in this order and destroyed in reverse, so links exists before places and
    // slots and outlives them.
    gentest::Links links;
    gentest::Places places;
    gentest::Slots slots;
    CGeneral* father = nullptr;
    CGeneral* child = nullptr;
};

TEST_F(PlaceChildren, ByAgeAndFather)
{
    struct Case {
        int age;
        bool fatherDead;
        CCamp* fatherCamp;
        CCamp* childCamp;
        CCity* city;       // where he is afterwards
        CCamp* camp;       // his camp afterwards
        int ability;       // base ability 0 afterwards
    };
    CCamp* player = places.camp(1);
    CCamp* other = places.camp(2);
    CCity* start = places.city(4);
    // Abilities show the age factor at work. Joining the player's camp at 5 multiplies by 0.8, so
    // 100 becomes 80; leaving it at 10 divides by 0.9, so 100 becomes 111 with the fraction
    // dropped. Where the camp stays the same the ability does too, even if the city changes.
    const Case cases[] = {
        {3, false, player, nullptr, places.city(1), nullptr, 100},  // follows his father's city
        {3, true, player, other, start, other, 100},                 // father dead: stays
        {5, false, player, nullptr, places.city(2), player, 80},     // joins the player's capital
        {15, false, player, player, start, player, 100},             // already there: nothing
        {10, false, other, player, places.city(1), nullptr, 111},    // leaves the player's camp with his father
        {5, true, player, other, places.city(3), other, 100},        // father dead: his own camp's capital
        {5, true, player, nullptr, start, nullptr, 100},             // father dead, no camp: stays
        {16, false, player, nullptr, start, nullptr, 100},           // of age: never moved
    };
    for (const Case& c : cases) {
        // Year 220 and age 3 give birth year 217. Father and child are shared by the cases, so
        // whatever the placement may change is set again before each one.
        child->birth = links.year - c.age;
        child->ability[0] = 100;
        child->city = start;
        child->camp = c.childCamp;
        father->camp = c.fatherCamp;
        father->personalstate = c.fatherDead ? CGeneral::kDead : CGeneral::kServing;
        manager().placeChildren();
        EXPECT_EQ(child->city, c.city) << "age " << c.age << " dead " << c.fatherDead;
        EXPECT_EQ(child->camp, c.camp) << "age " << c.age << " dead " << c.fatherDead;
        EXPECT_EQ(child->ability[0], c.ability) << "age " << c.age << " dead " << c.fatherDead;
    }
}

TEST_F(PlaceChildren, FreeFatherWithoutCampTakesHimAlongAndSystemFathersNever)
{
    child->birth = links.year - 8;
    child->city = places.city(4);
    father->camp = nullptr;
    father->personalstate = CGeneral::kFree;
    manager().placeChildren();
    EXPECT_EQ(child->city, places.city(1));

    child->city = places.city(4);
    // Only the father's state differs from the run above, so the child staying in city 4 is due to
    // that state and not to the missing camp.
    father->personalstate = CGeneral::kSystem;
    manager().placeChildren();
    EXPECT_EQ(child->city, places.city(4));
}

} // namespace
