// One mouse move over a busy screen: a grid of styled buttons in nested panels, half of the panels hidden, the
// cursor moving from button to button so each move changes the hover look (goal: well under 1 ms a move on one
// core, release build, for a screen of 400 buttons).
#include <benchmark/benchmark.h>

#include "2d/CCLayer.h"
#include "2d/CCScene.h"
#include "2d/CCSpriteFrame.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventMouse.h"
#include "gui/framework/CMouseEventManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "gui/framework/StyleTables.h"
#include "platform/CCGLViewHeadless.h"
#include "renderer/CCTextureCache.h"
#include "ui/UIButton.h"

using namespace cocos2d;

namespace {

void BM_MouseMoveOverScreen(benchmark::State& state)
{
    const int buttons = static_cast<int>(state.range(0));
    Director* director = Director::getInstance();
    director->reset();
    director->setOpenGLView(GLViewHeadless::create("bench", 1920.f, 1080.f));
    resetOpenScreenStack();
    CMouseEventManager::destroyInstance();
    ButtonStyleRow row;
    for (int i = 0; i < 5; ++i)
        row.pictures[i] = "bench_" + std::to_string(i);
    StyleTables::get().buttonStyles.assign(1, row);
    // The pictures exist, so the hover look swaps frames instead of logging misses.
    Texture2D* sheet = TextureCache::getInstance()->addImage("res/elements/a1.png");
    for (int i = 0; i < 5; ++i)
        SpriteFrameCache::getInstance()->addSpriteFrame(
            SpriteFrame::createWithTexture(sheet, Rect(float(i) * 8.f, 0.f, 8.f, 8.f)),
            "elements/a1/bench_" + std::to_string(i) + ".png");

    Scene* scene = Scene::create();
    Layer* screen = Layer::create();
    scene->addChild(screen);
    Node* panel = nullptr;
    for (int i = 0; i < buttons; ++i) {
        if (i % 20 == 0) {
            panel = Node::create();
            panel->setVisible((i / 20) % 2 == 0 || i < 40);
            screen->addChild(panel);
        }
        auto* b = ui::Button::create();
        b->ignoreContentAdaptWithSize(false);
        b->setContentSize(Size(80.f, 40.f));
        b->setPosition(Vec2(50.f + float(i % 20) * 90.f, 30.f + float(i / 20) * 50.f));
        setExtensionData(b, "B0");
        panel->addChild(b);
    }
    director->runWithScene(scene);
    director->mainLoop(1.f / 60);
    showScreen(screen, nullptr);

    EventDispatcher* dispatcher = director->getEventDispatcher();
    EventMouse move(EventMouse::MouseEventType::MOUSE_MOVE);
    int n = 0;
    for (auto _ : state) {
        move.setCursorPosition(50.f + float(n % 20) * 90.f, 30.f + float((n / 20) % 2) * 50.f);
        dispatcher->dispatchEvent(&move);
        ++n;
    }
    state.SetItemsProcessed(state.iterations());

    resetOpenScreenStack();
    CMouseEventManager::destroyInstance();
    StyleTables::get().clear();
    director->reset();
    PoolManager::getInstance()->getCurrentPool()->clear();
}

} // namespace

BENCHMARK(BM_MouseMoveOverScreen)->Arg(100)->Arg(400);
