#include "map/BattleMapCore.h"
#include "map/CMapTile.h"

int CMapSprite::EffectiveArmyType() const
{
    if (m_tile && m_tile->terrain == kTerrainWater && m_boatType > 0)
        return m_boatType;
    return m_armyType;
}
