// The targets of a unit's action as the battle map's attack options and menus ask for them: the unit's own
// rule, with the battle skill of its general's special skill for kind 20.
#include "map/CUnitRoundParts.h"

#include "general/CBattleSkillTable.h"
#include "general/CSpecialSkillManager.h"
#include "map/BattleMapCore.h"

void CUnitRoundParts::CollectActionTargets(const CMapSprite& unit, int kind, const CMapTile* from,
                                           const std::vector<CMapTile*>& range, std::vector<CMapTile*>& out) const
{
    out.clear();
    const TBattleSkill* record = nullptr;
    if (kind == 20) {
        const int number = unit.m_member ? unit.m_member->MainSpecialSkill() : 0;
        const TSpecialSkill* skill = number > 0 ? CSpecialSkillManager::getInstance()->getSkill(number) : nullptr;
        record = skill ? CBattleSkillTable::getInstance()->getSkill(skill->SelectSkillID) : nullptr;
    }
    unit.CollectActionTargets(kind, const_cast<CMapTile*>(from), range, out, record);
}
