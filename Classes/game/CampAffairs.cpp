/*
 * Finds the affairs that decide for a city through its camp's turn controller, or null when a
 * check fails.
 */
#include "game/CampAffairs.h"

#include "game/CCampTurnController.h"
#include "world/CCamp.h"
#include "world/CCity.h"

namespace campaffairs {

CAffairs* affairsFor(CCamp* camp, const CCity* city, CityCheck check)
{
    if (!CCamp::isValid(camp) || (check == kValidCity && !CCity::isValid(city)))
        return nullptr;
    return campTurnController(camp).getAffairsForCity(city);
}

} // namespace campaffairs
