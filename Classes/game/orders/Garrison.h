#pragma once

#include "game/GarrisonDismissal.h"

class CCamp;
class CCity;

// The garrison's orders: men of a city's unit sent home, as the troop integration page confirms it.
namespace orders {

struct TReleaseOrder {
    CCity* city = nullptr;
    int armyType = 0;
    int men = 0;
    // The camp whose leader answers for the men released: he loses prestige by their number.
    CCamp* camp = nullptr;
};

// The men leave the unit, the wounded first, and join the city's people; returns what left the unit.
GarrisonDismissal releaseSoldiers(const TReleaseOrder& order);

} // namespace orders
