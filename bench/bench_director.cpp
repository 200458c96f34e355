// One director frame over a busy scene: 10,000 nodes in panels of 100, each with a per-frame update, every
// fourth running a repeating action (goal: under 1 ms per frame on one core, release build).
#include <benchmark/benchmark.h>

#include "2d/CCActionInterval.h"
#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "platform/CCGLViewHeadless.h"

using namespace cocos2d;

namespace {

// Builds the scene once, outside the timed loop, then times mainLoop alone with a fixed step of
// 1/60 s. Ticking gives each node an update of its own for the scheduler to call. The director is
// a shared singleton, so it is reset both before the scene is built and after the timing.
class Ticking : public Node {
public:
    static Ticking* make()
    {
        auto* n = new Ticking();
        n->autorelease();
        return n;
    }
    void update(float dt) override { _phase += dt; }

private:
    float _phase = 0.f;
};

void BM_DirectorFrame(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    Director* director = Director::getInstance();
    director->reset();
    auto* view = GLViewHeadless::create("bench", 1280.f, 720.f);
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    Node* panel = nullptr;
    for (int i = 0; i < nodes; ++i) {
        // Node 0 opens the first panel, so panel is set before its first use; i = 2300 opens one
        // at (300, 2).
        if (i % 100 == 0) {
            panel = Node::create();
            panel->setPosition(static_cast<float>(i % 1000), static_cast<float>(i / 1000));
            scene->addChild(panel);
        }
        Ticking* n = Ticking::make();
        n->setPosition(static_cast<float>(i % 100), 0.f);
        n->setLocalZOrder(i % 7);
        panel->addChild(n);
        n->scheduleUpdate();
        if (i % 4 == 0) {
            // The reversed move undoes the first, so nodes return every two seconds instead of
            // drifting as iterations add up.
            auto* there = MoveBy::create(1.f, Vec2(10.f, 0.f));
            n->runAction(RepeatForever::create(Sequence::create(there, there->reverse(), nullptr)));
        }
    }
    director->runWithScene(scene);
    // Kept out of the timing, since entering the scene is a one-time cost.
    director->mainLoop(1.f / 60.f); // enter the scene
    for (auto _ : state) director->mainLoop(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * nodes);
    director->reset();
    director->setOpenGLView(nullptr);
    PoolManager::getInstance()->getCurrentPool()->clear();
}
BENCHMARK(BM_DirectorFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
