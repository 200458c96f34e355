// Starting a new game from the sample stage and restoring a save of it: the two waits between the title menu
// and the world. Goal: each under 100 ms, so the title's button opens the world without a wait the player
// notices (the program's start is not in these: BM_RestoreInFreshProcess has it).
#include "game/CampaignSaveSource.h"
#include "common/SaveGame.h"
#include "common/TextBuffer.h"
#include "launch/SaveRestore.h"
#include "launch/StageGame.h"
#include "world/CCampManager.h"
#include "world/CityTable.h"

#include "base/CCConsole.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

platform::LocalTime oneOClock()
{
    platform::LocalTime time;
    time.hour = 1;
    return time;
}

void prepareTables()
{
    static const bool loaded = [] {
        cocos2d::setLogToStderr(false);
        loadCityTables();
        return true;
    }();
    (void)loaded;
}

void BM_StartSampleStage(benchmark::State& state)
{
    prepareTables();
    for (auto _ : state)
        benchmark::DoNotOptimize(startStageGameAt("varkelm_first", 1, oneOClock()));
}
BENCHMARK(BM_StartSampleStage)->Unit(benchmark::kMillisecond);

void BM_RestoreSampleSave(benchmark::State& state)
{
    prepareTables();
    startStageGameAt("varkelm_first", 1, oneOClock());
    CCampManager::getInstance()->setPlayerCamp(1, false);
    CTextBuffer buffer;
    {
        CCampaignSaveSource source;
        buildSaveText(buffer, source, 1);
    }
    const std::string text(buffer.data(), buffer.size());
    state.counters["save_bytes"] = static_cast<double>(text.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(restoreSavedGame(text.c_str(), text.size()));
}
BENCHMARK(BM_RestoreSampleSave)->Unit(benchmark::kMillisecond);

} // namespace
