#pragma once

// What the battle AI's shared routines read of the current battle: its grid, addressed as columns and rows
// 0..23 (a position outside the map has no tile), its layer and the unit facts they test again and again.
//
// The AI knows some battle operations by other names: a unit's combat factor is GetCommandFactor, the layer's
// MayUseSkills is CanUseTactics, FindLinkedWallTile is CTileManager::FindPassageTarget, a tile's pass mark is
// inMoveRange, and the unit operations the AI adds (CollectEnemies, HasPartnerInRange and their kind) are free
// functions of the AI rather than unit members.

#include "ai/battle/CBattleGlobal.h"
#include "map/BattleMapCore.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"

namespace aigrid {

inline CTileManager* Tiles()
{
    return CBattleGlobal::getInstance()->m_tileManager;
}
inline CMapLayer* Layer()
{
    return CBattleGlobal::getInstance()->m_layer;
}
// Null outside the grid or without a battle.
inline CMapTile* At(int column, int row)
{
    CTileManager* tiles = Tiles();
    return tiles ? tiles->GetTile(column, row) : nullptr;
}
// Every unit of the battle, in the layer's order; empty without a battle.
const std::vector<CMapSprite*>& Units();

inline bool IsWallTop(const CMapTile* tile)
{
    return tile && tile->kind == kTileKindPassageEnd;
}
inline bool OnWallTop(const CMapSprite* unit)
{
    return unit && IsWallTop(unit->m_tile);
}
inline bool IsFighting(const CMapSprite* unit)
{
    return unit && IsCombatCategory(unit->m_armyClass);
}
inline bool IsEngine(const CMapSprite* unit)
{
    return unit && unit->m_armyClass == kArmyClassEngine;
}
inline bool IsCommander(const CMapSprite* unit)
{
    return unit && unit->m_member && unit->m_member->m_commander;
}
inline int Soldiers(const CMapSprite* unit)
{
    return unit && unit->m_member ? unit->m_member->getSoldiers() : 0;
}
inline int Morale(const CMapSprite* unit)
{
    return unit && unit->m_member ? unit->m_member->getMorale() : 0;
}
inline int Energy(const CMapSprite* unit)
{
    return unit && unit->m_member ? unit->m_member->getEnergy() : 0;
}
// Plain grid distance; a unit off the grid is nowhere near.
int Distance(const CMapTile* a, const CMapTile* b);
inline int TileBuffType(const CMapTile* tile)
{
    return tile && tile->buff ? tile->buff->m_type : -1;
}
inline bool IsBurning(const CMapTile* tile)
{
    return TileBuffType(tile) == kBuffFire;
}
// Fire, miasma or marsh on the tile.
inline bool HasHazard(const CMapTile* tile)
{
    const int type = TileBuffType(tile);
    return type >= 0 && type <= 2;
}
inline bool HoldsBlocker(const CMapTile* tile)
{
    return tile && tile->unit && (tile->unit->m_armyType == 42 || tile->unit->m_armyType == 43);
}
// The ladder foot linked to a wall-top tile holds a unit on the ladder.
bool LadderFootManned(const CMapTile* tile);

} // namespace aigrid
