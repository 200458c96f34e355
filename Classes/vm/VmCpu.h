#pragma once

#include "vm/CKiwaVM.h"
#include "vm/VmOpcodes.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

// The registers and views one run works on, with the checked accesses every instruction uses. Private to the
// interpreter (CByteCode1ASM.cpp and the fused families).
struct TVmCpu {
    static constexpr std::int32_t kMaxTop = 1023;

    const std::uint8_t* code = nullptr; // instruction 0
    std::int32_t codeWords = 0;
    std::uint8_t* memory = nullptr;
    std::uint32_t memorySize = 0;
    std::int32_t stackLimit = 0;
    std::int32_t ip = 0;
    std::int32_t ps = 0;
    std::int32_t top = 0;
    std::int32_t* stack = nullptr;
    VmError error = VmError::None;

    bool fail(VmError why)
    {
        error = why;
        return false;
    }

    // Word k of the current instruction (0 is the opcode); the dispatch has checked the instruction's length.
    std::int32_t word(int k) const
    {
        std::int32_t value;
        std::memcpy(&value, code + 4 * (static_cast<std::int64_t>(ip) + k), 4);
        return value;
    }

    bool inside(std::int32_t address, std::uint32_t length) const
    {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(address)) + length <= memorySize;
    }
    bool load4(std::int32_t address, std::int32_t& value)
    {
        if (!inside(address, 4))
            return fail(VmError::MemoryOutside);
        std::memcpy(&value, memory + static_cast<std::uint32_t>(address), 4);
        return true;
    }
    bool store4(std::int32_t address, std::int32_t value) { return store(address, value, 4); }
    // The low bytes of value (the host is little-endian, as the program's memory is).
    bool store(std::int32_t address, std::int32_t value, std::uint32_t bytes)
    {
        if (!inside(address, bytes))
            return fail(VmError::MemoryOutside);
        std::memcpy(memory + static_cast<std::uint32_t>(address), &value, bytes);
        return true;
    }
    // 1 or 2 bytes, zero-extended.
    bool loadUnsigned(std::int32_t address, std::int32_t& value, std::uint32_t bytes)
    {
        if (!inside(address, bytes))
            return fail(VmError::MemoryOutside);
        std::uint32_t read = 0;
        std::memcpy(&read, memory + static_cast<std::uint32_t>(address), bytes);
        value = static_cast<std::int32_t>(read);
        return true;
    }
    // [PS + offset], on 32 bits as the program computes it.
    std::int32_t local(std::int32_t offset) const { return wrapAdd(ps, offset); }

    bool validTarget(std::int32_t target) const { return target >= -1 && target < codeWords; }
    bool jump(std::int32_t target)
    {
        if (!validTarget(target))
            return fail(VmError::TargetOutside);
        ip = target;
        return true;
    }
    // A frame holds its return slot and the system-call cell, and lies in the stack area.
    bool setFrame(std::int64_t frame)
    {
        if (frame < stackLimit || frame + 8 > static_cast<std::int64_t>(memorySize))
            return fail(VmError::FrameOutside);
        ps = static_cast<std::int32_t>(frame);
        return true;
    }

    static std::int32_t negate(std::int32_t a) { return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a)); }
    static std::int32_t wrapAdd(std::int32_t a, std::int32_t b)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
    }
};

inline float cellFloat(std::int32_t cell)
{
    return std::bit_cast<float>(cell);
}

inline std::int32_t floatCell(float value)
{
    return std::bit_cast<std::int32_t>(value);
}

// A float result. Which NaN an operation gives depends on the order the compiler put its operands in, and a
// program can compare the bits, so every NaN result is the one quiet NaN: a run gives the same bits in every
// build.
inline std::int32_t floatResult(float value)
{
    return std::isnan(value) ? 0x7fc00000 : std::bit_cast<std::int32_t>(value);
}

// OP_CVFI: truncated toward zero; a NaN or a value outside the int range gives INT_MIN.
inline std::int32_t floatToInt(std::int32_t cell)
{
    const float f = cellFloat(cell);
    if (!(f >= -2147483648.0f && f < 2147483648.0f))
        return INT_MIN;
    return static_cast<std::int32_t>(f);
}

// OP_CVIF: rounded to nearest.
inline std::int32_t intToFloat(std::int32_t cell)
{
    return floatCell(static_cast<float>(cell));
}

