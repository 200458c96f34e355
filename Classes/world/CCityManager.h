#pragma once

#include "world/CCity.h"

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class CCamp;

// Owns every city record and is the one place where a city is found; holds the road distances between
// cities and runs the steps that touch all cities at the turn of a month.
class CCityManager {
public:
    static constexpr int kMaxCityId = 130;
    static constexpr int kLastBaseCityId = 107;
    static constexpr int kNoRoute = 99999999;
    static constexpr int kAreaCount = 7;
    static constexpr const char* kWorldPathsPath = "config/world/worldpath.txt";

    static CCityManager* getInstance();

    CCity* getNullCity() { return &m_nullCity; }

    // A city of id 1..107 goes to its own position in the base table (so position equals id whatever the
    // file order), a city above 107 to the extra cities. A city whose id is outside 1..130 or already present
    // is refused with a log line (and deleted): false.
    bool addCity(std::unique_ptr<CCity> city);
    // Drops every city (the table loader refills them); only before any camp refers to a city.
    void removeAllCities();
    void resetAllCities();
    // Rebuilds the per-area lists of the base cities (ids up to 107) from their Area.
    void rebuildAreaLists();

    // Road distances from "worldpath.txt"; an unparsable file stops the program with the load error.
    void loadWorldPaths();
    // The same from a text; false when it is not JSON (the distances are then all kNoRoute).
    bool parseWorldPaths(std::string_view json);

    // ---- finding cities (null when nothing matches)
    CCity* findCity(int n) const;
    CCity* findCityAt(int x, int y) const;
    CCity* findCityNear(int x, int y) const;
    CCity* findNearestCity(int x, int y) const;
    // The first city 1..107 whose outline on the world map picture holds the point (even-odd rule).
    CCity* findCityAtPoint(float x, float y) const;
    CCity* pickRandomFreeCity() const;
    void collectKeyCities(std::vector<CCity*>& list) const;
    void collectOrdinaryCities(std::vector<CCity*>& list) const;
    int baseCityCount() const { return static_cast<int>(m_cities.size()); }
    const std::vector<std::unique_ptr<CCity>>& getExtraCities() const { return m_extraCities; }

    // ---- distances (kNoRoute without a road)
    int getDistance(const CCity* a, const CCity* b) const;
    int getDistanceById(int a, int b) const;

    // ---- sets of cities
    static bool areNeighbours(const CCity* a, const CCity* b);
    bool anyCityHasPestilence() const;
    bool areaHasPlayerCity(int area) const;
    bool campOwnsWholeArea(int area, const std::vector<CCity*>& campCities) const;
    const char* getAreaName(const CCity* city, char* buffer, std::size_t size) const;
    const char* getStateName(const CCity* city, char* buffer, std::size_t size) const;
    static const char* getAreaNameByNumber(int n);

    // ---- month steps
    void startMonthStats();
    void updateSpecialCities(int year, int month, int day);
    // Every captive held in a city without a valid owner is released (CCampManager::releaseGeneral).
    void releaseCaptivesOfUnownedCities();
    // The month-end trace of every city's stores to the debug output.
    void writeRoundLog() const;

    // ---- road path of a march: the route's cells, then the target cell in every case
    void findWorldPath(const CCamp* camp, int startX, int startY, const CCity* target, std::pair<int, int> targetCell,
                       std::vector<std::pair<int, int>>& path) const;

private:
    CCityManager();

    CCity m_nullCity;
    std::vector<std::unique_ptr<CCity>> m_cities; // position = id; position 0 stays empty
    std::vector<std::unique_ptr<CCity>> m_extraCities;
    std::vector<CCity*> m_areaCities[kAreaCount];
    std::vector<int> m_distances; // (kMaxCityId + 1)^2, row = from
};
