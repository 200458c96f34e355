#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "base/CCRef.h"
#include "base/CCScheduler.h"
#include "base/ccMacros.h"

using namespace cocos2d;

namespace {

// A target that appends its name to a log on each per-frame update.
struct Updater {
    std::vector<std::string>* log;
    std::string name;
    void update(float) { log->push_back(name); }
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override { scheduler = new Scheduler(); }
    void TearDown() override { scheduler->release(); }
    void run(int frames, float dt = 0.1f)
    {
        for (int i = 0; i < frames; ++i) scheduler->update(dt);
    }
    Scheduler* scheduler = nullptr;
    int key = 0; // any address serves as a target
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenArrivalThenTimersThenQueuedFunctions)
{
    std::vector<std::string> log;
    Updater late{&log, "+5"}, first0{&log, "0a"}, second0{&log, "0b"}, early{&log, "-3"}, system{&log, "sys"};
    scheduler->scheduleUpdate(&late, 5, false);
    scheduler->scheduleUpdate(&first0, 0, false);
    scheduler->scheduleUpdate(&second0, 0, false);
    scheduler->scheduleUpdate(&early, -3, false);
    scheduler->scheduleUpdate(&system, Scheduler::PRIORITY_SYSTEM, false);
    scheduler->schedule([&log](float) { log.push_back("timer"); }, &key, 0.f, false, "t");
    scheduler->performFunctionInCocosThread([&log] { log.push_back("queued"); });
    run(1); // a timer's first pass only starts its count
    EXPECT_EQ(log, (std::vector<std::string>{"sys", "-3", "0a", "0b", "+5", "queued"}));
    log.clear();
    run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"sys", "-3", "0a", "0b", "+5", "timer"}));
}

TEST_F(SchedulerTest, TimersHonourIntervalRepeatAndDelay)
{
    struct Case {
        const char* what;
        float interval;
        unsigned int repeat;
        float delay;
        int frames;
        int expected;
    } cases[] = {
        {"every frame", 0.f, CC_REPEAT_FOREVER, 0.f, 5, 4},
        {"every 0.3 s at 0.1 s frames", 0.3f, CC_REPEAT_FOREVER, 0.f, 10, 3},
        {"repeat 2 means three calls", 0.1f, 2, 0.f, 20, 3},
        {"once after a delay", 0.f, 0, 0.5f, 20, 1},
        {"delay then interval", 0.2f, CC_REPEAT_FOREVER, 0.35f, 10, 3},
        {"delay not yet over", 0.f, 0, 1.f, 5, 0},
    };
    for (const auto& c : cases) {
        Scheduler* s = new Scheduler();
        int calls = 0;
        s->schedule([&calls](float) { ++calls; }, &key, c.interval, c.repeat, c.delay, false, "k");
        for (int i = 0; i < c.frames; ++i) s->update(0.1f);
        EXPECT_EQ(calls, c.expected) << c.what;
        // A finished timer is gone.
        if (c.repeat != CC_REPEAT_FOREVER && calls == c.expected && c.expected > 0) {
            EXPECT_FALSE(s->isScheduled("k", &key)) << c.what;
        }
        s->release();
    }
}

TEST_F(SchedulerTest, ABigFrameCatchesUpOnMissedIntervals)
{
    std::vector<float> dts;
    scheduler->schedule([&dts](float dt) { dts.push_back(dt); }, &key, 0.25f, false, "k");
    scheduler->update(0.f);
    scheduler->update(1.f);
    EXPECT_EQ(dts, (std::vector<float>{0.25f, 0.25f, 0.25f, 0.25f}));
}

