#pragma once

// The small searches the trees share over the battle's units and tiles: one pass over a list with one
// criterion each. Distances are plain tile distances (no wall-top offset). Unless a line says otherwise the
// first candidate with the best value wins; null when nothing qualifies. Lists are taken by value and used up
// before the call returns.

#include <functional>
#include <vector>

class CMapSprite;
class CMapTile;

using TAiUnitTest = std::function<bool(const CMapSprite&)>;
using TAiTileTest = std::function<bool(const CMapTile&)>;

// Empty, or holding the unit, and not pass-marked.
bool IsFreeStandTile(const CMapTile* tile, const CMapSprite* unit);

// Collections, appended in the layer's unit order.
void CollectAllies(CMapSprite* unit, std::vector<CMapSprite*>& out);
// Every unit of another side that is neither 2 nor 3.
void CollectEnemies(CMapSprite* unit, std::vector<CMapSprite*>& out);
// Every unit the test holds for (all for an empty test).
void CollectUnitsMatching(std::vector<CMapSprite*>& out, const TAiUnitTest& test);
// The units next to the free tiles of the list (not side 2), each once, by ascending battle number.
void CollectUnitsAdjacentToTiles(CMapSprite* unit, const std::vector<CMapTile*>& tiles, std::vector<CMapSprite*>& out);

// Unit searches. The "later wins when at least as near" ties: an equal value goes to the later unit when it
// is at least as near to the unit.
CMapSprite* FindUnitMostSoldiers(CMapSprite* unit, std::vector<CMapSprite*> units);
CMapSprite* FindUnitHighestMorale(CMapSprite* unit, std::vector<CMapSprite*> units);
CMapSprite* FindUnitFewestSoldiers(CMapSprite* unit, std::vector<CMapSprite*> units);
// The first of equals.
CMapSprite* FindUnitLowestMorale(CMapSprite* unit, std::vector<CMapSprite*> units);
// Most soldiers above 0, the first of equals.
CMapSprite* FindUnitMostSoldiersSimple(std::vector<CMapSprite*> units);
CMapSprite* NearestUnitInList(CMapSprite* unit, std::vector<CMapSprite*> units);
// Nearest to the integer average position of the group (0, 0 for an empty group).
CMapSprite* FindUnitNearestGroupCentre(std::vector<CMapSprite*> group, std::vector<CMapSprite*> units);
// The nearest unit of the layer of any other side, neutral ones included.
CMapSprite* NearestEnemyOnMap(CMapSprite* unit);
// The first unit of army type 45 on the unit's side.
CMapSprite* FindOwnType45Unit(CMapSprite* unit);
// Of the units on a wall-top tile, the one with the smallest non-zero sum of distances to the breachers
// that stand at a breach.
CMapSprite* FindWallUnitNearestToBreachers(std::vector<CMapSprite*> breachers, std::vector<CMapSprite*> units);

// Tile searches.
CMapTile* NearestFreeStandTile(CMapSprite* unit, const CMapTile* tile, std::vector<CMapTile*> tiles);
// Of the tiles empty or holding the unit, the nearest to the other unit's tile; null for a null other.
CMapTile* NearestFreeTileToUnit(CMapSprite* unit, const CMapSprite* other, std::vector<CMapTile*> tiles);
CMapTile* NearestTileMatching(const CMapTile* tile, std::vector<CMapTile*> tiles, const TAiTileTest& test);
CMapTile* NearestFreeTileMatching(CMapSprite* unit, const CMapTile* tile, std::vector<CMapTile*> tiles,
                                  const TAiTileTest& test);
CMapTile* NearestTileToUnits(CMapSprite* unit, std::vector<CMapTile*> tiles, std::vector<CMapSprite*> units);
// As NearestTileToUnits over the preferred units: every unit once one is neither a gate (44) nor an engine;
// else the engines, else the gates.
CMapTile* NearestTileToPreferredUnits(CMapSprite* unit, std::vector<CMapTile*> tiles, std::vector<CMapSprite*> units);
// The closest (wall-top tile of the list, unit on a wall-top tile) pair; engines count only as army type 45.
struct TAiWallPair {
    CMapTile* tile = nullptr;
    CMapSprite* unit = nullptr;
};
void FindNearestWallPair(TAiWallPair& out, CMapSprite* unit, std::vector<CMapTile*> tiles,
                         std::vector<CMapSprite*> units);

// Moves.
inline CMapTile* KeepTile(CMapSprite*, CMapTile* tile)
{
    return tile;
}
// Along the terrain path to the goal, the stand tile nearest to the goal; else the path's first step.
CMapTile* MoveTowardTile(CMapSprite* unit, CMapTile* goal, const std::vector<CMapTile*>& standTiles);
CMapTile* MoveTowardUnit(CMapSprite* unit, const CMapSprite* target, const std::vector<CMapTile*>& standTiles);
CMapTile* NearestStandTileToward(CMapSprite* unit, CMapTile* goal, const std::vector<CMapTile*>& standTiles);
// An empty tile two steps from the anchor, nearest to toward (null with fewer than two such tiles).
CMapTile* FindTileTwoStepsFrom(CMapTile* anchor, const std::vector<CMapTile*>& standTiles, CMapTile* toward);
// The empty stand tile nearest to the anchor, nearest to toward among those; toward itself when no stand tile
// is empty.
CMapTile* NearestFreeStandTileBetween(CMapTile* anchor, const std::vector<CMapTile*>& standTiles, CMapTile* toward);
// Where a fleeing unit makes for the exit: the free stand tile it walks to the exit from in the fewest steps on
// its own level (the nearest to the unit among those), so that a wall, a passage or a held gate between never
// holds it at a tile that is near the exit only as the crow flies; the approach tile toward the exit when none
// of its stand tiles walks there.
CMapTile* FleeApproachTile(CMapSprite* unit, CMapTile* exit, const std::vector<CMapTile*>& standTiles);
// The layer holds fighting units of another side and all of them are hidden.
bool AllEnemiesHidden(CMapSprite* unit);
// The half of the wall the unit keeps to in a siege: 0 west, 1 east.
int WallSideBalance(CMapSprite* unit);
