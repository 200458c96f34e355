/*
 * Collects at most one record per city id and writes them all back on request.
 */
#include "editor/CityBackups.h"

#include "world/CCity.h"

#include <algorithm>

bool CCityBackups::keep(CCity& city)
{
    if (has(city.getId()))
        return false;
    // Records the city as it stands at this call, so keep has to run before its first edit.
    m_entries.push_back(orders::currentCityRecord(city));
    return true;
}

bool CCityBackups::has(int cityId) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [cityId](const Entry& entry) { return entry.cityId == cityId; });
}

void CCityBackups::restoreAll() const
{
    for (const Entry& entry : m_entries)
        orders::restoreCityRecord(entry);
}
