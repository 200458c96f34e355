// The dispatch loop of CByteCode1ASM: the base instructions, the moves, argument stores, calls and
// conversions, and the fused families through their generated table. Each instruction's length, operand-stack
// depth and opcode are checked before it runs, every address it touches and every target it takes as it runs.
#include "vm/CByteCode1ASM.h"

#include "vm/VmCpu.h"

#include <cstring>

namespace {

// A run that breaks a limit or meets an opcode without behaviour stops.
#define VM_CHECK(condition)                                                                                            \
    if (!(condition))                                                                                                  \
    return false

#define VM_BINARY(op)                                                                                                  \
    case op:                                                                                                           \
        VM_CHECK(applyBinary<op>(s[top - 1], s[top], s[top - 1], cpu));                                                \
        --top;                                                                                                         \
        ++cpu.ip;                                                                                                      \
        break

#define VM_COMPARE(op)                                                                                                 \
    case op:                                                                                                           \
        top -= 2;                                                                                                      \
        if (condition<op>(s[top + 1], s[top + 2])) {                                                                   \
            VM_CHECK(cpu.jump(cpu.word(1)));                                                                           \
        } else {                                                                                                       \
            cpu.ip += 2;                                                                                               \
        }                                                                                                              \
        break

bool blockCopy(TVmCpu& cpu, std::int32_t to, std::int32_t from, std::int32_t count)
{
    if (count < 0)
        return cpu.fail(VmError::MemoryOutside);
    const auto bytes = static_cast<std::uint32_t>(count) & ~3u;
    if (bytes == 0)
        return true;
    if (!cpu.inside(to, bytes) || !cpu.inside(from, bytes))
        return cpu.fail(VmError::MemoryOutside);
    // Overlapping areas have no meaning to a program, but they must not corrupt anything either.
    std::memmove(cpu.memory + static_cast<std::uint32_t>(to), cpu.memory + static_cast<std::uint32_t>(from), bytes);
    return true;
}

} // namespace

bool CByteCode1ASM::execute(TVmRegisters& registers)
{
    registers.result = 0;
    registers.error = VmError::None;
    if (!isLoaded())
        registers.error = VmError::NotLoaded;
    else if (m_depth >= kMaxNestedRuns)
        registers.error = VmError::NestingTooDeep;
    if (registers.error != VmError::None) {
        m_lastError = registers.error;
        return false;
    }
    const bool outermost = m_depth == 0;
    if (outermost)
        m_budgetLeft = m_budget;
    TVmCpu cpu;
    cpu.code = m_code;
    cpu.codeWords = m_codeWords;
    cpu.memory = memory.data();
    cpu.memorySize = memory.size();
    cpu.stackLimit = m_stackLimit;
    cpu.ip = registers.ip;
    cpu.top = registers.top;
    cpu.stack = registers.stack.data();
    ++m_depth;
    if (cpu.top < 0 || cpu.top > TVmCpu::kMaxTop)
        cpu.fail(VmError::StackOverflow);
    else if (cpu.setFrame(registers.ps) && cpu.jump(registers.ip))
        interpret(cpu, registers.result);
    --m_depth;
    if (cpu.error != VmError::None)
        registers.result = 0;
    registers.ip = cpu.ip;
    registers.ps = cpu.ps;
    registers.top = cpu.top;
    registers.error = cpu.error;
    m_lastError = cpu.error;
    if (outermost)
        m_lastCount = m_budget - (m_budgetLeft < 0 ? 0 : m_budgetLeft);
    return cpu.error == VmError::None;
}

