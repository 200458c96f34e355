#pragma once

#include <string>
#include <vector>

class CArmyType;
class CArmyTypeManager;
class CGameItemManager;
class CItemManager;
class CMapSprite;
class CSpecialSkillManager;
struct TBattleSkill;
struct TItemSetInfo;
struct TSpecialSkill;

// The game tables the battle formulas read. By default the game's own managers; tests put their own in.
struct TBattleFormulaTables {
    const CSpecialSkillManager* specialSkills = nullptr;
    const CItemManager* items = nullptr;
    const CArmyTypeManager* armyTypes = nullptr;
    const CGameItemManager* equipment = nullptr;
};

const TBattleFormulaTables& BattleFormulaTables();
// Null puts the game's managers back.
void SetBattleFormulaTables(const TBattleFormulaTables* tables);

// The highest equipment-skill id the effect block is filled from.
constexpr int kLastBattleEquipSkill = 12;

// The special skill ids the formulas read a parameter of.
const std::vector<int>& BattleFormulaSpecialSkills();

// Checks the tables the formulas read and logs one line for each gap: a special skill without its row (or whose
// row bears another ID), an
// army type without a restraint row, an equipment-skill effect id outside 1..48. Play goes on with the gap
// read as the skill inactive, a restraint of 1 and the effect left out. Returns the lines.
std::vector<std::string> ReportBattleFormulaTableGaps(const TBattleFormulaTables& tables);

// ---- lookups shared by the formula files (missing rows answer null)
// The row of a skill id (its row number in the table); null for 0 and beyond the table.
const TSpecialSkill* FindSpecialSkillRow(int id);
// The same row for the units' and buffs' rules: a missing one is logged once a battle
// (CMapSprite::ForgetReportedSkillRows forgets them).
const TSpecialSkill* CheckedSpecialSkillRow(int skill);
// Parameter k of a special skill row by type; 0 without a row.
double SkillParam(int type, int k);
// The set row when the unit wears at least that many pieces of it, else null.
const TItemSetInfo* WornSet(const CMapSprite* unit, int setId, int pieces);
// EffectParam (which 0) or EffectParam1 (which 1) of a worn set, 0 when not worn.
float WornSetParam(const CMapSprite* unit, int setId, int pieces, int which);
const CArmyType* FindArmyType(int type);
// The ShortDefense of the unit's army type; 0 without a unit or a type row.
int ShortDefenceOf(const CMapSprite* unit);
float RestraintFactor(int defenderType, int attackerType);
const TBattleSkill& ActionSkill(const CMapSprite* unit, int kind);
