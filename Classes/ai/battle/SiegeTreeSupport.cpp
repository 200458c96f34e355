/*
 * Answers tile questions by position or by unit for the siege trees and settles the tile a unit
 * moves to, treating a null tile or an absent tile manager as a plain no.
 */
#include "ai/battle/SiegeTreeSupport.h"

#include "ai/battle/AiTreeSupport.h"
#include "ai/battle/CBattleGlobal.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/CTileManager.h"

namespace siege {

bool IsWallTile(const CMapTile* tile)
{
    return tile && tile->kind == kTileKindPassageEnd;
}

bool OnWall(const CMapSprite& unit)
{
    return IsWallTile(unit.m_tile);
}

CMapTile* TileAt(int column, int row)
{
    CTileManager* tiles = CBattleGlobal::getInstance()->m_tileManager;
    return tiles ? tiles->GetTile(column, row) : nullptr;
}

bool HoldsUnit(int column, int row)
{
    const CMapTile* tile = TileAt(column, row);
    return tile && tile->unit;
}

bool ResolveMoveTile(CMapSprite& unit, CMapTile*& move, CMapTile* best, CMapTile* reachable)
{
    if (move)
        return best || reachable;
    if (best && IsTileInMoveRange(&unit, best)) {
        move = best;
        return true;
    }
    if (reachable) {
        move = reachable;
        return true;
    }
    // With best set, getting here means it is out of range: the unit stays put, yet the decision
    // goes on.
    move = unit.m_tile;
    return best != nullptr;
}

} // namespace siege
