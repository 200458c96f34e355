#pragma once

// The battle's numbers: how many soldiers a hit kills, whether a tactic or an action lands, what a unit's
// equipment adds, and the small chances and amounts of unit actions and buffs. Free functions over units;
// besides ApplyEquipSkillEffects they change only the attacker's m_lastTargetGeneral and the game generator.

class CCorpsMember;
class CMapSprite;
class CMapTile;

// ---- damage
float GetCommandFactor(const CMapSprite* unit);
float GetTroopRatioFactor(const CMapSprite* own, const CMapSprite* enemy);
// The terrain column 0..9 of the battle skill factors A1..A10 for the unit where it stands.
int GetTerrainColumn(const CMapSprite* unit);
float GetTerrainFactor(int kind, const CMapSprite* attacker, const CMapSprite* target);
float GetAttackKindFactor(int kind, const CMapSprite* unit);
// The setting kind of the unit's camp multiplier: 27 for the player's camp, else 26 (reversed, through the
// linked unit, for army types 37 and 41).
int GetCampSettingKind(const CMapSprite* unit);
constexpr int kFinalAttack = 0;
constexpr int kFinalDefence = 1;
constexpr int kFinalDestroy = 2;
float CalcArmyFinalAttackVaule(int value, const CMapSprite* unit, float techBonus, int mode, const CMapSprite* other);
float CalcBasicDamage(CMapSprite* attacker, const CMapSprite* defender, int longRange);
int CalcSkillHurtValue(int kind, CMapSprite* attacker, const CMapSprite* defender, int longRange, int bonusFlag,
                       float extraFactor);
int CalcActionHurtValue(int kind, CMapSprite* attacker, const CMapSprite* target, int reduced);
// The height term y of a hit: five times steeper uphill.
float GetHeightTerm(const CMapSprite* attacker, const CMapSprite* defender);
// The 40-row damage modifier K of a skill hit.
double CalcDamageModifier(const CMapSprite* att, const CMapSprite* def);

// ---- success rates and equipment bonuses
float GetActionEquipBonus(int kind, const CCorpsMember* general);
float GetTacticsSuccessRate(int kind, const CMapSprite* caster, const CMapSprite* target);
float GetActionSuccessRate(int kind, const CMapSprite* caster, const CMapSprite* target);
int CheckTacticsSuccess(int kind, const CMapSprite* caster, const CMapSprite* target);
int CheckActionSuccess(int kind, const CMapSprite* caster, const CMapSprite* target);
float GetEquipmentSetBonus(const CMapSprite* unit, int specialSkillId);
void ApplyEquipSkillEffects(CMapSprite* unit);

// ---- chances (1 or 0)
int RollBoostChance(const CMapSprite* unit);
int RollTileSkillChance(const CMapSprite* unit, const CMapTile* target);
int RollTileEffectChance(const CMapTile* tile);
int RollSnipeTrigger(const CMapSprite* unit, float snipeRate);
int RollRushChance(const CMapSprite* unit, const CMapSprite* target);
int RollTrapCheck(const CMapSprite* unit);
int RollWaterCheck(const CMapSprite* unit);
int RollSnipeChance(const CCorpsMember* general);
int RollBuffChance(int buffKind);
// The chance behind RollTileSkillChance, before the draw.
float GetTileSkillChance(const CMapSprite* unit, const CMapTile* target);

// ---- amounts
int CalcFireHurtValue(const CMapSprite* unit);
int CalcPoisonHurtValue(const CMapSprite* unit);
int CalcFrenzyLoss(const CMapSprite* unit);
int CalcStoneHurtValue(const CMapSprite* unit, const CMapSprite* target);
int CalcTileHazardLoss(const CMapSprite* unit);
int CalcRushHurtValue(CMapSprite* unit, const CMapSprite* target);
int CalcCommandAmount(const CMapSprite* unit, const CMapSprite* other);
// The loss a trap of kind 0..4 sprung on the unit inflicts; 0 for other kinds.
int CalcBuffAmount(const CMapSprite* unit, int buffKind);
int CalcWaterAmount(const CMapSprite* unit, float factor);
// The army unit experience a loss of `amount` inflicted on `other` earns the unit.
int CalcLossPercent(const CMapSprite* unit, int amount, const CMapSprite* other);
float GetCommandValue(float value, const CMapSprite* unit);
float GetSelectFactor(const CMapSprite* unit);
// The general skill 0..18 an action kind trains; -1 for none.
int actionSkillIndex(int kind);
