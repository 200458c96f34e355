// The city manager's part of the world map: the outer border of a group of cities, and forgetting the cities'
// map areas, the selection and the click handlers when the map goes.
#include "world/CCityManager.h"

#include "world/CityBorderTable.h"

void CCityManager::collectGroupBorder(const std::vector<CCity*>& group, std::set<int>& result)
{
    std::set<int> inner;
    for (const CCity* city : group) {
        if (city == nullptr)
            continue;
        const int* row = cityborders::segmentsOf(city->id);
        for (int i = 0; i < cityborders::kMaxSegmentsPerCity && row[i] != -1; ++i)
            if (!result.insert(row[i]).second)
                inner.insert(row[i]);
    }
    for (int segment : inner)
        result.erase(segment);
}

void CCityManager::unbindWorldMap()
{
    for (auto* table : {&m_cities, &m_extraCities})
        for (auto& city : *table)
            if (city)
                city->cityArea.reset();
    m_selectedCity = nullptr;
    m_worldCityHandler.reset();
    m_mainCityHandler.reset();
    m_campHandler.reset();
    m_worldScreenHandler.reset();
    m_cityClickCallback.reset();
    m_savedHandlers.reset();
}
