// Writing a save of a campaign the size of the sample world (131 cities, 7 camps, 120 generals, a third of them
// at work), and of one with 1,000 generals. The records' own blocks are stand-ins of typical length until those records
// save themselves. Goal: either size well under 50 ms, text and slot, so an autosave stays unnoticed. The slot's
// figure is the player's wait, the two flushes to the disk (the file's and its folder's) in it: the real time
// beside the CPU's tells them apart.
#include "../tests/unit/city/SaveStandIns.h"

#include "common/SaveGame.h"
#include "common/SaveSlot.h"
#include "platform/FileIO.h"
#include "common/TextBuffer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

savetest::World sampleSizedWorld(int generals)
{
    savetest::World world;
    world.camps.resize(7);
    for (int i = 0; i < 7; ++i) {
        world.camps[i].campId = i + 1;
        world.camps[i].head = &world.ruler;
    }
    world.cityIds.clear();
    for (int id = 0; id <= 130; ++id)
        world.cityIds.insert(id);
    world.generalIds.clear();
    world.busyGeneralIds.clear();
    for (int id = 1; id <= generals; ++id) {
        world.generalIds.insert(id);
        if (id % 3 == 0)
            world.busyGeneralIds.insert(id);
    }
    // About the length of a general's block with his attributes, skills and relations.
    world.recordPadding = " data=\"" + std::string(1200, 'x') + "\"";
    return world;
}

void BM_BuildSaveText(benchmark::State& state)
{
    const savetest::World world = sampleSizedWorld(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        CTextBuffer buffer;
        benchmark::DoNotOptimize(buildSaveText(buffer, world, 4));
        bytes = buffer.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildSaveText)->Arg(120)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_SaveGameToSlot(benchmark::State& state)
{
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "varkelm-bench-save";
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    std::filesystem::create_directories(writablePath());
    const savetest::World world = sampleSizedWorld(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(saveGameToSlot(world, nullptr, 4));
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(writablePath() + "zv_4.xml"));
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_SaveGameToSlot)->Arg(120)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
