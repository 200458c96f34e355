// 10,000 exchanges of the camp module's automatic fight between two six-slot forces: once on the forces'
// snapshots as the exchange reads them (goal: under 10 ms for all of them), once through the command from the
// two fight works, which takes the snapshots anew each time (goal: under 50 ms). The command reads both
// forces afresh, twenty-four generals' abilities and skills, for every exchange: some 3 us, which is most of
// its cost. It is asked once per fight day of a pair of marches (in 120 months of seeds 7 and 11 the computer
// camps' fights never asked it: perf probe), so 10,000 exchanges stand for far more fighting than a campaign
// has; the 10 ms once named for it too was the exchange's own goal, not a wait of the player's.
#include "ai/CampFightDay.h"
#include "ai/CampFightExchange.h"
#include "common/GameRandom.h"
#include "general/CArmyUnit.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kExchanges = 10000;
constexpr int kFirstGeneral = 9001;
constexpr int kTypes[6] = {1, 3, 5, 13, 19, 25};

// A march of six units, each with a main and a vice general of invented abilities and skills.
CWork* buildForce(int firstId)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    CGeneral* leader = generals->getPooledGeneral(firstId);
    CWork* work = leader->getWork();
    work->setType(6);
    work->troops.reset();
    work->troops.leader = leader;
    for (int slot = 0; slot < 6; ++slot) {
        CGeneral* main = generals->getPooledGeneral(firstId + 2 * slot);
        CGeneral* vice = generals->getPooledGeneral(firstId + 2 * slot + 1);
        for (int i = 0; i < CGeneral::kAbilityCount; ++i) {
            main->setAbilityTotal(i, 60 + (i * 7 + slot * 13) % 60);
            vice->setAbilityTotal(i, 50 + (i * 11 + slot * 5) % 50);
        }
        main->setSkillLevel(slot % 6, 60);
        vice->setSkillLevel(10, slot == 2 ? 55 : 0);
        CArmyUnit unit;
        unit.armyType = kTypes[slot];
        unit.general = main;
        unit.viceGeneral = vice;
        unit.soldiers = 4000 + 700 * slot;
        unit.exp = 200 + 100 * slot;
        unit.morale = 90;
        work->troops.addArmy(unit);
    }
    return work;
}

void BM_FightExchangesOnSnapshots(benchmark::State& state)
{
    seedRandom(7);
    static fightexchange::TExchangeSide a;
    static fightexchange::TExchangeSide b;
    fightexchange::readSide(buildForce(kFirstGeneral), a);
    fightexchange::readSide(buildForce(kFirstGeneral + 20), b);
    TFightDayRecord ra;
    TFightDayRecord rb;
    int sink = 0;
    for (auto _ : state) {
        for (int i = 0; i < kExchanges; ++i) {
            fightexchange::runExchange(a, b, ra, rb);
            sink += ra.killed(0) + rb.killed(0);
        }
        benchmark::DoNotOptimize(sink);
    }
    state.counters["exchanges"] = kExchanges;
}
BENCHMARK(BM_FightExchangesOnSnapshots)->Unit(benchmark::kMillisecond);

void BM_FightExchangesThroughTheCommand(benchmark::State& state)
{
    seedRandom(7);
    CWork* first = buildForce(kFirstGeneral);
    CWork* second = buildForce(kFirstGeneral + 20);
    TFightDayRecord ra;
    TFightDayRecord rb;
    int sink = 0;
    for (auto _ : state) {
        for (int i = 0; i < kExchanges; ++i) {
            campFightDay().fightDay(first, second, 0, 0, 0, ra, rb);
            sink += ra.killed(0) + rb.killed(0);
        }
        benchmark::DoNotOptimize(sink);
    }
    state.counters["exchanges"] = kExchanges;
}
BENCHMARK(BM_FightExchangesThroughTheCommand)->Unit(benchmark::kMillisecond);

} // namespace
