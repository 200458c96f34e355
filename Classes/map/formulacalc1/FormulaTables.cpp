/*
 * Gives the battle formulas one way into the special skill, item, army type and equipment tables,
 * and turns absent tables or rows into neutral answers. The lookups go through
 * BattleFormulaTables, which returns the set installed by SetBattleFormulaTables or else the
 * game's managers, so a replacement reaches them all at once. Callers must still test the lookups
 * that return a pointer, while the ones that return a number or a reference can be used directly.
 * A separate check lists the gaps in a given set of tables, and a switch turns the trace lines on
 * or off.
 */
#include "map/formulacalc1/FormulaTables.h"

#include "common/DebugLog.h"
#include "common/FormatText.h"
#include "general/CArmyType.h"
#include "general/CArmyTypeManager.h"
#include "general/CBattleSkillTable.h"
#include "general/CGameItemManager.h"
#include "general/CItemManager.h"
#include "general/CSpecialSkillManager.h"
#include "map/BattleMapCore.h"
#include "map/formulacalc1/FormulaLog.h"

#include <algorithm>

namespace {

// Borrowed, not owned: the installed tables must outlive every lookup made while they are set.
const TBattleFormulaTables* g_tables = nullptr;

// Built at the first call, so the managers are not asked for while static objects are being set
// up, nor as long as replacement tables are installed.
const TBattleFormulaTables& gameTables()
{
    static const TBattleFormulaTables tables = {CSpecialSkillManager::getInstance(), CItemManager::getInstance(),
                                                CArmyTypeManager::getInstance(), CGameItemManager::getInstance()};
    return tables;
}

std::string line(const char* format, int a, int b = 0, int c = 0, int d = 0)
{
    char text[256];
    formatText(text, sizeof text, format, a, b, c, d);
    return text;
}

} // namespace

namespace {
bool g_trace = true;
}

bool BattleFormulaTraceEnabled()
{
    return g_trace;
}

void SetBattleFormulaTrace(bool enabled)
{
    g_trace = enabled;
}

const TBattleFormulaTables& BattleFormulaTables()
{
    return g_tables ? *g_tables : gameTables();
}

void SetBattleFormulaTables(const TBattleFormulaTables* tables)
{
    g_tables = tables;
}

// ReportBattleFormulaTableGaps checks exactly these ids; a formula that starts to read another
// skill needs its id here, or a missing row goes unreported.
const std::vector<int>& BattleFormulaSpecialSkills()
{
    // Every special skill type whose parameter a damage, rate or chance formula reads.
    static const std::vector<int> types = {
        8,   12,  15,  16,  17,  18,  26,  27,  28,  30,  31,  33,  34,  36,  37,  40,  41,  44,  45,  46,  55,
        58,  64,  65,  67,  69,  72,  73,  74,  75,  77,  79,  82,  83,  86,  90,  91,  92,  94,  97,  103, 104,
        105, 107, 112, 122, 126, 127, 129, 130, 131, 132, 133, 135, 136, 139, 143, 147, 148, 149, 150, 157, 159,
        160, 161, 163, 164, 178, 179, 180, 181, 182, 184, 185, 187, 188, 189, 191, 192, 196, 197, 200, 206,
    };
    return types;
}

