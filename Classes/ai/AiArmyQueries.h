#pragma once

#include "ai/AiRecords.h"

// The AI interface's army, force and settings operations.

ArmyUnitInfo* aiGetArmyUnitInfo(CArmyUnit* unit, ArmyUnitInfo* out);
// Null when the manager has no record of the type.
ArmyTypeInfo* aiGetArmyTypeInfo(int armyType, ArmyTypeInfo* out);
// 1 for army types 2, 14, 26, 31; 0 for 1, 13, 25; 2 for all others.
int aiArmyTypeClass(const ArmyUnitInfo* info);
// How much of the generals a force's record holds: the whole records, or what a fight exchange reads of them
// (aiGetGeneralFightInfo).
enum class TroopsDetail { Whole, FightFigures };
// A march (work 6, 7 or 11) and its force; null for any other work.
TroopsInfo* aiGetTroopsInfo(CWork* work, TroopsInfo* out, TroopsDetail detail = TroopsDetail::Whole);
// Null for an index the table does not have.
BattlefieldMapInfo* aiGetBattlefieldMapInfo(int index, BattlefieldMapInfo* out);
// Every cell but 20 (which keeps what out held).
void aiGetGameSettings(GameSettingsInfo* out);
// The one cell aiGetGameSettings writes there (0 for cell 20 and outside the record), for a reader of one.
int aiGameSettingCell(int cell);
