#pragma once

#include "common/DebugLog.h"

// Whether the damage steps write their trace lines (on unless switched off, as the benchmark does to time
// the arithmetic alone).
bool BattleFormulaTraceEnabled();
void SetBattleFormulaTrace(bool enabled);

// Every damage step leaves a trace line naming this file and the step, then its values.
#define FORMULA_LOG(...)                                                                                               \
    do {                                                                                                               \
        if (BattleFormulaTraceEnabled()) {                                                                             \
            debugTraceLine("Classes/map/formulacalc1", __LINE__);                                                      \
            debugLog(__VA_ARGS__);                                                                                     \
        }                                                                                                              \
    } while (0)
