#pragma once

class CCity;
class CWork;

// What one fight records. Only the city damage side exists yet; the fight works add the rest.
class CCombatStatistics {
public:
    CCombatStatistics() = default;
    CCombatStatistics(CWork* first, CWork* second, CCity* fought) : firstWork(first), secondWork(second), city(fought)
    {
    }
    virtual ~CCombatStatistics() = default;

    // Adds the five losses when the city is the one this fight is about; other cities are ignored.
    void addCityDamage(const CCity* target, int defence, int agriculture, int business, int irrigation, int safety);

    CWork* firstWork = nullptr;
    CWork* secondWork = nullptr;
    CCity* city = nullptr;
    int def = 0;
    int agr = 0;
    int bus = 0;
    int irr = 0;
    int saf = 0;
};
