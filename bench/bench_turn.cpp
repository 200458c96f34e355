// The time of one simulated month of the sample world, every camp decided by the computer.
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

} // namespace
