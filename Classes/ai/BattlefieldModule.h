#pragma once

// The battlefield module's unit routines, written against the AI interface like the rest of the module.

#include "ai/AiRecords.h"

namespace battlefield {

// The module's starting record for a unit: no target, no move, kind -1, no engine tile, the unit acting.
TModuleUnitDecision startingDecision(CMapSprite* unit);
// The decider of the mode of the unit's side fills the record: 1; a side other than 0 or 1, or a mode other
// than 0, 1 or 2, leaves it as it is: 0.
int battleTargetByMode(const UnitInfo& unit, TModuleUnitDecision& result);

// Routines of the module that nothing calls.
// A move to one of the unit's stand tiles drawn evenly, kind -1: 1; no stand tile: 0, the record untouched.
int randomStep(const UnitInfo& unit, TModuleUnitDecision& result);
// Toward the first enemy of the battle's list that has a leading general: an option against it, else the
// stand tile nearest to it (straight-line, below 9999, the first of equals), kind -1; 1. With no such enemy
// or no such tile: 0, the record untouched.
int approachFirstEnemy(const UnitInfo& unit, TModuleUnitDecision& result);

} // namespace battlefield
