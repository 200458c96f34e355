// Cost of one frame of scrolling through a long list: a 10,000-row text list moved by a quarter row a frame
// through its whole length, refilling only the rows that come into view (goal: under 1 ms of CPU a frame,
// release build).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "2d/CCLabel.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "gui/elements/CGameListVertical5.h"
#include "platform/CCGLViewHeadless.h"

using namespace cocos2d;

namespace {

void headless()
{
    Director* director = Director::getInstance();
    if (director->getOpenGLView() == nullptr)
        director->setOpenGLView(GLViewHeadless::create("bench", 800.f, 600.f));
}

void BM_ListScrollFrame(benchmark::State& state)
{
    headless();
    constexpr int kRows = 10000;
    std::vector<int> values(kRows);
    std::vector<void*> items;
    for (int i = 0; i < kRows; ++i) {
        values[std::size_t(i)] = i;
        items.push_back(&values[std::size_t(i)]);
    }
    CGameListVertical5* list = CGameListVertical5::create(0, 0, 400, 900, nullptr);
    list->retain();
    list->labelFiller = [](void* e, Label* label) { label->setString("row " + std::to_string(*static_cast<int*>(e))); };
    list->setItems(TGameListItems{&items, 1, nullptr, nullptr, false});
    const float step = (list->getCellSize().height + float(list->getItemSpacing())) / 4.f;
    const float end = list->getInnerContainerSize().height - list->getContentSize().height;
    float offset = 0.f;
    for (auto _ : state) {
        offset = offset + step > end ? 0.f : offset + step;
        list->scrollToOffset(offset);
        benchmark::DoNotOptimize(list->getFirstRow());
    }
    state.counters["pooled_rows"] = double(list->getRowPool().size());
    list->release();
    PoolManager::getInstance()->getCurrentPool()->clear();
}
BENCHMARK(BM_ListScrollFrame)->Unit(benchmark::kMicrosecond);

} // namespace
