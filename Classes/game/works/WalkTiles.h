#pragma once

#include <deque>
#include <cstdint>
#include <vector>
#include <utility>

class CCamp;
class CCity;
class CTextBuffer;
class CWork;
class CXMLNode;

// The tile list both walk paths keep: filled along the world road, stepped, saved and read the same way.
namespace walktiles {

using Tile = std::pair<int, int>;

// The road's tiles from the pixel position (x, y) to the goal's, then the goal tile itself.
void fill(std::deque<Tile>& tiles, int x, int y, int goalX, int goalY);
// A force's road from the pixel position (x, y) to the target city's cell, or to the goal pixel's tile without
// one: around the cities of other camps where the road allows, through them where it does not; the goal tile
// last. A force without a valid camp gets the goal tile alone.
void fillMarch(std::deque<Tile>& tiles, const CCamp* camp, int x, int y, const CCity* target, int goalX, int goalY);
// Everything fillMarch's road depends on, for the same arguments: two calls with equal inputs fill the same
// tiles, so a march that stands where it stood keeps its road instead of searching it again.
void marchInputs(std::vector<std::intptr_t>& inputs, const CCamp* camp, int x, int y, const CCity* target, int goalX,
                 int goalY);
// The road's tiles from the work's position to its general's city; none when the city is not in play.
void fillHome(std::deque<Tile>& tiles, const CWork& work);
// The work's figure stands within 10 pixels of its general's city (false when the city is not in play).
bool isAtHome(const CWork& work);
// Moves work onto the next tile (skipping one first when two is set and more than one is left): 0; 1 when
// the list was already empty.
int step(std::deque<Tile>& tiles, CWork* work, bool two);
void save(CTextBuffer& out, const std::deque<Tile>& tiles);
// The path children in document order; false (with a log line) beyond limit tiles.
bool load(const CXMLNode& element, std::deque<Tile>& tiles, int limit);

} // namespace walktiles
