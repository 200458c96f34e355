/*
 * Parses the siege range table into two maps, one per map type, and answers range queries from
 * them. Loading walks the siegemap, tile and mapping elements: a tile's centre becomes a packed
 * key and the text of its mappings fills its rings. SetSiegeType has to choose 0 or 1 before
 * GetRangeTiles yields anything, since the current type starts at -1. A query also writes ring
 * distances into the grid's own tiles.
 */
#include "map/CSiegeMapConfig.h"

#include "base/CCConsole.h"
#include "platform/FileIO.h"
#include "common/XMLDocment.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr const char* kConfigFile = "battlemaps/siegemapconfig.txt";

// "%d,%d"; false when the text does not hold two numbers of the int range.
bool readPair(const char* text, int& column, int& row)
{
    if (!text)
        return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so one reset here lets the
    // single ERANGE test below cover both numbers.
    errno = 0;
    const long long a = std::strtoll(text, &end, 10);
    if (end == text || *end != ',')
        return false;
    const char* second = end + 1;
    const long long b = std::strtoll(second, &end, 10);
    if (end == second || errno == ERANGE)
        return false;
    constexpr long long lo = std::numeric_limits<int>::min();
    constexpr long long hi = std::numeric_limits<int>::max();
    if (a < lo || a > hi || b < lo || b > hi)
        return false;
    // Written only after every check has passed, so a failed read leaves the caller's values
    // alone.
    column = static_cast<int>(a);
    row = static_cast<int>(b);
    return true;
}

// Appends the ";"-separated pairs of a mapping's text; pieces that are no pair are skipped.
void readRing(const char* text, std::vector<std::pair<int, int>>& ring)
{
    if (!text)
        return;
    std::string all(text);
    std::size_t start = 0;
    // The last piece ends at size(), which moves start to size() + 1 and ends the loop. "3,4;5,6;"
    // gives two pairs and an empty piece that readPair refuses.
    while (start <= all.size()) {
        std::size_t end = all.find(';', start);
        if (end == std::string::npos)
            end = all.size();
        int column = 0, row = 0;
        if (readPair(all.substr(start, end - start).c_str(), column, row))
            ring.emplace_back(column, row);
        start = end + 1;
    }
}

} // namespace

CSiegeMapConfig* CSiegeMapConfig::getInstance()
{
    static CSiegeMapConfig* instance = [] {
        auto* config = new CSiegeMapConfig();
        config->LoadSiegeMapConfig();
        return config;
    }();
    return instance;
}

std::uint32_t CSiegeMapConfig::KeyOf(int column, int row)
{
    // Column 10, row 5 gives 10 * 65536 + 5 = 655365. Keys are distinct as long as both numbers
    // lie in 0 to 65535.
    return (static_cast<std::uint32_t>(column) << 16) | static_cast<std::uint32_t>(row);
}

bool CSiegeMapConfig::LoadSiegeMapConfig()
{
    const std::string text = readResourceText(kConfigFile);
    if (text.empty()) {
        cocos2d::logWarning("%s: missing; siege maps mark their ranges on the grid", kConfigFile);
        return false;
    }
    return LoadSiegeMapConfigFromText(text, kConfigFile);
}

bool CSiegeMapConfig::LoadSiegeMapConfigFromText(const std::string& text, const char* sourceName)
{
    // Cleared before parsing, so a failed load leaves no old entries and a second load replaces
    // the first.
    tables[0].clear();
    tables[1].clear();
    CXMLDocment document(text.c_str());
    CXMLNode root = document.firstElement("siegemapcofig");
    if (!document.loaded() || root.isNull()) {
        cocos2d::log("%s: not a siege map table (no \"siegemapcofig\" element)", sourceName);
        return false;
    }
    for (CXMLNode map = root.firstChild("siegemap"); !map.isNull(); map = map.nextSiblingNamed("siegemap")) {
        const int type = map.attributeInt("type", 0);
        if (type != 0 && type != 1)
            continue;
        for (CXMLNode tile = map.firstChild("tile"); !tile.isNull(); tile = tile.nextSiblingNamed("tile")) {
            CSiegeRangeEntry entry;
            if (!readPair(tile.attribute("pt"), entry.column, entry.row))
                continue;
            entry.key = KeyOf(entry.column, entry.row);
            for (CXMLNode mapping = tile.firstChild("mapping"); !mapping.isNull();
                 mapping = mapping.nextSiblingNamed("mapping")) {
                const int distance = mapping.attributeInt("distance", 0);
                // Distances count from 1 and rings from 0, so distance 7 fills rings[6]. Several
                // mappings with the same distance add to the same ring.
                if (distance >= 1 && distance <= CSiegeRangeEntry::kRingCount)
                    readRing(mapping.text(), entry.rings[distance - 1]);
            }
            // The first entry of a centre wins.
            tables[type].emplace(entry.key, std::move(entry));
        }
    }
    return true;
}

const CSiegeRangeEntry* CSiegeMapConfig::FindEntry(int type, int column, int row) const
{
    if (type != 0 && type != 1)
        return nullptr;
    auto it = tables[type].find(KeyOf(column, row));
    return it == tables[type].end() ? nullptr : &it->second;
}

std::size_t CSiegeMapConfig::EntryCount(int type) const
{
    return (type == 0 || type == 1) ? tables[type].size() : 0;
}

int CSiegeMapConfig::GetRangeTiles(CTileManager* grid, CMapTile* centre, int n, CTileManager::TileList* list) const
{
    // Returns before ClearRange, so without a siege type the marks already on the grid stay.
    if ((currentType != 0 && currentType != 1) || !grid || !centre)
        return 0;
    grid->ClearRange();
    const CSiegeRangeEntry* entry = FindEntry(currentType, centre->column, centre->row);
    if (!entry)
        return 0;
    // Farthest ring first, so a tile listed in several rings ends with the smallest distance.
    const int last = std::min(n, CSiegeRangeEntry::kRingCount - 1);
    // An n of 0 covers only the tiles at distance 1, 6 or more covers all seven rings, and a
    // negative n leaves just the centre.
    for (int i = last; i >= 0; --i) {
        for (const auto& [column, row] : entry->rings[i]) {
            CMapTile* tile = grid->GetTile(column, row);
            if (!tile)
                continue;
            tile->rangeDistance = i + 1;
            if (!tile->block && list)
                list->push_back(tile);
        }
    }
    // Set after the rings, so a centre that appears in one of its own rings still ends at 0.
    centre->rangeDistance = 0;
    if (!list)
        return 0;
    list->push_back(centre);
    return static_cast<int>(list->size());
}
