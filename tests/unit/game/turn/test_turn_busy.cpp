// The day loop visits the generals marked busy, in id order, and a work started, ended, cancelled or ended by
// a death during the day counts as a walk over every slot would count it.
#include "TurnFixture.h"

#include "game/CTurnBased.h"
#include "general/CWork.h"
#include "general/BusyGeneralMarks.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/MapWorks.h"
#include "world/CCampManager.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class TurnBusyTest : public TurnFixture {
protected:
    static constexpr int kOpenWork = 20; // a work the doubles step and a cancel ends at once

    static CGeneral* inPlay(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    static void start(int id) { inPlay(id)->getWork()->setType(kOpenWork); }
    static bool marked(int id) { return busyGeneralMarks().isSet(id); }

    // The "begin" lines of the days from first to last.
    Trace beginsOfDays(int first, int last) const
    {
        Trace out;
        for (const std::string& line : doubles.only("begin ")) {
            const int day = std::stoi(line.substr(line.rfind(' ') + 1));
            if (day >= first && day <= last)
                out.push_back(line);
        }
        return out;
    }
};

} // namespace

TEST(BusyGeneralMarks, NextFindsTheMarksUpwardAcrossWords)
{
    BusyGeneralMarks marks;
    EXPECT_EQ(marks.next(0), BusyGeneralMarks::kIds);
    for (int id : {0, 63, 64, 130, 9999})
        marks.set(id, true);
    marks.set(-1, true);    // outside: ignored
    marks.set(10000, true); // outside: ignored
    Trace found;
    for (int id = marks.next(0); id < BusyGeneralMarks::kIds; id = marks.next(id + 1))
        found.push_back(std::to_string(id));
    EXPECT_EQ(found, (Trace{"0", "63", "64", "130", "9999"}));
    EXPECT_EQ(marks.next(65), 130);
    EXPECT_EQ(marks.next(-5), 0);
    EXPECT_EQ(marks.next(10000), BusyGeneralMarks::kIds);
    marks.set(63, false);
    EXPECT_EQ(marks.next(1), 64);
    marks.clear();
    EXPECT_EQ(marks.next(0), BusyGeneralMarks::kIds);
}

// Marks set and cleared at random, some ids in a row and many far apart, the walk with and without marks left
// out: each answer is the first id upward that a look at every id would find.
TEST(BusyGeneralMarks, NextOutsideFindsWhatALookAtEveryIdFinds)
{
    BusyGeneralMarks marks;
    BusyGeneralMarks except;
    std::vector<bool> isMarked(BusyGeneralMarks::kIds, false);
    std::vector<bool> isExcept(BusyGeneralMarks::kIds, false);
    std::uint32_t state = 12345;
    auto draw = [&state](int below) {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(below));
    };
    auto expected = [&](int from, bool leaveOut) {
        for (int id = std::max(from, 0); id < BusyGeneralMarks::kIds; ++id)
            if (isMarked[static_cast<std::size_t>(id)] && !(leaveOut && isExcept[static_cast<std::size_t>(id)]))
                return id;
        return BusyGeneralMarks::kIds;
    };
    for (int round = 0; round < 300; ++round) {
        // Mostly ids of a few clusters, as generals of one range are, and now and then one anywhere.
        const int id = draw(4) == 0 ? draw(BusyGeneralMarks::kIds) : 64 * draw(3) * 40 + draw(200);
        const bool on = draw(3) != 0;
        if (draw(2) == 0) {
            marks.set(id, on);
            isMarked[static_cast<std::size_t>(id)] = on;
        } else {
            except.set(id, on);
            isExcept[static_cast<std::size_t>(id)] = on;
        }
        if (round == 150) {
            marks.clear();
            isMarked.assign(isMarked.size(), false);
        }
        for (int from : {-3, 0, draw(BusyGeneralMarks::kIds), id, id + 1, BusyGeneralMarks::kIds - 1})
            for (bool leaveOut : {false, true}) {
                SCOPED_TRACE(testing::Message() << "round " << round << " from " << from << " leaving out " << leaveOut);
                ASSERT_EQ(marks.nextOutside(from, leaveOut ? &except : nullptr), expected(from, leaveOut));
            }
    }
}

TEST_F(TurnBusyTest, AStartAnEndACancelAndADeathDuringTheDays)
{
    start(13);
    start(16);
    EXPECT_TRUE(marked(13));
    EXPECT_TRUE(marked(16));
    EXPECT_FALSE(marked(12));
    doubles.traceSteps = false;
    doubles.onBeginDay = [](CWork& work, int day) {
        const int id = work.getGeneralId();
        if (day == 1 && id == 13) {
            start(12);                      // below the walk: from the next day on
            start(15);                      // above it: this very day
            inPlay(16)->getWork()->reset(); // ended before its turn came
        }
        if (day == 2 && id == 12)
            inPlay(13)->getWork()->cancel();
        if (day == 3 && id == 12)
            CCampManager::getInstance()->onGeneralDeath(inPlay(15));
    };
    ASSERT_GT(runMonth(), 0);
    EXPECT_EQ(beginsOfDays(1, 1), (Trace{"begin 13 day 1", "begin 15 day 1"}));
    EXPECT_EQ(beginsOfDays(2, 2), (Trace{"begin 12 day 2", "begin 15 day 2"}));
    EXPECT_EQ(beginsOfDays(3, 4), (Trace{"begin 12 day 3", "begin 12 day 4"}));
    EXPECT_EQ(doubles.only("begin ").size(), 2u + 2u + 28u);
    EXPECT_TRUE(marked(12));
    EXPECT_FALSE(marked(13)); // cancelled
    EXPECT_FALSE(marked(15)); // his death cancelled his work
    EXPECT_FALSE(marked(16)); // ended
}

// A general out of play keeps his order and his mark, yet the day passes him by, as it did him before.
TEST_F(TurnBusyTest, AMarkedGeneralOutOfPlayIsPassedBy)
{
    start(14);
    start(11);
    CGeneralManager::getInstance()->getSlots()[14] = nullptr;
    doubles.traceSteps = false;
    ASSERT_GT(runMonth(), 0);
    CGeneralManager::getInstance()->getSlots()[14] = CGeneralManager::getInstance()->getPooledGeneral(14);
    EXPECT_EQ(beginsOfDays(1, 2), (Trace{"begin 11 day 1", "begin 11 day 2"}));
    EXPECT_TRUE(marked(14));
    std::vector<CWork*> works;
    EXPECT_EQ(collectWorks(kOpenWork, works), 2);
}
