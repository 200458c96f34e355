// The platform's per-frame and per-question costs: the play-time system's step while it counts (it runs
// every frame once created; a save comes only every ten seconds of play), the parent code's digest check,
// and reading the play-time record.
#include "litedataserver/CAntiAddictionSystem.h"
#include "platform/CPlatformSdk.h"
#include "platform/PlayTimeRecord.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class BenchPlatform final : public CPlatformSdk {
public:
    std::string folder;
    std::string getWritablePath() const override { return folder; }
};

void BM_PlayTimeStepWhileCounting(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("varkelm-bench-playtime-" + std::to_string(getpid()));
    fs::create_directories(root);
    BenchPlatform platform;
    platform.folder = root.string() + "/";
    CPlatformSdk* was = CPlatformSdk::setInstance(&platform);
    std::int64_t clock = 0;
    platform.savePlayTime(2026, 12, 16, 1 << 30, 1, storedParentCode("1234"));
    {
        CAntiAddictionSystem system([&clock] { return clock; });
        // Sixty frames a second: a save every 600 steps, as in play.
        for (auto _ : state) {
            clock += 16;
            benchmark::DoNotOptimize(system.Update(1.f / 60.f));
        }
    }
    CPlatformSdk::setInstance(was);
    fs::remove_all(root);
}
BENCHMARK(BM_PlayTimeStepWhileCounting);

void BM_ParentCodeCheck(benchmark::State& state)
{
    const std::string stored = storedParentCode("1234");
    for (auto _ : state)
        benchmark::DoNotOptimize(parentCodeMatches(stored, "4321"));
}
BENCHMARK(BM_ParentCodeCheck);

void BM_PlayTimeRecordRead(benchmark::State& state)
{
    const std::string text = formatPlayTimeRecord({2026, 12, 16, 5400, 1, storedParentCode("1234")});
    TPlayTimeRecord record;
    for (auto _ : state)
        benchmark::DoNotOptimize(parsePlayTimeRecord(text, record));
}
BENCHMARK(BM_PlayTimeRecordRead);

} // namespace