TEST_F(SchedulerTest, ChangesDuringAPassTakeEffectSafely)
{
    std::vector<std::string> log;
    Updater b{&log, "b"}, c{&log, "c"};
    // a removes b (not called again this pass) and adds c (first called next pass).
    scheduler->schedulePerFrame(
        [&](float) {
            log.push_back("a");
            scheduler->unscheduleUpdate(&b);
            scheduler->scheduleUpdate(&c, -10, false);
        },
        &key, 0, false);
    scheduler->scheduleUpdate(&b, 1, false);
    run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    log.clear();
    scheduler->unscheduleUpdate(&key);
    run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));

    // A timer that unschedules itself and every other one stops the walk cleanly.
    int other = 0;
    int calls = 0;
    scheduler->schedule([&](float) { ++calls; scheduler->unscheduleAll(); }, &key, 0.f, false, "first");
    scheduler->schedule([&](float) { ++calls; }, &other, 0.f, false, "second");
    run(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scheduler->isScheduled("second", &other));
}

TEST_F(SchedulerTest, RescheduleKeepsOneTimerAndPauseStopsIt)
{
    int calls = 0;
    auto tick = [&calls](float) { ++calls; };
    scheduler->schedule(tick, &key, 0.f, false, "k");
    scheduler->schedule(tick, &key, 0.f, false, "k"); // only changes the interval
    run(3);
    EXPECT_EQ(calls, 2);
    scheduler->pauseTarget(&key);
    EXPECT_TRUE(scheduler->isTargetPaused(&key));
    run(3);
    EXPECT_EQ(calls, 2);
    scheduler->resumeTarget(&key);
    run(1);
    EXPECT_EQ(calls, 3);
    scheduler->unschedule("k", &key);
    run(2);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, TimeScaleScalesEveryDt)
{
    float seen = 0.f;
    scheduler->schedulePerFrame([&seen](float dt) { seen = dt; }, &key, 0, false);
    scheduler->setTimeScale(0.5f);
    run(1, 0.2f);
    EXPECT_FLOAT_EQ(seen, 0.1f);
}

class Ticker : public Ref {
public:
    void tick(float) { ++ticks; }
    int ticks = 0;
};

TEST_F(SchedulerTest, SelectorTimersAreKeyedByTheirSelector)
{
    auto* t = new Ticker();
    scheduler->schedule(CC_SCHEDULE_SELECTOR(Ticker::tick), t, 0.f, false);
    EXPECT_TRUE(scheduler->isScheduled(CC_SCHEDULE_SELECTOR(Ticker::tick), t));
    run(3);
    EXPECT_EQ(t->ticks, 2);
    scheduler->unschedule(CC_SCHEDULE_SELECTOR(Ticker::tick), t);
    EXPECT_FALSE(scheduler->isScheduled(CC_SCHEDULE_SELECTOR(Ticker::tick), t));
    t->release();
}

TEST_F(SchedulerTest, FunctionsFromOtherThreadsRunOnTheUpdatingThreadInOrder)
{
    std::atomic<int> done{0};
    std::vector<int> seen;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 100; ++i) scheduler->performFunctionInCocosThread([&seen, t, i] { seen.push_back(t * 1000 + i); });
            ++done;
        });
    }
    for (auto& th : threads) th.join();
    auto mainThread = std::this_thread::get_id();
    bool onMain = true;
    scheduler->performFunctionInCocosThread([&] { onMain = std::this_thread::get_id() == mainThread; });
    run(1);
    EXPECT_TRUE(onMain);
    ASSERT_EQ(seen.size(), 400u);
    // Each thread's functions keep their order.
    for (int t = 0; t < 4; ++t) {
        int last = -1;
        for (int v : seen) {
            if (v / 1000 == t) {
                EXPECT_GT(v % 1000, last);
                last = v % 1000;
            }
        }
    }
    // A function queued by a queued function waits for the next pass.
    int later = 0;
    scheduler->performFunctionInCocosThread(
        [&] { scheduler->performFunctionInCocosThread([&later] { ++later; }); });
    run(1);
    EXPECT_EQ(later, 0);
    run(1);
    EXPECT_EQ(later, 1);
}

} // namespace
