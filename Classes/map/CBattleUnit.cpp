/*
 * Fills a battle unit from its corps member and answers questions about its skills and movement.
 * InitFromCorps copies the army type, boat and soldiers at the start, while GetMovePoints asks the
 * member anew on each call.
 */
#include "map/CBattleUnit.h"

#include "general/CArmyType.h"
#include "map/BattleMapCore.h"

#include <algorithm>

bool CBattleUnit::HasSpecialSkill(int type) const
{
    return std::find(m_specialSkillKinds.begin(), m_specialSkillKinds.end(), type) != m_specialSkillKinds.end();
}

bool CBattleUnit::SideHasSpecialSkill(int type) const
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (layer == nullptr)
        return HasSpecialSkill(type);
    for (const CMapSprite* unit : layer->UnitSprites()) {
        if (unit->m_side == m_side && unit->m_armyClass >= 1 && unit->m_armyClass <= 4 && unit->HasSpecialSkill(type))
            return true;
    }
    // The unit's own skill counts even when the loop passed it over, for instance because its
    // class is outside 1..4.
    return HasSpecialSkill(type);
}

int CBattleUnit::GetMovePoints() const
{
    const CArmyType* type = m_member ? m_member->getArmyType() : nullptr;
    return type ? type->MovePoint : 0;
}

void CBattleUnit::InitFromCorps(CCorpsMember* member, int facing, int column, int row)
{
    m_member = member;
    m_facing = facing;
    m_column = column;
    m_row = row;
    m_tile = nullptr;
    if (const CArmyType* type = member ? member->getArmyType() : nullptr) {
        m_armyType = type->Type;
        m_armyClass = type->Class;
    }
    // Read after the class is set; without an army type both follow the class the unit already
    // had.
    m_category = m_armyClass;
    const int boat = member ? member->getBoatType() : 0;
    m_boatType = boat == 32 ? 0 : boat; // 32 is the member's "no boat"
    m_isCommander = member ? member->m_commander : 0;
    m_startSoldiers = member ? member->getSoldiers() : 0;
    if (IMapLayerQueries* layer = CurrentMapLayer())
        m_unitId = layer->TakeUnitId(m_side);
}
