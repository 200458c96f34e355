#pragma once

#include <vector>

// The orders of a new campaign's start: what the player may see of the cities while he chooses his camp, and a
// content's placement of its generals.
namespace orders {

// The personal states a placement gives.
constexpr int kPlacedOfficer = 3;
constexpr int kPlacedFree = 2;

// One entry of a placement file: a general, the personal state to give him (3 officer, 2 free) and a city.
struct TGeneralPlacement {
    int id = 0;
    int state = 0;
    int city = 0;
};

// Each entry's general leaves his city, takes the state and joins the city as officer (3) or free general (2),
// or stays in none. Entries naming no general or no city are skipped.
void placeGenerals(const std::vector<TGeneralPlacement>& entries);

// While the player chooses his camp every city lies open to him (the most a city's knowledge holds); once he has
// chosen, none does, until his camp's choice opens his own cities again.
void openEveryCity(bool open);

} // namespace orders
