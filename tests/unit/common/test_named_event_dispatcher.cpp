#include <gtest/gtest.h>

#include "common/NamedEventDispatcher.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Listeners that log "<label>:a,b" so order and arguments show in one list.
struct Journal {
    std::vector<std::string> lines;
    std::function<void()> onFirst;

    void first(int a, int b, void*)
    {
        lines.push_back("first:" + std::to_string(a) + "," + std::to_string(b));
        if (onFirst)
            onFirst();
    }
    void second(int a, int b, void* p)
    {
        lines.push_back("second:" + std::to_string(a) + "," + std::to_string(b));
        if (p != nullptr)
            ++*static_cast<int*>(p);
    }
};

class EventDispatcherTest : public ::testing::Test {
protected:
    void TearDown() override { CEventDispatcher::destroyInstance(); }

    CEventDispatcher& events() { return *CEventDispatcher::getInstance(); }
    void listen(const char* name, void (Journal::*method)(int, int, void*), int tag = 10103)
    {
        ASSERT_TRUE(events().addListener(name, tag, galehold::newDelegate(&journal, method)));
    }

    Journal journal;
};

TEST_F(EventDispatcherTest, ListenersRunInRegistrationOrderWithTheArguments)
{
    listen("101", &Journal::second);
    listen("101", &Journal::first);
    listen("102", &Journal::first);
    int hits = 0;
    events().postEvent("101", 4, -2, &hits);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"second:4,-2", "first:4,-2"}));
    EXPECT_EQ(hits, 1);
}

TEST_F(EventDispatcherTest, PostsOfUnknownOrRemovedNamesCallNothing)
{
    listen("106", &Journal::first, 1);
    events().postEvent("DEBUG_SHOWBLUESOUPAI", 0, 0, nullptr);
    events().postEvent("10", 0, 0, nullptr); // names compare whole
    events().removeEventListeners("nothing");
    events().removeEventListeners("106");
    events().postEvent("106", 0, 0, nullptr);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_EQ(events().tagOf("106"), -1);

    listen("106", &Journal::second, 2);
    EXPECT_EQ(events().tagOf("106"), 2);
    events().postEvent("106", 1, 1, nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"second:1,1"}));
}

TEST_F(EventDispatcherTest, FirstRegistrationKeepsItsTag)
{
    listen("103", &Journal::first, 10103);
    listen("103", &Journal::second, 77);
    EXPECT_EQ(events().tagOf("103"), 10103);
}

TEST_F(EventDispatcherTest, NamesLongerThan67CharactersAreRefused)
{
    const std::string longest(67, 'n');
    const std::string tooLong(68, 'n');
    listen(longest.c_str(), &Journal::first);
    EXPECT_FALSE(events().addListener(tooLong.c_str(), 1, galehold::newDelegate(&journal, &Journal::first)));
    events().postEvent(tooLong.c_str(), 0, 0, nullptr);
    EXPECT_TRUE(journal.lines.empty());
    events().postEvent(longest.c_str(), 5, 6, nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first:5,6"}));
}

TEST_F(EventDispatcherTest, ListenerAddedDuringAPostRunsInThatPost)
{
    listen("104", &Journal::first);
    journal.onFirst = [this] {
        journal.onFirst = nullptr;
        listen("104", &Journal::second);
        listen("105", &Journal::second); // a new record elsewhere must not disturb the walk
    };
    events().postEvent("104", 1, 2, nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first:1,2", "second:1,2"}));
}

TEST_F(EventDispatcherTest, ClearingFromInsideAPostEndsItSafely)
{
    listen("107", &Journal::first);
    listen("107", &Journal::second);
    journal.onFirst = [this] { events().clear(); };
    events().postEvent("107", 0, 0, nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first:0,0"}));
    EXPECT_EQ(events().tagOf("107"), -1);
}

TEST_F(EventDispatcherTest, TheSameDelegateIsHeldOnce)
{
    auto* delegate = galehold::newDelegate(&journal, &Journal::first);
    ASSERT_TRUE(events().addListener("101", 1, delegate));
    EXPECT_FALSE(events().addListener("101", 1, delegate));
    EXPECT_FALSE(events().addListener("102", 1, delegate));
    events().postEvent("101", 3, 4, nullptr);
    events().postEvent("102", 3, 4, nullptr);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first:3,4"}));
}

TEST_F(EventDispatcherTest, DestroyedInstanceComesBackEmpty)
{
    listen("108", &Journal::first);
    CEventDispatcher::destroyInstance();
    events().postEvent("108", 0, 0, nullptr);
    EXPECT_TRUE(journal.lines.empty());
}

} // namespace
