#pragma once

#include "world/CCity.h"

#include "common/Delegate.h"

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

class CCamp;

// A click handler of the world map: a city (the chosen city) or a camp (the chosen city's owner).
using CityHandler = galehold::IDelegate1<CCity*>;
using CampHandler = galehold::IDelegate1<CCamp*>;

// Owns every city record and is the one place where a city is found; holds the road distances between
// cities and runs the steps that touch all cities at the turn of a month.
class CCityManager {
public:
    static constexpr int kMaxCityId = 130;
    static constexpr int kLastBaseCityId = 107;
    static constexpr int kNoRoute = 99999999;
    static constexpr int kAreaCount = 7;
    static constexpr const char* kWorldPathsPath = "config/world/worldpath.txt";

    // Inline: the rules ask for it hundreds of thousands of times a campaign year.
    static CCityManager* getInstance()
    {
        static CCityManager* instance = new CCityManager;
        return instance;
    }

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
    // Every city's seat list of idle officers for the big map (the month's start, and when the map opens).
    void rebuildSeatLists();

    // Road distances from "worldpath.txt"; an unparsable file stops the program with the load error.
    void loadWorldPaths();
    // The same from a text; false when it is not JSON (the distances are then all kNoRoute).
    bool parseWorldPaths(std::string_view json);

    // ---- finding cities (null when nothing matches)
    CCity* findCity(int n) const
    {
        if (n >= 0 && n < static_cast<int>(m_cities.size()))
            return m_cities[static_cast<std::size_t>(n)].get();
        return findExtraCity(n);
    }
    CCity* findCityAt(int x, int y) const;
    CCity* findCityNear(int x, int y) const;
    CCity* findNearestCity(int x, int y) const;
    // The first city 1..107 whose outline on the world map picture holds the point (even-odd rule).
    CCity* findCityAtPoint(float x, float y) const;
    CCity* pickRandomFreeCity() const;
    void collectKeyCities(std::vector<CCity*>& list) const;
    void collectOrdinaryCities(std::vector<CCity*>& list) const;
    int baseCityCount() const { return static_cast<int>(m_cities.size()); }
    // The cities of map area 0..6 as the city table listed them; empty for any other area.
    const std::vector<CCity*>& getAreaCities(int area) const;
    const std::vector<std::unique_ptr<CCity>>& getExtraCities() const { return m_extraCities; }
    // The base table by position (position = id; empty places hold null).
    const std::vector<std::unique_ptr<CCity>>& getBaseCities() const { return m_cities; }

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
    // The special-attribute unlock check of every city of the table.
    void runSpecialAttributeChecks();

    // ---- road path of a march: the route's cells, then the target cell in every case
    void findWorldPath(const CCamp* camp, int startX, int startY, const CCity* target, std::pair<int, int> targetCell,
                       std::vector<std::pair<int, int>>& path) const;

    // ---- the world map (its nodes and drawing are bigmap/CWorldMapNodes)
    // The segments listed by exactly one city of the group: its outer border.
    static void collectGroupBorder(const std::vector<CCity*>& group, std::set<int>& result);

    // ---- selection and click handlers (a handler set here belongs to the manager)
    CCity* getSelectedCity() const { return m_selectedCity; }
    void setSelectedCity(CCity* city);
    void setClickedCity(CCity* city);
    void setWorldCityHandler(CityHandler* handler) { m_worldCityHandler.reset(handler); }
    void setMainCityHandler(CityHandler* handler) { m_mainCityHandler.reset(handler); }
    void setCampHandler(CampHandler* handler) { m_campHandler.reset(handler); }
    void setWorldScreenHandler(CityHandler* handler) { m_worldScreenHandler.reset(handler); }
    void setCityClickCallback(CityHandler* handler) { m_cityClickCallback.reset(handler); }
    CityHandler* getWorldCityHandler() const { return m_worldCityHandler.get(); }
    CityHandler* getMainCityHandler() const { return m_mainCityHandler.get(); }
    CampHandler* getCampHandler() const { return m_campHandler.get(); }
    CityHandler* getWorldScreenHandler() const { return m_worldScreenHandler.get(); }
    CityHandler* getCityClickCallback() const { return m_cityClickCallback.get(); }
    // Around a city-picking screen: the four handlers put aside and restored.
    void pushClickHandlers();
    void popClickHandlers();
    // Forgets the cities' map areas, the selection and every handler (with the map's nodes: a new map or a new
    // test).
    void unbindWorldMap();

private:
    CCityManager();
    // An id past the base table: the extra cities by id (addCity takes no id outside 1..kMaxCityId). Inline:
    // the walks over every city id ask for it for each id past the base table.
    CCity* findExtraCity(int n) const
    {
        return n >= 0 && n <= kMaxCityId ? m_extraById[static_cast<std::size_t>(n)] : nullptr;
    }

    CCity m_nullCity;
    std::vector<std::unique_ptr<CCity>> m_cities; // position = id; position 0 stays empty
    std::vector<std::unique_ptr<CCity>> m_extraCities;
    // The extra cities by id: asked for every cell of a march estimate's route, a walk over their records was
    // a cache miss a city.
    std::array<CCity*, kMaxCityId + 1> m_extraById{};
    std::vector<CCity*> m_areaCities[kAreaCount];
    std::vector<int> m_distances; // (kMaxCityId + 1)^2, row = from

    struct SavedHandlers {
        std::unique_ptr<CityHandler> worldCity;
        std::unique_ptr<CityHandler> mainCity;
        std::unique_ptr<CampHandler> camp;
        std::unique_ptr<CityHandler> worldScreen;
    };
    CCity* m_selectedCity = nullptr;
    std::unique_ptr<CityHandler> m_worldCityHandler;
    std::unique_ptr<CityHandler> m_mainCityHandler;
    std::unique_ptr<CampHandler> m_campHandler;
    std::unique_ptr<CityHandler> m_worldScreenHandler;
    std::unique_ptr<CityHandler> m_cityClickCallback;
    std::unique_ptr<SavedHandlers> m_savedHandlers;
};
