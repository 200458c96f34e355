#include "map/BattleMapCore.h"
#include "map/CMapTile.h"

int CMapSprite::EffectiveArmyType() const
{
    if (m_tile && m_tile->terrain == kTerrainWater && m_boatType > 0)
        return m_boatType;
    return m_armyType;
}

const TBattleSkill* CMapSprite::GetActionSkill(int, const CMapTile*) const
{
    return nullptr;
}

namespace {
IMapLayerQueries* g_currentLayer = nullptr;
}

IMapLayerQueries* CurrentMapLayer()
{
    return g_currentLayer;
}

void SetCurrentMapLayer(IMapLayerQueries* layer)
{
    g_currentLayer = layer;
}
