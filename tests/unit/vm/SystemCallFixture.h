#pragma once

// A script machine's view for the system-call tests: a 64 KiB block (heap in its upper half), a handle table,
// and helpers to place values and texts in the block and make calls.

#include "vm/SystemCalls.h"
#include "vm/VmMachine.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

class SystemCallMachine {
public:
    static constexpr std::uint32_t kSize = 64 * 1024;
    static constexpr std::uint32_t kHeap = 32 * 1024;

    SystemCallMachine() : vm(kSize, kHeap) { registerSystemCalls(); }

    // The number and its cells, as the interpreter hands them over.
    std::int32_t call(int number, std::initializer_list<std::int32_t> cells = {})
    {
        std::vector<std::int32_t> area{number};
        area.insert(area.end(), cells);
        return callSystemFunction(vm, area.data(), static_cast<int>(area.size()));
    }
    std::int32_t call(int number, const std::vector<std::int32_t>& cells)
    {
        std::vector<std::int32_t> area{number};
        area.insert(area.end(), cells.begin(), cells.end());
        return callSystemFunction(vm, area.data(), static_cast<int>(area.size()));
    }

    void putText(std::int32_t at, const std::string& text)
    {
        std::memcpy(vm.memory.data() + at, text.c_str(), text.size() + 1);
    }
    std::string textAt(std::int32_t at) const { return reinterpret_cast<const char*>(vm.memory.data() + at); }
    void putCell(std::int32_t at, std::int32_t value) { vm.memory.writeCell(at, value); }
    std::int32_t cellAt(std::int32_t at) const
    {
        std::int32_t v = 0;
        vm.memory.readCell(at, v);
        return v;
    }
    std::vector<std::uint8_t> snapshot() const { return {vm.memory.data(), vm.memory.data() + vm.memory.size()}; }
    static std::int32_t bits(float f)
    {
        std::int32_t b = 0;
        std::memcpy(&b, &f, sizeof b);
        return b;
    }

    TVmMachine vm;
};
