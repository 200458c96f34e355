#pragma once

#include <vector>

class CCity;

// The enabled cities of the city's neighbour list, in its order (none for a null city).
std::vector<CCity*> enabledNeighbours(const CCity* city);
