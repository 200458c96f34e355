/*
 * Checks that a delegate list keeps equal entries once, fires them in the order they were added,
 * and puts off unlinking a removed entry until the next firing. Listeners append their mark to a
 * shared string, which shows who was called and when.
 */
#include <gtest/gtest.h>

#include <string>

#include "gui/framework/CMultiDelegate0.h"

namespace {

struct Listener {
    std::string* log;
    char mark;
    void heard() { *log += mark; }
    void other() { *log += '!'; }
};

TEST(MultiDelegate, AnEqualDelegateIsListedOnceAndFiringKeepsTheOrder)
{
    std::string log;
    Listener a{&log, 'a'}, b{&log, 'b'};
    CMultiDelegate0 list;
    list.add(galehold::newDelegate(&a, &Listener::heard))
        .add(galehold::newDelegate(&b, &Listener::heard))
        .add(galehold::newDelegate(&a, &Listener::heard))
        .add(galehold::newDelegate(&a, &Listener::other));
    // The third add repeats the first one's object and method and is dropped. The fourth has the
    // same object but another method, so it counts as different.
    EXPECT_EQ(list.size(), 3u);
    list.fire();
    EXPECT_EQ(log, "ab!");
}

TEST(MultiDelegate, ARemovedEntryIsSkippedAndUnlinkedOnTheNextFiring)
{
    std::string log;
    Listener a{&log, 'a'}, b{&log, 'b'};
    CMultiDelegate0 empty;
    // Firing an empty list must simply return.
    empty.fire();
    CMultiDelegate0 list;
    list.add(galehold::newDelegate(&a, &Listener::heard)).add(galehold::newDelegate(&b, &Listener::heard));
    galehold::CMethodDelegate0<Listener> probe(&a, &Listener::heard);
    // The probe is a separate delegate that was never added; the entry is found by its object and
    // method, not by its address.
    list.remove(&probe);
    // Removal leaves the entry linked, so the size is still 2. Firing skips it and unlinks it, and
    // the size falls to 1.
    EXPECT_EQ(list.size(), 2u);
    list.fire();
    EXPECT_EQ(log, "b");
    EXPECT_EQ(list.size(), 1u);
}

} // namespace
