#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2d/CCComponent.h"
#include "2d/CCLayer.h"
#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "HeadlessDirector.h"
#include "base/CCDirector.h"

using namespace cocos2d;

namespace {

constexpr float kPositionTolerance = 1e-3f;

// Records its life-cycle calls into a shared log.
class Probe : public Node {
public:
    static Probe* make(std::vector<std::string>* log, const std::string& id)
    {
        auto* p = new Probe();
        p->_log = log;
        p->setName(id);
        p->autorelease();
        return p;
    }
    void onEnter() override
    {
        Node::onEnter();
        _log->push_back("enter " + getName());
    }
    void onExit() override
    {
        _log->push_back("exit " + getName());
        Node::onExit();
    }
    void cleanup() override
    {
        _log->push_back("cleanup " + getName());
        Node::cleanup();
    }
    void update(float dt) override { _log->push_back("update " + getName()); }

private:
    std::vector<std::string>* _log = nullptr;
};

class CountingComponent : public Component {
public:
    static CountingComponent* make(const std::string& name)
    {
        auto* c = new CountingComponent();
        c->setName(name);
        c->autorelease();
        return c;
    }
    void update(float) override { ++updates; }
    void onEnter() override { ++enters; }
    void onExit() override { ++exits; }
    int updates = 0;
    int enters = 0;
    int exits = 0;
};

using NodeTest = HeadlessDirectorTest;

TEST_F(NodeTest, ChildrenByTagAndNameAndRefusedSecondParent)
{
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    parent->addChild(a, 0, 7);
    parent->addChild(b, 0, "bee");
    EXPECT_EQ(parent->getChildByTag(7), a);
    EXPECT_EQ(parent->getChildByName("bee"), b);
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    EXPECT_EQ(parent->getChildByName(""), nullptr);
    EXPECT_EQ(a->getParent(), parent);
    EXPECT_EQ(a->getReferenceCount(), 2u); // the pool's and the parent's

    // A node with a parent cannot be added again: the tree would have two owners of one child.
    Node* other = Node::create();
    other->addChild(a);
    parent->addChild(nullptr);
    EXPECT_EQ(a->getParent(), parent);
    EXPECT_EQ(other->getChildrenCount(), 0);

    parent->removeChildByTag(7);
    EXPECT_EQ(a->getParent(), nullptr);
    parent->removeChildByName("bee");
    EXPECT_EQ(parent->getChildrenCount(), 0);
}

TEST_F(NodeTest, SortsByLocalZThenOrderOfArrival)
{
    Node* parent = Node::create();
    std::vector<Node*> kids;
    int zs[] = {2, -1, 0, 2, -1, 0};
    for (int i = 0; i < 6; ++i) {
        kids.push_back(Node::create());
        kids.back()->setTag(i);
        parent->addChild(kids.back(), zs[i]);
    }
    parent->sortAllChildren();
    std::vector<int> order;
    for (Node* n : parent->getChildren()) order.push_back(n->getTag());
    EXPECT_EQ(order, (std::vector<int>{1, 4, 2, 5, 0, 3}));

    // Reordering counts as a new arrival: among equals it moves to the back.
    kids[1]->setLocalZOrder(-1);
    kids[4]->setLocalZOrder(-1);
    kids[2]->setLocalZOrder(-1);
    parent->sortAllChildren();
    order.clear();
    for (Node* n : parent->getChildren()) order.push_back(n->getTag());
    EXPECT_EQ(order, (std::vector<int>{1, 4, 2, 5, 0, 3}));
    kids[1]->setLocalZOrder(5);
    kids[1]->setLocalZOrder(-1);
    parent->sortAllChildren();
    EXPECT_EQ(parent->getChildren().at(2)->getTag(), 1);
}

TEST_F(NodeTest, TransformsBetweenNodeAndWorldSpace)
{
    struct Case {
        const char* what;
        Vec2 position;
        Vec2 anchor;
        float scale;
        float rotation;
        Vec2 local;
        Vec2 world;
    } cases[] = {
        {"plain", {100, 50}, {0, 0}, 1.f, 0.f, {10, 10}, {110, 60}},
        {"centred anchor", {100, 50}, {0.5f, 0.5f}, 1.f, 0.f, {10, 10}, {90, 40}},
        {"scaled around anchor", {100, 50}, {0.5f, 0.5f}, 2.f, 0.f, {20, 20}, {100, 50}},
        {"scaled corner", {100, 50}, {0.5f, 0.5f}, 2.f, 0.f, {0, 0}, {60, 10}},
        // Rotation is clockwise: +x turns to -y.
        {"rotated", {0, 0}, {0, 0}, 1.f, 90.f, {10, 0}, {0, -10}},
    };
    for (const auto& c : cases) {
        Node* parent = Node::create();
        parent->setPosition(5.f, 5.f);
        Node* n = Node::create();
        n->setContentSize(Size(40, 40));
        n->setAnchorPoint(c.anchor);
        n->setPosition(c.position);
        n->setScale(c.scale);
        n->setRotation(c.rotation);
        parent->addChild(n);
        Vec2 world = n->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x + 5.f, kPositionTolerance) << c.what;
        EXPECT_NEAR(world.y, c.world.y + 5.f, kPositionTolerance) << c.what;
        Vec2 back = n->convertToNodeSpace(world);
        EXPECT_NEAR(back.x, c.local.x, kPositionTolerance) << c.what;
        EXPECT_NEAR(back.y, c.local.y, kPositionTolerance) << c.what;
        Vec2 ar = n->convertToNodeSpaceAR(world);
        EXPECT_NEAR(ar.x, c.local.x - 40.f * c.anchor.x, kPositionTolerance) << c.what;
    }
}

