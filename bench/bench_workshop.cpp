// The smith page's chance pop-up: 100,000 computations of a fusion's grade chances with their lines, over an
// item table of 2,000 made pieces that the cap rule scans each time (goal: one pop-up far below a millisecond,
// so the 100,000 under 5 s; the Release build takes about 1.6 s).
#include <benchmark/benchmark.h>

#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "gui/buildings/CWeaponMakeUI.h"

#include <string>

namespace {

void BM_FusionChancePopup(benchmark::State& state)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    items->releaseAll();
    for (int k = 0; k < 2000; ++k) {
        TItemTemplate custom;
        custom.id = 1 + k % 50;
        custom.namestr = "Piece " + std::to_string(k);
        CGameItem* item = items->createImportedItem(custom);
        item->level = 1 + k % 10;
    }
    const auto& all = items->getItems();
    auto it = all.begin();
    const CGameItem* a = (it++)->second.get();
    const CGameItem* b = (it++)->second.get();
    const CGameItem* c = it->second.get();
    for (auto _ : state) {
        std::size_t length = 0;
        for (int n = 0; n < static_cast<int>(state.range(0)); ++n) {
            const TFusionWeights w = items->getFusionLevelWeights(1, 7, a, b, c);
            length += CWeaponMakeUI::fusionChanceMarkup(w).size();
        }
        benchmark::DoNotOptimize(length);
    }
    items->releaseAll();
}
BENCHMARK(BM_FusionChancePopup)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
