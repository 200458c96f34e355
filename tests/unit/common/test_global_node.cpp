/*
 * Checks the game clock, which sums frame times and reports whole milliseconds, first on its own
 * and then driven by the scheduler. The last test steps the director with a task that notes the
 * time, which pins the order inside a frame: tasks run first and the clock moves after them. A
 * paused director leaves the clock still.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "HeadlessDirector.h"
#include "base/CCDirector.h"
#include "common/GlobalNode.h"
#include "common/ITask.h"
#include "common/TaskManager.h"

namespace {

TEST(GameClock, KeepsTheFloatTotalResultsOfShortRuns)
{
    // The total is cut to whole milliseconds, not rounded: 0.75 + 0.2505 s is 1000.5 ms and reads
    // 1000.
    struct Case {
        const char* what;
        std::vector<float> dts;
        int64_t expected;
    } cases[] = {
        {"no frame yet", {}, 0},
        {"three frames", {0.016f, 0.017f, 0.017f}, 50},
        {"two quarters", {0.25f, 0.25f}, 500},
        {"a zero frame changes nothing", {0.25f, 0.f, 0.25f, 0.f}, 500},
        {"just past a second", {0.75f, 0.2505f, 0.f}, 1000},
    };
    for (const auto& c : cases) {
        CGameClock clock;
        for (float dt : c.dts) clock.advance(dt);
        EXPECT_EQ(clock.milliseconds(), c.expected) << c.what;
    }
    // Sixty frames of 1/60 s sum to just below one second as floats, and the clock truncates.
    CGameClock clock;
    for (int i = 0; i < 60; ++i) clock.advance(1.f / 60.f);
    EXPECT_EQ(clock.milliseconds(), 999);
    // One more frame makes 61/60 s, or 1016.67 ms, cut to 1016.
    clock.advance(1.f / 60.f);
    EXPECT_EQ(clock.milliseconds(), 1016);
}

// A plain float total would stall on such a run: near 2.6 million seconds neighbouring floats lie
// 0.25 s apart, so adding 1/60 s would change nothing.
TEST(GameClock, ThirtyDaysAtSixtyFramesNeitherStallsNorOverflows)
{
    CGameClock clock;
    const int64_t frames = int64_t{30} * 24 * 3600 * 60;
    int64_t last = 0;
    bool everStalledForASecond = false;
    int64_t framesSinceChange = 0;
    for (int64_t i = 0; i < frames; ++i) {
        clock.advance(1.f / 60.f);
        int64_t now = clock.milliseconds();
        ASSERT_GE(now, last);
        // Counts frames in a row with an unchanged reading; the 61st, just over a second, makes it
        // a stall.
        framesSinceChange = now == last ? framesSinceChange + 1 : 0;
        if (framesSinceChange > 60) everStalledForASecond = true;
        last = now;
    }
    EXPECT_FALSE(everStalledForASecond);
    // This is 2,592,000,000 ms, so the tolerance below allows 259,200 ms either way.
    const int64_t thirtyDaysMs = int64_t{30} * 24 * 3600 * 1000;
    EXPECT_GT(last, int64_t{INT32_MAX}); // past where a 32-bit count would wrap
    // Within a hundredth of a percent of real time.
    EXPECT_NEAR(static_cast<double>(last), static_cast<double>(thirtyDaysMs), thirtyDaysMs * 1e-4);
}

using GlobalNodeFrames = HeadlessDirectorTest;

// A task that records the clock each time it is stepped.
class ClockReader : public ITask {
public:
    explicit ClockReader(std::vector<int64_t>* seen) : m_seen(seen) {}
    int Update(float) override
    {
        m_seen->push_back(elapsedMilliseconds());
        return 0;
    }

private:
    std::vector<int64_t>* m_seen;
};

TEST_F(GlobalNodeFrames, AdvancesInTheSchedulerAfterTasksAndStandsStillWhilePaused)
{
    CGlobalNode* node = CGlobalNode::getInstance();
    EXPECT_EQ(CGlobalNode::getInstance(), node);
    EXPECT_EQ(node->getParent(), nullptr);
    std::vector<int64_t> seen;
    CTaskManager manager;
    manager.addTask(new ClockReader(&seen));
    // The hook refers to the local manager and must not outlive it; the last line of the test
    // clears it.
    cocos2d::Director::getInstance()->setFrameHook([&manager](float dt) { manager.updateTasks(dt); });

    // The clock is shared and may already have run, so the checks compare against a first reading.
    // Steps of exactly 250 ms keep those differences exact despite the truncation.
    int64_t start = elapsedMilliseconds();
    step(1, 0.25f);
    step(1, 0.25f);
    step(1, 0.25f);
    // A task in frame N sees the frames before it: the clock moves in the scheduler, after the tasks.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], start);
    EXPECT_EQ(seen[1] - start, 250);
    EXPECT_EQ(seen[2] - start, 500);
    EXPECT_EQ(elapsedMilliseconds() - start, 750);

    int64_t before = elapsedMilliseconds();
    cocos2d::Director::getInstance()->pause();
    step(5, 0.25f);
    EXPECT_EQ(elapsedMilliseconds(), before);
    cocos2d::Director::getInstance()->resume();
    step(1, 0.25f);
    EXPECT_EQ(elapsedMilliseconds() - before, 250);
    cocos2d::Director::getInstance()->setFrameHook(nullptr);
}

} // namespace
