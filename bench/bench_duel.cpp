// 10,000 duels resolved with both sides' timelines, from varied stats, moves and seeds: the work of the duel
// rules behind every watched or quick duel and of a tournament's screenless contests many times over
// (goal: under 50 ms).
#include "common/GameRandom.h"
#include "duel/CSoloDuel.h"
#include "duel/DuelTables.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kDuels = 10000;

DuelFighter fighter(int n)
{
    DuelFighter f;
    f.ability8 = 40 + n * 7 % 60;
    f.ability9 = 40 + n * 11 % 60;
    f.ability10 = 40 + n * 13 % 60;
    f.ability11 = 40 + n * 17 % 60;
    f.ability12 = 40 + n * 19 % 60;
    f.ability15 = 40 + n * 23 % 60;
    f.soloType = n % 3;
    f.weaponLevel = n % 8;
    f.horseLevel = n % 6;
    f.armourLevel = n % 5;
    f.mainWeaponType = n % 2;
    f.subWeaponType = n % 4 == 0 ? 1 : 0;
    return f;
}

void BM_TenThousandDuelsWithTimelines(benchmark::State& state)
{
    std::vector<DuelFighter> fighters;
    for (int n = 0; n < 64; ++n)
        fighters.push_back(fighter(n));
    for (auto _ : state) {
        seedRandom(7);
        long events = 0;
        for (int d = 0; d < kDuels; ++d) {
            int first[5];
            int second[5];
            for (int r = 0; r < 5; ++r) {
                // Player moves 1 to 7 and the computer's fixed sequences.
                first[r] = 1 + (d + r * 3) % 7;
                second[r] = kSoloFixedMoves[d % 6][r];
            }
            CSoloDuel duel;
            benchmark::DoNotOptimize(duel.run(fighters[static_cast<size_t>(d % 64)], first,
                                              fighters[static_cast<size_t>((d * 5 + 1) % 64)], second, d % 2,
                                              d % 3 == 0, d % 5 == 0));
            events += static_cast<long>(duel.side(0).events.size() + duel.side(1).events.size());
        }
        benchmark::DoNotOptimize(events);
    }
}
BENCHMARK(BM_TenThousandDuelsWithTimelines)->Unit(benchmark::kMillisecond);

} // namespace
