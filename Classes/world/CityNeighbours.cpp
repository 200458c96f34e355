/*
 * Filters a city's neighbour list down to its enabled cities, passing over null entries; the
 * caller does not own the returned pointers.
 */
#include "world/CityNeighbours.h"

#include "world/CCity.h"

std::vector<CCity*> enabledNeighbours(const CCity* city)
{
    std::vector<CCity*> list;
    if (!city)
        return list;
    for (CCity* n : city->neighbours)
        if (n && n->isEnabled())
            list.push_back(n);
    return list;
}
