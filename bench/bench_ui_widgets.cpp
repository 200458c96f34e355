// Costs of the widgets that re-lay themselves out often: a rich text paragraph of 40 runs wrapped into a
// 400-pixel column (goal: under 2 ms per layout, release build), and a scale-9 panel taking a new size
// (goal: under 2 microseconds).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "2d/CCSprite.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "platform/CCGLViewHeadless.h"
#include "renderer/CCTexture2D.h"
#include "ui/UIRichText.h"
#include "ui/UIScale9Sprite.h"

namespace {

void headless()
{
    using namespace cocos2d;
    Director* director = Director::getInstance();
    // A view that is already set is kept, so the benchmarks here can run in any order or alone.
    if (director->getOpenGLView() == nullptr) director->setOpenGLView(GLViewHeadless::create("bench", 800.f, 600.f));
}

void BM_RichTextWrap(benchmark::State& state)
{
    using namespace cocos2d;
    using namespace cocos2d::ui;
    headless();
    RichText* rich = RichText::create();
    // The pool holds the reference from create(), so this one keeps the widget alive until the
    // release below, whatever empties the pool meanwhile.
    rich->retain();
    // With the size ignored the text would run on without wrapping; turning that off makes the
    // 400-pixel width below the wrapping limit.
    rich->ignoreContentAdaptWithSize(false);
    rich->setContentSize(Size(400.f, 2000.f));
    for (int i = 0; i < 40; ++i) {
        Color3B colour = i % 2 == 0 ? Color3B::WHITE : Color3B(255, 200, 0);
        rich->pushBackElement(
            RichElementText::create(i, colour, 255, "the river fort holds " + std::to_string(i) + " men ", "", 20.f));
    }
    for (auto _ : state) {
        rich->formatText();
        benchmark::DoNotOptimize(rich->getLines().size());
    }
    rich->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
}
BENCHMARK(BM_RichTextWrap)->Unit(benchmark::kMillisecond);

void BM_Scale9Resize(benchmark::State& state)
{
    using namespace cocos2d;
    using namespace cocos2d::ui;
    headless();
    auto* texture = new Texture2D();
    std::vector<unsigned char> pixels(64 * 64 * 4, 255);
    texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 64, 64, Size(64, 64));
    Scale9Sprite* panel = Scale9Sprite::create();
    panel->retain();
    // The inner rectangle leaves a fixed border of 16 pixels on each side of the 64-pixel image,
    // and only the 32 by 32 middle stretches both ways.
    panel->updateWithSprite(Sprite::createWithTexture(texture), Rect(0, 0, 64, 64), false, Rect(16, 16, 32, 32));
    float width = 100.f;
    for (auto _ : state) {
        // Every pass asks for a width different from the last, so no resize repeats the current
        // size: 107, 114 and so on up to 905, then back to 100.
        width = width > 900.f ? 100.f : width + 7.f;
        panel->setPreferredSize(Size(width, 80.f));
        benchmark::DoNotOptimize(panel->getQuads().data());
    }
    panel->release();
    // This gives up the reference that came with new; the sprite holds its own for as long as it
    // needs the texture.
    texture->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
}
BENCHMARK(BM_Scale9Resize);

} // namespace
