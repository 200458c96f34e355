/*
 * Plays a short position track on small node trees and checks where the node stands, which frame
 * callbacks ran and in what order. Tracks find their node by action tag when startWithTarget binds
 * the animation; gotoFrameAndPlay then sets the range, and steps of a sixtieth of a second move it
 * one frame at normal speed. Most tests step the timeline by hand, while the last runs it through
 * the director's action manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "HeadlessDirector.h"
#include "base/CCAutoreleasePool.h"
#include "ScreenTestSupport.h"
#include "cocostudio/CocoStudio.h"

using namespace cocos2d;
using namespace cocostudio::timeline;
using cocostudio::ComExtensionData;

namespace {

constexpr float kFrame = 1.f / 60.f;

// The action tag sits in an extension data component and is separate from the node's ordinary tag.
Node* taggedNode(int actionTag)
{
    Node* node = Node::create();
    auto* data = ComExtensionData::create();
    data->setActionTag(actionTag);
    node->addComponent(data);
    return node;
}

// A position track on action tag 7: (0, 0) at frame 0 gliding to (100, 50) at frame 10, then held.
Timeline* positionTrack()
{
    Timeline* line = Timeline::create();
    line->setActionTag(7);
    auto* a = PositionFrame::create();
    a->setFrameIndex(0);
    a->setPosition(Vec2(0.f, 0.f));
    auto* b = PositionFrame::create();
    b->setFrameIndex(10);
    b->setPosition(Vec2(100.f, 50.f));
    line->addFrame(b); // out of order on purpose: frames keep their order by index
    line->addFrame(a);
    return line;
}

class ActionTimelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = taggedNode(1);
        // create() returns an autoreleased object, so the fixture holds its own reference until
        // TearDown. The target needs none, because root owns it as a child.
        root->retain();
        target = taggedNode(7);
        root->addChild(target);
        timeline = ActionTimeline::create();
        timeline->retain();
        timeline->setDuration(20);
        timeline->addTimeline(positionTrack());
        timeline->startWithTarget(root);
    }
    void TearDown() override
    {
        timeline->release();
        root->release();
    }

    // Records each frame-end callback of frames 0..20 and the last-frame callback.
    void recordFrames()
    {
        // Each callback keeps its own copy of f. The last-frame callback adds -100, which can't be
        // mistaken for a frame number.
        for (int f = 0; f <= 20; ++f)
            timeline->addFrameEndCallFunc(f, "rec", [this, f] { reached.push_back(f); });
        timeline->setLastFrameCallFunc([this] { reached.push_back(-100); });
    }

    void run(int steps, float dt = kFrame)
    {
        for (int i = 0; i < steps; ++i)
            timeline->step(dt);
    }

    Node* root = nullptr;
    Node* target = nullptr;
    ActionTimeline* timeline = nullptr;
    std::vector<int> reached;
};

TEST_F(ActionTimelineTest, TracksBindToTheNodeOfTheirActionTagAndTween)
{
    ASSERT_EQ(timeline->getTimelines().at(0)->getNode(), target);
    timeline->gotoFrameAndPlay(0, false);
    run(5);
    // Five of the ten frames between the keys have passed, so the node is halfway from (0, 0) to
    // (100, 50).
    EXPECT_EQ(target->getPosition(), Vec2(50.f, 25.f));
    run(5);
    EXPECT_EQ(target->getPosition(), Vec2(100.f, 50.f));
    run(5);
    EXPECT_EQ(target->getPosition(), Vec2(100.f, 50.f));

    // Without tween the first key frame holds until the next one.
    timeline->getTimelines().at(0)->getFrames().at(0)->setTween(false);
    timeline->gotoFrameAndPlay(0, false);
    // Frame 9 is still before the second key, so the node stays at the first; the next step
    // reaches frame 10 and jumps.
    run(9);
    EXPECT_EQ(target->getPosition(), Vec2(0.f, 0.f));
    run(1);
    EXPECT_EQ(target->getPosition(), Vec2(100.f, 50.f));
}

TEST_F(ActionTimelineTest, ANodeWithoutExtensionDataIsNotBound)
{
    Node* plain = Node::create();
    // An ordinary tag of 7 doesn't count as an action tag, so the track stays unbound and playing
    // it moves nothing.
    plain->setTag(7);
    Node* other = Node::create();
    other->addChild(plain);
    other->retain();
    timeline->startWithTarget(other);
    EXPECT_EQ(timeline->getTimelines().at(0)->getNode(), nullptr);
    timeline->gotoFrameAndPlay(0, false);
    run(3);
    EXPECT_EQ(plain->getPosition(), Vec2::ZERO);
    // Starting again on another root replaces the earlier binding.
    timeline->startWithTarget(root);
    EXPECT_EQ(timeline->getTimelines().at(0)->getNode(), target);
    other->release();
}

struct ReachCase {
    const char* what;
    int start;
    float speed;
    float dt;
    int steps;
    std::vector<int> reached;
};

class ActionTimelineReachTest : public ActionTimelineTest, public ::testing::WithParamInterface<ReachCase> {};

// Each frame passed is reached once, in order, however the steps fall.
TEST_P(ActionTimelineReachTest, EveryFramePassedIsReachedOnce)
{
    const ReachCase& c = GetParam();
    recordFrames();
    timeline->setTimeSpeed(c.speed);
    timeline->gotoFrameAndPlay(c.start, 5, false);
    run(c.steps, c.dt);
    EXPECT_EQ(reached, c.reached) << c.what;
}

// In the slow case 12 steps of 26/60 of a frame make 5.2 frames, enough to reach the end at 5; the
// third step, at 1.3, is the first to reach frame 1. The generated names use the index because
// test names can't hold the spaces and punctuation of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Steps, ActionTimelineReachTest,
    ::testing::Values(ReachCase{"one frame a step, from frame 0: frame 0 is where it stands, not a frame reached",
                                0,
                                1.f,
                                kFrame,
                                8,
                                {1, 2, 3, 4, 5, -100}},
                      ReachCase{"from -1 the first step reaches frame 0", -1, 1.f, kFrame, 2, {0, 1}},
                      ReachCase{"slow: several steps on one frame", 0, 26.f / 60.f, kFrame, 12, {1, 2, 3, 4, 5, -100}},
                      ReachCase{"one long step crosses frames", 0, 1.f, 4 * kFrame, 1, {1, 2, 3, 4}},
                      ReachCase{"a step past the end stops at the end", 0, 1.f, 30 * kFrame, 1, {1, 2, 3, 4, 5, -100}},
                      ReachCase{"no time passes at speed 0", 0, 0.f, kFrame, 10, {}},
                      ReachCase{"a negative speed stops time", 0, -2.f, kFrame, 10, {}},
                      ReachCase{"a NaN speed stops time", 0, NAN, kFrame, 10, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ActionTimelineTest, LoopingRestartsAtTheStartFrame)
{
    recordFrames();
    timeline->gotoFrameAndPlay(2, 4, true);
    run(6);
    // 3, 4 and the end; the next step wraps back to 2 (where it then stands), then 3, 4 and the end again.
    EXPECT_EQ(reached, (std::vector<int>{3, 4, -100, 3, 4, -100}));
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(ActionTimelineTest, StopsOneFrameAfterTheEndWhenNotLooping)
{
    timeline->gotoFrameAndPlay(0, 3, false);
    run(3);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 3);
    run(1);
    EXPECT_FALSE(timeline->isPlaying());
    // Stopping leaves the current frame at the end instead of going back to the start.
    EXPECT_EQ(timeline->getCurrentFrame(), 3);
    timeline->resume();
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(ActionTimelineTest, PauseAndCurrentFrame)
{
    timeline->gotoFrameAndPlay(0, 10, false);
    run(2);
    timeline->pause();
    run(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 2);

    ScreenLogCapture log;
    // The limit is the end of the range being played, 10, not the duration of 20. A frame outside
    // it is logged and ignored.
    timeline->setCurrentFrame(11);
    EXPECT_EQ(timeline->getCurrentFrame(), 2);
    EXPECT_TRUE(log.contains("frame 11 is outside 0..10")) << log.all();
    timeline->setCurrentFrame(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_EQ(target->getPosition(), Vec2(100.f, 50.f));

    timeline->gotoFrameAndPause(5);
    EXPECT_FALSE(timeline->isPlaying());
    // Pausing at a frame also makes it the start of the range, and the node is placed at once
    // without a step.
    EXPECT_EQ(timeline->getStartFrame(), 5);
    EXPECT_EQ(target->getPosition(), Vec2(50.f, 25.f));
}

TEST_F(ActionTimelineTest, CallbacksMayChangeTheCallbacksAndTheAnimation)
{
    std::vector<std::string> calls;
    // Removes b before its turn in the same frame and replaces itself while running. The
    // replacement isn't called in this pass; it waits until frame 2 is reached again.
    timeline->addFrameEndCallFunc(2, "a", [&] {
        calls.push_back("a");
        timeline->removeFrameEndCallFunc(2, "b");
        timeline->addFrameEndCallFunc(2, "a", [&] { calls.push_back("a2"); });
    });
    timeline->addFrameEndCallFunc(2, "b", [&] { calls.push_back("b"); });
    timeline->addFrameEndCallFunc(3, "jump", [&] {
        calls.push_back("jump");
        timeline->gotoFrameAndPlay(0, 10, false);
    });
    timeline->addFrameEndCallFunc(4, "never", [&] { calls.push_back("4"); });
    timeline->gotoFrameAndPlay(0, 10, false);
    // One step long enough for five frames, so the changes happen while the frames are still being
    // walked through.
    run(1, 5 * kFrame);
    // The jump ends the step: frame 4 is not reached from the old position.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "jump"}));
    EXPECT_EQ(timeline->getCurrentFrame(), 0);
    run(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "jump", "a2"}));
}

TEST_F(ActionTimelineTest, ACallbackMayDropTheLastReference)
{
    Node* holder = taggedNode(7);
    holder->retain();
    ActionTimeline* own = ActionTimeline::create();
    own->retain();
    // Drops the pool's references, leaving the test's own as the last ones to the animation and
    // the holder. The releases in the callback would otherwise destroy nothing.
    PoolManager::getInstance()->getCurrentPool()->clear();
    own->setDuration(10);
    own->addTimeline(positionTrack());
    own->startWithTarget(holder);
    int calls = 0;
    own->addFrameEndCallFunc(1, "drop", [&] {
        ++calls;
        own->release();
        holder->release();
    });
    // The node lives on in the track that animates it.
    own->addFrameEndCallFunc(2, "later", [&] { ++calls; });
    own->gotoFrameAndPlay(0, 10, false);
    // The animation lives to the end of the step; the sanitizer reports any use after it.
    own->step(3 * kFrame);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTimelineTest, NamedRangesAndTheirEndCallbacks)
{
    ScreenLogCapture log;
    timeline->addAnimationInfo(AnimationInfo("walk", 2, 6));
    // A second range under a name already in use is ignored; the first one, starting at 2, stays.
    timeline->addAnimationInfo(AnimationInfo("walk", 0, 1));
    EXPECT_EQ(timeline->getAnimationInfo("walk").startIndex, 2);
    int ends = 0;
    timeline->setAnimationEndCallFunc("walk", [&] { ++ends; });
    timeline->play("walk", false);
    EXPECT_EQ(timeline->getStartFrame(), 2);
    EXPECT_EQ(timeline->getEndFrame(), 6);
    run(10);
    EXPECT_EQ(ends, 1);

    // An unknown name is logged and stops playback, and looking it up gives an entry with an empty
    // name.
    timeline->play("run", true);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_TRUE(log.contains("no animation named \"run\""));
    EXPECT_EQ(timeline->getAnimationInfo("run").name, "");

    timeline->removeAnimationInfo("walk");
    EXPECT_FALSE(timeline->IsAnimationInfoExists("walk"));
    timeline->gotoFrameAndPlay(0, 10, false);
    // Passes frame 6, the removed range's end, and the count stays at 1: its callback went with
    // the range.
    run(12);
    EXPECT_EQ(ends, 1);
}

TEST_F(ActionTimelineTest, CloneCarriesTracksRangesAndSpeed)
{
    timeline->addAnimationInfo(AnimationInfo("walk", 2, 6));
    timeline->setTimeSpeed(0.5f);
    timeline->setTag(44);
    ActionTimeline* copy = timeline->clone();
    EXPECT_EQ(copy->getTag(), 44);
    EXPECT_EQ(copy->getDuration(), 20);
    EXPECT_FLOAT_EQ(copy->getTimeSpeed(), 0.5f);
    EXPECT_TRUE(copy->IsAnimationInfoExists("walk"));
    ASSERT_EQ(copy->getTimelines().size(), 1);
    EXPECT_EQ(copy->getTimelines().at(0)->getFrames().size(), 2);
    // The binding isn't copied; the clone needs its own startWithTarget.
    EXPECT_EQ(copy->getTimelines().at(0)->getNode(), nullptr);
}

class ActionTimelineDirectorTest : public HeadlessDirectorTest {};

TEST_F(ActionTimelineDirectorTest, RunsThroughTheActionManagerUnderItsTag)
{
    step();
    Node* root = taggedNode(1);
    Node* target = taggedNode(7);
    root->addChild(target);
    scene->addChild(root);
    ActionTimeline* timeline = ActionTimeline::create();
    timeline->setDuration(10);
    timeline->addTimeline(positionTrack());
    timeline->setTag(5);
    // Here the action manager binds the animation and steps it, so the test never calls
    // startWithTarget or the timeline's step itself.
    root->runAction(timeline);
    EXPECT_EQ(root->getActionByTag(5), timeline);
    timeline->gotoFrameAndPlay(0, false);
    step(5);
    EXPECT_EQ(target->getPosition(), Vec2(50.f, 25.f));
    step(20);
    // A finished animation stays on its node, ready to be played again.
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(root->getActionByTag(5), timeline);
    root->removeFromParent();
    step();
}

} // namespace
