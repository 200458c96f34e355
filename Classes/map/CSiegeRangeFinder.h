#pragma once

#include "map/CTileManager.h"

class CSiegeMapConfig;

// The battle AI's targets on siege maps: the tiles off the wall top that a unit reaches by the siege range
// table, and one enemy among them. One per battle: set-up creates it, the layer's tear-down destroys it.
class CSiegeRangeFinder {
public:
    static CSiegeRangeFinder* getInstance();
    static void DestroyInstance();

    // The table defaults to the process-wide one.
    explicit CSiegeRangeFinder(const CSiegeMapConfig* config = nullptr);

    void SetTileManager(CTileManager* grid) { tileManager = grid; }
    // Fills out (appending) with the table range of the unit's tile, less the wall top, the tile the
    // unit's wall top links from and two tiles the table reaches across the gate.
    void CollectTargetsAround(const CMapSprite* unit, CTileManager::TileList& out);
    // A visible enemy in that range: a siege tower is preferred (a 0.66 chance each), else one drawn
    // uniformly; null when none. Draws from the game generator.
    CMapSprite* PickTarget(const CMapSprite* unit);

private:
    const CSiegeMapConfig* table() const;

    const CSiegeMapConfig* config;
    CTileManager* tileManager = nullptr;
    CTileManager::TileList tiles;
};
