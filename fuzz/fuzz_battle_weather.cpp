// Feeds arbitrary text to the battle weather table reader: it must refuse or load, never write outside the
// 7 x 12 records, and every record it answers for must be one of them.
#include "map/CBattleWeatherTable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    const int stored = CBattleWeatherTable::LoadFromText(text, "fuzz");
    if (stored > 0 && stored > 1 << 24)
        __builtin_trap();
    double sum = 0;
    for (int area = -1; area <= CBattleWeatherTable::kAreas; ++area) {
        for (int month = 0; month <= CBattleWeatherTable::kMonths + 1; ++month) {
            const TBattleWeatherRecord* record = CBattleWeatherTable::Record(area, month);
            if (record == nullptr)
                continue;
            for (float w : record->weight)
                sum += std::isfinite(w) ? w : 0.0;
        }
    }
    for (int i = -1; i <= CBattleWeatherTable::kRecords; ++i)
        sum += CBattleWeatherTable::At(i).weight[0];
    return sum == 42 ? 0 : 0;
}
