#pragma once

#include "ai/AiRecords.h"

#include <vector>

// The AI interface's city operations. Lists are growable here; the system calls bound them at the program's
// buffer.

CityInfo* aiGetCityInfo(CCity* city, CityInfo* out);
// Any city the manager has, enabled or not.
CityInfo* aiGetCityInfoById(int id, CityInfo* out);

int aiCityMoney(const CCity* city);
int aiCityFood(const CCity* city);
int aiCityTroops(const CCity* city);
float aiCityDefenceFactor(const CCity* city);
int aiGarrisonStrength(const CCity* city);
int aiCityArea(const CCity* city);
int aiCityHasDisaster(const CCity* city);
// Some march (work 6) of another camp than the owner's aims at the city.
int aiIsCityUnderThreat(const CCity* city);
// Soldiers of every march aimed at the city, whatever its camp.
int aiIncomingSoldiers(const CCity* city);
// The garrison slot of an army type 0..31; null for any other type.
ArmyUnitInfo* aiGetGarrisonInfo(CCity* city, int armyType, ArmyUnitInfo* out);
// flags[1..31] = whether the city recruits that type; flags[0] is left alone. Answers how many are 1.
int aiListRecruitableArmyTypes(const CCity* city, int flags[32]);
int aiDevelopmentCost(const CCity* city, int intensity, int kind);
int aiConscriptionCost(const CCity* city, int soldiers, int armyType);

// The 50 policy cells of a city block and back.
void aiPolicyCells(const CCity* city, int cells[CityInfo::kPolicyCells]);
// Copies the policy into the record and the record's city. A policy naming an army type outside 0..31 is
// refused (false, nothing changed): the rules index garrisons by it.
bool aiSetCityPolicy(CityInfo* record, const int policy[CityInfo::kPolicyCells]);

inline constexpr int kCityGeneralFilters = 10;
inline constexpr int kNeighbourFilters = 8;
// The city's generals of the filter, in list order, at most capacity. An unknown filter: debug line, 0.
int aiListCityGenerals(CCity* city, int filter, int capacity, std::vector<CGeneral*>& out);
// Every neighbour city of the filter. An unknown filter: debug line, 0.
int aiListNeighbourCities(CCity* city, int filter, std::vector<CCity*>& out);
int aiListAreaCities(int area, std::vector<CCity*>& out);
// Soldiers the city can field for an attack (mode 0) or a defence (mode 1).
int aiCityFieldStrength(const CCity* city, int mode);
// Half the road distance, in whole units.
int aiCityDistance(const CCity* a, const CCity* b);
// Officers older than 16 with a military aptitude above 60.
int aiCountStrongOfficers(CCity* city);
