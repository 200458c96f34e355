#pragma once

// Where a computer unit should stand: distance fields that measure every tile's walk from a set of source
// units, three scorers that turn the enemies' fields into a score per tile (the side attacking a city, the
// side holding its wall, an open field), and the pickers that return the best-scored tile. Results are left
// in the tiles' scratch values (aiTileScore, aiTileDistance, aiTileMark); the trees read aiTileScore after a
// scorer has run. The grid is the current battle's (CBattleGlobal), addressed as columns and rows 0..23.
//
// Every unit list is taken by value and used up before the call returns: no unit is kept past a call.

#include <vector>

class CMapSprite;
class CMapTile;

constexpr int kAiGridSide = 24;
// A source list holds at most this many units; the rest are not measured.
constexpr int kAiMaxSources = 24;
constexpr int kAiWallDistance = 999;
constexpr int kAiUnsetDistance = 888;
// Where the passes leave a tile no path joins to the source.
constexpr int kAiUnreachedDistance = 580;

// The distance maps of the last BuildDistanceField, one per source: [source][column][row].
using TAiDistanceMap = int[kAiGridSide][kAiGridSide];
const TAiDistanceMap& AiDistanceMap(int source);

// Fills the distance maps and every tile's aiTileDistance from the sources (the first 24). The tiles are not
// reset between two sources: each source's passes start from the values the last one left, so the field of
// a later source is shaped by the earlier ones. The scorers' choices rest on that; keep it.
void BuildDistanceField(CMapSprite* unit, std::vector<CMapSprite*> sources);
// The smallest aiTileDistance of the tile's four neighbours that exist, never above 579.
int MinNeighbourDistance(int column, int row);
int ArmyTypeWeight(int armyType);
// (combat factor + 0.5 under the defend or frantic buff) x (army-type weight + soldiers / 2000).
float UnitStrength(const CMapSprite& unit);
// How far the unit strikes: a boarded unit by its boat, else its range.
int AttackReach(const CMapSprite& unit);
// A tile the unit may stand on for the scorers.
bool IsOpenTileFor(const CMapTile* tile, const CMapSprite* unit);
// A tile the distance passes do not cross.
bool IsFieldWall(const CMapTile* tile);
// The Manhattan distance of the tiles' logical positions (a wall-top tile lies 4 columns and 4 rows on).
int LogicalDistance(const CMapTile* a, const CMapTile* b);

// The scorers: every tile's score and distance are cleared first; an empty list (after filtering) leaves
// every score 0.
void ScoreAttackerTiles(CMapSprite* unit, std::vector<CMapSprite*> enemies);
// skipExtras non-zero leaves only the per-enemy terms.
void ScoreDefenderTiles(CMapSprite* unit, std::vector<CMapSprite*> enemies, int skipExtras);
void ScoreFieldTiles(CMapSprite* unit, std::vector<CMapSprite*> enemies);

// Appends the tiles the unit may move to this round (the layer's selection of the unit, in its order); a
// unit under the defend buff keeps those within one tile of its own.
void CollectStandTiles(CMapSprite* unit, std::vector<CMapTile*>& out);
// The first free tile with the best score above 0, columns then rows ascending; null when none.
CMapTile* PickBestScoredTile();
// Among the stand tiles that are not pass-marked, the first with the best score above 0; null when none.
CMapTile* PickBestReachableTile(CMapSprite* unit);
// The same, within columns 0..11 and 12 onward.
CMapTile* PickBestReachableTileLow(CMapSprite* unit);
CMapTile* PickBestReachableTileHigh(CMapSprite* unit);
