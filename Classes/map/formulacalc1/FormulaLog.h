#pragma once

#include "common/DebugLog.h"

// Every damage step leaves a trace line naming this file and the step, then its values.
#define FORMULA_LOG(...)                                                                                               \
    do {                                                                                                               \
        debugTraceLine("Classes/map/formulacalc1", __LINE__);                                                          \
        debugLog(__VA_ARGS__);                                                                                         \
    } while (0)
