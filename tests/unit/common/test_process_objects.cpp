/*
 * Checks the process-wide objects through their accessors: creating them twice changes nothing,
 * and the duel loading hand-over gives one task to one callback. Both tests reach the same shared
 * instance.
 */
#include <gtest/gtest.h>

#include "common/ProcessObjects.h"
#include "launch/ProcessWideObjects.h"
#include "system/SetInfo.h"

namespace {

TEST(ProcessObjects, TheyExistBeforeStartUpInTheirStartState)
{
    createProcessWideObjects();
    createProcessWideObjects(); // a second call replaces nothing
    CProcessObjects& objects = processObjects();
    EXPECT_EQ(&objects, &processObjects());
    EXPECT_TRUE(objects.displayModes.empty());
    EXPECT_TRUE(objects.battleAiUnits[0].empty());
    EXPECT_EQ(theSetInfo().effectVolume, SetInfo{}.effectVolume);
}

TEST(ProcessObjects, TheDuelHandOverTakesOneTaskOnly)
{
    CProcessObjects& objects = processObjects();
    ITask* received = nullptr;
    int calls = 0;
    objects.duelLoadingHandOver = [&](ITask* task) {
        received = task;
        ++calls;
    };
    // The test only compares this pointer and never reads through it, so the counter's address
    // will do.
    ITask* task = reinterpret_cast<ITask*>(&calls);
    EXPECT_TRUE(objects.handOverDuelLoading(task));
    EXPECT_EQ(received, task);
    EXPECT_FALSE(objects.handOverDuelLoading(task)); // cleared after the call: the task manager takes it
    EXPECT_EQ(calls, 1);

    // The first call installs another callback without counting; the second call runs that one and
    // takes calls from 1 to 2.
    objects.duelLoadingHandOver = [&](ITask*) { objects.duelLoadingHandOver = [&](ITask*) { ++calls; }; };
    EXPECT_TRUE(objects.handOverDuelLoading(task));
    EXPECT_TRUE(objects.handOverDuelLoading(task)); // one set during the call stays
    EXPECT_EQ(calls, 2);
    // The lambdas capture locals by reference, so none may stay in the shared object past this
    // test.
    objects.duelLoadingHandOver = nullptr;
}

} // namespace
