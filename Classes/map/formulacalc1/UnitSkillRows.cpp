/*
 * Asks the unit or its side first and the table second, so null covers a missing unit, skill or
 * row alike.
 */
#include "map/formulacalc1/UnitSkillRows.h"

#include "map/BattleMapCore.h"
#include "map/formulacalc1/FormulaTables.h"

const TSpecialSkill* OwnSkill(const CMapSprite* unit, int type)
{
    return unit && unit->HasSpecialSkill(type) ? FindSpecialSkillRow(type) : nullptr;
}

const TSpecialSkill* SideSkill(const CMapSprite* unit, int type)
{
    return unit && unit->SideHasSpecialSkill(type) ? FindSpecialSkillRow(type) : nullptr;
}
