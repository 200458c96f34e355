#pragma once

#include <utility>
#include <vector>

class CCamp;
class CCity;
class CWorldRoad;

// The road routes a camp's forces would march from a cell to a city: around every city the camp does not own
// (the target aside), else by any road. The road grid keeps every search's answer (CWorldRoad::findRoute),
// so the same route asked again within a month, or in a later one while the cities along it keep their
// owners, costs no search; nothing of it is saved.
namespace worldroutes {

using Cell = std::pair<int, int>;

// A search on the world's road grid: the route's cells, then the target's cell (the target city's cell when
// there is one). The second form searches on the given grid.
void searchRoute(const CCamp* camp, int startX, int startY, const CCity* target, Cell targetCell,
                 std::vector<Cell>& path);
void searchRoute(CWorldRoad& road, const CCamp* camp, int startX, int startY, const CCity* target,
                 Cell targetCell, std::vector<Cell>& path);

// Empties the world grid's answers (a campaign's start): no answer changes, the memory goes.
void forget();

} // namespace worldroutes
