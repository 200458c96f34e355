// What a player waits for in a process of its own: restoring the 120-month sample save (the reference save of
// the tests) and a whole 120-month headless campaign, with the child's own CPU and peak memory. Each run is a
// new varkelm-autoplay process, so nothing made by an earlier run is reused. Goals: a restore and a new game each
// under 0.5 s with the program's start in it, so the wait after the title's button is shorter still; the
// campaign's 120 months at the month's goal of 1 ms (BM_SampleWorldMonth) over the new game's start, so the
// campaign under the new game's figure and 120 ms.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#include "BuildPaths.h"

extern char** environ;

namespace {

const std::string kProgram = std::string(VARKELM_BINARY_DIR) + "/varkelm-autoplay";
const std::string kSampleStage = std::string(VARKELM_SOURCE_DIR) + "/story/varkelm_first";
const std::string kReferenceSave = std::string(VARKELM_SOURCE_DIR) + "/tests/golden/autoplay-seed11-120months.xml";

// What one run of the child took: its own CPU (the benchmark's CPU column is the parent's, which only waits)
// and its peak resident memory.
struct TChildRun {
    double cpuSeconds = 0;
    long peakKilobytes = 0;
};

// Runs the program with the arguments, its output dropped but for the last line; false when it did not end
// with status 0. The child's own peak resident memory is what the child prints itself, as the rusage of wait4
// counts the parent's peak too (posix_spawn's child starts in the parent's memory, and the kernel keeps that
// image's high-water mark when the child replaces it); its CPU times there are the child's alone.
bool runProgram(std::vector<std::string> arguments, TChildRun& run)
{
    arguments.insert(arguments.begin(), kProgram);
    arguments.push_back("--peak-memory");
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    char outName[] = "/tmp/varkelm-bench-fresh-XXXXXX";
    const int out = mkstemp(outName);
    if (out < 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, kProgram.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    const bool waited = spawned == 0 && wait4(child, &status, 0, &usage) == child;
    close(out);
    run = TChildRun{};
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    std::ifstream printed(outName);
    for (std::string line; std::getline(printed, line);)
        if (line.rfind("peak memory: ", 0) == 0)
            run.peakKilobytes = std::strtol(line.c_str() + 13, nullptr, 10);
    unlink(outName);
    return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void runEach(benchmark::State& state, const std::vector<std::string>& arguments)
{
    TChildRun run;
    double cpuSeconds = 0;
    for (auto _ : state) {
        if (!runProgram(arguments, run)) {
            state.SkipWithError("varkelm-autoplay failed");
            return;
        }
        cpuSeconds += run.cpuSeconds;
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(cpuSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = static_cast<double>(run.peakKilobytes) / 1024.0;
}

// The start of the program with the tables, then the restore: the whole wait of a first restore.
void BM_RestoreInFreshProcess(benchmark::State& state)
{
    runEach(state, {"--save", kReferenceSave, "--months", "0"});
}
BENCHMARK(BM_RestoreInFreshProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same program start with a new game and no month: what the restore above adds is the difference.
void BM_NewGameInFreshProcess(benchmark::State& state)
{
    runEach(state, {"--stage", kSampleStage, "--months", "0"});
}
BENCHMARK(BM_NewGameInFreshProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HeadlessCampaign120Months(benchmark::State& state)
{
    runEach(state, {"--stage", kSampleStage, "--months", "120", "--seed", "11"});
}
BENCHMARK(BM_HeadlessCampaign120Months)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace
