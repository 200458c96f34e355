#pragma once

#include "map/BattleMapCore.h"

#include <cstdint>

class CEffectTexture;

// One record of the battle map's corner lattice. A playable cell and the record holding its top-left corner
// are the same tile; the extra last row and column only supply corner points.
class CMapTile {
public:
    struct Corner {
        int x = 0;
        int y = 0;
    };

    int column = 0;
    int row = 0;
    int block = 0;   // 1 = cannot be entered
    int terrain = 0; // 0..9
    int kind = 0;
    int role = 0;
    int p0 = 0; // group or pair number
    int p1 = 0; // passage link number; 0 = none; on water the current: 0 none, 1 to 4 toward column +1,
                // row +1, column -1, row -1
    int x = 0;  // corner point in map pixels, before elevation
    int y = 0;
    int height = 0; // elevation in steps of 30 pixels
    int combatHeight = 0;
    float shade = 1.0f;
    std::uint32_t border = 0;
    int direct = 0;
    CEffectTexture* texture = nullptr;
    float centerX = 0;
    float centerY = 0;
    Corner corners[4];
    float worldX = 0;
    float worldY = 0;
    float worldZ = 0;
    int trap[6] = {}; // trap kinds 0..4 allowed here; 5 a barricade site
    int trapMark = 0; // a hidden pit: a unit ending its move here takes a trap's loss
    int savedRemaining = 0;
    int savedDistance = 0;
    int pathExcluded = 0;
    int moveCost = 0;  // 0 = not computed yet
    int remaining = 0; // move points left on arrival or range mark; -1 = none
    int zoneStop = 0;  // 1 = a unit entering may not move on
    int waterVisited = 0; // a drift of this round's water phase passed here
    CMapSprite* unit = nullptr;
    CBuffer* buff = nullptr;
    std::uint8_t inMoveRange = 0;
    int rangeDistance = 0;
    // The battle AI's scratch values: written only while it scores tiles for a unit.
    float aiTileScore = 0;
    int aiTileDistance = 0;
    int aiTileMark = 0;

    bool IsKind(int n) const { return kind == n; }
    // The terrain class: water tiles form their own, every other terrain the land class.
    int TerrainClass() const { return terrain == kTerrainWater ? kTerrainClassWater : kTerrainClassLand; }
    // The cost of entering for a unit standing in the given terrain class, computed on first request and kept
    // until the marks are reset. While the layer's surrounded flag is set, a burning tile costs the selected
    // unit's own move points.
    int GetMoveCost(int unitClass, const IMapLayerQueries* layer = nullptr);
    int GetStoredMoveCost() const { return moveCost; }
};

// The base cost of a terrain; terrains outside 0..9 (refused by the loader) cost as impassable.
int TerrainBaseCost(int terrain);
// Terrain cost doubled for the other class, plus the burning extra after doubling.
int TerrainEnterCost(const CMapTile& tile, int unitClass);
// Exit tiles are marked by role 3; a fleeing unit heads for one and leaves the field there.
bool IsExitTile(const CMapTile* tile);
