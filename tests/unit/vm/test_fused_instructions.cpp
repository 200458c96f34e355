// Every fused instruction against the base sequence it stands for: both run from the same registers over the
// same memory, for a table of operand values, and must leave the same memory, frame, operand stack, result,
// system calls and error.
#include "ScriptImage.h"

#include "vm/CByteCode1ASM.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <set>

using namespace scriptimage;

namespace {

// One fused opcode and the text it stands for. In the text d, a and b are cells, k is the
// constant, o an argument's place, n the negated call number, and t and f the labels of the second
// EXIT.
struct TFusedCase {
    std::int32_t opcode;
    std::string sequence;
    // Whether the cells of d, a and b hold pointers to the values rather than the values.
    bool dThrough = false;
    bool aThrough = false;
    bool bThrough = false;
};

// The search goes on behind the inserted text. Starting again at the same place would never end
// when the new text contains the old, as "SUB" contains "B".
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The irregular opcodes are listed one by one. The arithmetic and comparison families are
// generated by crossing each base opcode with the operand forms it can take.
std::vector<TFusedCase> fusedCases()
{
    std::vector<TFusedCase> cases = {
        {OP_MOVE0 + 0, "CONST a, CONST k, STORE4"},
        {OP_MOVE0 + 1, "LOCAL a, CONST k, STORE4"},
        {OP_MOVE0 + 2, "LOCAL a, LOAD4, CONST k, STORE4", false, true},
        {OP_MOVE0 + 3, "CONST a, LOCAL b, LOAD4, STORE4"},
        {OP_MOVE0 + 4, "LOCAL a, CONST b, LOAD4, STORE4"},
        {OP_MOVE0 + 5, "LOCAL a, LOCAL b, LOAD4, STORE4"},
        {OP_MOVE0 + 6, "CONST a, CONST b, LOAD4, STORE4"},
        {OP_MOVE0 + 7, "CONST a, LOAD4, CONST k, STORE4", false, true},
        {OP_MOVE0 + 8, "CONST a, LOCAL b, STORE4"},
        {OP_MOVE0 + 9, "CONST a, LOAD4, LOCAL b, LOAD4, LOAD4, STORE4", false, true, true},
        {OP_MOVE0 + 10, "LOCAL a, LOAD4, CONST b, LOAD4, LOAD4, STORE4", false, true, true},
        {OP_MOVE0 + 11, "CONST a, LOAD4, CONST b, LOAD4, LOAD4, STORE4", false, true, true},
        {OP_MOVE0 + 12, "LOCAL a, LOAD4, LOCAL b, LOAD4, LOAD4, STORE4", false, true, true},
        {OP_MOVE0 + 13, "LOCAL a, LOAD4, LOCAL b, LOAD4, LOAD1, STORE1", false, true, true},
        {OP_MOVE0 + 14, "LOCAL a, LOCAL b, STORE4"},
        {OP_MOVE0 + 15, "LOCAL a, LOAD4, LOCAL b, LOAD4, STORE4", false, true},
        {OP_MOVE0 + 20, "CONST a, LOAD4"},
        {OP_MOVE0 + 21, "LOCAL a, LOAD4"},
        {OP_MOVE0 + 22, "LOCAL a, LOCAL b, LOAD4"},
        {OP_MOVE0 + 23, "LOCAL a, LOCAL b, LOAD4, LOAD4, STORE4", false, false, true},
        {OP_PARAMETER0 + 0, "CONST k, ARG o"},
        {OP_PARAMETER0 + 1, "LOCAL a, LOAD4, ARG o"},
        {OP_PARAMETER0 + 2, "LOCAL a, LOAD4, LOAD4, ARG o", false, true},
        {OP_PARAMETER0 + 3, "CONST a, LOAD4, ARG o"},
        {OP_PARAMETER0 + 4, "LOCAL a, ARG o"},
        {OP_SYSTEMCALL_EX_0, "CONST n, SYSTEMCALL, POP"},
        {OP_SYSTEMCALL_EX_0 + 1, "LOCAL a, CONST n, SYSTEMCALL, STORE4"},
        {OP_CALL_EX_0, "CONST f, CALL"},
        {OP_CALL_EX_0 + 1, "LOCAL a, CONST f, CALL"},
        {OP_CVIF_EX_0, "CONST a, LOCAL b, LOAD4, CVFI, STORE4"},
        {OP_CVIF_EX_0 + 1, "LOCAL b, LOAD4, CVIF, STORE4"},
    };
    // Templates indexed by the opcode's suffix: the 0 and the B are filled in for each family
    // below. In forms 5 and 6 the constant is the left operand, which matters where the order of
    // operands counts.
    const TFusedCase arithmetic[kArithmeticForms] = {
        {0, "LOCAL d, LOCAL a, LOAD4, CONST k, B, STORE4"},
        {0, "LOCAL d, LOCAL a, LOAD4, LOCAL b, LOAD4, B, STORE4"},
        {0, "LOCAL d, LOAD4, LOCAL a, LOAD4, LOAD4, CONST k, B, STORE4", true, true},
        {0, "LOCAL d, LOAD4, LOCAL a, LOAD4, LOAD4, LOCAL b, LOAD4, B, STORE4", true, true},
        {0, "LOCAL d, LOCAL a, LOAD4, CONST b, LOAD4, B, STORE4"},
        {0, "LOCAL d, CONST k, LOCAL b, LOAD4, B, STORE4"},
        {0, "LOCAL d, LOAD4, CONST k, LOCAL b, LOAD4, LOAD4, B, STORE4", true, false, true},
        {0, "LOCAL d, CONST a, LOAD4, CONST b, LOAD4, B, STORE4"},
        {0, "LOCAL d, LOAD4, LOCAL a, LOAD4, LOCAL b, LOAD4, B, STORE4", true},
    };
    // As above, with J standing for the comparing jump and t for its target.
    const TFusedCase comparison[kComparisonForms] = {
        {0, "CONST a, LOAD4, CONST k, J t"},        {0, "LOCAL a, LOAD4, CONST k, J t"},
        {0, "LOCAL a, LOAD4, LOCAL b, LOAD4, J t"}, {0, "CONST a, LOAD4, CONST b, LOAD4, J t"},
        {0, "LOCAL a, LOAD4, CONST b, LOAD4, J t"}, {0, "CONST a, LOAD4, LOCAL b, LOAD4, J t"},
    };
    for (int family = 0; family < kFamilyCount; ++family) {
        // Drops the "OP_" prefix, which the assembler adds back itself.
        const std::string base = std::string(opcodeName(kFamilyBase[family])).substr(3);
        const bool compares = isComparison(kFamilyBase[family]);
        const int forms = compares ? kComparisonForms : kArithmeticForms;
        for (int suffix = 0; suffix < forms; ++suffix) {
            // A copy, so that the template stays unfilled for the next family.
            TFusedCase c = compares ? comparison[suffix] : arithmetic[suffix];
            c.opcode = familyOpcode(family, suffix);
            c.sequence = replaced(c.sequence, compares ? "J" : "B", base);
            cases.push_back(c);
        }
    }
    return cases;
}

// The operands' values: x is the first value a sequence reads, y the second, k the constant.
struct TValues {
    std::int32_t x, y, k;
};

// Rows chosen for their edges: INT_MIN with -1, whose quotient does not fit in 32 bits; zero as
// second value and as constant; 33 and -31, which lie outside 0 to 31 as shift counts; equal
// values; and the bits of floats, with NaN and negative zero among them. 4294967289 becomes -7 as
// a signed word.
std::vector<TValues> valueTable()
{
    const std::int32_t nan = floatBits(std::nanf(""));
    return {
        {10, 5, 3},
        {-7, 2, -2},
        {INT_MIN, -1, -1},
        {5, 0, 0},
        {-1, 0, INT_MIN},
        {0, -1, INT_MIN},
        {1, 33, 100},
        {30, 30, 100},
        {-8, -31, 7},
        {floatBits(1.5f), floatBits(-2.0f), floatBits(0.5f)},
        {nan, nan, nan},
        {floatBits(-1.0f), floatBits(-3.0f), floatBits(-2.0f)},
        {floatBits(2.75f), floatBits(0.0f), floatBits(-0.0f)},
        {static_cast<std::int32_t>(4294967289u), 2, 2},
    };
}

// The frame, the operands (both as frame offsets and as addresses of the data) and the cells pointed to.
constexpr std::int32_t kFrame = 400;
// Cells are four bytes wide, so these do not overlap, and neither do their twins in the frame at
// 408, 412, 420 and 428 or the cells pointed to. An overlap would let one placed value overwrite
// another.
constexpr std::int32_t kD = 8, kA = 12, kB = 20, kO = 28;
constexpr std::int32_t kPointD = 100, kPointA = 120, kPointB = 140;
// Lies on top of the operand stack at the start, for sequences that store through an address
// pushed earlier, such as CVIF_EX_1.
constexpr std::int32_t kPushedAddress = 200;
constexpr std::int32_t kCallNumber = 33;

// A system call as the hook saw it, with 0 for the first argument when there was none.
struct THookCall {
    std::int32_t number, first;
    bool operator==(const THookCall&) const = default;
};
// The hook is a free function with no object to write to, hence the global. runCase clears it
// before a run and copies it afterwards.
std::vector<THookCall> s_calls;

// The answer depends on both number and argument, so a mistake in either shows in the result: 33
// with 5 gives 33005. The count includes the number itself, so an argument exists only above 1.
std::int32_t answeringHook(CKiwaVM&, const std::int32_t* cells, int count)
{
    s_calls.push_back({cells[0], count > 1 ? cells[1] : 0});
    return cells[0] * 1000 + (count > 1 ? cells[1] : 0);
}

// Everything two runs are compared by. Memory is copied because the machine is gone when runCase
// returns.
struct TOutcome {
    TVmRegisters registers;
    std::vector<std::uint8_t> memory;
    std::vector<THookCall> calls;
};

void putCell(CByteCode1ASM& vm, std::int32_t at, std::int32_t value)
{
    std::memcpy(vm.memory.data() + at, &value, 4);
}

// Runs the code on a fresh machine, so nothing carries over from one run to the next. The fused
// form and its sequence get identical memory, registers and stack, which leaves the code as the
// only difference.
TOutcome runCase(const std::vector<std::int32_t>& code, const TFusedCase& c, const TValues& v)
{
    // The 256 bytes of data cover the operand addresses and the cells pointed to, the highest
    // being 200.
    const std::vector<std::uint8_t> image = makeImage({code, std::vector<std::uint8_t>(256, 0)});
    CByteCode1ASM vm;
    EXPECT_EQ(vm.Load(image.data(), image.size(), 0, 512), 0);
    vm.systemCall = &answeringHook;
    // Fills a cell twice because CONST a, LOAD4 reads address a while LOCAL a, LOAD4 reads a
    // within the frame. When the operand works through a pointer, both hold the pointer: for a and
    // the value 10, cells 12 and 412 hold 120, and cell 120 holds 10.
    const auto place = [&](std::int32_t operand, bool through, std::int32_t pointTo, std::int32_t value) {
        const std::int32_t cell = through ? pointTo : value;
        putCell(vm, operand, cell);
        putCell(vm, kFrame + operand, cell);
        if (through)
            putCell(vm, pointTo, value);
    };
    // The destination starts with a filler, so that a store left out or sent elsewhere shows in
    // the memory.
    place(kD, c.dThrough, kPointD, 0x5555);
    place(kA, c.aThrough, kPointA, v.x);
    place(kB, c.bThrough, kPointB, v.y);
    TOutcome out;
    out.registers.ps = kFrame;
    // Entries count from 1. A marker lies below the pushed address, so an instruction that pops or
    // overwrites too much is noticed.
    out.registers.top = 2;
    out.registers.stack[1] = 0x1234;
    out.registers.stack[2] = kPushedAddress;
    s_calls.clear();
    // Works on the registers in place, so out.registers holds the final state afterwards.
    vm.execute(out.registers);
    out.memory.assign(vm.memory.data(), vm.memory.data() + vm.memory.size());
    out.calls = s_calls;
    return out;
}

} // namespace

