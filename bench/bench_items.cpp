// The item sections of a save: writing and reading back 5,000 made items with their own names, the size a long
// campaign reaches (goal: either way well under 50 ms, so an autosave stays unnoticed).
#include <benchmark/benchmark.h>

#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"

#include <string>

namespace {

// Times the item sections in both directions through the shared item manager. fill empties the
// manager and makes the items, save writes both sections into one text, and the load benchmark
// reads that text back. Each benchmark releases its items at the end, so none stay behind in the
// singleton.
void fill(CGameItemManager* items, int count)
{
    items->releaseAll();
    for (int k = 0; k < count; ++k) {
        TItemTemplate custom;
        // Ids cycle through 1 to 50 (k = 49 gives 50, k = 50 gives 1), while the names stay
        // distinct.
        custom.id = 1 + k % 50;
        custom.namestr = "Oak \"heart\" Charm " + std::to_string(k);
        custom.descstr = "A keepsake <tempered> & kept";
        CGameItem* item = items->createImportedItem(custom);
        item->isnew = k % 2;
    }
}

std::string save(const CGameItemManager* items)
{
    CTextBuffer out;
    // One root element holds both sections, and loading looks them up beneath it.
    out.appendText("<save>\n");
    items->saveItems(out);
    items->saveNewItems(out);
    out.appendText("</save>\n");
    return std::string(out.data(), out.size());
}

void BM_SaveItemSections(benchmark::State& state)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    fill(items, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(save(items));
    items->releaseAll();
}
BENCHMARK(BM_SaveItemSections)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_LoadItemSections(benchmark::State& state)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    fill(items, static_cast<int>(state.range(0)));
    std::string text = save(items);
    for (auto _ : state) {
        // Empties the manager so that passes don't pile up; this and the parsing count towards the
        // measured time.
        items->releaseAll();
        CXMLDocment doc(text.c_str());
        items->loadItems(doc.rootElement().firstChild("gameiteminfo"));
        items->loadNewItems(doc.rootElement().firstChild("newgameiteminfo"));
        benchmark::DoNotOptimize(items->getItemCount());
    }
    items->releaseAll();
}
BENCHMARK(BM_LoadItemSections)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