bool CByteCode1ASM::interpret(TVmCpu& cpu, std::int32_t& result)
{
    std::int32_t* const s = cpu.stack;
    std::int32_t& top = cpu.top;
    std::int32_t value = 0;
    for (;;) {
        if (--m_budgetLeft < 0)
            return cpu.fail(VmError::BudgetSpent);
        if (cpu.ip >= cpu.codeWords)
            return cpu.fail(VmError::TargetOutside);
        const std::int32_t op = cpu.word(0);
        const TOpcodeShape& shape = opcodeShape(op);
        if (!shape.defined)
            return cpu.fail(VmError::UndefinedOpcode);
        if (static_cast<std::int64_t>(cpu.ip) + shape.words > cpu.codeWords)
            return cpu.fail(VmError::TargetOutside);
        if (top < shape.pops)
            return cpu.fail(VmError::StackUnderflow);
        if (top + shape.pushes > TVmCpu::kMaxTop)
            return cpu.fail(VmError::StackOverflow);
        switch (op) {
        case OP_CALL:
            VM_CHECK(cpu.store4(cpu.ps, cpu.ip + 1) && cpu.jump(s[top--]));
            break;
        case OP_SYSTEMCALL:
            VM_CHECK(callHook(cpu, TVmCpu::negate(s[top]), s[top]));
            ++cpu.ip;
            break;
        case OP_PUSH:
            // The cell keeps what it held: the stack is cleared when the run starts, so that is never junk.
            ++top;
            ++cpu.ip;
            break;
        case OP_POP:
            --top;
            ++cpu.ip;
            break;
        case OP_JUMP:
            VM_CHECK(cpu.jump(s[top--]));
            break;
        case OP_LOAD1:
            VM_CHECK(cpu.loadUnsigned(s[top], s[top], 1));
            ++cpu.ip;
            break;
        case OP_LOAD2:
            VM_CHECK(cpu.loadUnsigned(s[top], s[top], 2));
            ++cpu.ip;
            break;
        case OP_LOAD4:
            VM_CHECK(cpu.load4(s[top], s[top]));
            ++cpu.ip;
            break;
        case OP_STORE1:
        case OP_STORE2:
        case OP_STORE4:
            VM_CHECK(cpu.store(s[top - 1], s[top], op == OP_STORE1 ? 1 : op == OP_STORE2 ? 2 : 4));
            top -= 2;
            ++cpu.ip;
            break;
        case OP_SEX8:
            s[top] = static_cast<std::int8_t>(s[top] & 0xff);
            ++cpu.ip;
            break;
        case OP_SEX16:
            s[top] = static_cast<std::int16_t>(s[top] & 0xffff);
            ++cpu.ip;
            break;
        case OP_NEGI:
            s[top] = TVmCpu::negate(s[top]);
            ++cpu.ip;
            break;
            VM_BINARY(OP_ADD);
            VM_BINARY(OP_SUB);
            VM_BINARY(OP_DIVI);
            VM_BINARY(OP_DIVU);
            VM_BINARY(OP_MODI);
            VM_BINARY(OP_MODU);
            VM_BINARY(OP_MULI);
            VM_BINARY(OP_MULU);
            VM_BINARY(OP_BAND);
            VM_BINARY(OP_BOR);
            VM_BINARY(OP_BXOR);
            VM_BINARY(OP_LSH);
            VM_BINARY(OP_RSHI);
            VM_BINARY(OP_RSHU);
            VM_BINARY(OP_ADDF);
            VM_BINARY(OP_SUBF);
            VM_BINARY(OP_DIVF);
            VM_BINARY(OP_MULF);
        case OP_BCOM:
            s[top] = ~s[top];
            ++cpu.ip;
            break;
        case OP_NEGF:
            s[top] = static_cast<std::int32_t>(static_cast<std::uint32_t>(s[top]) ^ 0x80000000u);
            ++cpu.ip;
            break;
        case OP_CVIF:
            s[top] = intToFloat(s[top]);
            ++cpu.ip;
            break;
        case OP_CVFI:
            s[top] = floatToInt(s[top]);
            ++cpu.ip;
            break;
        case OP_ENTER:
            VM_CHECK(cpu.setFrame(static_cast<std::int64_t>(cpu.ps) - cpu.word(1)));
            cpu.ip += 2;
            break;
        case OP_CONST:
            s[++top] = cpu.word(1);
            cpu.ip += 2;
            break;
        case OP_LOCAL:
            s[++top] = cpu.local(cpu.word(1));
            cpu.ip += 2;
            break;
        case OP_LEAVE:
            VM_CHECK(cpu.setFrame(static_cast<std::int64_t>(cpu.ps) + cpu.word(1)) && cpu.load4(cpu.ps, value) &&
                     cpu.jump(value));
            break;
        case OP_EXIT:
            result = s[top];
            return true;
            VM_COMPARE(OP_EQ);
            VM_COMPARE(OP_NE);
            VM_COMPARE(OP_LTI);
            VM_COMPARE(OP_LEI);
            VM_COMPARE(OP_GTI);
            VM_COMPARE(OP_GEI);
            VM_COMPARE(OP_LTU);
            VM_COMPARE(OP_LEU);
            VM_COMPARE(OP_GTU);
            VM_COMPARE(OP_GEU);
            VM_COMPARE(OP_EQF);
            VM_COMPARE(OP_NEF);
            VM_COMPARE(OP_LTF);
            VM_COMPARE(OP_LEF);
            VM_COMPARE(OP_GTF);
            VM_COMPARE(OP_GEF);
        case OP_BLOCK_COPY:
            VM_CHECK(blockCopy(cpu, s[top - 1], s[top], cpu.word(1)));
            top -= 2;
            cpu.ip += 2;
            break;
        case OP_ARG:
            VM_CHECK(cpu.store4(cpu.local(cpu.word(1)), s[top]));
            --top;
            cpu.ip += 2;
            break;
        case OP_JUMP_EX:
            VM_CHECK(cpu.jump(cpu.word(1)));
            break;
        default:
            if (op >= OP_FIRST_FAMILY) {
                VM_CHECK(familyStep(op)(cpu));
            } else {
                VM_CHECK(fusedMoveOrCall(cpu, op));
            }
            break;
        }
    }
}

#undef VM_COMPARE
#undef VM_BINARY
#undef VM_CHECK
