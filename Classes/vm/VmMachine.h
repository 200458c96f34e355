#pragma once

#include "vm/HandleTable.h"
#include "vm/VmMemoryBlock.h"

#include <cstdint>

// What a system call reaches of the machine that made it: the program's memory block, with its checked
// translation and heap, and the handles of the host records the program was given.
struct TVmMachine {
    TVmMachine() = default;
    // A block of memorySize bytes whose heap runs from heapStart to its end.
    TVmMachine(std::uint32_t memorySize, std::uint32_t heapStart) : memory(memorySize, heapStart) {}

    CVmMemoryBlock memory;
    CHandleTable handles;
};

// The argument cells of one system call. A cell past the run the interpreter handed over reads as 0, so a
// handler never reads outside it.
struct TSysCallArgs {
    const std::int32_t* cells = nullptr;
    int count = 0;

    std::int32_t operator[](int k) const { return k >= 0 && k < count && cells ? cells[k] : 0; }
    float real(int k) const;
    // The cells from k on.
    TSysCallArgs from(int k) const;
};

std::int32_t floatResultBits(float value);
