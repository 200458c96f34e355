#include <gtest/gtest.h>

#include "map/CScreenFollowAction.h"
#include "platform/CursorConfinement.h"

namespace {

// Without a window (the headless view) the confinement only records what it was asked.
TEST(CursorConfinement, HeadlessTheCallsAreRecordedAndNothingIsHeld)
{
    const platform::TCursorConfinementCalls before = platform::cursorConfinementCalls();
    {
        CScreenFollowAction follow;
        follow.Update(); // not started: nothing
        EXPECT_EQ(platform::cursorConfinementCalls().confines, before.confines);
        follow.StartOnLayer(nullptr);
        EXPECT_TRUE(follow.IsStarted());
        EXPECT_EQ(platform::cursorConfinementCalls().confines, before.confines + 1);
        EXPECT_FALSE(platform::cursorConfinementCalls().confined);
        follow.Update(); // no window has the focus
        EXPECT_EQ(platform::cursorConfinementCalls().confines, before.confines + 1);
    } // deleting the action lets the pointer go
    EXPECT_EQ(platform::cursorConfinementCalls().releases, before.releases + 1);
}

} // namespace
