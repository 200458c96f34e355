// The fused moves, argument stores, system calls, calls and conversions. Each reads its operand words where
// its base sequence has them and reads memory in the order the sequence does, so a limit it breaks is the one
// the sequence would break.
#include "vm/CByteCode1ASM.h"

#include "vm/VmCpu.h"

namespace {

// [[address]]
bool loadThrough(TVmCpu& cpu, std::int32_t address, std::int32_t& value)
{
    std::int32_t pointer = 0;
    return cpu.load4(address, pointer) && cpu.load4(pointer, value);
}

bool move(TVmCpu& cpu, int n)
{
    std::int32_t to = 0;
    std::int32_t value = 0;
    const std::int32_t w1 = cpu.word(1);
    switch (n) {
    case 0:
        return cpu.store4(w1, cpu.word(3));
    case 1:
        return cpu.store4(cpu.local(w1), cpu.word(3));
    case 2:
        return cpu.load4(cpu.local(w1), to) && cpu.store4(to, cpu.word(4));
    case 3:
        return cpu.load4(cpu.local(cpu.word(3)), value) && cpu.store4(w1, value);
    case 4:
        return cpu.load4(cpu.word(3), value) && cpu.store4(cpu.local(w1), value);
    case 5:
        return cpu.load4(cpu.local(cpu.word(3)), value) && cpu.store4(cpu.local(w1), value);
    case 6:
        return cpu.load4(cpu.word(3), value) && cpu.store4(w1, value);
    case 7:
        return cpu.load4(w1, to) && cpu.store4(to, cpu.word(4));
    case 8:
        return cpu.store4(w1, cpu.local(cpu.word(3)));
    case 9:
        return cpu.load4(w1, to) && loadThrough(cpu, cpu.local(cpu.word(4)), value) && cpu.store4(to, value);
    case 10:
        return cpu.load4(cpu.local(w1), to) && loadThrough(cpu, cpu.word(4), value) && cpu.store4(to, value);
    case 11:
        return cpu.load4(w1, to) && loadThrough(cpu, cpu.word(4), value) && cpu.store4(to, value);
    case 12:
        return cpu.load4(cpu.local(w1), to) && loadThrough(cpu, cpu.local(cpu.word(4)), value) && cpu.store4(to, value);
    case 13: {
        std::int32_t from = 0;
        return cpu.load4(cpu.local(w1), to) && cpu.load4(cpu.local(cpu.word(4)), from) &&
               cpu.loadUnsigned(from, value, 1) && cpu.store(to, value, 1);
    }
    case 14:
        return cpu.store4(cpu.local(w1), cpu.local(cpu.word(3)));
    case 15:
        return cpu.load4(cpu.local(w1), to) && cpu.load4(cpu.local(cpu.word(4)), value) && cpu.store4(to, value);
    case 20:
        return cpu.load4(w1, value) && (cpu.stack[++cpu.top] = value, true);
    case 21:
        return cpu.load4(cpu.local(w1), value) && (cpu.stack[++cpu.top] = value, true);
    case 22:
        if (!cpu.load4(cpu.local(cpu.word(3)), value))
            return false;
        cpu.stack[++cpu.top] = cpu.local(w1);
        cpu.stack[++cpu.top] = value;
        return true;
    case 23:
        return loadThrough(cpu, cpu.local(cpu.word(3)), value) && cpu.store4(cpu.local(w1), value);
    default:
        return cpu.fail(VmError::UndefinedOpcode); // the shape table lets none of the others through
    }
}

bool storeArgument(TVmCpu& cpu, int n)
{
    std::int32_t value = 0;
    const std::int32_t w1 = cpu.word(1);
    switch (n) {
    case 0:
        return cpu.store4(cpu.local(cpu.word(3)), w1);
    case 1:
        return cpu.load4(cpu.local(w1), value) && cpu.store4(cpu.local(cpu.word(4)), value);
    case 2:
        return loadThrough(cpu, cpu.local(w1), value) && cpu.store4(cpu.local(cpu.word(5)), value);
    case 3:
        return cpu.load4(w1, value) && cpu.store4(cpu.local(cpu.word(4)), value);
    case 4:
        return cpu.store4(cpu.local(cpu.word(3)), cpu.local(w1));
    default:
        return cpu.fail(VmError::UndefinedOpcode);
    }
}

} // namespace

bool CByteCode1ASM::fusedMoveOrCall(TVmCpu& cpu, std::int32_t op)
{
    const std::int32_t words = opcodeShape(op).words;
    std::int32_t value = 0;
    if (op < OP_PARAMETER0) {
        if (!move(cpu, op - OP_MOVE0))
            return false;
    } else if (op < OP_SYSTEMCALL_EX_0) {
        if (!storeArgument(cpu, op - OP_PARAMETER0))
            return false;
    } else if (op == OP_SYSTEMCALL_EX_0) {
        if (!callHook(cpu, TVmCpu::negate(cpu.word(1)), value))
            return false;
    } else if (op == OP_SYSTEMCALL_EX_0 + 1) {
        const std::int32_t to = cpu.local(cpu.word(1));
        if (!callHook(cpu, TVmCpu::negate(cpu.word(3)), value) || !cpu.store4(to, value))
            return false;
    } else if (op == OP_CALL_EX_0) {
        return cpu.store4(cpu.ps, cpu.ip + words) && cpu.jump(cpu.word(1));
    } else if (op == OP_CALL_EX_0 + 1) {
        cpu.stack[++cpu.top] = cpu.local(cpu.word(1));
        return cpu.store4(cpu.ps, cpu.ip + words) && cpu.jump(cpu.word(3));
    } else if (op == OP_CVIF_EX_0) {
        if (!cpu.load4(cpu.local(cpu.word(3)), value) || !cpu.store4(cpu.word(1), floatToInt(value)))
            return false;
    } else if (op == OP_CVIF_EX_0 + 1) {
        if (!cpu.load4(cpu.local(cpu.word(1)), value) || !cpu.store4(cpu.stack[cpu.top], intToFloat(value)))
            return false;
        --cpu.top;
    } else {
        return cpu.fail(VmError::UndefinedOpcode);
    }
    cpu.ip += words;
    return true;
}
