// The special-skill table as the units, their skills and buffs read it. It stands with the formulas' tables,
// under the buffs and the units that ask it.

#include "general/CSpecialSkillManager.h"
#include "map/BattleMapCore.h"
#include "map/formulacalc1/FormulaTables.h"

#include "base/CCConsole.h"

#include <set>

namespace {

std::set<int> g_reportedRows;

} // namespace

const TSpecialSkill* CheckedSpecialSkillRow(int skill)
{
    const TSpecialSkill* row = FindSpecialSkillRow(skill);
    if (row == nullptr) {
        // A rule that asks for a row the table lacks reads 0; say so once per row and battle, not every frame.
        if (g_reportedRows.insert(skill).second)
            cocos2d::log("special skills: row %d is not in the table; its parameters read 0", skill);
    }
    return row;
}

void CMapSprite::ForgetReportedSkillRows()
{
    g_reportedRows.clear();
}

double CMapSprite::SkillParam(int skill, int index)
{
    const TSpecialSkill* row = CheckedSpecialSkillRow(skill);
    return row ? row->Param(index) : 0.0;
}

int CMapSprite::SkillKeepDay(int skill)
{
    const TSpecialSkill* row = CheckedSpecialSkillRow(skill);
    return row ? row->KeepDay : 0;
}
