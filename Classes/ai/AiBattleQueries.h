#pragma once

// The AI interface's battle operations: copies of the current battle and its units, the lists a module
// decides over, and the battle AI's ready decisions for a unit by battle mode.

#include "ai/AiRecords.h"

class CMapSprite;
class CMapTile;

// Null without a battle (out untouched).
BattleMapInfo* aiGetBattleMapInfo(BattleMapInfo* out);
// Null for a null unit.
UnitInfo* aiGetUnitInfo(CMapSprite* unit, UnitInfo* out);
// The unit's stand tiles, at most capacity, in order; the number written.
int aiListMoveTiles(CMapSprite* unit, CMapTile** out, int capacity);
// The unit's attack options over the given stand tiles, at most capacity; the number written.
int aiListAttackOptions(CMapSprite* unit, CMapTile* const* tiles, int tileCount, AttackOptionInfo* out, int capacity);
// The decider of mode 0, 1 or 2 on a fresh decision for the unit, copied into the module's record; 1.
int aiPickTargetMode0(CMapSprite* unit, TModuleUnitDecision* result);
int aiPickTargetMode1(CMapSprite* unit, TModuleUnitDecision* result);
int aiPickTargetMode2(CMapSprite* unit, TModuleUnitDecision* result);
