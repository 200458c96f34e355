// The time of one simulated month of the sample world, every camp decided by the computer: early in the
// campaign and thirty years into it.
#include "autoplay/HeadlessCampaign.h"

#include <benchmark/benchmark.h>

#include <string>
#include "BuildPaths.h"

namespace {

// Months of the sample campaign with seed 7, timed after `monthsBefore` untimed months. Every 120 timed months,
// or at the game's end, the campaign starts again (and plays its untimed months again) outside the timing.
void runSampleMonths(benchmark::State& state, int monthsBefore)
{
    autoplay::HeadlessCampaign campaign;
    autoplay::Options options;
    options.stageFolder = std::string(VARKELM_SOURCE_DIR) + "/story/varkelm_first";
    options.seed = 7;
    options.seedGiven = true;
    std::string error;
    auto startAgain = [&] {
        if (!campaign.start(options, error))
            return false;
        autoplay::MonthReport report;
        for (int month = 0; month < monthsBefore; ++month)
            if (!campaign.runMonth(report))
                return false;
        return true;
    };
    if (!startAgain()) {
        state.SkipWithError(error.empty() ? "the campaign ended before its timed months" : error.c_str());
        return;
    }
    int months = 0;
    for (auto _ : state) {
        autoplay::MonthReport report;
        if (!campaign.runMonth(report) || ++months % 120 == 0) {
            state.PauseTiming();
            if (!startAgain()) {
                state.SkipWithError("the campaign ended before its timed months");
                break;
            }
            state.ResumeTiming();
        }
    }
}

void BM_SampleWorldMonth(benchmark::State& state)
{
    runSampleMonths(state, 0);
}
BENCHMARK(BM_SampleWorldMonth)->Unit(benchmark::kMillisecond);

// A month thirty years into the same campaign: what the campaign has piled up by then (records, reports,
// history) must not make its months dearer than the first ones.
void BM_SampleWorldLateMonth(benchmark::State& state)
{
    runSampleMonths(state, 30 * 12);
}
BENCHMARK(BM_SampleWorldLateMonth)->Unit(benchmark::kMillisecond);

} // namespace