TEST(FusedInstructions, EachDoesWhatItsBaseSequenceDoes)
{
    const std::vector<TFusedCase> cases = fusedCases();
    std::set<std::int32_t> covered;
    for (const TFusedCase& c : cases)
        covered.insert(c.opcode);
    int fusedWithBehaviour = 0;
    // Counts the fused opcodes that the shape table defines, for comparison with the cases.
    for (std::int32_t op = OP_MOVE0; op < kOpcodeCount; ++op)
        fusedWithBehaviour += opcodeShape(op).defined ? 1 : 0;
    // An opcode listed twice makes the set smaller than the list. An opcode newly defined without
    // a case makes the next check fail.
    ASSERT_EQ(covered.size(), cases.size());
    ASSERT_EQ(static_cast<int>(covered.size()), fusedWithBehaviour);

    for (const TFusedCase& c : cases) {
        for (const TValues& v : valueTable()) {
            const std::map<std::string, std::int32_t> symbols{{"d", kD}, {"a", kA},  {"b", kB},
                                                              {"o", kO}, {"k", v.k}, {"n", -kCallNumber}};
            // The sequence, then EXIT; a jump or call goes to a second EXIT.
            const TAssembled plain = assemble(c.sequence + ", EXIT, t: f: EXIT", symbols);
            // Leaves out the two EXITs at the end. CONST a, LOAD4 assembles to five words with
            // them, so its length is 3.
            const std::size_t length = plain.words.size() - 2;
            // A fused instruction takes as many words as its sequence. This is what lets it stand
            // in the same place with the same jump targets and the same ip afterwards.
            ASSERT_EQ(opcodeShape(c.opcode).words, length) << opcodeName(c.opcode);
            // The fused form: its opcode first, the operand words in place, the sequence's other words junk
            // that must never be read.
            std::vector<std::int32_t> fused = plain.words;
            // CONST a, LOAD4 becomes the fused opcode, 12, junk: the operand keeps its place and
            // the LOAD4 is blotted out.
            fused[0] = c.opcode;
            for (std::size_t w = 1; w < length; ++w)
                if (!plain.operand[w])
                    fused[w] = 0x7777777;

            const TOutcome expected = runCase(plain.words, c, v);
            const TOutcome got = runCase(fused, c, v);
            const std::string what = std::string(opcodeName(c.opcode)) + " with " + std::to_string(v.x) + ", " +
                                     std::to_string(v.y) + ", " + std::to_string(v.k);
            // Checked first and fatally, since the checks on the registers make sense only if both
            // runs ended the same way.
            ASSERT_EQ(got.registers.error, expected.registers.error) << what;
            EXPECT_EQ(got.memory, expected.memory) << what;
            EXPECT_EQ(got.calls, expected.calls) << what;
            // After an error only the error, memory and calls have to agree. The sequence may stop
            // partway through while the fused form fails as one instruction, so ip and stack can
            // differ.
            if (expected.registers.error != VmError::None)
                continue;
            EXPECT_EQ(got.registers.ip, expected.registers.ip) << what;
            EXPECT_EQ(got.registers.ps, expected.registers.ps) << what;
            EXPECT_EQ(got.registers.result, expected.registers.result) << what;
            // Fatal because the loop below reads both stacks up to this depth.
            ASSERT_EQ(got.registers.top, expected.registers.top) << what;
            for (int cell = 1; cell <= got.registers.top; ++cell)
                EXPECT_EQ(got.registers.stack[cell], expected.registers.stack[cell]) << what << ", cell " << cell;

            // The depth rules: MOVE20 and MOVE21 push one, MOVE22 two, CALL_EX_1 one; CVIF_EX_1 pops one.
            const std::int32_t op = c.opcode;
            // The comparison alone would pass if both forms were wrong in the same way, so the
            // depth is also checked against fixed numbers. CALL_EX_1 leaves its local's address on
            // the stack for the store after the call, and CVIF_EX_1 uses up the address it stores
            // through.
            const int depth = op == OP_MOVE0 + 20 || op == OP_MOVE0 + 21 || op == OP_CALL_EX_0 + 1 ? 1
                              : op == OP_MOVE0 + 22                                                ? 2
                              : op == OP_CVIF_EX_0 + 1                                             ? -1
                                                                                                   : 0;
            EXPECT_EQ(got.registers.top, 2 + depth) << what;
            // The constant is SUB_EX_5's left operand: 100 - 30.
            if (op == familyOpcode(1, 5) && v.k == 100 && v.y == 30) {
                // Read from the frame, where d is written. Swapped operands would give 30 - 100 =
                // -70.
                std::int32_t stored = 0;
                std::memcpy(&stored, got.memory.data() + kFrame + kD, 4);
                EXPECT_EQ(stored, 70);
            }
        }
    }
}

// Checks CALL_EX_1 inside a whole program. Its operands fill the places of LOCAL a, CONST f, CALL:
// 8 is the local, nine the target, and each 0 stands where an opcode of the sequence was and is
// not read. The label nine comes to word 13, counted from the start of the code.
TEST(FusedInstructions, ACalleesResultLandsInTheLocalCallEx1Pushed)
{
    // CALL_EX_1 pushes PS + 8 and calls; the callee leaves 9; STORE4 puts it in the local, which is returned.
    const std::vector<std::uint8_t> image = imageOf("ENTER 16, CALL_EX_1 8 0 nine 0, STORE4, LOCAL 8, LOAD4, LEAVE 16,"
                                                    "nine: ENTER 8, CONST 9, LEAVE 8");
    auto vm = CreateByteCodeVM(image.data(), image.size(), 0, 1024);
    // Fatal, since the machine is used right after.
    ASSERT_NE(vm, nullptr);
    // The 9 passes through the local on its way out, so a result stored anywhere else would not
    // come back.
    EXPECT_EQ(vm->Run(0), 9);
}