TEST_F(NodeTest, BoundingBoxSkewAndIgnoredAnchor)
{
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(200, 100);
    n->setScale(2.f, 1.f);
    Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 100.f, kPositionTolerance);
    EXPECT_NEAR(box.origin.y, 75.f, kPositionTolerance);
    EXPECT_NEAR(box.size.width, 200.f, kPositionTolerance);

    n->setIgnoreAnchorPointForPosition(true);
    EXPECT_NEAR(n->getBoundingBox().origin.x, 150.f, kPositionTolerance); // the anchor still centres the scale

    Node* s = Node::create();
    s->setContentSize(Size(10, 10));
    s->setSkewX(45.f);
    Vec2 top = s->convertToWorldSpace(Vec2(0, 10));
    EXPECT_NEAR(top.x, 10.f, kPositionTolerance);
    EXPECT_NEAR(top.y, 10.f, kPositionTolerance);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 128));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 128));
    // The child does not cascade, so the grandchild keeps its own values.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);

    child->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);

    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    // A child added later picks up the cascading parent's values.
    Node* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedColor(), Color3B(255, 0, 128));
}

TEST_F(NodeTest, EnterExitCleanupFollowTheRunningScene)
{
    std::vector<std::string> log;
    Probe* a = Probe::make(&log, "a");
    Probe* b = Probe::make(&log, "b");
    a->addChild(b);
    a->retain(); // kept across its removals below
    scene->addChild(a);
    EXPECT_TRUE(log.empty()); // the scene is not running yet
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"enter b", "enter a"}));
    EXPECT_TRUE(b->isRunning());

    log.clear();
    a->removeFromParentAndCleanup(false);
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "exit b"}));

    log.clear();
    scene->addChild(a);
    EXPECT_EQ(log, (std::vector<std::string>{"enter b", "enter a"}));
    log.clear();
    a->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "exit b", "cleanup a", "cleanup b"}));
    a->release();
}

TEST_F(NodeTest, ScheduledUpdateRunsOnlyWhileRunning)
{
    std::vector<std::string> log;
    Probe* a = Probe::make(&log, "a");
    a->retain(); // outlives the frames' pool clearing while it has no parent
    a->scheduleUpdate();
    step(2);
    EXPECT_TRUE(log.empty()); // not in a running scene: paused
    scene->addChild(a);
    log.clear();
    step(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "update a"), 2);
    a->removeFromParentAndCleanup(false);
    log.clear();
    step();
    EXPECT_TRUE(log.empty()); // paused again on exit
    scene->addChild(a);
    step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "update a"), 1);
    a->removeFromParent(); // cleanup unschedules
    log.clear();
    scene->addChild(a);
    step();
    EXPECT_EQ(std::count(log.begin(), log.end(), "update a"), 0);
    a->removeFromParent(); // before the log goes out of scope
    a->release();
}

TEST_F(NodeTest, DestroyedNodeLeavesNoCallbacksBehind)
{
    int calls = 0;
    {
        Node* n = Node::create();
        scene->addChild(n);
        n->schedule([&calls](float) { ++calls; }, "tick");
        step(2);
        // Dropped without cleanup: the node's own destructor must unschedule it.
        scene->removeChild(n, false);
    }
    int before = calls;
    step(3);
    EXPECT_EQ(calls, before);
}

TEST_F(NodeTest, UserObjectIsRetainedAndComponentsFollowTheNode)
{
    Node* n = Node::create();
    Node* payload = Node::create();
    n->setUserObject(payload);
    EXPECT_EQ(payload->getReferenceCount(), 2u);
    n->setUserObject(nullptr);
    EXPECT_EQ(payload->getReferenceCount(), 1u);
    int data = 5;
    n->setUserData(&data);
    EXPECT_EQ(n->getUserData(), &data);

    auto* c = CountingComponent::make("mover");
    EXPECT_TRUE(n->addComponent(c));
    EXPECT_FALSE(n->addComponent(CountingComponent::make("mover"))); // name taken
    EXPECT_FALSE(n->addComponent(CountingComponent::make("")));      // no name
    EXPECT_EQ(n->getComponent("mover"), c);
    EXPECT_EQ(c->getOwner(), n);
    scene->addChild(n);
    step(3);
    EXPECT_EQ(c->enters, 1);
    EXPECT_EQ(c->updates, 2); // the frame that entered the scene came after the update pass
    c->retain();
    EXPECT_TRUE(n->removeComponent("mover"));
    EXPECT_EQ(c->exits, 1);
    EXPECT_EQ(c->getOwner(), nullptr);
    EXPECT_EQ(n->getComponent("mover"), nullptr);
    c->release();
}

TEST_F(NodeTest, SceneAndLayerCoverTheDesignSize)
{
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(kWidth, kHeight));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    scene->addChild(layer);
    EXPECT_EQ(layer->getScene(), scene);
    EXPECT_EQ(Node::create()->getScene(), nullptr);
    EXPECT_NEAR(layer->convertToWorldSpace(Vec2::ZERO).x, 0.f, kPositionTolerance);
}

} // namespace
