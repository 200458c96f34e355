/*
 * Runs cocos2d actions on a node in a headless scene and checks position, colour, scale and timing
 * after a known number of frames. The fixture puts the node on stage first, because actions on a
 * node outside the running scene stay paused. step() takes a number of frames and their length,
 * and one extra frame is needed to start an action before time counts. The easing test at the end
 * uses no frames and drives its actions by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "2d/CCActionEase.h"
#include "2d/CCActionInstant.h"
#include "2d/CCActionInterval.h"
#include "2d/CCActionManager.h"
#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "HeadlessDirector.h"
#include "base/CCDirector.h"

using namespace cocos2d;

namespace {

// Tolerance for values that are added up over several frames in float.
constexpr float kEps = 1e-3f;

// Provides a node that is already in the running scene, so that an action given to it starts with
// the next step().
class ActionTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        node = Node::create();
        scene->addChild(node);
        step(); // the scene (and the node) enter here
    }
    Node* node = nullptr;
};

// An action's first step is its start (time 0); each later frame adds its dt.
TEST_F(ActionTest, MoveByRunsOverItsDurationAndIsRemovedWhenDone)
{
    node->runAction(MoveBy::create(1.f, Vec2(100.f, -50.f)));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
    step(1, 0.25f); // start
    EXPECT_NEAR(node->getPositionX(), 0.f, kEps);
    // Two frames of 0.25 s make half of the duration, hence half of (100, -50).
    step(2, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 50.f, kEps);
    EXPECT_NEAR(node->getPositionY(), -25.f, kEps);
    step(2, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 100.f, kEps);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, IntervalActionsReachTheirEndValues)
{
    node->setPosition(10.f, 10.f);
    node->setRotation(350.f);
    // TintBy adds to each channel and clamps: 100 + 200 becomes 255, 100 - 150 becomes 0, and 100
    // + 10 gives 110.
    node->setColor(Color3B(100, 100, 100));
    node->setOpacity(200);
    node->setScale(2.f);
    node->runAction(MoveTo::create(0.5f, Vec2(-10.f, 30.f)));
    node->runAction(RotateTo::create(0.5f, 10.f)); // the short way: +20 degrees, not -340
    node->runAction(TintBy::create(0.5f, 200, -150, 10)); // clamps at both ends
    node->runAction(FadeTo::create(0.5f, 50));
    // Relative to the scale of 2 set above, so the end is 2 * 1.5 = 3.
    node->runAction(ScaleBy::create(0.5f, 1.5f));
    // The first of these frames only starts the actions, so 0.25 of 0.5 s has passed.
    step(2, 0.25f);
    EXPECT_NEAR(node->getRotation(), 360.f, kEps); // halfway
    step(1, 0.25f);
    EXPECT_NEAR(node->getPositionX(), -10.f, kEps);
    EXPECT_NEAR(node->getPositionY(), 30.f, kEps);
    // The angle is not brought back below 360: 350 + 20 stays 370.
    EXPECT_NEAR(node->getRotation(), 370.f, kEps);
    EXPECT_EQ(node->getColor(), Color3B(255, 0, 110));
    EXPECT_EQ(node->getOpacity(), 50);
    EXPECT_NEAR(node->getScaleX(), 3.f, kEps);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, SequenceRunsInOrderAndSpawnTogether)
{
    std::vector<std::string> log;
    // Makes an action that logs its name. The text is copied into the callback because the
    // callback runs later, when the argument is gone.
    auto note = [&log](const std::string& s) { return CallFunc::create([&log, s] { log.push_back(s); }); };
    node->runAction(Sequence::create(note("a"), MoveBy::create(0.5f, Vec2(10.f, 0.f)), note("b"), DelayTime::create(0.5f),
                                     note("c"), nullptr));
    // An instant action at the head of a sequence is due at time 0, so it already runs in the
    // starting frame.
    step(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // At 0.5 s the move ends and the next callback fires in the same frame, without waiting for
    // another one.
    step(2, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_NEAR(node->getPositionX(), 10.f, kEps);
    // At 0.75 s the delay is still running, so nothing is added to the log.
    step(1, 0.25f);
    EXPECT_EQ(log.size(), 2u);
    step(1, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    // MoveBy is relative, so the position is reset before the next part.
    node->setPosition(Vec2::ZERO);
    node->runAction(Spawn::create(MoveBy::create(0.5f, Vec2(10.f, 0.f)), ScaleTo::create(1.f, 3.f), nullptr));
    // At 0.5 s the shorter move is complete while the scale is halfway from 1 to 3. The spawn
    // lasts as long as its longer member.
    step(3, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 10.f, kEps);
    EXPECT_NEAR(node->getScale(), 2.f, kEps);
    step(2, 0.25f);
    EXPECT_NEAR(node->getScale(), 3.f, kEps);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTest, RepeatCountsRoundsAndRepeatForeverKeepsTime)
{
    int calls = 0;
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&calls] { ++calls; }),
                                                    nullptr),
                                   3));
    step(1, 0.25f);
    // Twelve frames are 3 s, time for six rounds of 0.5 s, so stopping at three shows that the
    // count is respected.
    step(12, 0.25f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);

    node->setPosition(Vec2::ZERO);
    node->runAction(RepeatForever::create(MoveBy::create(1.f, Vec2(10.f, 0.f))));
    // Frames of 0.3 s do not divide the 1 s round evenly. The time left over at the end of a round
    // must carry into the next, or the node would fall behind the 30 expected after 3 s.
    step(1, 0.3f);
    step(10, 0.3f); // 3 s: three rounds
    EXPECT_NEAR(node->getPositionX(), 30.f, 0.01f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);
}

TEST_F(ActionTest, InstantActionsAndBlink)
{
    node->runAction(Hide::create());
    step();
    EXPECT_FALSE(node->isVisible());
    node->runAction(Show::create());
    step();
    EXPECT_TRUE(node->isVisible());

    // Two blinks in 1 s take 0.5 s each, hidden for the first half and visible for the second.
    node->runAction(Blink::create(1.f, 2));
    step(1, 0.1f);
    step(3, 0.1f); // 0.3 s: second half of the first blink
    EXPECT_TRUE(node->isVisible());
    step(2, 0.1f); // 0.5 s: start of the second blink
    EXPECT_FALSE(node->isVisible());
    // Brings the time to 1.1 s, past the end of the action.
    step(6, 0.1f);
    EXPECT_TRUE(node->isVisible()); // the old state comes back at the end

    Node* child = Node::create();
    // Removal from the parent gives up the parent's reference, and the child is still examined
    // afterwards. The release at the end of the test balances this one.
    child->retain();
    node->addChild(child);
    int after = 0;
    child->runAction(Sequence::create(RemoveSelf::create(), CallFunc::create([&after] { ++after; }), nullptr));
    step();
    EXPECT_EQ(node->getChildrenCount(), 0);
    // The removal's cleanup drops the sequence from the manager, but the step under way finishes what is due
    // at this instant; nothing runs on the removed node afterwards.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0);
    step(2);
    EXPECT_EQ(after, 1);
    child->release();
}

TEST_F(ActionTest, StopByTagPauseAndRunningOffStage)
{
    // runAction() returns the action it was given, so the tag can be set after the start.
    Action* a = node->runAction(MoveBy::create(1.f, Vec2(10.f, 0.f)));
    a->setTag(5);
    node->runAction(RotateBy::create(1.f, 90.f))->setTag(6);
    EXPECT_EQ(node->getActionByTag(5), a);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);

    // A node that is not in the running scene keeps its actions paused.
    Node* off = Node::create();
    // The action manager retains its target, so the node outlives the frame's autorelease pool
    // although it has no parent yet.
    off->runAction(MoveBy::create(0.1f, Vec2(5.f, 0.f)));
    step(5);
    EXPECT_EQ(off->getPositionX(), 0.f);
    // Entering the scene resumes the action, which still has its full duration ahead.
    scene->addChild(off);
    step(10);
    EXPECT_NEAR(off->getPositionX(), 5.f, kEps);

    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

// Held flags stop the actions that carry one where they stand; the others and the held ones, once let go, go
// on from where they were.
TEST_F(ActionTest, HeldFlagsHoldTheirActionsStillUntilLetGo)
{
    Node* held = Node::create();
    scene->addChild(held);
    // At 60 units per second and about a sixtieth of a second per default frame, the node moves
    // about one unit per frame.
    Action* hint = held->runAction(RepeatForever::create(MoveBy::create(1.f, Vec2(60.f, 0.f))));
    // A second bit is set beside the flag, so holding must test for a shared bit and not for equal
    // values.
    hint->setFlags(Action::kEyeCatcherFlag | 1u);
    node->runAction(MoveBy::create(1.f, Vec2(60.f, 0.f)));
    ActionManager* manager = Director::getInstance()->getActionManager();
    step(10);
    const float before = held->getPositionX();
    EXPECT_GT(before, 0.f);
    // Set on the manager, so it applies to the actions of all nodes; node's own move has no such
    // flag and goes on.
    manager->setHeldFlags(Action::kEyeCatcherFlag);
    step(10);
    EXPECT_EQ(held->getPositionX(), before) << "a held action moved";
    // Twenty frames have passed, the first of which only started the move. The tolerance of 1.5
    // covers that lost frame.
    EXPECT_NEAR(node->getPositionX(), 20.f, 1.5f) << "an action without the flag was held";
    manager->setHeldFlags(0);
    step(10);
    // Counted from where the node was held. An action that had kept its time during the pause
    // would have jumped about ten units further.
    EXPECT_NEAR(held->getPositionX(), before + 10.f, 1.5f) << "the held action did not go on from where it stood";
}

TEST_F(ActionTest, CloneAndReverseRunIndependently)
{
    auto* move = MoveBy::create(0.5f, Vec2(10.f, 0.f));
    Node* other = Node::create();
    scene->addChild(other);
    // move itself is not run; it serves as a pattern for the copies. The sequence goes out for 0.5
    // s and back for 0.5 s, while the other node only goes out.
    node->runAction(Sequence::create(move->clone(), move->reverse(), nullptr));
    other->runAction(move->clone());
    step(1, 0.25f);
    step(2, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 10.f, kEps);
    EXPECT_NEAR(other->getPositionX(), 10.f, kEps);
    step(2, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 0.f, kEps);
    EXPECT_EQ(FadeIn::create(1.f)->reverse()->clone()->getDuration(), 1.f);
    // MoveTo knows its end but not a relative way back, so it has no reverse and gives null.
    EXPECT_EQ(MoveTo::create(1.f, Vec2::ZERO)->reverse(), nullptr);
}

// The curve leaves along its first control point and ends at its end: with the end (100, 0) and the control
// points (0, 100) and (100, 100) its middle is (50, 75); BezierTo takes the same three as places in the parent.
// The reverse runs the same curve back, and another movement meanwhile adds up with it.
TEST_F(ActionTest, BezierMovesAlongItsCurveToItsEnd)
{
    // The order is end, first control point, second control point. Halfway their weights are 1/8,
    // 3/8 and 3/8, which gives x = (100 + 0 + 300) / 8 = 50 and y = (0 + 300 + 300) / 8 = 75.
    const ccBezierConfig by{Vec2(100.f, 0.f), Vec2(0.f, 100.f), Vec2(100.f, 100.f)};
    struct Case {
        const char* what;
        Vec2 start;
        std::function<FiniteTimeAction*()> action; // made when run: the frame's pool takes actions not running
        Vec2 middle, end;
    };
    // The same curve shifted by (10, 20), the start used for the "to" case, so its middle and end
    // shift by that amount too.
    const ccBezierConfig to{Vec2(110.f, 20.f), Vec2(10.f, 120.f), Vec2(110.f, 120.f)};
    for (const Case& c :
         {Case{"by", Vec2::ZERO, [&] { return BezierBy::create(1.f, by); }, Vec2(50.f, 75.f), Vec2(100.f, 0.f)},
          Case{"to", Vec2(10.f, 20.f), [&] { return BezierTo::create(1.f, to); }, Vec2(60.f, 95.f), Vec2(110.f, 20.f)},
          Case{"by, backwards from its end", Vec2(100.f, 0.f), [&] { return BezierBy::create(1.f, by)->reverse(); },
               Vec2(50.f, 75.f), Vec2::ZERO},
          Case{"by with a move beside it", Vec2::ZERO,
               [&] {
                   // The move contributes (0, -20) by the middle and (0, -40) by the end, so 75
                   // becomes 55. This holds only if neither action overwrites the other's share.
                   return Spawn::create(BezierBy::create(1.f, by), MoveBy::create(1.f, Vec2(0.f, -40.f)), nullptr);
               },
               Vec2(50.f, 55.f), Vec2(100.f, -40.f)}}) {
        node->setPosition(c.start);
        node->runAction(c.action());
        step(1, 0.25f); // start
        step(1, 0.25f);
        // At a quarter of the time the plain curve is 56.25 above its start, and 46.25 with the
        // move beside it. A straight run would not rise at all, so the margin of 10 is ample.
        const Vec2 quarter = node->getPosition();
        EXPECT_GT(quarter.y, c.start.y + 10.f) << c.what << ": the path bows out, it does not run straight";
        step(1, 0.25f);
        EXPECT_NEAR(node->getPositionX(), c.middle.x, kEps) << c.what;
        EXPECT_NEAR(node->getPositionY(), c.middle.y, kEps) << c.what;
        // Reaches 1 s in total, when the action must also have been removed.
        step(2, 0.25f);
        EXPECT_NEAR(node->getPositionX(), c.end.x, kEps) << c.what;
        EXPECT_NEAR(node->getPositionY(), c.end.y, kEps) << c.what;
        EXPECT_EQ(node->getNumberOfRunningActions(), 0) << c.what;
    }
    EXPECT_EQ(BezierTo::create(1.f, to)->reverse(), nullptr);
    EXPECT_EQ(BezierTo::create(0.5f, to)->clone()->getDuration(), 0.5f);
}

TEST(Easing, CurvesStartAtZeroAndEndAtOne)
{
    // Makes a new movement for each easing, since every wrapper needs an inner action of its own.
    auto inner = [] { return MoveBy::create(1.f, Vec2(100.f, 0.f)); };
    // These raw pointers stay valid because no frame runs in this test, so the autorelease pool
    // that owns the actions is not emptied.
    std::vector<std::pair<const char*, ActionInterval*>> eases = {
        {"in", EaseIn::create(inner(), 2.f)},
        {"out", EaseOut::create(inner(), 2.f)},
        {"inout", EaseInOut::create(inner(), 2.f)},
        {"sine in", EaseSineIn::create(inner())},
        {"sine out", EaseSineOut::create(inner())},
        {"sine inout", EaseSineInOut::create(inner())},
        {"expo out", EaseExponentialOut::create(inner())},
        {"expo inout", EaseExponentialInOut::create(inner())},
        {"back in", EaseBackIn::create(inner())},
        {"back out", EaseBackOut::create(inner())},
        {"back inout", EaseBackInOut::create(inner())},
        {"bounce in", EaseBounceIn::create(inner())},
        {"bounce out", EaseBounceOut::create(inner())},
        {"bounce inout", EaseBounceInOut::create(inner())},
        {"elastic in", EaseElasticIn::create(inner())},
        {"elastic out", EaseElasticOut::create(inner())},
        {"elastic inout", EaseElasticInOut::create(inner())},
        {"quad in", EaseQuadraticActionIn::create(inner())},
        {"quad out", EaseQuadraticActionOut::create(inner())},
        {"quad inout", EaseQuadraticActionInOut::create(inner())},
        {"cubic in", EaseCubicActionIn::create(inner())},
        {"cubic out", EaseCubicActionOut::create(inner())},
        {"cubic inout", EaseCubicActionInOut::create(inner())},
    };
    for (auto& [name, ease] : eases) {
        Node* n = Node::create();
        // Without an action manager the calls have to be made in its order: start with the target,
        // update with the progress from 0 to 1, then stop.
        ease->startWithTarget(n);
        ease->update(0.f);
        // The start may be off by 0.2 of the 100 units, the end by 0.01 only, as the end is where
        // the node is left.
        EXPECT_NEAR(n->getPositionX(), 0.f, 0.2f) << name;
        ease->update(1.f);
        EXPECT_NEAR(n->getPositionX(), 100.f, 0.01f) << name;
        ease->stop();
        ASSERT_NE(ease->reverse(), nullptr) << name;
    }
    // With rate 2 this is 0.5 squared. The quadratic ease out mirrors it, 1 - 0.25 = 0.75, and the
    // symmetric sine curve passes through one half.
    EXPECT_NEAR(tweenfunc::easeIn(0.5f, 2.f), 0.25f, 1e-6f);
    EXPECT_NEAR(tweenfunc::quadEaseOut(0.5f), 0.75f, 1e-6f);
    EXPECT_NEAR(tweenfunc::sineEaseInOut(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(tweenfunc::backEaseIn(0.2f), 0.f); // backs up first
    EXPECT_GT(tweenfunc::elasticEaseOut(0.2f, 0.3f), 1.f); // overshoots
}

} // namespace
