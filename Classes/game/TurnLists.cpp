/*
 * Keeps two file-wide lists of raw pointers, filled and emptied through the functions below;
 * nothing filters out nulls or duplicates.
 */
#include "game/TurnLists.h"

namespace {

std::vector<turnlists::FoundGeneral> found;
std::vector<CCity*> rebels;

} // namespace

namespace turnlists {

void addFoundGeneral(CGeneral* finder, CGeneral* general)
{
    found.emplace_back(finder, general);
}

const std::vector<FoundGeneral>& foundGenerals()
{
    return found;
}

void clearFoundGenerals()
{
    found.clear();
}

void removeFirstFoundGeneral()
{
    // Erasing from an empty vector is undefined, so an empty list is left alone.
    if (!found.empty())
        found.erase(found.begin());
}

void addRebelCity(CCity* city)
{
    rebels.push_back(city);
}

const std::vector<CCity*>& rebelCities()
{
    return rebels;
}

void clearRebelCities()
{
    rebels.clear();
}

} // namespace turnlists
