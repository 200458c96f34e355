#pragma once

#include "world/DisasterOutbreaks.h"

#include <cstddef>
#include <vector>

class CCity;

// The draws the disaster roll makes, in the order it makes them. The game generator answers them; a test
// can install a recorder to check the order.
class IDisasterDraws {
public:
    virtual ~IDisasterDraws() = default;
    virtual float unit();            // [0, 1)
    virtual int range(int a, int b); // [a, b)
    virtual float floatRange(float a, float b);
    virtual float floatBelow(float x);
};

// One row of "config/utility/disasterinfo.txt": the base rates of one map area in one month.
struct TDisasterRate {
    int ID = 0;
    int Area = 0;
    int Month = 0; // 1..12
    float rates[9] = {};
};

// Rolls the month's natural and social disasters of the cities 1..58 and applies a kind's effects to a city.
// Eleven kinds 0..10; kind 5 is the pestilence.
class CDisasterManager {
public:
    static constexpr const char* kPath = "config/utility/disasterinfo.txt";
    static constexpr int kAreas = 7;
    static constexpr int kOutbreakAreas = DisasterOutbreaks::kAreas;
    static constexpr int kOutbreakKinds = DisasterOutbreaks::kKinds;
    static constexpr int kKinds = 11;
    // The platform language under which pestilence, unrest and refugees never happen.
    static constexpr int kGentleLanguage = 6;

    // Created on first use with the shipped table.
    static CDisasterManager* getInstance();

    // Rows outside areas 0..6 or months 1..12 are dropped with a log line; a later row replaces an earlier one.
    void setRows(const std::vector<TDisasterRate>& rows);
    void monthlyRoll();
    void clearMonthFlags();
    void resetOutbreaks();
    void applyToCity(CCity* city, int kind);
    // The effect texts of the kind's non-zero columns, one after another.
    void formatEffects(int kind, char* buffer, std::size_t size) const;

    // Installs draws (null restores the game generator's); returns the previous ones.
    IDisasterDraws* setDraws(IDisasterDraws* draws);

    int languageNumber = 0;
    // The campaign's outbreak record, which its save keeps.
    int (&areaOutbreaks)[kOutbreakAreas][kOutbreakKinds] = disasterOutbreaks().counts;
    TDisasterRate rates[kAreas][12];
    std::vector<CCity*> candidates;

private:
    CDisasterManager() = default;
    IDisasterDraws& draws();
    bool stepPestilence(float factor);
    void rollFollowUps(float factor);
    void rollOutbreaks(float factor);
    bool rollKind(int area, int kind, float factor);
    void markHarvests();
    void rollUnrest();
    void startPestilence();
    void applyRefugees(CCity* city);

    IDisasterDraws* m_draws = nullptr;
};
