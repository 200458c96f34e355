// Listing a writable folder whose 21 slots all hold a full-size save: the reference save of ten campaign years
// (about 430 KB), once per slot with its own index and tail. Each listing reads, parses and checks every file
// whole and reads the stage's summary once per save, as the save list does after every save and delete.
// Goal: under 0.5 s: the list is the answer to a press the player has just made (open the list, save, delete),
// and this is its worst case, every slot full of a ten-year campaign.
#include "BuildPaths.h"
#include "platform/FileIO.h"
#include "common/Hash.h"
#include "common/SaveScan.h"
#include "platform/CPlatformSdk.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

const std::string kReferenceSave = std::string(VARKELM_SOURCE_DIR) + "/tests/golden/autoplay-seed11-120months.xml";

std::string forSlot(const std::string& save, int slot)
{
    std::string body = save.substr(0, save.size() - kSaveTailBytes);
    const std::string from = "index=\"0\"";
    const std::size_t at = body.find(from);
    if (at != std::string::npos)
        body.replace(at, from.size(), "index=\"" + std::to_string(slot) + "\"");
    char tail[kSaveTailBytes + 1];
    std::snprintf(tail, sizeof tail, "<tail TYPE=\"QELT\"version=\"%08x\"hash=\"%08x\"size=\"%08x\"/>", 3u,
                  bufferHash(body.data(), static_cast<long long>(body.size())),
                  static_cast<unsigned>(body.size() + kSaveTailBytes));
    return body + tail;
}

void BM_ScanTwentyOneFullSaves(benchmark::State& state)
{
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("varkelm-bench-savelist-" + std::to_string(::getpid()))).string() +
        "/";
    std::filesystem::create_directories(folder);
    std::string save;
    if (readWholeFile(kReferenceSave, save) != 0) {
        state.SkipWithError("no reference save");
        return;
    }
    for (int row = 0; row < kSaveListRows; ++row) {
        const int slot = saveSlotOfRow(row);
        const std::string name = slot == 0     ? "zv_auto.xml"
                                 : slot == 100 ? "zv_hard_auto.xml"
                                               : "zv_" + std::to_string(slot) + ".xml";
        const std::string text = forSlot(save, slot);
        writeWholeFile(folder + name, text.data(), text.size());
    }
    std::size_t listed = 0;
    for (auto _ : state) {
        std::vector<TSaveSummary> rows;
        scanSaveFiles(folder, rows);
        listed = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
    state.counters["bytes_per_file"] = static_cast<double>(save.size());
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ScanTwentyOneFullSaves)->Unit(benchmark::kMillisecond);

} // namespace
