/*
 * Checks delivery to listeners tied to scene nodes: how drawing order sets their turn, how they
 * fall silent off stage, and how touches are claimed and swallowed. Helpers build named nodes,
 * attach listeners that record their calls and send events straight to the director's dispatcher.
 * A touch is offered to the one-by-one listeners from front to back, and what nobody swallowed
 * then goes to the all-at-once listeners. The callbacks share one list: ping() empties it first
 * while touch() appends, so touch tests clear it by hand between stages.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessDirector.h"
#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"
#include "base/CCEventCustom.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerCustom.h"
#include "base/CCEventListenerTouch.h"
#include "base/CCEventMouse.h"
#include "base/CCEventTouch.h"
#include "base/CCTouch.h"

using namespace cocos2d;

namespace {

class SceneEventsTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        // This frame makes the scene the running one, so a node added afterwards is on stage at
        // once and its listener answers.
        step();
        dispatcher = Director::getInstance()->getEventDispatcher();
    }

    // The parent owns the new node; the returned pointer is good for as long as the node stays in
    // the tree.
    Node* child(Node* parent, const std::string& name, int z = 0)
    {
        Node* node = Node::create();
        node->setName(name);
        parent->addChild(node, z);
        return node;
    }

    // A scene-graph listener for "ping" that records its node's name.
    void listenOn(Node* node)
    {
        auto* listener = EventListenerCustom::create("ping", [this](EventCustom* event) {
            calls.push_back(event->getCurrentTarget()->getName());
        });
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
    }

    // A one-by-one touch listener on node that claims when claim is set and records every call.
    EventListenerTouchOneByOne* touchOn(Node* node, bool claim, bool swallow)
    {
        auto* listener = EventListenerTouchOneByOne::create();
        // The name is copied into the callbacks, so they do not need the node to be alive when
        // they run.
        const std::string name = node->getName();
        listener->onTouchBegan = [this, name, claim](Touch* t, Event*) {
            calls.push_back(name + ".began" + std::to_string(t->getID()));
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch* t, Event*) {
            calls.push_back(name + ".moved" + std::to_string(t->getID()));
        };
        listener->onTouchEnded = [this, name](Touch* t, Event*) {
            calls.push_back(name + ".ended" + std::to_string(t->getID()));
        };
        listener->onTouchCancelled = [this, name](Touch* t, Event*) {
            calls.push_back(name + ".cancelled" + std::to_string(t->getID()));
        };
        listener->setSwallowTouches(swallow);
        dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    // The touches are passed by pointer and must live through the call; delivery is complete when
    // it returns.
    void touch(EventTouch::EventCode code, std::vector<Touch*> touches)
    {
        EventTouch event;
        event.setEventCode(code);
        event.setTouches(touches);
        dispatcher->dispatchEvent(&event);
    }

    // Clears the list first, so the result holds the calls of exactly one delivery.
    std::vector<std::string> ping()
    {
        calls.clear();
        dispatcher->dispatchCustomEvent("ping");
        return calls;
    }

    EventDispatcher* dispatcher = nullptr;
    std::vector<std::string> calls;
};

using Names = std::vector<std::string>;

TEST_F(SceneEventsTest, NodesDrawnLaterHearFirstAndFixedPrioritiesFrameThem)
{
    Node* back = child(scene, "back", -1);
    Node* a = child(scene, "a", 0);
    Node* aNeg = child(a, "a_neg", -5);
    Node* aPos = child(a, "a_pos", 2);
    Node* top = child(scene, "top", 0);
    Node* b = child(scene, "b", 1);
    // Global z outranks local z and the tree: at 10, top is drawn above b and hears first,
    // although its local z of 0 is lower than b's 1.
    top->setGlobalZOrder(10.0f);
    for (Node* node : {back, a, aNeg, aPos, top, b}) {
        listenOn(node);
    }
    // This shortcut takes no priority and comes after the nodes, whereas the explicit -1 below
    // comes before them.
    dispatcher->addCustomEventListener("ping", [this](EventCustom*) { calls.push_back("fixed+1"); });
    auto* early = EventListenerCustom::create("ping", [this](EventCustom*) { calls.push_back("fixed-1"); });
    dispatcher->addEventListenerWithFixedPriority(early, -1);

    // Within the subtree of a, the child with z 2 is drawn over its parent and the one with z -5
    // beneath it, so they hear before and after it.
    EXPECT_EQ(ping(), (Names{"fixed-1", "top", "b", "a_pos", "a", "a_neg", "back", "fixed+1"}));

    // A change of draw order shows at the next delivery.
    back->setLocalZOrder(5);
    top->setGlobalZOrder(0.0f);
    aPos->setLocalZOrder(-9);
    // back at 5 now leads b at 1. top and a both have 0, and top was added later, so it is drawn
    // over a. a_pos at -9 has sunk below a_neg at -5.
    EXPECT_EQ(ping(), (Names{"fixed-1", "back", "b", "top", "a", "a_neg", "a_pos", "fixed+1"}));
}

TEST_F(SceneEventsTest, ListenersFollowTheirNodesOnAndOffStage)
{
    Node* holder = Node::create();
    // Keeps the node alive through the stretches in which no parent holds it.
    holder->retain();
    holder->setName("holder");
    Node* inner = child(holder, "inner");
    listenOn(holder);
    listenOn(inner);
    // Both listeners are registered, but their nodes are not on stage, so they stay silent.
    EXPECT_EQ(ping(), Names{});

    scene->addChild(holder);
    EXPECT_EQ(ping(), (Names{"inner", "holder"}));

    // The flag extends the pause to the children; the pause without it, further down, leaves inner
    // answering.
    dispatcher->pauseEventListenersForTarget(holder, true);
    EXPECT_EQ(ping(), Names{});
    dispatcher->resumeEventListenersForTarget(holder, true);
    dispatcher->pauseEventListenersForTarget(holder);
    EXPECT_EQ(ping(), Names{"inner"});
    dispatcher->resumeEventListenersForTarget(holder);

    holder->removeFromParentAndCleanup(false);
    EXPECT_EQ(ping(), Names{});
    scene->addChild(holder);
    EXPECT_EQ(ping(), (Names{"inner", "holder"}));

    // Cleanup stops actions and timers but keeps the listeners: a node put back answers again, and only its
    // destruction takes them away.
    holder->removeFromParentAndCleanup(true);
    EXPECT_EQ(ping(), Names{});
    scene->addChild(holder);
    EXPECT_EQ(ping(), (Names{"inner", "holder"}));
    holder->removeFromParentAndCleanup(true);
    // Both nodes came from create() and no frame has run since, so the autorelease pool still
    // holds them. It is the step that drops the last references, and the listeners go with the
    // nodes.
    holder->release();
    step();
    EXPECT_FALSE(dispatcher->hasEventListener("ping"));
}

TEST_F(SceneEventsTest, DestroyedNodeTakesItsListenerAlong)
{
    Node* doomed = child(scene, "doomed");
    listenOn(doomed);
    listenOn(child(scene, "stays"));
    doomed->removeFromParent();
    // Lets the autorelease pool give up its reference, so that the removed node is really
    // destroyed before the ping.
    step();
    EXPECT_EQ(ping(), Names{"stays"});
}

TEST_F(SceneEventsTest, SwallowingClaimerKeepsItsTouchFromEveryoneBelow)
{
    Node* bottom = child(scene, "bottom");
    Node* top = child(scene, "top");
    touchOn(bottom, true, false);
    // Both nodes have z 0, and top was added later, so it is drawn above bottom and asked first.
    touchOn(top, true, true);
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [this](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches) {
            calls.push_back("all.began" + std::to_string(t->getID()));
        }
    };
    dispatcher->addEventListenerWithSceneGraphPriority(all, scene);

    Touch first;
    first.setTouchInfo(1, 10, 10);
    touch(EventTouch::EventCode::BEGAN, {&first});
    // bottom would have claimed the touch as well, but it is never asked, and the all-at-once
    // listener gets nothing either.
    EXPECT_EQ(calls, (Names{"top.began1"}));

    calls.clear();
    first.setTouchInfo(1, 12, 10);
    touch(EventTouch::EventCode::MOVED, {&first});
    // Moves and ends go to the listener that claimed the beginning, without asking the others
    // again.
    touch(EventTouch::EventCode::ENDED, {&first});
    EXPECT_EQ(calls, (Names{"top.moved1", "top.ended1"}));

    // After its end the touch is nobody's: a later move reaches no one-by-one listener.
    calls.clear();
    touch(EventTouch::EventCode::MOVED, {&first});
    EXPECT_EQ(calls, Names{});
}

TEST_F(SceneEventsTest, TouchClaimsTable)
{
    struct Case {
        const char* name;
        bool topClaims;
        // Swallowing takes effect only together with a claim: in the row "declines" it is set, yet
        // the touch goes on to bottom and to the all-at-once listener.
        bool topSwallows;
        Names afterBegan;
        // Only those who claimed the touch hear its end, so a top that declines is missing here.
        // The all-at-once listener has a callback for the beginning only and does not appear
        // either.
        Names afterEnded;
    };
    const Case cases[] = {
        {"claims without swallowing", true, false, {"top.began1", "bottom.began1", "all.began1"},
         {"top.ended1", "bottom.ended1"}},
        {"declines", false, true, {"top.began1", "bottom.began1", "all.began1"}, {"bottom.ended1"}},
        {"claims and swallows", true, true, {"top.began1"}, {"top.ended1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the listeners and nodes of the row before, which would otherwise answer as
        // well.
        dispatcher->removeAllEventListeners();
        scene->removeAllChildren();
        Node* bottom = child(scene, "bottom");
        Node* top = child(scene, "top");
        touchOn(bottom, true, false);
        touchOn(top, c.topClaims, c.topSwallows);
        auto* all = EventListenerTouchAllAtOnce::create();
        all->onTouchesBegan = [this](const std::vector<Touch*>& touches, Event*) {
            for (Touch* t : touches) {
                calls.push_back("all.began" + std::to_string(t->getID()));
            }
        };
        dispatcher->addEventListenerWithFixedPriority(all, 1);

        Touch t;
        t.setTouchInfo(1, 5, 5);
        calls.clear();
        touch(EventTouch::EventCode::BEGAN, {&t});
        EXPECT_EQ(calls, c.afterBegan);
        calls.clear();
        touch(EventTouch::EventCode::ENDED, {&t});
        EXPECT_EQ(calls, c.afterEnded);
    }
}

TEST_F(SceneEventsTest, OnlyUnswallowedTouchesReachAllAtOnceListeners)
{
    Node* top = child(scene, "top");
    auto* claimer = EventListenerTouchOneByOne::create();
    claimer->onTouchBegan = [](Touch* t, Event*) { return t->getID() == 1; };
    claimer->setSwallowTouches(true);
    dispatcher->addEventListenerWithSceneGraphPriority(claimer, top);
    std::vector<int> seen;
    auto* all = EventListenerTouchAllAtOnce::create();
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
        for (Touch* t : touches) {
            seen.push_back(t->getID());
        }
    };
    dispatcher->addEventListenerWithFixedPriority(all, 1);

    Touch one;
    Touch two;
    one.setTouchInfo(1, 1, 1);
    two.setTouchInfo(2, 2, 2);
    // One event carries both touches, and each is judged by itself: finger 1 is claimed and
    // swallowed, so the list handed on holds finger 2 alone.
    touch(EventTouch::EventCode::BEGAN, {&one, &two});
    EXPECT_EQ(seen, std::vector<int>{2});
}

TEST_F(SceneEventsTest, NodeRemovedInsideItsOwnTouchCallbackIsSafe)
{
    Node* button = child(scene, "button");
    // With z -1 it is drawn beneath the button and so gets its turn after it.
    Node* below = child(scene, "below", -1);
    touchOn(below, true, false);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this, button](Touch*, Event*) {
        calls.push_back("button");
        // The node leaves the tree while its own listener is still running; the delivery must get
        // through this and carry on with the next listener.
        button->removeFromParent();
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(listener, button);

    Touch t;
    t.setTouchInfo(1, 3, 3);
    touch(EventTouch::EventCode::BEGAN, {&t});
    touch(EventTouch::EventCode::ENDED, {&t});
    // The button's listener does not swallow, so the touch goes on to below, which claims it and
    // therefore hears its end.
    EXPECT_EQ(calls, (Names{"button", "below.began1", "below.ended1"}));
}

TEST_F(SceneEventsTest, TouchAndMouseCoordinates)
{
    Touch t;
    t.setTouchInfo(3, 100, 50);
    // With the same id the first position stays the start, and the last one becomes the previous
    // position.
    t.setTouchInfo(3, 110, 40);
    EXPECT_EQ(t.getLocationInView(), Vec2(110, 40));
    EXPECT_EQ(t.getStartLocationInView(), Vec2(100, 50));
    EXPECT_EQ(t.getLocation(), Vec2(110, kHeight - 40));
    EXPECT_EQ(t.getPreviousLocation(), Vec2(100, kHeight - 50));
    // In the view y falls from 50 to 40; measured upwards that is a move of +10.
    EXPECT_EQ(t.getDelta(), Vec2(10, 10));
    // A new id is a new finger.
    t.setTouchInfo(4, 1, 2);
    EXPECT_EQ(t.getStartLocationInView(), Vec2(1, 2));
    EXPECT_EQ(t.getDelta(), Vec2(0, 0));

    EventMouse mouse(EventMouse::MouseEventType::MOUSE_MOVE);
    mouse.setCursorPosition(10, 20);
    mouse.setCursorPosition(15, 30);
    EXPECT_FLOAT_EQ(mouse.getCursorX(), 15);
    EXPECT_FLOAT_EQ(mouse.getCursorY(), 30);
    // For the mouse it is the other way round than for a touch: getLocation() gives the values as
    // they were set, and getLocationInView() flips y.
    EXPECT_EQ(mouse.getLocation(), Vec2(15, 30));
    EXPECT_EQ(mouse.getLocationInView(), Vec2(15, kHeight - 30));
    EXPECT_EQ(mouse.getStartLocation(), Vec2(10, 20));
    // Measured from the position set just before: 15 - 10 and 30 - 20.
    EXPECT_EQ(mouse.getDelta(), Vec2(5, 10));
    EXPECT_EQ(mouse.getMouseButton(), EventMouse::MouseButton::BUTTON_UNSET);
}

} // namespace

// A box that waits for its answer runs the game's frames inside the callback that opened it: the presses of
// those frames reach the box's controls, which were made during the outer delivery, and not what lies beneath.
TEST_F(SceneEventsTest, ListenersAddedInACallbackHearTheEventsOfAFrameLoopRunInsideIt)
{
    Node* scene = Director::getInstance()->getRunningScene();
    Node* row = child(scene, "row");
    // row claims and swallows whatever it is offered, so a press that got past the box would show
    // up as "row.began1".
    touchOn(row, true, true);
    Node* opener = child(scene, "opener", 1);
    Touch press;
    press.setTouchInfo(1, 10.f, 10.f);
    Names inside;
    auto* listener = EventListenerTouchOneByOne::create();
    // Claims finger 0 only, so the opener would not hold back the inner press of finger 1.
    listener->onTouchBegan = [](Touch* t, Event*) { return t->getID() == 0; };
    listener->onTouchEnded = [&](Touch*, Event*) {
        // At z 2 the box lies above the opener at 1 and the row at 0, so it is asked first.
        Node* box = child(scene, "box", 2);
        touchOn(box, true, true);
        calls.clear();
        // This is a delivery of its own, so the box's listener takes part in it, although it was
        // registered while the outer one is still under way.
        touch(EventTouch::EventCode::BEGAN, {&press});
        touch(EventTouch::EventCode::ENDED, {&press});
        inside = calls;
    };
    listener->setSwallowTouches(true);
    dispatcher->addEventListenerWithSceneGraphPriority(listener, opener);

    Touch open;
    open.setTouchInfo(0, 10.f, 10.f);
    touch(EventTouch::EventCode::BEGAN, {&open});
    // The end of finger 0 opens the box; the whole press of finger 1 takes place inside this one
    // call.
    touch(EventTouch::EventCode::ENDED, {&open});
    EXPECT_EQ(inside, (Names{"box.began1", "box.ended1"}));
}
