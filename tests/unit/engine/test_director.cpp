/*
 * Drives the director frame by frame through a headless fixture and checks what a frame does and
 * in what order: scene switches, input polling, the frame hook, the scheduler, drawing and the
 * emptying of the autorelease pool. Most tests queue some work, call step() and compare a log or a
 * counter with what is expected. Scenes and nodes that log hold a bare pointer to a vector local
 * to the test, so they must be gone before it is. The last test needs no director and checks the
 * resolution policies of a view alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "HeadlessDirector.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "base/CCScheduler.h"
#include "platform/CCGLViewHeadless.h"
#include "renderer/CCRenderCommand.h"
#include "renderer/CCRenderer.h"

using namespace cocos2d;

namespace {

using DirectorTest = HeadlessDirectorTest;

// A scene that logs its life cycle.
class LoggedScene : public Scene {
public:
    // The log is set before the scene can enter, because the life cycle methods write through it
    // without a null check. The result is autoreleased, so it must be handed to the director
    // before the next frame ends.
    static LoggedScene* make(std::vector<std::string>* log, const std::string& name)
    {
        auto* s = new LoggedScene();
        s->init();
        s->_log = log;
        s->setName(name);
        s->autorelease();
        return s;
    }
    void onEnter() override
    {
        Scene::onEnter();
        _log->push_back("enter " + getName());
    }
    void onExit() override
    {
        _log->push_back("exit " + getName());
        Scene::onExit();
    }
    void cleanup() override
    {
        _log->push_back("cleanup " + getName());
        Scene::cleanup();
    }

private:
    // Not owned; the vector must outlive the scene, since leaving and cleaning up write to it too.
    std::vector<std::string>* _log = nullptr;
};

class Dying : public Ref {
public:
    explicit Dying(int* deaths) : _deaths(deaths) {}
    // The pointer is used unchecked, so it must not be null and the counter must outlive the
    // object.
    ~Dying() override { ++*_deaths; }

private:
    int* _deaths;
};

TEST_F(DirectorTest, FirstFrameEntersSceneAndTakesDesignSize)
{
    // The fixture's scene is still waiting here and starts to run only within the first step.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
    step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(scene->getContentSize(), Size(kWidth, kHeight));
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(kWidth, kHeight));
    EXPECT_EQ(view->getPollCount(), 1u);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), 1u);
}

TEST_F(DirectorTest, PushPopAndReplaceSwitchScenesAtTheNextFrame)
{
    auto* d = Director::getInstance();
    std::vector<std::string> log;
    // Starts the fixture's scene first, so that the push finds a running scene to cover.
    step();
    auto* a = LoggedScene::make(&log, "a");
    d->pushScene(a);
    EXPECT_EQ(d->getRunningScene(), scene); // not before the next frame
    step();
    EXPECT_EQ(d->getRunningScene(), a);
    // A covered scene stops running but keeps its place in the stack, which is how popScene can
    // bring it back below.
    EXPECT_FALSE(scene->isRunning());

    auto* b = LoggedScene::make(&log, "b");
    d->replaceScene(b);
    step();
    // Replacing swaps the top entry only, so the stack stays at two. The old scene has left and
    // been cleaned up before the new one enters.
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "cleanup a", "enter b"}));
    EXPECT_EQ(d->getSceneStackSize(), 2);

    log.clear();
    d->popScene();
    step();
    EXPECT_EQ(d->getRunningScene(), scene);
    // The returning scene is the fixture's, which does not log, so only the departure of b shows.
    EXPECT_EQ(log, (std::vector<std::string>{"exit b", "cleanup b"}));
    EXPECT_EQ(d->getSceneStackSize(), 1);

    // Popping the last scene ends the director: the scene is cleaned up and the view is told to close.
    d->popScene();
    step();
    step();
    EXPECT_EQ(d->getRunningScene(), nullptr);
    EXPECT_TRUE(view->windowShouldClose());
}

TEST_F(DirectorTest, ReplaceBeforeTheFirstFrameKeepsOneScene)
{
    auto* d = Director::getInstance();
    std::vector<std::string> log;
    auto* other = LoggedScene::make(&log, "other");
    // The scene being replaced has not started yet, so the stack ends with one entry and not two.
    d->replaceScene(other);
    step();
    EXPECT_EQ(d->getRunningScene(), other);
    EXPECT_EQ(d->getSceneStackSize(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"enter other"}));
    d->reset(); // while the log still exists
}

TEST_F(DirectorTest, FrameHookRunsAfterInputAndBeforeTheSchedulerWhileNotPaused)
{
    auto* d = Director::getInstance();
    std::vector<std::string> log;
    unsigned int polls = 0;
    d->setFrameHook([&](float dt) {
        // Input for this frame has been polled already.
        EXPECT_EQ(view->getPollCount(), polls + 1);
        // Whole milliseconds: a step of 0.02 is written as "hook 20".
        log.push_back("hook " + std::to_string(static_cast<int>(dt * 1000)));
    });
    // The test object is the key of this callback, by which unscheduleUpdate(this) removes it
    // further down.
    d->getScheduler()->schedulePerFrame([&log](float) { log.push_back("scheduler"); }, this, 0, false);
    polls = view->getPollCount();
    step(1, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"hook 20", "scheduler"}));

    log.clear();
    d->pause();
    polls = view->getPollCount();
    step(1, 0.02f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(view->getPollCount(), polls + 1); // input is still polled and the scene still drawn
    EXPECT_EQ(view->getSwapCount(), view->getPollCount());
    d->resume();
    polls = view->getPollCount();
    step(1, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"hook 20", "scheduler"}));

    // A hook that replaces itself takes effect from the next frame.
    log.clear();
    d->setFrameHook([&](float) {
        log.push_back("first");
        // This replaces the function that is just running. The new lambda refers to the test's own
        // log and not to anything held by the old hook, so it stays usable once that one is gone.
        d->setFrameHook([&log](float) { log.push_back("second"); });
    });
    // Otherwise the scheduler's lines would mix with the two hook lines expected next.
    d->getScheduler()->unscheduleUpdate(this);
    step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    // With an empty hook the frame just goes on and the log stays at two lines. It also leaves no
    // hook that refers to the local log.
    d->setFrameHook(nullptr);
    step();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(DirectorTest, EachFrameClearsTheAutoreleasePool)
{
    int deaths = 0;
    auto* kept = new Dying(&deaths);
    kept->autorelease();
    // The count is now two, one for the pool and one for the test, so emptying the pool does not
    // destroy the object.
    kept->retain();
    (new Dying(&deaths))->autorelease();
    bool insideFrame = false;
    Director::getInstance()->setFrameHook([&](float) {
        // Objects made during the frame live until its end.
        if (!insideFrame) {
            insideFrame = true;
            (new Dying(&deaths))->autorelease();
            // The objects made before the step are alive as well, because the pool is emptied only
            // when the frame ends.
            EXPECT_EQ(deaths, 0);
        }
    });
    step();
    // The two dead are the unnamed objects, one made before the step and one inside the hook.
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 3);
}

// Adds nothing to the base: the test only needs something to put into the renderer's queue.
class CountingCommand : public RenderCommand {};

class Drawer : public Node {
public:
    static Drawer* make()
    {
        auto* d = new Drawer();
        d->autorelease();
        return d;
    }
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override
    {
        ++draws;
        // The matrix is stored by columns, so element 12 is the x translation.
        lastX = transform.m[12];
        command.init(_globalZOrder, transform, flags);
        renderer->addCommand(&command);
    }
    int draws = 0;
    float lastX = 0.f;
    // A member and not a local of draw(), because the renderer is given its address and still
    // needs it after draw() has returned.
    CountingCommand command;
};

TEST_F(DirectorTest, HeadlessFrameVisitsTheSceneAndDropsItsCommands)
{
    auto* parent = Node::create();
    parent->setPosition(100.f, 0.f);
    auto* drawer = Drawer::make();
    // The parent's 100 and this 5 must add up to the 105 seen in draw().
    drawer->setPosition(5.f, 0.f);
    parent->addChild(drawer);
    scene->addChild(parent);
    step();
    EXPECT_EQ(drawer->draws, 1);
    EXPECT_FLOAT_EQ(drawer->lastX, 105.f); // drawn with its world transform
    EXPECT_TRUE(Director::getInstance()->getRenderer()->getQueuedCommands().empty());
    drawer->setVisible(false);
    step();
    EXPECT_EQ(drawer->draws, 1);
}

// Logs its name when drawn.
class NamedDrawer : public Node {
public:
    static NamedDrawer* make(std::vector<std::string>* log, const std::string& name, int z)
    {
        auto* d = new NamedDrawer();
        d->_log = log;
        d->setName(name);
        d->setLocalZOrder(z);
        d->autorelease();
        return d;
    }
    void draw(Renderer*, const Mat4&, uint32_t) override { _log->push_back(getName()); }

private:
    std::vector<std::string>* _log = nullptr;
};

TEST_F(DirectorTest, VisitDrawsChildrenBelowZeroThenTheNodeThenTheRest)
{
    std::vector<std::string> log;
    auto* parent = NamedDrawer::make(&log, "parent", 0);
    // The children are added in the order 1, -1, 0, -1. Sorting must bring both -1 nodes before
    // the parent and keep these two in the order they were added.
    parent->addChild(NamedDrawer::make(&log, "z1", 1));
    parent->addChild(NamedDrawer::make(&log, "z-1", -1));
    parent->addChild(NamedDrawer::make(&log, "z0", 0));
    parent->addChild(NamedDrawer::make(&log, "z-1 later", -1));
    auto* hidden = NamedDrawer::make(&log, "hidden", 2);
    hidden->addChild(NamedDrawer::make(&log, "under hidden", 0));
    // Hiding a node takes its subtree along, so the child's name must be missing too, although the
    // child itself is visible.
    hidden->setVisible(false);
    parent->addChild(hidden);
    scene->addChild(parent);
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"z-1", "z-1 later", "parent", "z0", "z1"}));
    Director::getInstance()->reset(); // while the log still exists
}

TEST_F(DirectorTest, ProjectionMapsTheDesignSizeAndConvertsScreenPoints)
{
    auto* d = Director::getInstance();
    const Mat4& projection = d->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    Vec3 corner(kWidth, kHeight, 0.f);
    // The point is changed in place. The far corner of the design area must land on 1, 1, the
    // upper right end of the normalized range.
    projection.transformPoint(&corner);
    EXPECT_NEAR(corner.x, 1.f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.f, 1e-5f);
    // Only y is flipped, to the height minus y: the top edge is 0 on the screen and kHeight in GL
    // coordinates.
    EXPECT_EQ(d->convertToGL(Vec2(10.f, 0.f)), Vec2(10.f, kHeight));
    EXPECT_EQ(d->convertToUI(Vec2(10.f, kHeight)), Vec2(10.f, 0.f));
}

TEST(GLViewResolution, PoliciesSetScaleVisibleAreaAndDesignSize)
{
    // The raw scales are 1000 / 500 = 2 across and 500 / 500 = 1 down. NO_BORDER takes the larger:
    // the viewport becomes 1000 x 1000, starts at (500 - 1000) / 2 = -250, and 500 / 2 = 250
    // design units stay visible, from y 125 on. SHOW_ALL takes the smaller and centres its 500 x
    // 500 at x 250.
    struct Case {
        const char* what;
        ResolutionPolicy policy;
        float scaleX, scaleY;
        // The two fixed policies change the design itself: FIXED_HEIGHT has scale 1 and widens it
        // to 1000 / 1, FIXED_WIDTH has scale 2 and cuts its height to 500 / 2 = 250.
        Size design;
        Size visible;
        Vec2 origin;
        Rect viewport;
    } cases[] = {
        // Frame 1000 x 500 showing a design of 500 x 500.
        {"exact fit", ResolutionPolicy::EXACT_FIT, 2.f, 1.f, {500, 500}, {500, 500}, {0, 0}, {0, 0, 1000, 500}},
        {"no border", ResolutionPolicy::NO_BORDER, 2.f, 2.f, {500, 500}, {500, 250}, {0, 125}, {0, -250, 1000, 1000}},
        {"show all", ResolutionPolicy::SHOW_ALL, 1.f, 1.f, {500, 500}, {500, 500}, {0, 0}, {250, 0, 500, 500}},
        {"fixed height", ResolutionPolicy::FIXED_HEIGHT, 1.f, 1.f, {1000, 500}, {1000, 500}, {0, 0}, {0, 0, 1000, 500}},
        {"fixed width", ResolutionPolicy::FIXED_WIDTH, 2.f, 2.f, {500, 250}, {500, 250}, {0, 0}, {0, 0, 1000, 500}},
    };
    for (const auto& c : cases) {
        auto* v = GLViewHeadless::create("res", 1000.f, 500.f);
        v->setDesignResolutionSize(500.f, 500.f, c.policy);
        EXPECT_FLOAT_EQ(v->getScaleX(), c.scaleX) << c.what;
        EXPECT_FLOAT_EQ(v->getScaleY(), c.scaleY) << c.what;
        EXPECT_EQ(v->getDesignResolutionSize(), c.design) << c.what;
        EXPECT_EQ(v->getVisibleSize(), c.visible) << c.what;
        EXPECT_EQ(v->getVisibleOrigin(), c.origin) << c.what;
        EXPECT_EQ(v->getViewPortRect(), c.viewport) << c.what;
        // A zero size is ignored.
        v->setDesignResolutionSize(0.f, 100.f, ResolutionPolicy::EXACT_FIT);
        // The ignored call asked for EXACT_FIT, so in the rows with another policy a change would
        // show.
        EXPECT_EQ(v->getResolutionPolicy(), c.policy) << c.what;
    }
    // No frame runs in this test to empty the pool, so it is done by hand.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
}

} // namespace