// The base binary operation op applied to left (N) and right (T); false with the error set for a divisor it
// cannot take. The fused arithmetic families apply the same operations.
template <std::int32_t Op>
inline bool applyBinary(std::int32_t left, std::int32_t right, std::int32_t& out, TVmCpu& cpu)
{
    const auto l = static_cast<std::uint32_t>(left);
    const auto r = static_cast<std::uint32_t>(right);
    if constexpr (Op == OP_ADD)
        out = static_cast<std::int32_t>(l + r);
    else if constexpr (Op == OP_SUB)
        out = static_cast<std::int32_t>(l - r);
    else if constexpr (Op == OP_MULI || Op == OP_MULU)
        out = static_cast<std::int32_t>(l * r);
    else if constexpr (Op == OP_DIVI || Op == OP_MODI) {
        if (right == 0)
            return cpu.fail(VmError::DivideByZero);
        if (left == INT_MIN && right == -1)
            return cpu.fail(VmError::DivideOverflow);
        out = Op == OP_DIVI ? left / right : left % right;
    } else if constexpr (Op == OP_DIVU || Op == OP_MODU) {
        if (right == 0)
            return cpu.fail(VmError::DivideByZero);
        out = static_cast<std::int32_t>(Op == OP_DIVU ? l / r : l % r);
    } else if constexpr (Op == OP_BAND)
        out = left & right;
    else if constexpr (Op == OP_BOR)
        out = left | right;
    else if constexpr (Op == OP_BXOR)
        out = left ^ right;
    else if constexpr (Op == OP_LSH)
        out = static_cast<std::int32_t>(l << (r & 31));
    else if constexpr (Op == OP_RSHI)
        out = left >> (r & 31);
    else if constexpr (Op == OP_RSHU)
        out = static_cast<std::int32_t>(l >> (r & 31));
    else if constexpr (Op == OP_ADDF)
        out = floatResult(cellFloat(left) + cellFloat(right));
    else if constexpr (Op == OP_SUBF)
        out = floatResult(cellFloat(left) - cellFloat(right));
    else if constexpr (Op == OP_MULF)
        out = floatResult(cellFloat(left) * cellFloat(right));
    else if constexpr (Op == OP_DIVF)
        out = floatResult(cellFloat(left) / cellFloat(right));
    else
        static_assert(Op == OP_ADD, "not a binary operation");
    return true;
}

// The condition of the base comparison op between N and T; a float comparison with a NaN is false except
// for OP_NEF.
template <std::int32_t Op> inline bool condition(std::int32_t n, std::int32_t t)
{
    const auto un = static_cast<std::uint32_t>(n);
    const auto ut = static_cast<std::uint32_t>(t);
    if constexpr (Op == OP_EQ)
        return n == t;
    else if constexpr (Op == OP_NE)
        return n != t;
    else if constexpr (Op == OP_LTI)
        return n < t;
    else if constexpr (Op == OP_LEI)
        return n <= t;
    else if constexpr (Op == OP_GTI)
        return n > t;
    else if constexpr (Op == OP_GEI)
        return n >= t;
    else if constexpr (Op == OP_LTU)
        return un < ut;
    else if constexpr (Op == OP_LEU)
        return un <= ut;
    else if constexpr (Op == OP_GTU)
        return un > ut;
    else if constexpr (Op == OP_GEU)
        return un >= ut;
    else if constexpr (Op == OP_EQF)
        return cellFloat(n) == cellFloat(t);
    else if constexpr (Op == OP_NEF)
        return cellFloat(n) != cellFloat(t);
    else if constexpr (Op == OP_LTF)
        return cellFloat(n) < cellFloat(t);
    else if constexpr (Op == OP_LEF)
        return cellFloat(n) <= cellFloat(t);
    else if constexpr (Op == OP_GTF)
        return cellFloat(n) > cellFloat(t);
    else if constexpr (Op == OP_GEF)
        return cellFloat(n) >= cellFloat(t);
    else
        static_assert(Op == OP_EQ, "not a comparison");
}

// One fused family instruction; false when the run stops.
using TVmFusedStep = bool (*)(TVmCpu& cpu);

// The step of opcode op of the families (OP_FIRST_FAMILY and above); suffixes without behaviour stop the run.
TVmFusedStep familyStep(std::int32_t op);
