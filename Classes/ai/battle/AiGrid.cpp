/*
 * Answers the battle AI's questions about units, distances and ladders, with a fallback when there
 * is no battle.
 */
#include "ai/battle/AiGrid.h"

#include <climits>

namespace aigrid {

const std::vector<CMapSprite*>& Units()
{
    static const std::vector<CMapSprite*> none;
    const CMapLayer* layer = Layer();
    return layer ? layer->UnitSprites() : none;
}

int Distance(const CMapTile* a, const CMapTile* b)
{
    // A quarter of INT_MAX leaves callers room to add to it without overflow.
    return a && b ? CTileManager::TileDistance(a, b) : INT_MAX / 4;
}

bool LadderFootManned(const CMapTile* tile)
{
    CTileManager* tiles = Tiles();
    const CMapTile* foot = tiles ? tiles->FindLinkSource(tile) : nullptr;
    return foot && foot->unit && foot->unit->HasBuff(kBuffLadder);
}

} // namespace aigrid
