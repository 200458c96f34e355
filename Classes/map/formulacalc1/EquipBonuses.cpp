// What a unit's worn sets and equipment skills add: the set parameter of a special skill and the effect block.
#include "general/CGameItemManager.h"
#include "general/CItemManager.h"
#include "map/formulacalc1/FormulaCalc.h"
#include "map/formulacalc1/FormulaTables.h"
#include "map/formulacalc1/FormulaUnit.h"

namespace {

// One special skill tied to the item set that strengthens it: the number of worn pieces needed and
// the set parameter to read. Rows are found by skill, and the first match ends the search, so a
// second row for the same skill would never be reached.
struct SetBonus {
    int skill, set, pieces, which;
};

// which 0 = EffectParam, 1 = EffectParam1; skills 141 and 204 want four pieces but read the 2-piece value.
constexpr SetBonus kSetBonuses[] = {
    {99, 15, 2, 0},  {101, 16, 4, 1},  {102, 17, 4, 1},  {105, 1, 4, 1},   {106, 8, 4, 1},  {107, 7, 4, 1},
    {108, 20, 4, 1}, {127, 9, 4, 1},   {129, 11, 4, 1},  {130, 12, 4, 1},  {134, 24, 2, 0}, {137, 30, 2, 0},
    {139, 32, 4, 1}, {140, 33, 2, 0},  {141, 34, 4, 0},  {142, 35, 4, 1},  {143, 36, 4, 1}, {145, 38, 4, 1},
    {146, 39, 4, 1}, {147, 40, 4, 1},  {148, 41, 4, 1},  {157, 50, 4, 1},  {158, 51, 4, 1}, {159, 52, 4, 1},
    {161, 54, 4, 1}, {163, 56, 4, 1},  {164, 57, 4, 1},  {169, 62, 2, 0},  {170, 63, 2, 0}, {172, 65, 4, 1},
    {174, 67, 4, 1}, {175, 68, 4, 1},  {177, 70, 4, 1},  {183, 76, 4, 1},  {193, 86, 2, 0}, {195, 88, 4, 1},
    {198, 91, 2, 0}, {200, 93, 4, 1},  {201, 94, 2, 0},  {202, 95, 2, 0},  {204, 97, 4, 0}, {205, 98, 4, 1},
    {206, 99, 4, 1}, {208, 101, 4, 1}, {209, 102, 4, 1}, {211, 104, 4, 1},
};

// Any one matching entry is enough. Entry 0 accepts every unit, 1 to 3 must equal the unit's
// class, and 4 asks about the ground instead: a unit of any class matches while it stands on a
// water tile.
bool classMatches(const TEquipSkillInfo& row, const CMapSprite* unit)
{
    for (int entry : row.armyClasses) {
        if (entry == 0)
            return true;
        if (entry >= 1 && entry <= 3 && unit->m_armyClass == entry)
            return true;
        if (entry == 4 && unit->m_tile && unit->m_tile->terrain == kTerrainWater)
            return true;
    }
    return false;
}

int levelOf(const CMapSprite* unit, int skillId)
{
    // Skill 0 answers level 0 here, so row 0 of the equipment skills, which the loop in
    // ApplyEquipSkillEffects does visit, never yields an effect.
    if (!unit->m_member || !unit->m_member->HasMainGeneral() || skillId == 0)
        return 0;
    return unit->m_member->MainEquipSkillLevel(skillId);
}

// The level of the first fighting unit of a side whose level for the skill is above 0.
int firstLevelOnSide(int side, int skillId)
{
    const IMapLayerQueries* layer = CurrentMapLayer();
    if (!layer)
        return 0;
    // List order decides, not the highest level: with levels 1 and 3 on the side, the unit listed
    // first wins. The asking unit is not left out of the search.
    for (const CMapSprite* other : layer->UnitSprites()) {
        if (!other || other->m_side != side || !IsFightingClass(other->m_armyClass))
            continue;
        const int level = levelOf(other, skillId);
        if (level > 0)
            return level;
    }
    return 0;
}

// The row's target picks whose level counts: 1 the unit's own, 2 the first holder on its side, 3
// the first holder on side 0, and that only for units of side 1.
int starLevel(const TEquipSkillInfo& row, const CMapSprite* unit, int skillId)
{
    switch (row.affectiveTarget) {
    case 1:
        return levelOf(unit, skillId);
    case 2:
        return firstLevelOnSide(unit->m_side, skillId);
    case 3:
        return unit->m_side == 1 ? firstLevelOnSide(0, skillId) : 0;
    default:
        return 0;
    }
}

} // namespace

// Skills 9 and 39 read an effect of the main equipment; the others go through the set table. Skill
// 101, for example, needs four pieces of set 16 and then reads EffectParam1. An unlisted skill or
// too few pieces gives 0.
float GetEquipmentSetBonus(const CMapSprite* unit, int specialSkillId)
{
    if (specialSkillId == 9)
        return MainEffect(unit, 121);
    if (specialSkillId == 39)
        return MainEffect(unit, 120);
    for (const SetBonus& bonus : kSetBonuses)
        if (bonus.skill == specialSkillId)
            return WornSetParam(unit, bonus.set, bonus.pieces, bonus.which);
    return 0;
}

// Writes into the unit's effect block without clearing it first, so entries that no row sets keep
// what they held before the call.
void ApplyEquipSkillEffects(CMapSprite* unit)
{
    const CGameItemManager* equipment = BattleFormulaTables().equipment;
    if (!equipment)
        return;
    for (int id = 0; id <= kLastBattleEquipSkill; ++id) {
        const TEquipSkillInfo* row = equipment->getEquipSkill(id);
        if (!row || !classMatches(*row, unit))
            continue;
        const int star = starLevel(*row, unit, id);
        // The star is used as a one-based index into the three star columns, so this check must
        // come before the reads below.
        if (star < 1 || star > 3)
            continue;
        for (int j = 0; j < 4; ++j) {
            const int effect = row->starEffects[star - 1][j];
            // Ids outside 1..48 were reported when the table was read; the block never takes them.
            if (effect > 0)
                unit->m_equipEffects.SetEffect(effect, row->starParams[star - 1][j]);
        }
    }
}
