// The platform's per-frame and per-question costs: the play-time system's step while it counts (it runs
// every frame once created; a save comes only every ten seconds of play), the parent code's digest check,
// and reading the play-time record. Goals: the step under 1 us, a nothing beside a frame's 16 ms; the save's
// own work under 1 ms of CPU, its flush being the disk's (BM_PlayTimeSave reports both); the code's check and
// the record's reading, each once per question or start, under 1 ms.
#include "litedataserver/CAntiAddictionSystem.h"
#include "platform/CPlatformSdk.h"
#include "platform/Platform.h"
#include "platform/PlayTimeRecord.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class BenchPlatform final : public CPlatformSdk {
public:
    std::string folder;
    // The step's own work is timed without the disk: the record is made as for a save, not written.
    bool writes = true;
    int saves = 0;
    std::string getWritablePath() const override { return folder; }
    int savePlayTime(int year, int month, int day, int remaining, int parentMode, const std::string& code) override
    {
        ++saves;
        if (writes)
            return CPlatformSdk::savePlayTime(year, month, day, remaining, parentMode, code);
        benchmark::DoNotOptimize(formatPlayTimeRecord({year, month, day, remaining, parentMode, code}));
        return 0;
    }
};

// A folder of its own, the platform pointed at it and a counting record of today stored there, the local
// clock held at ten in the morning of that day; all undone at the end. (On the real clock the record is of
// another day, the day's allowance runs out within the run, or the hour is outside play time: the system
// then leaves counting and saves on every step.)
struct PlayTimeFolder {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("varkelm-bench-playtime-" + std::to_string(getpid()));
    BenchPlatform platform;
    CPlatformSdk* was = nullptr;
    platform::LocalTimeSource clockWas;
    PlayTimeFolder()
    {
        clockWas = platform::setLocalTimeSource([] { return platform::LocalTime{2026, 12, 16, 10, 0, 0, 3}; });
        std::filesystem::create_directories(root);
        platform.folder = root.string() + "/";
        was = CPlatformSdk::setInstance(&platform);
        platform.savePlayTime(2026, 12, 16, 1 << 30, 1, storedParentCode("1234"));
    }
    ~PlayTimeFolder()
    {
        CPlatformSdk::setInstance(was);
        platform::setLocalTimeSource(clockWas);
        std::filesystem::remove_all(root);
    }
};

// The step alone: the save every 600 steps makes its record but leaves the disk to BM_PlayTimeSave, whose
// flush to the disk (fsync) takes from a millisecond to seconds with the disk's load and would drown it.
void BM_PlayTimeStepWhileCounting(benchmark::State& state)
{
    PlayTimeFolder folder;
    folder.platform.writes = false;
    folder.platform.saves = 0;
    std::int64_t clock = 0;
    {
        CAntiAddictionSystem system([&clock] { return clock; });
        // Sixty frames a second: a save every 600 steps, as in play.
        for (auto _ : state) {
            clock += 16;
            benchmark::DoNotOptimize(system.Update(1.f / 60.f));
        }
    }
    state.counters["saves"] = folder.platform.saves;
}
BENCHMARK(BM_PlayTimeStepWhileCounting);

// The save the step makes every ten seconds of play: the record written to a new file, flushed to the disk
// and put in place of the old one.
void BM_PlayTimeSave(benchmark::State& state)
{
    PlayTimeFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.platform.savePlayTime(2026, 12, 16, 5400, 1, storedParentCode("1234")));
}
BENCHMARK(BM_PlayTimeSave)->Unit(benchmark::kMillisecond);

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
