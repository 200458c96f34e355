#pragma once

#include "battlefield/CBattleFieldInfo.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class CCamp;
class CCity;
class CConfigTable;

// Answers on which battlefield a fight in the field takes place and which battle map belongs to it, from
// "config/battlefield/battlefieldinfo.txt" and "config/battlefield/battlefieldmapinfo.txt".
class CBattleFieldInfoManager {
public:
    static constexpr const char* kFieldPath = "config/battlefield/battlefieldinfo.txt";
    static constexpr const char* kMapPath = "config/battlefield/battlefieldmapinfo.txt";

    // Created and both tables loaded on first use; a table that is not JSON ends the program with the load
    // error naming it.
    static CBattleFieldInfoManager* getInstance();
    // Drops the instance (tests); the next getInstance loads the tables again.
    static void destroyInstance();

    // Replace the records from table texts; false (and no records of that table) when the text is not JSON.
    bool loadFieldsFromText(std::string_view text);
    bool loadMapsFromText(std::string_view text);

    // The record of the tile, or null.
    const TBattleFieldInfo* findAt(int column, int row) const;
    // The battle-map record at that position in file order, or null outside the table.
    const TBattleFieldMapInfo* getMapInfo(int index) const;
    int fieldCount() const { return static_cast<int>(m_fields.size()); }
    int mapCount() const { return static_cast<int>(m_maps.size()); }

    // Days a march of the camp from the tile needs to the target city, never below 0: own tiles count half.
    int estimateMarchDays(const CCamp* camp, int column, int row, const CCity* target) const;
    // The same for a route already found.
    int estimateDaysForRoute(const CCamp* camp, const std::vector<std::pair<int, int>>& route,
                             const CCity* target) const;

    static int64_t tileKey(int column, int row) { return static_cast<int64_t>(column) * 65536 + row; }

private:
    void load();
    void fillFields(const CConfigTable& table);
    void fillMaps(const CConfigTable& table);

    // The city id of each tile's record (-1 none) over the tiles the records span, for the march reckoning
    // that looks up every tile of a route; empty when they span too wide a field (the map answers then).
    void indexTileCities();
    int tileCity(int column, int row) const;

    std::map<int64_t, TBattleFieldInfo> m_fields;
    std::vector<TBattleFieldMapInfo> m_maps;
    std::vector<int> m_tileCities;
    int m_tileColumns = 0;
    int m_tileRows = 0;

    // The camp AI asks the same estimates many times a month, and cities change hands only a few times a
    // year: the days of a camp in play hang only on the cities it owns (the rest it goes around and counts as
    // foreign), so they are kept while no city comes to it or leaves it, the city table and the road grid stay
    // the ones they were reckoned on and no search's blocks lie on the road, and are the days a new reckoning
    // gives.
    struct MarchQuestion {
        const CCamp* camp;
        int column;
        int row;
        const CCity* target;
        bool operator==(const MarchQuestion&) const = default;
    };
    struct MarchQuestionHash {
        std::size_t operator()(const MarchQuestion& q) const;
    };
    struct MarchAnswer {
        int days;
        std::uint64_t ownedCities; // the camp's CCity::ownedCitiesStamp then
    };
    mutable std::unordered_map<MarchQuestion, MarchAnswer, MarchQuestionHash> m_marchDays;
    mutable std::uint64_t m_marchCities = 0;
    mutable std::uint64_t m_marchGrid = 0;
};
