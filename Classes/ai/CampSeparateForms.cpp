/*
 * These stateless helpers rate a few values by thresholds and work on lists of cities. The list
 * helpers compare cities by pointer with a linear search, and alliedCampCities gathers through
 * appendMissing, so a city met twice is listed once.
 */
#include "ai/CampSeparateForms.h"

#include "ai/AiCampQueries.h"
#include "ai/AiCityQueries.h"

#include <algorithm>

namespace campseparate {

int trainingPriority(long long averageMorale)
{
    // Exactly 100 has to be caught first, because the chain below would give it 10.
    if (averageMorale == 100)
        return -20;
    return averageMorale > 100 ? 0 : averageMorale >= 70 ? 10 : averageMorale >= 50 ? 50 : 80;
}

int officerPriority(bool seat)
{
    return seat ? 1 : -20;
}

float moneyRatio(int money, int runningCost, int otherCost)
{
    // A running cost of 300 and another cost of 100 make the divisor 200, so 1000 money gives 5.
    // Two zero costs divide by 1 instead of 0.
    const float divisor = static_cast<float>(runningCost) / 3.0f + static_cast<float>(otherCost);
    return static_cast<float>(money) / std::max(1.0f, divisor);
}

bool areaInList(int area, const std::vector<CCity*>& list)
{
    std::vector<CCity*> cities;
    aiListAreaCities(area, cities);
    return std::all_of(cities.begin(), cities.end(),
                       [&list](CCity* city) { return std::find(list.begin(), list.end(), city) != list.end(); });
}

void appendMissing(std::vector<CCity*>& list, const std::vector<CCity*>& from)
{
    for (CCity* city : from)
        if (std::find(list.begin(), list.end(), city) == list.end())
            list.push_back(city);
}

std::vector<CCity*> alliedCampCities(CCamp* camp)
{
    std::vector<CCity*> out;
    std::vector<CCamp*> allies;
    // The camp list is the bound: no camp has more allies than there are camps in play.
    aiListAlliedCamps(camp, 1 << 16, allies);
    std::vector<CCity*> cities;
    for (CCamp* ally : allies) {
        aiListCampCities(ally, 1 << 16, cities);
        appendMissing(out, cities);
    }
    return out;
}

} // namespace campseparate
