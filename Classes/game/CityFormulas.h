#pragma once

#include <functional>
#include <vector>

class CArmyUnit;
class CCity;
class CGeneral;

// Points one development work adds; the general's own city is the one used, not the city argument.
int agricultureGain(const CGeneral* general, int intensity, const CCity* city);
int businessGain(const CGeneral* general, int intensity, const CCity* city);
int irrigationGain(const CGeneral* general, int intensity, const CCity* city);
int defenceGain(const CGeneral* general, int intensity, const CCity* city);
int safetyGain(const CGeneral* general, int intensity, const CCity* city);
// 1.5 for intensity 1, 2.0 for 2, else 1.0.
float developmentIntensityFactor(int intensity);
// The extra result rolled when a development work begins (game random numbers).
bool developmentBonusRoll(const CCity* city, int intensity);

int getConscriptCapacity(const CGeneral* general);
int conscriptionCost(const CCity* city, int count, int armyType);
int conscriptionFoodCost(const CCity* city, int count, int armyType);
int armyTypePrice(const CCity* city, int armyType);
int armyTypeCityPrice(const CCity* city, int armyType);

float getTrainingAwardFactor(const CGeneral* general, const CArmyUnit* unit);
int getTrainingExpGain(const CGeneral* general, const CArmyUnit* unit);
int getTrainingMoraleGain(const CGeneral* general, const CArmyUnit* unit);

int getIntelCapacity(const CGeneral* general);
int getIntelGain(const CGeneral* general, int money);

// Which works a city can start. The works register the availability test of their type; a type without one
// can never start.
struct StartableWork {
    int workType = 0;
    int flag = 0;
};
using WorkAvailabilityCheck = std::function<bool(const CCity* city, int food, int money)>;
// Replaces the test of a work type (an empty function removes it).
void registerWorkAvailability(int workType, WorkAvailabilityCheck check);
// Fills each entry's flag (all 0 when the city has no idle officer); returns the last flag written.
int collectStartableWorks(const CCity* city, std::vector<StartableWork>& entries);
