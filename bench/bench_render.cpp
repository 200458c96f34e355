// One frame of 5,000 sprites from one sheet plus 200 labels: scene visit and renderer submission (ordering,
// batching, vertex transform, and on the GL backend the draw calls themselves). Goal: under 4 ms of CPU per
// frame in a release build and under 10 draw calls. The GL variant needs SDL_VIDEODRIVER=offscreen (or a
// display); rasterisation runs on the driver's own threads and is not waited for. Run it alone and unpinned. On a
// software rasterizer the drawing thread also runs the driver's vertex stage over the frame's 47,000 vertices,
// about 6 ms of its own beside the renderer's share (BM_RenderFrameNull): there the goal is under 10 ms.
#include <benchmark/benchmark.h>

#include "GLDriver.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "platform/CCGLViewImpl.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"

using namespace cocos2d;

namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A 256 x 256 sheet of 64 cells of 32 x 32, each its own shade.
Texture2D* makeSheet()
{
    std::vector<unsigned char> pixels(256 * 256 * 4);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            unsigned char* p = &pixels[size_t(y * 256 + x) * 4];
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = static_cast<unsigned char>((x / 32) * 32);
            p[3] = 255;
        }
    auto* sheet = new Texture2D();
    sheet->initWithData(pixels.data(), ssize_t(pixels.size()), Texture2D::PixelFormat::RGBA8888, 256, 256,
                        Size(256, 256));
    sheet->autorelease();
    return sheet;
}

Scene* makeScene()
{
    Scene* scene = Scene::create();
    Texture2D* sheet = makeSheet();
    for (int i = 0; i < 5000; ++i) {
        int cell = i % 64;
        Rect rect(float((cell % 8) * 32), float((cell / 8) * 32), 32, 32);
        Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::createWithTexture(sheet, rect));
        sprite->setPosition(float((i * 37) % 1280), float((i * 53) % 720));
        sprite->setRotation(float(i % 360));
        scene->addChild(sprite);
    }
    for (int i = 0; i < 200; ++i) {
        Label* label = Label::createWithTTF("Unit " + std::to_string(i) + " 1,250 men", kFont, 14);
        label->setPosition(float((i * 61) % 1200 + 40), float((i * 29) % 700 + 10));
        scene->addChild(label);
    }
    return scene;
}

void runFrames(benchmark::State& state)
{
    Scene* scene = makeScene();
    scene->retain();
    Renderer* renderer = Director::getInstance()->getRenderer();
    for (auto _ : state) {
        scene->visit(renderer, Mat4::IDENTITY, 0);
        renderer->render();
    }
    state.counters["draw_calls"] = double(renderer->getDrawnBatches());
    state.counters["vertices"] = double(renderer->getDrawnVertices());
    scene->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
}

// Headless: everything but the GL calls.
void BM_RenderFrameNull(benchmark::State& state)
{
    if (isOpenGLBackend()) {
        state.SkipWithError("runs before the GL view opens");
        return;
    }
    runFrames(state);
}
BENCHMARK(BM_RenderFrameNull)->Unit(benchmark::kMillisecond);

void BM_RenderFrameGL(benchmark::State& state)
{
    static GLViewImpl* view = nullptr;
    if (!view) {
        view = GLViewImpl::createWithRect("bench", Rect(0, 0, 1280, 720));
        if (!view) {
            state.SkipWithError("no GL context (set SDL_VIDEODRIVER=offscreen)");
            return;
        }
        view->retain(); // kept until exit, like the game's view
        view->setVSync(false);
        Director::getInstance()->setOpenGLView(view);
    }
    const GLDriver driver = currentGLDriver();
    state.SetLabel(driver.renderer + (driver.software ? ", goal 10 ms" : ", goal 4 ms"));
    runFrames(state);
}
BENCHMARK(BM_RenderFrameGL)->Unit(benchmark::kMillisecond);

} // namespace
