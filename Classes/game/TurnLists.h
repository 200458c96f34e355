#pragma once

#include <utility>
#include <vector>

class CCity;
class CGeneral;

// The lists the works fill during the days and the turn driver reads at the month end: the generals found
// willing to join (finder, found), whose month-end query lets the player accept them, and the cities whose
// governors rose against their lords.
namespace turnlists {

using FoundGeneral = std::pair<CGeneral*, CGeneral*>;

void addFoundGeneral(CGeneral* finder, CGeneral* found);
const std::vector<FoundGeneral>& foundGenerals();
void clearFoundGenerals();
// The month-end query answered the first record.
void removeFirstFoundGeneral();

void addRebelCity(CCity* city);
const std::vector<CCity*>& rebelCities();
void clearRebelCities();

} // namespace turnlists
