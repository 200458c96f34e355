#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "common/Delegate.h"

namespace {

using Slot = galehold::COwnedDelegate<int>;

// A delegate that records its calls under a name and whose lifetime the watch shows.
struct WatchedDelegate {
    galehold::IDelegate1<int>* delegate = nullptr;
    std::weak_ptr<int> watch;
};

WatchedDelegate watchedDelegate(std::vector<int>& calls, int name, std::function<void()> during = {})
{
    auto token = std::make_shared<int>(name);
    WatchedDelegate made;
    made.watch = token;
    made.delegate = new galehold::CFunctionDelegate<int>([&calls, token, during](int value) {
        calls.push_back(*token * 100 + value);
        if (during)
            during();
    });
    return made;
}

TEST(OwnedDelegateTest, AnEmptySlotCallsNothing)
{
    Slot slot;
    EXPECT_TRUE(slot.empty());
    EXPECT_FALSE(slot.call(1));
}

TEST(OwnedDelegateTest, OutsideACallTheOneLetGoOfIsFreedAtOnceAndTheOneHeldIsKept)
{
    std::vector<int> calls;
    Slot slot;
    WatchedDelegate first = watchedDelegate(calls, 1);
    slot.reset(first.delegate);
    slot.reset(first.delegate);
    EXPECT_FALSE(first.watch.expired()) << "handing back the delegate held keeps it";
    WatchedDelegate second = watchedDelegate(calls, 2);
    slot.reset(second.delegate);
    EXPECT_TRUE(first.watch.expired());
    EXPECT_TRUE(slot.call(5));
    slot.reset();
    EXPECT_TRUE(second.watch.expired());
    EXPECT_TRUE(slot.empty());
    EXPECT_EQ(calls, std::vector<int>{205});
}

// What the answer does to its own slot; the running delegate must live until its call returned.
TEST(OwnedDelegateTest, ADelegateLetGoOfFromItsOwnCallLivesUntilTheCallReturned)
{
    struct Case {
        const char* what;
        bool installsNext;
    };
    for (const Case c : {Case{"replaced by the next question", true}, Case{"dropped by a close", false}}) {
        SCOPED_TRACE(c.what);
        std::vector<int> calls;
        Slot slot;
        WatchedDelegate next = watchedDelegate(calls, 2);
        std::weak_ptr<int> running;
        bool aliveAfterReset = false;
        WatchedDelegate first = watchedDelegate(calls, 1, [&] {
            slot.reset(c.installsNext ? next.delegate : nullptr);
            aliveAfterReset = !running.expired();
        });
        running = first.watch;
        if (!c.installsNext)
            delete next.delegate;
        slot.reset(first.delegate);
        EXPECT_TRUE(slot.call(7));
        EXPECT_TRUE(aliveAfterReset);
        EXPECT_TRUE(first.watch.expired()) << "freed once its call returned";
        EXPECT_EQ(slot.empty(), !c.installsNext);
        slot.call(8);
        EXPECT_EQ(calls, c.installsNext ? (std::vector<int>{107, 208}) : std::vector<int>{107});
    }
}

} // namespace

// An answer given once per asking: the slot is empty while it runs, and the next asking's delegate, installed from
// inside it, is the one held afterwards.
TEST(OwnedDelegateTest, ATakenDelegateLeavesTheSlotToTheNextAsking)
{
    std::vector<int> calls;
    Slot slot;
    WatchedDelegate next = watchedDelegate(calls, 2);
    bool emptyWhileAnswering = false;
    WatchedDelegate first = watchedDelegate(calls, 1, [&] {
        emptyWhileAnswering = slot.empty();
        slot.reset(next.delegate);
    });
    slot.reset(first.delegate);
    EXPECT_TRUE(slot.holds(first.delegate));
    EXPECT_FALSE(slot.holds(nullptr));
    {
        std::unique_ptr<galehold::IDelegate1<int>> answer = slot.take();
        answer->invoke(3);
    }
    EXPECT_TRUE(emptyWhileAnswering);
    EXPECT_TRUE(first.watch.expired());
    EXPECT_TRUE(slot.holds(next.delegate));
    EXPECT_TRUE(slot.call(4));
    EXPECT_EQ(calls, (std::vector<int>{103, 204}));
}
