/*
 * Checks an event dispatcher by itself, with no director and no scene, so the listeners that take
 * part are ordered by fixed priorities and not by nodes. Callbacks append to one shared list, and
 * comparing it after a delivery shows who was called and in which order. The harder cases change
 * the dispatcher from inside a callback by adding, removing or dispatching again. Log lines are
 * caught by the fixture, so that refused registrations can be counted. A final test pins some key
 * code numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CCAutoreleasePool.h"
#include "base/CCConsole.h"
#include "base/CCEventCustom.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventKeyboard.h"
#include "base/CCEventListenerCustom.h"
#include "base/CCEventListenerKeyboard.h"
#include "base/CCEventListenerMouse.h"
#include "base/CCEventMouse.h"

using namespace cocos2d;

namespace {

// A dispatcher, a pool that takes the autoreleased listeners of one test, and the log lines it wrote.
class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _previousSink = setLogSink([this](const std::string& line) { logLines.push_back(line); });
        setLogToStderr(false);
    }
    void TearDown() override
    {
        // The sink set in SetUp holds this, so leaving it installed would let later log lines
        // write into a destroyed fixture.
        setLogSink(_previousSink);
        setLogToStderr(true);
    }

    // The returned pointer is borrowed: the pool keeps the listener alive, and the dispatcher
    // holds a reference of its own while it is registered.
    EventListenerCustom* addCustom(const std::string& name, int priority, std::function<void(EventCustom*)> cb)
    {
        auto* listener = EventListenerCustom::create(name, std::move(cb));
        dispatcher.addEventListenerWithFixedPriority(listener, priority);
        return listener;
    }

    // Declared before the dispatcher and therefore destroyed after it: the dispatcher gives up its
    // references first, then the pool lets go of the listeners.
    AutoreleasePool pool{"events"};
    EventDispatcher dispatcher;
    std::vector<std::string> calls;
    std::vector<std::string> logLines;

private:
    LogSink _previousSink;
};

TEST_F(DispatcherTest, FixedPrioritiesRunLowestFirstAndStopPropagationEndsDelivery)
{
    // The priorities are registered out of order, so the sorted result must come from the
    // dispatcher.
    for (int priority : {5, -3, 2, -10, 7}) {
        addCustom("tick", priority, [this, priority](EventCustom*) { calls.push_back(std::to_string(priority)); });
    }
    dispatcher.dispatchCustomEvent("tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"-10", "-3", "2", "5", "7"}));

    calls.clear();
    // Priority 3 falls between 2 and 5, so the listeners at 5 and 7 are the ones cut off.
    addCustom("tick", 3, [this](EventCustom* event) {
        calls.push_back("stop");
        event->stopPropagation();
    });
    dispatcher.dispatchCustomEvent("tick");
    EXPECT_EQ(calls, (std::vector<std::string>{"-10", "-3", "2", "stop"}));
}

TEST_F(DispatcherTest, CustomEventCarriesNameAndUserDataToItsOwnListenersOnly)
{
    int payload = 42;
    void* seen = nullptr;
    std::string seenName;
    dispatcher.addCustomEventListener("month_end", [&](EventCustom* event) {
        seen = event->getUserData();
        seenName = event->getEventName();
    });
    int otherCalls = 0;
    dispatcher.addCustomEventListener("battle_end", [&](EventCustom*) { ++otherCalls; });

    // The payload travels as a bare pointer: the callback gets the same address, and the object
    // must live until the dispatch returns.
    dispatcher.dispatchCustomEvent("month_end", &payload);
    EXPECT_EQ(seen, &payload);
    EXPECT_EQ(seenName, "month_end");
    EXPECT_EQ(otherCalls, 0);
    // An event that has no listener is not an error.
    dispatcher.dispatchCustomEvent("nobody_listens");

    EXPECT_TRUE(dispatcher.hasEventListener("month_end"));
    dispatcher.removeCustomEventListeners("month_end");
    EXPECT_FALSE(dispatcher.hasEventListener("month_end"));
    EXPECT_TRUE(dispatcher.hasEventListener("battle_end"));
    // Reset so that a call still getting through would set it again and be noticed.
    seen = nullptr;
    dispatcher.dispatchCustomEvent("month_end", &payload);
    EXPECT_EQ(seen, nullptr);
}

TEST_F(DispatcherTest, ListenerAddedDuringDeliveryJoinsAfterIt)
{
    addCustom("e", 1, [this](EventCustom*) {
        calls.push_back("first");
        // Only the first delivery adds listeners. In the second one "early" has already written
        // its line, so the size is 2 at this point and nothing is added again.
        if (calls.size() == 1) {
            addCustom("e", 2, [this](EventCustom*) { calls.push_back("late"); });
            // Added at a lower priority than the one running: still not part of this delivery.
            addCustom("e", -1, [this](EventCustom*) { calls.push_back("early"); });
        }
    });
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "first", "late"}));
}

TEST_F(DispatcherTest, ListenersRemovedDuringDeliveryGetNothingMoreAndAreReleasedAfter)
{
    // Both are declared ahead of the callback, which captures them by reference: at the time it is
    // registered, neither has its final value yet.
    EventListenerCustom* later = nullptr;
    EventListenerCustom* self = nullptr;
    self = addCustom("e", 1, [&](EventCustom*) {
        calls.push_back("self");
        dispatcher.removeEventListener(later);
        dispatcher.removeEventListener(self);
    });
    later = addCustom("e", 2, [this](EventCustom*) { calls.push_back("later"); });
    // These references keep both objects valid for the checks and for registering again, whatever
    // the dispatcher gives up.
    later->retain();
    self->retain();
    const unsigned heldDuring = later->getReferenceCount();

    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    // Exactly one reference goes, the one the dispatcher held for the registration.
    EXPECT_EQ(later->getReferenceCount(), heldDuring - 1);
    EXPECT_FALSE(dispatcher.hasEventListener("e"));

    // A removed listener can be registered again.
    dispatcher.addEventListenerWithFixedPriority(later, 4);
    calls.clear();
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"later"}));
    later->release();
    self->release();
}

TEST_F(DispatcherTest, RemoveAllDuringDeliveryAndNestedDeliveryAreSafe)
{
    addCustom("outer", 1, [this](EventCustom*) {
        calls.push_back("outer");
        // The nested delivery sorts the same kind of list while the outer walk is on it.
        addCustom("outer", -5, [this](EventCustom*) { calls.push_back("new"); });
        // This runs to its end before the outer callback goes on, which is why "inner" directly
        // follows "outer" in the list.
        dispatcher.dispatchCustomEvent("inner");
        // This also takes away listeners that have not had their turn: "outer2" was next in line
        // and "new" had only just been added, and neither may be called.
        dispatcher.removeAllEventListeners();
    });
    addCustom("outer", 2, [this](EventCustom*) { calls.push_back("outer2"); });
    addCustom("inner", 1, [this](EventCustom*) { calls.push_back("inner"); });
    dispatcher.dispatchCustomEvent("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner"}));
    EXPECT_FALSE(dispatcher.hasEventListener("outer"));
    EXPECT_FALSE(dispatcher.hasEventListener("inner"));
    calls.clear();
    dispatcher.dispatchCustomEvent("outer");
    EXPECT_TRUE(calls.empty());
}

TEST_F(DispatcherTest, DisabledListenerAndDisabledDispatcherDeliverNothing)
{
    auto* listener = addCustom("e", 1, [this](EventCustom*) { calls.push_back("a"); });
    // Disabling leaves the listener registered, so enabling it is enough to hear events again.
    listener->setEnabled(false);
    dispatcher.dispatchCustomEvent("e");
    EXPECT_TRUE(calls.empty());
    listener->setEnabled(true);
    // Events sent while the dispatcher is off are dropped and not stored: the last dispatch below
    // gives one call and not two.
    dispatcher.setEnabled(false);
    dispatcher.dispatchCustomEvent("e");
    EXPECT_TRUE(calls.empty());
    dispatcher.setEnabled(true);
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(DispatcherTest, SetPriorityReorders)
{
    auto* a = addCustom("e", 1, [this](EventCustom*) { calls.push_back("a"); });
    addCustom("e", 2, [this](EventCustom*) { calls.push_back("b"); });
    // Moves a from 1 to 3 and so behind b at 2, without removing and adding it.
    dispatcher.setPriority(a, 3);
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
}

TEST_F(DispatcherTest, BadRegistrationsAreLoggedAndIgnored)
{
    auto* listener = EventListenerCustom::create("e", [this](EventCustom*) { calls.push_back("x"); });
    // Zero is refused as a fixed priority because that place in the order belongs to the listeners
    // tied to nodes.
    dispatcher.addEventListenerWithFixedPriority(listener, 0);
    dispatcher.addEventListenerWithFixedPriority(nullptr, 1);
    dispatcher.addEventListenerWithSceneGraphPriority(listener, nullptr);
    EXPECT_FALSE(dispatcher.hasEventListener("e"));
    dispatcher.addEventListenerWithFixedPriority(listener, 1);
    // The listener is already registered at priority 1, so this is refused and the dispatch calls
    // it once.
    dispatcher.addEventListenerWithFixedPriority(listener, 2);
    dispatcher.dispatchCustomEvent("e");
    EXPECT_EQ(calls, (std::vector<std::string>{"x"}));
    // One line for each refusal: priority 0, the null listener, the null node and the second
    // registration.
    EXPECT_EQ(logLines.size(), 4u);

    // With neither callback set, a keyboard listener is not accepted.
    auto* empty = EventListenerKeyboard::create();
    dispatcher.addEventListenerWithFixedPriority(empty, 1);
    EXPECT_FALSE(dispatcher.hasEventListener(EventListenerKeyboard::LISTENER_ID));
    // Null is tolerated by removal and by dispatch; getting past both calls is the whole check.
    dispatcher.removeEventListener(nullptr);
    dispatcher.dispatchEvent(nullptr);
}

TEST_F(DispatcherTest, KeyboardPressAndReleaseReachTheirCallbacksAndRemoveByType)
{
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](EventKeyboard::KeyCode code, Event*) {
        calls.push_back("down" + std::to_string(static_cast<int>(code)));
    };
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) {
        calls.push_back("up" + std::to_string(static_cast<int>(code)));
    };
    dispatcher.addEventListenerWithFixedPriority(keys, 1);
    // The clone takes the callbacks along, so each key event is recorded twice, once by each
    // listener.
    auto* copy = keys->clone();
    dispatcher.addEventListenerWithFixedPriority(copy, 2);

    // The flag tells a press from a release and so decides which of the two callbacks runs.
    EventKeyboard press(EventKeyboard::KeyCode::KEY_ESCAPE, true);
    EventKeyboard release(EventKeyboard::KeyCode::KEY_A, false);
    dispatcher.dispatchEvent(&press);
    dispatcher.dispatchEvent(&release);
    const auto esc = std::to_string(static_cast<int>(EventKeyboard::KeyCode::KEY_ESCAPE));
    const auto a = std::to_string(static_cast<int>(EventKeyboard::KeyCode::KEY_A));
    EXPECT_EQ(calls, (std::vector<std::string>{"down" + esc, "down" + esc, "up" + a, "up" + a}));

    // A listener of another type, which removal by type must leave alone.
    dispatcher.addCustomEventListener("kept", [](EventCustom*) {});
    dispatcher.removeEventListenersForType(EventListener::Type::KEYBOARD);
    EXPECT_FALSE(dispatcher.hasEventListener(EventListenerKeyboard::LISTENER_ID));
    EXPECT_TRUE(dispatcher.hasEventListener("kept"));
}

TEST_F(DispatcherTest, MouseEventsReachTheCallbackOfTheirKind)
{
    auto* mouse = EventListenerMouse::create();
    // Builds a callback that writes the kind, the button, the cursor's x and the vertical scroll:
    // "down0@7,0" is a left press at x 7 with no scroll. The kind is kept as a pointer, which is
    // fine for the string literals passed here.
    auto record = [this](const char* kind) {
        return [this, kind](EventMouse* e) {
            calls.push_back(std::string(kind) + std::to_string(static_cast<int>(e->getMouseButton())) + "@" +
                            std::to_string(static_cast<int>(e->getCursorX())) + "," +
                            std::to_string(static_cast<int>(e->getScrollY())));
        };
    };
    mouse->onMouseDown = record("down");
    mouse->onMouseUp = record("up");
    mouse->onMouseMove = record("move");
    dispatcher.addEventListenerWithFixedPriority(mouse, 1);

    struct Step {
        EventMouse::MouseEventType type;
        EventMouse::MouseButton button;
        float scrollY;
    };
    // Five events go in and three lines come out, because the last two kinds have no callback to
    // go to.
    const Step steps[] = {
        {EventMouse::MouseEventType::MOUSE_DOWN, EventMouse::MouseButton::BUTTON_LEFT, 0},
        {EventMouse::MouseEventType::MOUSE_MOVE, EventMouse::MouseButton::BUTTON_LEFT, 0},
        {EventMouse::MouseEventType::MOUSE_UP, EventMouse::MouseButton::BUTTON_RIGHT, 0},
        // No scroll callback is set: the wheel reaches nobody, and nothing breaks.
        {EventMouse::MouseEventType::MOUSE_SCROLL, EventMouse::MouseButton::BUTTON_UNSET, -1},
        {EventMouse::MouseEventType::MOUSE_NONE, EventMouse::MouseButton::BUTTON_UNSET, 0},
    };
    for (const auto& step : steps) {
        EventMouse event(step.type);
        event.setMouseButton(step.button);
        event.setCursorPosition(7, 9);
        event.setScrollData(0, step.scrollY);
        dispatcher.dispatchEvent(&event);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"down0@7,0", "move0@7,0", "up1@7,0"}));

    auto* copy = mouse->clone();
    // Set on the clone only, so the original stays silent about the wheel and one line is
    // expected.
    copy->onMouseScroll = record("wheel");
    dispatcher.addEventListenerWithFixedPriority(copy, 2);
    calls.clear();
    EventMouse wheel(EventMouse::MouseEventType::MOUSE_SCROLL);
    wheel.setScrollData(0, 3);
    dispatcher.dispatchEvent(&wheel);
    // Neither button nor cursor was set on this event, hence the unset button -1 and x 0; the 3 is
    // the vertical scroll.
    EXPECT_EQ(calls, (std::vector<std::string>{"wheel-1@0,3"}));

    dispatcher.removeEventListenersForType(EventListener::Type::MOUSE);
    EXPECT_FALSE(dispatcher.hasEventListener(EventListenerMouse::LISTENER_ID));
}

// Pins the numbers at several points of the enum, so that a key inserted or dropped between them
// shifts a value and fails here. KEY_BACK and KEY_ESCAPE share one value, so a listener cannot
// tell them apart.
TEST(EventKeyboardCodes, FollowTheEngineNumbering)
{
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_NONE), 0);
    EXPECT_EQ(EventKeyboard::KeyCode::KEY_BACK, EventKeyboard::KeyCode::KEY_ESCAPE);
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_ESCAPE), 6);
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_F1), 47);
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_A), 124);
    EXPECT_EQ(static_cast<int>(EventKeyboard::KeyCode::KEY_PLAY), 165);
}

} // namespace
