#pragma once

#include "vm/VmMachine.h"

#include <cstdint>

// The system-call table through which bytecode AI programs reach the AI interface: 1024 slots, numbers 10 to
// 120 bound, the rest empty.

using SystemCallHandler = std::int32_t (*)(TVmMachine& vm, const TSysCallArgs& args, int number);

inline constexpr int kSystemCallSlots = 1024;
inline constexpr int kFirstSystemCall = 10;
inline constexpr int kLastSystemCall = 120;

// Builds the table once; later calls leave it as it is.
void registerSystemCalls();
// Frees the table (nothing in the game calls it; a test that does builds it again).
void releaseSystemCalls();
bool systemCallsRegistered();
// The handler in slot number; null for an empty slot, a number outside the table, or no table.
SystemCallHandler systemCallHandler(int number);

// The hook every script machine is given. area[0] holds the number and the arguments follow, cellCount cells
// in all. A number without a handler is logged and answers 0; nothing is called.
std::int32_t callSystemFunction(TVmMachine& vm, const std::int32_t* area, int cellCount);

// The adapters bind their slots (vm/SystemCall*.cpp).
void bindServiceSystemCalls(SystemCallHandler* table);
void bindWorldSystemCalls(SystemCallHandler* table);
void bindCityActionSystemCalls(SystemCallHandler* table);
