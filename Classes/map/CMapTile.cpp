/*
 * Prices a step onto a tile from terrain, unit class and fire, and keeps the result in the tile.
 */
#include "map/CMapTile.h"

namespace {

// Move points to enter a tile of each terrain.
constexpr int kTerrainCost[kTerrainCount] = {5, 5, 5, 4, 5, 11, 11, 13, 5, 7};

} // namespace

int TerrainBaseCost(int terrain)
{
    if (terrain < 0 || terrain >= kTerrainCount)
        return kImpassableCost;
    return kTerrainCost[terrain];
}

int TerrainEnterCost(const CMapTile& tile, int unitClass)
{
    int cost = TerrainBaseCost(tile.terrain);
    if (tile.TerrainClass() != unitClass)
        cost *= 2;
    // Added after the doubling, so fire costs the same for both classes: terrain 3 costs 4, or 8
    // for the other class, and the extra comes on top.
    if (tile.buff && tile.buff->m_type == kBuffFire)
        cost += kBurningExtraCost;
    return cost;
}

int CMapTile::GetMoveCost(int unitClass, const IMapLayerQueries* layer)
{
    // A kept cost is returned whatever unitClass is passed, so moveCost must be back at 0 before
    // another class asks.
    if (moveCost != 0)
        return moveCost;
    CMapSprite* selected = layer ? layer->SelectedUnit() : nullptr;
    if (selected && layer->IsSurrounded() && buff && buff->m_type == kBuffFire)
        moveCost = selected->GetMovePoints();
    else
        moveCost = TerrainEnterCost(*this, unitClass);
    return moveCost;
}

bool IsExitTile(const CMapTile* tile)
{
    return tile && tile->role == kTileRoleExit;
}
