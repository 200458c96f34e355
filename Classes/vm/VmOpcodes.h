#pragma once

#include <array>
#include <cstdint>

// The script machine's opcodes. 0 to 62 are the base instructions; 63 to 132 the moves, argument stores,
// calls and conversions fused from short base sequences; 133 to 442 the thirty-one families of ten fused
// arithmetic and comparison forms, numbered 133 + 10 * family + suffix.
enum VmOpcode : std::int32_t {
    OP_UNDEF,
    OP_IGNORE,
    OP_BREAK,
    OP_CALL,
    OP_SYSTEMCALL,
    OP_PUSH,
    OP_POP,
    OP_JUMP,
    OP_LOAD1,
    OP_LOAD2,
    OP_LOAD4,
    OP_STORE1,
    OP_STORE2,
    OP_STORE4,
    OP_SEX8,
    OP_SEX16,
    OP_NEGI,
    OP_ADD,
    OP_SUB,
    OP_DIVI,
    OP_DIVU,
    OP_MODI,
    OP_MODU,
    OP_MULI,
    OP_MULU,
    OP_BAND,
    OP_BOR,
    OP_BXOR,
    OP_BCOM,
    OP_LSH,
    OP_RSHI,
    OP_RSHU,
    OP_NEGF,
    OP_ADDF,
    OP_SUBF,
    OP_DIVF,
    OP_MULF,
    OP_CVIF,
    OP_CVFI,
    OP_ENTER,
    OP_CONST,
    OP_LOCAL,
    OP_LEAVE,
    OP_EXIT,
    OP_EQ,
    OP_NE,
    OP_LTI,
    OP_LEI,
    OP_GTI,
    OP_GEI,
    OP_LTU,
    OP_LEU,
    OP_GTU,
    OP_GEU,
    OP_EQF,
    OP_NEF,
    OP_LTF,
    OP_LEF,
    OP_GTF,
    OP_GEF,
    OP_BLOCK_COPY,
    OP_ARG,
    OP_JUMP_EX,
    OP_MOVE0,
    OP_PARAMETER0 = OP_MOVE0 + 30,
    OP_SYSTEMCALL_EX_0 = OP_PARAMETER0 + 10,
    OP_CALL_EX_0 = OP_SYSTEMCALL_EX_0 + 10,
    OP_CVIF_EX_0 = OP_CALL_EX_0 + 10,
    OP_FIRST_FAMILY = OP_CVIF_EX_0 + 10,
};

inline constexpr int kOpcodeCount = 443;
inline constexpr int kFamilyCount = 31;
inline constexpr int kFamilyWidth = 10;
// Suffixes with behaviour: 0..8 of an arithmetic family, 0..5 of a comparison family.
inline constexpr int kArithmeticForms = 9;
inline constexpr int kComparisonForms = 6;

// The base instruction each family fuses, in family order.
inline constexpr std::int32_t kFamilyBase[kFamilyCount] = {
    OP_ADD,  OP_SUB, OP_DIVI, OP_DIVU, OP_MODI, OP_MODU, OP_MULI, OP_MULU, OP_ADDF, OP_SUBF, OP_DIVF,
    OP_MULF, OP_LSH, OP_RSHI, OP_RSHU, OP_EQ,   OP_NE,   OP_LTI,  OP_LEI,  OP_GTI,  OP_GEI,  OP_LTU,
    OP_LEU,  OP_GTU, OP_GEU,  OP_EQF,  OP_NEF,  OP_LTF,  OP_LEF,  OP_GTF,  OP_GEF};

constexpr bool isComparison(std::int32_t op)
{
    return op >= OP_EQ && op <= OP_GEF;
}

constexpr std::int32_t familyOpcode(int family, int suffix)
{
    return OP_FIRST_FAMILY + family * kFamilyWidth + suffix;
}

// What the interpreter checks before it runs an instruction: its length in words (the opcode word included),
// how many operand cells it reads from the stack and how far it can raise the stack.
struct TOpcodeShape {
    std::uint8_t words = 1;
    std::uint8_t pops = 0;
    std::uint8_t pushes = 0;
    bool defined = false;
};

// Indexed by opcode.
extern const std::array<TOpcodeShape, kOpcodeCount> kOpcodeShapeTable;

inline const TOpcodeShape& opcodeShape(std::int32_t op)
{
    static constexpr TOpcodeShape undefined{};
    return op >= 0 && op < kOpcodeCount ? kOpcodeShapeTable[op] : undefined;
}

// "OP_ADD_EX_0" and so on; "error" for a number outside the table.
const char* opcodeName(std::int32_t op);
