// Loading a large screen file (goal: under 20 ms for 2,000 nodes in a release build).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "2d/CCNode.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "cocostudio/CSLoader.h"
#include "platform/CCGLViewHeadless.h"

using namespace cocos2d;

namespace {

constexpr int kNodes = 2000;
constexpr int kPanels = 20;

std::string sheetFrame(const char* name)
{
    return "{\"frame\":\"elements/a1/" + std::string(name) + ".png\",\"plist\":\"res/elements/a1.plist\"}";
}

// One leaf of a panel, cycling through the widget kinds a real screen has most of.
std::string leaf(int i)
{
    // Positions step by 20 and wrap after 40 and 30 leaves, so x stays within 0..780 and y within
    // 0..580, inside an 800 by 600 panel: leaf 45 lands at [100,300].
    const std::string common = "\"tag\":" + std::to_string(i) + ",\"name\":\"n" + std::to_string(i) +
                               "\",\"position\":[" + std::to_string(i % 40 * 20) + "," + std::to_string(i % 30 * 20) +
                               "],\"custom\":\"B12,S3\"";
    switch (i % 5) {
    case 0:
        return "{\"type\":\"Button\"," + common + ",\"size\":[64,32],\"normal\":" + sheetFrame("public_30_n") +
               ",\"disabled\":" + sheetFrame("public_30_d") + ",\"title\":\"Go\",\"titleSize\":14}";
    case 1:
        return "{\"type\":\"Text\"," + common + ",\"text\":\"Label " + std::to_string(i) +
               "\",\"fontSize\":14,\"textColor\":[240,230,200]}";
    case 2:
        return "{\"type\":\"ImageView\"," + common + ",\"image\":" + sheetFrame("flag_fg") + "}";
    case 3:
        return "{\"type\":\"Sprite\"," + common + ",\"image\":" + sheetFrame("new_login_32") + "}";
    default:
        return "{\"type\":\"Node\"," + common + ",\"scale\":1.5,\"rotation\":10,\"opacity\":200}";
    }
}

std::string largeScreen()
{
    std::string text = "{\"version\":1,\"root\":{\"type\":\"Node\",\"name\":\"bench\",\"children\":[";
    // The root and the panels count towards the total, so 2000 - 1 - 20 = 1979 nodes remain for
    // the leaves.
    const int leaves = kNodes - 1 - kPanels;
    int next = 0;
    for (int p = 0; p < kPanels; ++p) {
        text += p == 0 ? "" : ",";
        // Panel tags start at 10000, clear of the leaves' tags, which run from 0 to 1978.
        text += "{\"type\":\"Layout\",\"tag\":" + std::to_string(10000 + p) +
                ",\"size\":[800,600],\"backgroundColorType\":\"solid\",\"backgroundColor\":[20,30,40],"
                "\"children\":[";
        // 1979 over 20 panels is 98 each with 19 left, so panels 0 to 18 hold 99 leaves and the
        // last holds 98.
        const int count = leaves / kPanels + (p < leaves % kPanels ? 1 : 0);
        for (int k = 0; k < count; ++k)
            text.append(k == 0 ? "" : ",").append(leaf(next++));
        text += "]}";
    }
    return text + "]}}";
}

void BM_LoadScreenFile2000(benchmark::State& state)
{
    Director* director = Director::getInstance();
    director->reset();
    auto* view = GLViewHeadless::create("bench", 1280.f, 720.f);
    director->setOpenGLView(view);

    // The process id in the folder's name keeps two runs at the same time from overwriting or
    // deleting each other's file.
    const auto folder = std::filesystem::temp_directory_path() / ("varkelm-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "large.json").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the first load reads it.
    std::ofstream(file) << largeScreen();

    int loaded = 0;
    for (auto _ : state) {
        Node* root = CSLoader::createNode(file);
        benchmark::DoNotOptimize(root);
        loaded += root != nullptr ? 1 : 0;
        state.PauseTiming();
        // The loaded tree is autoreleased, so emptying the pool here frees it outside the timing;
        // otherwise the trees of all passes would pile up until the end.
        PoolManager::getInstance()->getCurrentPool()->clear();
        state.ResumeTiming();
    }
    // A load that fails returns early and would look fast, so a single null root marks the whole
    // run as an error.
    if (loaded != static_cast<int>(state.iterations()))
        state.SkipWithError("the screen file did not load");
    state.counters["nodes"] = kNodes;
    std::filesystem::remove_all(folder);
    director->reset();
    director->setOpenGLView(nullptr);
    PoolManager::getInstance()->getCurrentPool()->clear();
}
BENCHMARK(BM_LoadScreenFile2000)->Unit(benchmark::kMillisecond);

} // namespace
