#pragma once

// The battle weather table: for each of 7 weather areas and 12 months, the weights of the six weather kinds
// and of the eight winds that the set-up draws a battle's days from. Process-wide; every new battle layer
// clears and reloads it.

#include <array>
#include <string_view>

struct TBattleWeatherRecord {
    static constexpr int kWeatherKinds = 6;
    static constexpr int kWinds = 8;
    // 0..5 weather kinds 0..5, 6..13 winds 1..8.
    std::array<float, kWeatherKinds + kWinds> weight{};
};

class CBattleWeatherTable {
public:
    static constexpr const char* kPath = "config/battlefield/battlefieldweatherandwindinfo.txt";
    static constexpr int kAreas = 7;
    static constexpr int kMonths = 12;
    static constexpr int kRecords = kAreas * kMonths;

    static void Clear();
    // Clears the table, then reads the rows of a table text. Rows with an area outside 0..6 or a month outside
    // 1..12 are skipped with a log line naming the source and the row. Returns the rows stored, or -1 when the
    // text is not JSON (the table stays 0). A document of another shape stores nothing.
    static int LoadFromText(std::string_view text, const char* sourceName);
    // Reads the shipped file; a file that is missing or not JSON is reported naming it (the load-error stop),
    // and leaves the table 0.
    static int Load();
    static int LoadFile(const char* path);

    // The record of (area 0..6, month 1..12); null outside.
    static const TBattleWeatherRecord* Record(int area, int month);
    static int RecordIndex(int area, int month) { return area * kMonths + (month - 1); }
    static const TBattleWeatherRecord& At(int index);
};
