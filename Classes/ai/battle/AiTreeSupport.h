#pragma once

// The predicates and searches over the battle grid that the field and siege trees and the siege decider call
// while they decide a unit's turn. None changes units or tiles, except that IsTileInMoveRange selects the unit
// on the layer and the two threat searches write a tile into the calling tree. Neighbours are tried in the
// order (column, row + 1), (column - 1, row), (column + 1, row), (column, row - 1) unless a line says
// otherwise. Lists are taken by value and used up before the call returns.

#include "ai/battle/AiAttackOptions.h"

#include <vector>

class CBehaverTree;
class CMapSprite;
class CMapTile;

// The breach points of a siege map.
constexpr int kAiBreachColumnWest = 7;
constexpr int kAiBreachColumnEast = 8;
constexpr int kAiBreachRow = 4;

// A fighting unit of another side within 3 tiles of the side's commander, not on a wall-top tile; on yes its
// tile goes to the tree's commander-threat slot (m_treeTile0).
bool FindThreatToCommander(CBehaverTree& tree, CMapSprite* unit);
// The same around the unit's own tile; both slots are cleared first and the tile goes to the own-threat slot
// (m_treeTile1).
bool FindThreatToUnit(CBehaverTree& tree, CMapSprite* unit);

// A class-3 unit has another class-3 partner of the list whose range reaches the tile from more than one
// tile away (wall-top positions 4 columns and 4 rows on).
bool HasPartnerInRange(CMapSprite* unit, const CMapTile* tile, std::vector<CMapSprite*> allies);
bool CanActOnOwnTile(CMapSprite* unit, const CMapTile* tile);
// A neighbour holds an enemy of the unit that is neither of class 3 nor 5.
bool HasAdjacentFootEnemy(const CMapTile* tile, const CMapSprite* unit);
// On a wall-top tile one tile from the nearer breach point.
bool IsAtBreach(const CMapSprite* unit);
bool AnyUnitAtBreach(std::vector<CMapSprite*> units);
// Every unit is an engine or on a wall-top tile; yes for an empty list.
bool AllUnitsOnWall(std::vector<CMapSprite*> units);
bool IsTileInMoveRange(CMapSprite* unit, const CMapTile* tile);
// A passage tile in columns 0..23, rows 0..14 leads to the tile.
bool IsLinkedWallTile(const CMapTile* tile);
// Not blocked, not a wall-top tile, row above 8 and below n + 10.
bool IsOpenGroundRow(const CMapTile* tile, int n);
// Usable by the AI: no unit of army type 42 or 43, and either unblocked of kind 0, 4, 6, 8, 9 or empty of kind
// 1 or 9.
bool IsUsableByAI(const CMapTile* tile);

// Enemies within two tiles that stand next to a unit of their own side (not engines); yes when any.
bool CollectGroupedEnemies(CMapSprite* unit, std::vector<CMapSprite*>& out);
// The same on water within three tiles.
bool CollectGroupedWaterEnemies(CMapSprite* unit, std::vector<CMapSprite*>& out);
// Yes when a usable neighbour burns; out gets one of those that are empty or hold an ally, drawn evenly (out
// stays null when none is taken). Neighbours in the order row - 1, column - 1, column + 1, row + 1.
bool PickAdjacentFireTile(CMapSprite* unit, CMapTile*& out);

// The siege decider's steps.
// Rings of the units by distance from the centre; the first ring whose first unit an option targets.
TAICanAttackInfo* PickOptionByRingDistance(CMapSprite* unit, TAiOptionList& options, const CMapTile* centre,
                                           std::vector<CMapSprite*> units, std::vector<CMapSprite*>& out);
// A wall-top tile on the unit's half (WallSideBalance) nearest to the enemies of that half, rows 4, 5, 3, 2.
CMapTile* PickWallTileForSide(CMapSprite* unit, std::vector<CMapTile*> tiles, std::vector<CMapSprite*> enemies);
// A wall-top tile the unit may hold for the half (0 west, 1 east; columns 0..9 and 10 on): for 0 while the
// unit stands east or the tile lies west, for 1 while the unit stands west or the tile lies east; any other
// half asks only for the wall top.
bool IsEligibleWallTile(const CMapSprite* unit, const CMapTile* tile, int half);
// The wall-top trees' tile: as PickWallTileForSide over the tiles eligible for the unit's half.
CMapTile* PickWallStandTile(CMapSprite* unit, std::vector<CMapTile*> tiles, std::vector<CMapSprite*> enemies);
// 0 with out filled, -1 when the unit has no ladder to hold.
int ChooseLadderOption(CMapSprite* unit, TAiOptionList& options, TAICanAttackInfo& out,
                       const std::vector<CMapTile*>& moveRange);
