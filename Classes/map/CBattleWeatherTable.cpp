/*
 * Turns the rows of a JSON table text into one flat process-wide array of weight records and
 * answers lookups in it. A file load passes from Load through LoadFile, which reads the text, to
 * LoadFromText, which clears the array and stores row by row. A record that no row names keeps
 * zero weights. Record and At hand out addresses inside that array, so a later load changes what
 * earlier callers see through them.
 */
#include "map/CBattleWeatherTable.h"

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"

#include <cstdio>
#include <string>

namespace {

std::array<TBattleWeatherRecord, CBattleWeatherTable::kRecords> g_table{};

void fillRecord(TBattleWeatherRecord& record, const CConfigRow& row)
{
    char key[16];
    for (int k = 0; k < TBattleWeatherRecord::kWeatherKinds; ++k) {
        std::snprintf(key, sizeof key, "WeatherType%d", k);
        record.weight[static_cast<std::size_t>(k)] = row.getFloat(key);
    }
    // The winds follow the six weather weights: WindType0 lands in weight[6] and WindType7 in
    // weight[13].
    for (int k = 0; k < TBattleWeatherRecord::kWinds; ++k) {
        std::snprintf(key, sizeof key, "WindType%d", k);
        record.weight[static_cast<std::size_t>(TBattleWeatherRecord::kWeatherKinds + k)] = row.getFloat(key);
    }
}

} // namespace

void CBattleWeatherTable::Clear()
{
    g_table.fill(TBattleWeatherRecord{});
}

int CBattleWeatherTable::LoadFromText(std::string_view text, const char* sourceName)
{
    Clear();
    CConfigTable table;
    if (!table.parse(text))
        return -1;
    int stored = 0;
    for (int i = 0; i < table.rowCount(); ++i) {
        const CConfigRow row = table.row(i);
        const int area = row.getInt("Area");
        const int month = row.getInt("Month");
        // Outside the 7 x 12 records a row would write past the table.
        if (area < 0 || area >= kAreas || month < 1 || month > kMonths) {
            cocos2d::log("%s: row %d has Area %d and Month %d outside 0..6 and 1..12, skipped", sourceName, i, area,
                         month);
            continue;
        }
        // Area 2 and month 3 give record 2 * 12 + 2 = 26. A repeated pair overwrites the earlier
        // one and is counted again.
        fillRecord(g_table[static_cast<std::size_t>(RecordIndex(area, month))], row);
        ++stored;
    }
    return stored;
}

int CBattleWeatherTable::Load()
{
    return LoadFile(kPath);
}

int CBattleWeatherTable::LoadFile(const char* path)
{
    const std::string text = readResourceText(path);
    // Empty text fails like text that does not parse; a parsed table that stores 0 rows is not
    // reported.
    const int stored = text.empty() ? -1 : LoadFromText(text, path);
    if (stored < 0) {
        Clear();
        fatalLoadError(true, 0, path);
    }
    return stored;
}

const TBattleWeatherRecord* CBattleWeatherTable::Record(int area, int month)
{
    if (area < 0 || area >= kAreas || month < 1 || month > kMonths)
        return nullptr;
    return &g_table[static_cast<std::size_t>(RecordIndex(area, month))];
}

const TBattleWeatherRecord& CBattleWeatherTable::At(int index)
{
    // Indexes outside 0..83 share this zero record, so the caller needs no null check.
    static const TBattleWeatherRecord blank{};
    if (index < 0 || index >= kRecords)
        return blank;
    return g_table[static_cast<std::size_t>(index)];
}
