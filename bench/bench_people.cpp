// The general editor's data: reading the sample general table pair into a fresh people database, and saving
// and reading back a person list of 1,000 custom persons, the most the editor holds (goal: each well under
// 100 ms, so opening and saving the editor stays unnoticed).
#include <benchmark/benchmark.h>

#include "common/GameRandom.h"
#include "editor/CPeopleDatabase.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void BM_LoadConfiguredGenerals(benchmark::State& state)
{
    for (auto _ : state) {
        CPeopleDatabase::destroyInstance();
        benchmark::DoNotOptimize(CPeopleDatabase::getInstance()->loadConfiguredGenerals());
    }
    CPeopleDatabase::destroyInstance();
}
BENCHMARK(BM_LoadConfiguredGenerals)->Unit(benchmark::kMillisecond);

void BM_PersonListRoundTrip(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / ("bench_people_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "newgenerallist.xml").string();
    seedRandom(7);
    CPeopleDatabase::destroyInstance();
    CPeopleDatabase* db = CPeopleDatabase::getInstance();
    for (int n = 0; n < state.range(0); ++n) {
        CPeopleRecord* p = db->createCustomPerson();
        p->surname = "Harl & \"Sons\" " + std::to_string(n);
        p->desc0 = "Rode north <alone> in the winter of " + std::to_string(150 + n % 60);
        if (n > 0) {
            p->father = db->getPerson(2000 + n / 2);
            p->friend_.push_back(db->getPerson(2000 + n - 1));
        }
    }
    for (auto _ : state) {
        if (db->savePersonList(path) != 1 || db->loadPersonList(path) != 1)
            state.SkipWithError("person list round trip failed");
    }
    CPeopleDatabase::destroyInstance();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PersonListRoundTrip)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
