#pragma once

#include "map/CTileManager.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One centre tile of a siege map and the tiles at distance 1..7 from it, hand-made per map type.
struct CSiegeRangeEntry {
    static constexpr int kRingCount = 7;
    std::uint32_t key = 0;
    int column = 0;
    int row = 0;
    // Ring i: (column, row) of the tiles at distance i + 1, in file order, duplicates kept.
    std::vector<std::pair<int, int>> rings[kRingCount];
};

// The attack and skill ranges of siege maps, read once from "battlemaps/siegemapconfig.txt". When it has no
// entry for a centre the callers mark the range on the grid themselves.
class CSiegeMapConfig {
public:
    static constexpr int kNoSiegeMap = 255;

    // Created and loaded on the first call, never destroyed.
    static CSiegeMapConfig* getInstance();

    // An empty table; the singleton loads the shipped file.
    CSiegeMapConfig() = default;

    // False, with the tables left empty and a log line, when the file is missing or does not parse.
    bool LoadSiegeMapConfig();
    bool LoadSiegeMapConfigFromText(const std::string& text, const char* sourceName);

    // 0 or 1 on siege maps; 255 (or anything else) when the battle uses no table.
    void SetSiegeType(int type) { currentType = type; }
    int GetSiegeType() const { return currentType; }

    // Fills the list with the centre's rings 1 .. min(n, 6) + 1 from the farthest in and the centre last;
    // every listed tile takes its ring distance (a tile in several rings ends with the smallest). Blocked
    // ring tiles are marked but not listed; the centre is listed blocked or not. The list's size, or 0 when
    // the table has no entry, no siege type is set or no list is given.
    int GetRangeTiles(CTileManager* grid, CMapTile* centre, int n, CTileManager::TileList* list) const;

    const CSiegeRangeEntry* FindEntry(int type, int column, int row) const;
    std::size_t EntryCount(int type) const;

private:
    static std::uint32_t KeyOf(int column, int row);

    int currentType = -1;
    std::map<std::uint32_t, CSiegeRangeEntry> tables[2];
};
