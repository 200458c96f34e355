// The time of one simulated month of the sample world, every camp decided by the computer: early in the
// campaign and thirty years into it.
#include "autoplay/HeadlessCampaign.h"

#include <benchmark/benchmark.h>

#include <string>
#include "BuildPaths.h"

namespace {

void BM_SampleWorldMonth(benchmark::State& state)
{
    autoplay::HeadlessCampaign campaign;
    autoplay::Options options;
    options.stageFolder = std::string(VARKELM_SOURCE_DIR) + "/story/varkelm_first";
    options.seed = 7;
    options.seedGiven = true;
    std::string error;
    if (!campaign.start(options, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int months = 0;
    for (auto _ : state) {
        autoplay::MonthReport report;
        // A run that reaches the game's end starts the campaign again, outside the timing.
        if (!campaign.runMonth(report) || ++months % 120 == 0) {
            state.PauseTiming();
            campaign.start(options, error);
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SampleWorldMonth)->Unit(benchmark::kMillisecond);

// A month thirty years into the same campaign: what the campaign has piled up by then (records, reports,
// history) must not make its months dearer than the first ones.
void BM_SampleWorldLateMonth(benchmark::State& state)
{
    constexpr int kYearsBefore = 30;
    autoplay::HeadlessCampaign campaign;
    autoplay::Options options;
    options.stageFolder = std::string(VARKELM_SOURCE_DIR) + "/story/varkelm_first";
    options.seed = 7;
    options.seedGiven = true;
    std::string error;
    auto playThirtyYears = [&] {
        if (!campaign.start(options, error))
            return false;
        autoplay::MonthReport report;
        for (int month = 0; month < kYearsBefore * 12; ++month)
            if (!campaign.runMonth(report))
                return false;
        return true;
    };
    if (!playThirtyYears()) {
        state.SkipWithError(error.empty() ? "the campaign ended within thirty years" : error.c_str());
        return;
    }
    int months = 0;
    for (auto _ : state) {
        autoplay::MonthReport report;
        // Ten years on, or at the game's end, the thirty years are played again outside the timing.
        if (!campaign.runMonth(report) || ++months % 120 == 0) {
            state.PauseTiming();
            if (!playThirtyYears()) {
                state.SkipWithError("the campaign ended within thirty years");
                break;
            }
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SampleWorldLateMonth)->Unit(benchmark::kMillisecond);

} // namespace
