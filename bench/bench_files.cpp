// Full-path lookups: screens ask for hundreds of pictures while they load, so a known name must cost no more
// than a table lookup (goal: under 1 microsecond cached, release build) and a miss no more than one stat per
// search path.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/CCFileUtils.h"

using namespace cocos2d;

namespace {

class BenchFileUtils : public FileUtils {
public:
    BenchFileUtils()
    {
        init();
        setSearchPaths({"res", "config", "story", ""});
        setPopupNotify(false);
    }
};

void BM_FullPathCached(benchmark::State& state)
{
    BenchFileUtils files;
    const std::string name = "gameInfo.json";
    files.fullPathForFilename(name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(files.fullPathForFilename(name));
    }
}
BENCHMARK(BM_FullPathCached);

void BM_FullPathMiss(benchmark::State& state)
{
    BenchFileUtils files;
    const std::string name = "no_such_picture.png";
    for (auto _ : state) {
        benchmark::DoNotOptimize(files.fullPathForFilename(name));
    }
}
BENCHMARK(BM_FullPathMiss);

} // namespace