// Examines the tables passed in, which need not be the installed ones. A null table skips its own
// check and adds no line.
std::vector<std::string> ReportBattleFormulaTableGaps(const TBattleFormulaTables& tables)
{
    std::vector<std::string> lines;
    if (tables.specialSkills) {
        // One line for all of them: a table made for fewer skills lacks many, and each is harmless alone.
        std::string missing;
        // A row whose ID is not its own number is a blank or a misplaced row: the skill it names has none.
        for (int id : BattleFormulaSpecialSkills())
            if (const TSpecialSkill* row = tables.specialSkills->getSkill(id); row == nullptr || row->ID != id)
                missing += (missing.empty() ? "" : ", ") + std::to_string(id);
        if (!missing.empty())
            lines.push_back("generalspecialskill.txt: no row for special skills " + missing +
                            "; battles read them as inactive");
    }
    if (tables.armyTypes) {
        for (int type = 1; type < tables.armyTypes->count(); ++type)
            if (!tables.armyTypes->getRestraint(type))
                lines.push_back(line("armyRestraint.txt: no row for defender army type %d; hits on it take the "
                                     "factor 1",
                                     type));
    }
    if (tables.equipment) {
        for (int id = 0; id <= kLastBattleEquipSkill; ++id) {
            const TEquipSkillInfo* row = tables.equipment->getEquipSkill(id);
            if (!row)
                continue;
            for (int star = 0; star < 3; ++star)
                for (int j = 0; j < 4; ++j) {
                    const int effect = row->starEffects[star][j];
                    // Effect 0 marks an unused slot and is no gap.
                    if (effect != 0 && !TEquipEffectBlock::IsEffectId(effect))
                        lines.push_back(line("generalEquipSkill.txt: row %d, Star%d_Effect%d names effect %d "
                                             "outside 1..48; it is left out",
                                             id, star + 1, j + 1, effect));
                }
        }
    }
    for (const std::string& text : lines)
        debugLog("%s", text.c_str());
    return lines;
}

const TSpecialSkill* FindSpecialSkillRow(int id)
{
    const CSpecialSkillManager* skills = BattleFormulaTables().specialSkills;
    // Ids below 1 are stopped here; the upper end is left to the table's own lookup.
    return skills && id >= 1 ? skills->getSkill(id) : nullptr;
}

// A missing row and a k outside 0 to 7 both give 0, which a caller cannot tell from a stored 0. As
// a chance, that means never.
double SkillParam(int type, int k)
{
    const TSpecialSkill* row = FindSpecialSkillRow(type);
    return row && k >= 0 && k < 8 ? row->Param(k) : 0.0;
}

const TItemSetInfo* WornSet(const CMapSprite* unit, int setId, int pieces)
{
    // The range check must stay ahead of the array read, because the set id is used directly as an
    // index into the piece counts.
    if (!unit || setId < 0 || setId >= kSetPieceEntries || unit->m_setPieces[setId] < pieces)
        return nullptr;
    const CItemManager* items = BattleFormulaTables().items;
    return items ? items->findItemSet(setId) : nullptr;
}

float WornSetParam(const CMapSprite* unit, int setId, int pieces, int which)
{
    const TItemSetInfo* set = WornSet(unit, setId, pieces);
    return set ? static_cast<float>(set->effectValue[which == 0 ? 0 : 1]) : 0.0f;
}

const CArmyType* FindArmyType(int type)
{
    const CArmyTypeManager* types = BattleFormulaTables().armyTypes;
    return types ? types->getArmyType(type) : nullptr;
}

int ShortDefenceOf(const CMapSprite* unit)
{
    const CArmyType* type = unit ? FindArmyType(unit->m_armyType) : nullptr;
    return type ? type->ShortDefense : 0;
}

// The row belongs to the defender and the column to the attacker. Attacker types count from 1, so
// type 1 reads column 0. A missing table, row or column gives 1, which leaves the damage as it is.
float RestraintFactor(int defenderType, int attackerType)
{
    const CArmyTypeManager* types = BattleFormulaTables().armyTypes;
    const CArmyTypeManager::Restraint* row = types ? types->getRestraint(defenderType) : nullptr;
    if (!row || attackerType < 1 || attackerType > CArmyTypeManager::kRestraintTypes)
        return 1.0f;
    return (*row)[attackerType - 1];
}

const TBattleSkill& ActionSkill(const CMapSprite* unit, int kind)
{
    // Static, so the returned reference stays valid after the call even when the unit has no such
    // skill.
    static const TBattleSkill blank;
    const TBattleSkill* skill = unit ? unit->GetActionSkill(kind, unit->m_tile) : nullptr;
    return skill ? *skill : blank;
}
