// The targets of a unit's action as the battle map's attack options and menus ask for them: the unit's own
// rule, with the battle skill of its general's special skill for kind 20.
#include "map/CUnitRoundParts.h"

#include "general/CBattleSkillTable.h"
#include "general/CSpecialSkillManager.h"
#include "common/TextById.h"
#include "map/BattleMapCore.h"

// For kind 20 the record is found in three steps: the member's skill number, the special skill,
// then the battle skill its SelectSkillID names. If a step finds nothing, record stays null and
// the unit's rule still runs with it. Earlier contents of out are dropped.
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

void CUnitRoundParts::RangeValues(const CMapSprite& unit, int& first, int& second) const
{
    first = unit.m_range;
    second = unit.m_maxActionRange;
}

// Kind 20 never looks at GetActionSkill: without a member, a positive number or a name it goes
// straight to the scripted name. Other kinds do the same when there is no record or its Name is
// not a positive text id.
std::string CUnitRoundParts::ActionName(const CMapSprite& unit, int kind) const
{
    if (kind == 20) {
        const int number = unit.m_member ? unit.m_member->MainSpecialSkill() : 0;
        char buffer[CSpecialSkillManager::kNameBufferSize];
        // The return copies the characters into a std::string, so the result does not depend on
        // buffer after the function ends.
        if (const char* name = number > 0 ? CSpecialSkillManager::getInstance()->getSkillName(number, buffer, sizeof buffer)
                                          : nullptr)
            return name;
    } else if (const TBattleSkill* record = unit.GetActionSkill(kind, unit.m_tile); record && record->Name > 0) {
        return textById(record->Name);
    }
    return CScriptedRoundParts::ActionName(unit, kind);
}

int CUnitRoundParts::ActionCost(const CMapSprite& unit, int kind) const
{
    return unit.GetSkillCost(kind);
}

bool CUnitRoundParts::HasStrongAbility(const CMapSprite& unit, int kind) const
{
    return unit.HasStrongAbility(kind);
}

// A unit without a member has 0 energy rather than an error value; BestSkillLevel treats it the
// same way.
int CUnitRoundParts::Energy(const CMapSprite& unit) const
{
    return unit.m_member ? unit.m_member->getEnergy() : 0;
}

int CUnitRoundParts::BestSkillLevel(const CMapSprite& unit, int skill) const
{
    return unit.m_member ? unit.m_member->getBestSkillLevel(skill) : 0;
}
