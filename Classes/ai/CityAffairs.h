#pragma once

#include "ai/AiRecords.h"

#include <array>
#include <vector>

class CCity;

// The camp module's month for one city of a computer camp (its command 5): every one of the thirty affairs gets
// a priority from the city as it stands, and the affairs above 0 run from the highest priority down.
namespace cityaffairs {

inline constexpr int kAffairCount = 30;
using Priorities = std::array<int, kAffairCount>;

struct Affair {
    int number = 0;
    int priority = 0;
};

// What the priorities read besides the city record: the months played and the city's side's setting factors.
struct AffairsContext {
    CityInfo city;
    int monthsElapsed = 0;
    bool campValid = false;
    int campCityCount = 0;
    int captives = 0;
};

AffairsContext readContext(CCity* city);
Priorities affairPriorities(const AffairsContext& context);
// Highest priority first. Equal priorities keep ascending affair numbers, so a seeded game takes the same
// affairs in the same order in every build.
using RunOrder = std::array<Affair, kAffairCount>;
RunOrder runOrder(const Priorities& priorities);

// The conscription test of affair 8 and the attack test of affair 11 (100 go, 0 not now, -20 never).
bool wantsConscription(const CityInfo& info);
int attackPriority(const AffairsContext& context);
// Affair 13's priority.
int transportPriority(const AffairsContext& context);

// Runs the city's month: reads the city, orders its affairs and runs those above 0.
void decideCityAffairs(CCity* city);
// Runs one affair 0..29 for the city whatever its priority.
void runAffair(int affair, CityInfo& info);

// The affairs that act through several cities.
void launchAttack(CityInfo& info);
void runTransport(CityInfo& info);
void runSupplyPlanner(const CityInfo& info);
void rebalanceOfficers(const CityInfo& info);

} // namespace cityaffairs
