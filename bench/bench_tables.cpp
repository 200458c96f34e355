// Loading every shipped configuration table (goal: under 100 ms for all of them together).
#include "common/ConfigTable.h"
#include "platform/FileIO.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>
#include "BuildPaths.h"

namespace {

// Every config/**/*.txt except the language tables, which are line records, not JSON.
std::vector<std::string> tablePaths()
{
    namespace fs = std::filesystem;
    std::vector<std::string> paths;
    fs::path root = fs::path(VARKELM_SOURCE_DIR) / "config";
    std::error_code ec;
    // The error-code overloads report a missing or unreadable folder through ec instead of
    // throwing; the walk then ends with the paths gathered so far.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        fs::path rel = fs::relative(it->path(), fs::path(VARKELM_SOURCE_DIR));
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix without scanning the rest of the path.
        if (it->is_regular_file() && it->path().extension() == ".txt" &&
            rel.string().rfind("config/language/", 0) != 0) {
            paths.push_back(rel.string());
        }
    }
    return paths;
}

void BM_LoadAllTables(benchmark::State& state)
{
    const std::vector<std::string> paths = tablePaths();
    std::size_t rows = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter shows the rows of one full load, however many passes
        // run.
        rows = 0;
        for (const std::string& path : paths) {
            CConfigTable table;
            // Reading the file is timed together with parsing it; only the search for the paths
            // stays outside.
            table.parse(readResourceText(path.c_str()));
            rows += static_cast<std::size_t>(table.rowCount());
            benchmark::DoNotOptimize(table);
        }
    }
    state.counters["tables"] = static_cast<double>(paths.size());
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

} // namespace
