#pragma once

// What the two siege trees share: the siege map's fixed places, the tile tests by position and the move-tile
// resolution that ends a decision when nothing is scored.

class CMapSprite;
class CMapTile;
class CTileManager;

namespace siege {

// The wall's halves as the siege trees count them: on the wall columns 0-7 and 8-23, off it 0-11 and 12-23.
constexpr int kWallHalfSplit = 8;
constexpr int kGroundHalfSplit = 12;
constexpr int kGateColumn = 11;
constexpr int kGateRow = 8;
constexpr int kGateFrontRow = 9;
constexpr int kGateRearRow = 7;
constexpr int kWallRow = 4;

bool IsWallTile(const CMapTile* tile);
bool OnWall(const CMapSprite& unit);
// The tile at (column, row) of the battle's grid, or null.
CMapTile* TileAt(int column, int row);
bool HoldsUnit(int column, int row);

// The move tile M after a tree's own rules: a set M stays unless nothing is scored or reachable; an unset M
// becomes the scored tile B when reachable, else the best reachable R, else the unit's own tile. False when
// the decision ends there with no action.
bool ResolveMoveTile(CMapSprite& unit, CMapTile*& move, CMapTile* best, CMapTile* reachable);

} // namespace siege
