/*
 * Keeps one table of handlers, indexed by call number, and sends each script call through it. The
 * table must be registered before calls can reach a handler; until then, or after release, lookups
 * answer null and calls answer 0.
 */
#include "vm/SystemCalls.h"

#include "common/DebugLog.h"
#include "platform/Platform.h"

#include <memory>

namespace {

std::unique_ptr<SystemCallHandler[]> s_table;

} // namespace

void registerSystemCalls()
{
    if (s_table)
        return;
    s_table = std::make_unique<SystemCallHandler[]>(kSystemCallSlots); // every slot empty
    bindServiceSystemCalls(s_table.get());
    bindWorldSystemCalls(s_table.get());
    bindCityActionSystemCalls(s_table.get());
}

void releaseSystemCalls()
{
    s_table.reset();
}

bool systemCallsRegistered()
{
    return s_table != nullptr;
}

SystemCallHandler systemCallHandler(int number)
{
    if (!s_table || number < 0 || number >= kSystemCallSlots)
        return nullptr;
    return s_table[number];
}

std::int32_t callSystemFunction(TVmMachine& vm, const std::int32_t* area, int cellCount)
{
    if (!area || cellCount <= 0)
        return 0;
    const int number = area[0];
    if (platform::isDebugOutputRead())
        debugLog("CL_CallSystemFunction : %d", number);
    SystemCallHandler handler = systemCallHandler(number);
    if (!handler) {
        debugLog("CL_CallSystemFunction : no handler for %d", number);
        return 0;
    }
    // The number is stripped off, so a handler's a[0] is the first argument: an area of {20, 6}
    // with cellCount 2 calls slot 20 with the one argument 6.
    return handler(vm, TSysCallArgs{area + 1, cellCount - 1}, number);
}
