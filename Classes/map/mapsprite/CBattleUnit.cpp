/*
 * Answers a skill question from the base class first, then from the unit's own list, and enters
 * one unit as the occupant of four tiles.
 */
#include "map/mapsprite/CBattleUnit.h"

#include "map/CMapTile.h"

#include <algorithm>

bool CBattleUnit::HasSpecialSkill(int type) const
{
    return CMapSprite::HasSpecialSkill(type) ||
           std::find(m_specialSkillKinds.begin(), m_specialSkillKinds.end(), type) != m_specialSkillKinds.end();
}

void CQingLong::OccupyTiles(CMapTile* a, CMapTile* b, CMapTile* c, CMapTile* d)
{
    m_blockTiles = {a, b, c, d};
    for (CMapTile* tile : m_blockTiles)
        if (tile)
            tile->unit = this;
}
