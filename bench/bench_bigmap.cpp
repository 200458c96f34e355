// One frame of the big map on the sample world at 1920 x 1080: the drawer's update (view, culling rectangle,
// layer steps, request code) and its draw command (the tiles in view, the water, the markers). Goal: under
// 1 ms of CPU per frame. With the world unchanged, a frame after the first few allocates nothing: the
// counter below sees every operator new of the process while a frame runs. Run from the repository's top
// (the sample world's pictures); headless by default, on GL when a view is open.
#include <benchmark/benchmark.h>

#include "GLDriver.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "bigmap/BigMapView.h"
#include "bigmap/CBigMapBackground.h"
#include "bigmap/CBigMapDrawer.h"
#include "bigmap/CBigMapMarkers.h"
#include "bigmap/CBigMapMiniMap.h"
#include "bigmap/CBigMapRouteOverlay.h"
#include "bigmap/CMapCitySpriteList.h"
#include "bigmap/CWorkDrawerList.h"
#include "general/works/CFightWorkData.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/CTroops.h"

#include "base/CCDirector.h"
#include "platform/CCFileUtils.h"
#include "platform/CCGLViewImpl.h"
#include "renderer/CCGLBackend.h"

namespace {

std::atomic<long long> g_allocations{0};

} // namespace

namespace {

void* counted(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

} // namespace

// Every plain form is replaced, so that each allocation is paired with its own release.
void* operator new(std::size_t size)
{
    if (void* p = counted(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    if (void* p = counted(size))
        return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return counted(size);
}
// Every new above takes its block from malloc, so free is its right release; GCC sees only the replaced new
// at a call site and reports the pair as mismatched.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

CBigMapDrawer* loadedDrawer()
{
    static CBigMapDrawer* drawer = nullptr;
    if (!drawer) {
        cocos2d::FileUtils::getInstance()->addSearchPath("res");
        drawer = CBigMapDrawer::getInstance();
        drawer->setWindowMetrics(1920, 1080);
        CBigMapBackground::getInstance()->loadTiles();
        CBigMapMarkers::getInstance()->build();
        drawer->loadIcons();
        CBigMapRouteOverlay::getInstance()->buildGrid();
        CBigMapMiniMap::getInstance()->init();
        drawer->setZoom(1.5f);
        drawer->setCentre(2400, 1500);
        drawer->clampView();
    }
    return drawer;
}

void runMapFrames(benchmark::State& state)
{
    CBigMapDrawer* drawer = loadedDrawer();
    if (CBigMapBackground::getInstance()->tiles().size() != 84) {
        state.SkipWithError("the map's tiles did not load");
        return;
    }
    // The first frames may grow what they keep.
    for (int i = 0; i < 5; ++i) {
        drawer->update(1.f / 60);
        drawer->onDraw();
    }
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load(std::memory_order_relaxed);
        drawer->update(1.f / 60);
        drawer->onDraw();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    int inView = 0;
    for (const BigMapTile& tile : CBigMapBackground::getInstance()->tiles())
        inView += isRectInBigMapView(tile.x0, tile.y0, tile.x1, tile.y1);
    state.counters["tiles_drawn"] = inView;
}
// Headless: everything but the GL calls.
void BM_BigMapFrameNull(benchmark::State& state)
{
    if (cocos2d::isOpenGLBackend()) {
        state.SkipWithError("runs before a GL view opens");
        return;
    }
    runMapFrames(state);
}
BENCHMARK(BM_BigMapFrameNull)->Unit(benchmark::kMicrosecond);

// On GL, with the draw calls (the driver's CPU share included). Run it alone and unpinned
// (--benchmark_filter=BigMapFrameGL): it opens a window of its own when none is open. On a GPU's driver the goal
// is the 1 ms above; on a software rasterizer, whose threads fill the pixels while the drawing thread transforms
// the vertices, under 2 ms of the drawing thread's CPU (the map's own share is BM_BigMapFrameNull's). Pinned to
// one core, the software rasterizer fills on the drawing thread too and the figure is the fill's, not the map's.
void BM_BigMapFrameGL(benchmark::State& state)
{
    cocos2d::Director* director = cocos2d::Director::getInstance();
    if (!director->getOpenGLView()) {
        auto* view = cocos2d::GLViewImpl::createWithRect("bench", cocos2d::Rect(0, 0, 1920, 1080));
        if (!view) {
            state.SkipWithError("no GL context (set SDL_VIDEODRIVER=offscreen)");
            return;
        }
        view->retain(); // kept until exit, like the game's view
        view->setVSync(false);
        director->setOpenGLView(view);
    }
    const GLDriver driver = currentGLDriver();
    state.SetLabel(driver.renderer + (driver.software ? ", goal 2 ms" : ", goal 1 ms"));
    runMapFrames(state);
}
BENCHMARK(BM_BigMapFrameGL)->Unit(benchmark::kMicrosecond);

// The drawer pass of the works and the cities and the minimap's update: 2,000 busy generals, most marching,
// some at work in or out of their cities, a quarter of them in view (the pass scans all 10,000 slots and lists
// every march for the minimap), headless. Goal: under 1 ms per frame.
void BM_WorkDrawerPass(benchmark::State& state)
{
    if (cocos2d::isOpenGLBackend()) {
        state.SkipWithError("runs before a GL view opens");
        return;
    }
    loadedDrawer()->frameUpdate(0);
    CGeneralManager* generals = CGeneralManager::getInstance();
    const BigMapViewRect view = bigMapViewRect();
    for (int i = 0; i < 2000; ++i) {
        const int id = 5000 + i;
        CGeneral* g = generals->getPooledGeneral(id);
        g->reset();
        generals->getSlots()[static_cast<std::size_t>(id)] = g;
        CWork* w = g->getWork();
        // Every fifth a walk out of town, every seventh a work in town; the rest march.
        w->type = i % 5 == 1 ? 19 : i % 7 == 3 ? 0 : 6;
        if (w->type == 6)
            w->typeData.emplace<TFightData>();
        CArmyUnit unit;
        unit.armyType = 1;
        unit.soldiers = 1000 * (i % 60);
        w->troops.addArmy(unit);
        w->state = i % 7 == 0 ? 2 : 1;
        const bool inView = i % 4 == 0;
        w->curposx = inView ? view.x0 + static_cast<float>(i % 40) * (view.x1 - view.x0) / 40 : 9000;
        w->curposy = inView ? view.y0 + static_cast<float>(i % 23) * (view.y1 - view.y0) / 23 : 6000;
    }
    for (auto _ : state) {
        CMapCitySpriteList::getInstance()->update(1.f / 60);
        CWorkDrawerList::getInstance()->rebuild(1.f / 60);
        CBigMapMiniMap::getInstance()->update(1.f / 60);
    }
    state.counters["marches"] = static_cast<double>(CWorkDrawerList::getInstance()->marches().size());
    state.counters["drawn"] = CWorkDrawerList::getInstance()->drawnCount();
    CWorkDrawerList::getInstance()->clear();
    for (int i = 0; i < 2000; ++i) {
        generals->getPooledGeneral(5000 + i)->reset();
        generals->getSlots()[static_cast<std::size_t>(5000 + i)] = nullptr;
    }
}
BENCHMARK(BM_WorkDrawerPass)->Unit(benchmark::kMicrosecond);

} // namespace
