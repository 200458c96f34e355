// Delivering input through a busy scene: the scene-graph order is rebuilt for every delivery, so one touch (began
// and ended) or one mouse move must stay far below a frame (goal: under 0.5 ms for 5,000 nodes with 500
// listeners, release build).
#include <benchmark/benchmark.h>

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerMouse.h"
#include "base/CCEventListenerTouch.h"
#include "base/CCEventMouse.h"
#include "base/CCEventTouch.h"
#include "base/CCTouch.h"

using namespace cocos2d;

namespace {

// A scene of `nodes` nodes in groups of ten under 100-node panels; every tenth node listens for touches and the
// mouse. No listener claims, so every delivery walks the whole list.
struct BusyScene {
    explicit BusyScene(int nodes)
    {
        scene = Scene::create();
        scene->retain();
        Node* panel = nullptr;
        for (int i = 0; i < nodes; ++i) {
            if (i % 100 == 0) {
                panel = Node::create();
                scene->addChild(panel, i % 7 - 3);
            }
            Node* node = Node::create();
            panel->addChild(node, i % 5 - 2);
            if (i % 10 == 0) {
                auto* touch = EventListenerTouchOneByOne::create();
                touch->onTouchBegan = [](Touch*, Event*) { return false; };
                dispatcher.addEventListenerWithSceneGraphPriority(touch, node);
                auto* mouse = EventListenerMouse::create();
                mouse->onMouseMove = [](EventMouse* e) { benchmark::DoNotOptimize(e); };
                dispatcher.addEventListenerWithSceneGraphPriority(mouse, node);
            }
        }
        scene->onEnter();
        pool.clear();
    }
    ~BusyScene()
    {
        dispatcher.removeAllEventListeners();
        scene->onExit();
        scene->release();
    }

    AutoreleasePool pool{"bench"};
    EventDispatcher dispatcher;
    Scene* scene = nullptr;
};

void BM_TouchThroughScene(benchmark::State& state)
{
    BusyScene busy(static_cast<int>(state.range(0)));
    Touch touch;
    touch.setTouchInfo(1, 100, 100);
    EventTouch event;
    event.setTouches({&touch});
    for (auto _ : state) {
        event.setEventCode(EventTouch::EventCode::BEGAN);
        busy.dispatcher.dispatchEvent(&event);
        event.setEventCode(EventTouch::EventCode::ENDED);
        busy.dispatcher.dispatchEvent(&event);
    }
}
BENCHMARK(BM_TouchThroughScene)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_MouseMoveThroughScene(benchmark::State& state)
{
    BusyScene busy(static_cast<int>(state.range(0)));
    EventMouse event(EventMouse::MouseEventType::MOUSE_MOVE);
    float x = 0;
    for (auto _ : state) {
        event.setCursorPosition(x, 10);
        x += 1;
        busy.dispatcher.dispatchEvent(&event);
    }
}
BENCHMARK(BM_MouseMoveThroughScene)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
