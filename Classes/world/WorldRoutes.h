#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class CCamp;
class CCity;
class CWorldRoad;

// The road routes a camp's forces would march from a cell to a city. A search blocks every city the camp does
// not own (the target aside), so a camp's routes only change with the road grid or with the cities that camp
// owns: the table keeps each answer until then, and one search answers every later ask of the same camp,
// start and target. It is never saved; a new campaign or a restore starts it empty.
namespace worldroutes {

using Cell = std::pair<int, int>;

struct Route {
    std::vector<Cell> cells;
    // What the asker worked out from the cells and the same owners (the march's days); -1 until it is set.
    int days = -1;
};

// A search on the world's road grid: the route's cells, then the target's cell (the target city's cell when
// there is one). The second form searches on the given grid.
void searchRoute(const CCamp* camp, int startX, int startY, const CCity* target, Cell targetCell,
                 std::vector<Cell>& path);
void searchRoute(CWorldRoad& road, const CCamp* camp, int startX, int startY, const CCity* target,
                 Cell targetCell, std::vector<Cell>& path);

// The table's route to a target city; its cells are those of searchRoute. The reference lasts until the next
// call.
Route& route(const CCamp* camp, int startX, int startY, const CCity* target);

// Empties the table (a campaign's start, a restore).
void forget();

// The searches the table has run since the process started, and the routes it holds now.
std::uint64_t searchCount();
std::size_t size();

} // namespace worldroutes
