/*
 * Builds two tables indexed by opcode number: the shapes, computed at compile time, and the
 * printable names, put together on the first opcodeName call. Base opcodes take their shape from a
 * switch and range tests, fused ones from small length tables and the family form tables. Both
 * halves lean on the numeric order of the enum, so inserting or moving an opcode means revisiting
 * the name list, the ranges and the static_assert count. A number without behaviour still has a
 * name, but its shape stays undefined.
 */
#include "vm/VmOpcodes.h"

#include "vm/VmFamilyShapes.h"

#include <array>
#include <string>
#include <utility>

namespace {

// Listed in enum order, because the position is the opcode. A missing entry would leave a null
// pointer at the end, which makeNames would then turn into a string.
constexpr const char* kBaseNames[OP_MOVE0] = {
    "OP_UNDEF", "OP_IGNORE", "OP_BREAK", "OP_CALL",   "OP_SYSTEMCALL", "OP_PUSH",   "OP_POP",    "OP_JUMP",
    "OP_LOAD1", "OP_LOAD2",  "OP_LOAD4", "OP_STORE1", "OP_STORE2",     "OP_STORE4", "OP_SEX8",   "OP_SEX16",
    "OP_NEGI",  "OP_ADD",    "OP_SUB",   "OP_DIVI",   "OP_DIVU",       "OP_MODI",   "OP_MODU",   "OP_MULI",
    "OP_MULU",  "OP_BAND",   "OP_BOR",   "OP_BXOR",   "OP_BCOM",       "OP_LSH",    "OP_RSHI",   "OP_RSHU",
    "OP_NEGF",  "OP_ADDF",   "OP_SUBF",  "OP_DIVF",   "OP_MULF",       "OP_CVIF",   "OP_CVFI",   "OP_ENTER",
    "OP_CONST", "OP_LOCAL",  "OP_LEAVE", "OP_EXIT",   "OP_EQ",         "OP_NE",     "OP_LTI",    "OP_LEI",
    "OP_GTI",   "OP_GEI",    "OP_LTU",   "OP_LEU",    "OP_GTU",        "OP_GEU",    "OP_EQF",    "OP_NEF",
    "OP_LTF",   "OP_LEF",    "OP_GTF",   "OP_GEF",    "OP_BLOCK_COPY", "OP_ARG",    "OP_JUMP_EX"};

// Built by appending: GCC 12 warns falsely of an overflow inside the standard library's prefix-plus-string.
std::string numberedName(const char* prefix, int n)
{
    std::string name(prefix);
    name.append(std::to_string(n));
    return name;
}

// The loops together fill all 443 slots, with or without behaviour. Family 1, suffix 3 lands on
// 133 + 10 + 3 = 146 and becomes "OP_SUB_EX_3".
std::array<std::string, kOpcodeCount> makeNames()
{
    std::array<std::string, kOpcodeCount> names;
    for (int op = 0; op < OP_MOVE0; ++op)
        names[op] = kBaseNames[op];
    for (int n = 0; n < 30; ++n)
        names[OP_MOVE0 + n] = numberedName("OP_MOVE", n);
    for (int n = 0; n < 10; ++n) {
        names[OP_PARAMETER0 + n] = numberedName("OP_PARAMETER", n);
        names[OP_SYSTEMCALL_EX_0 + n] = numberedName("OP_SYSTEMCALL_EX_", n);
        names[OP_CALL_EX_0 + n] = numberedName("OP_CALL_EX_", n);
        names[OP_CVIF_EX_0 + n] = numberedName("OP_CVIF_EX_", n);
    }
    for (int family = 0; family < kFamilyCount; ++family)
        for (int suffix = 0; suffix < kFamilyWidth; ++suffix)
            names[familyOpcode(family, suffix)] =
                std::string(kBaseNames[kFamilyBase[family]]) + "_EX_" + std::to_string(suffix);
    return names;
}

constexpr TOpcodeShape shape(int words, int pops, int pushes)
{
    return {static_cast<std::uint8_t>(words), static_cast<std::uint8_t>(pops), static_cast<std::uint8_t>(pushes), true};
}

// The last number is how far the stack can rise, not how many cells are written, so an addition
// counts two cells read and no rise.
constexpr TOpcodeShape baseShape(int op)
{
    switch (op) {
    case OP_CALL:
    case OP_POP:
    case OP_JUMP:
    case OP_SYSTEMCALL:
    case OP_LOAD1:
    case OP_LOAD2:
    case OP_LOAD4:
    case OP_SEX8:
    case OP_SEX16:
    case OP_NEGI:
    case OP_BCOM:
    case OP_NEGF:
    case OP_CVIF:
    case OP_CVFI:
        return shape(1, 1, 0);
    case OP_PUSH:
        return shape(1, 0, 1);
    case OP_EXIT:
        return shape(1, 0, 0);
    case OP_ENTER:
    case OP_LEAVE:
    case OP_JUMP_EX:
        return shape(2, 0, 0);
    case OP_CONST:
    case OP_LOCAL:
        return shape(2, 0, 1);
    case OP_ARG:
        return shape(2, 1, 0);
    case OP_BLOCK_COPY:
        return shape(2, 2, 0);
    default:
        break;
    }
    if (op >= OP_STORE1 && op <= OP_STORE4)
        return shape(1, 2, 0);
    if (op >= OP_EQ && op <= OP_GEF)
        return shape(2, 2, 0);
    // This range also spans OP_BCOM and OP_NEGF, which read one cell; the switch has to return
    // them first.
    if (op >= OP_ADD && op <= OP_MULF)
        return shape(1, 2, 0); // every binary operation between NEGI and CVIF
    // OP_UNDEF, OP_IGNORE and OP_BREAK end here, undefined.
    return {};
}

// Moves 0..15 and 20..23, with their lengths; the rest have no behaviour.
constexpr int kMoveWords[30] = {5, 5, 6, 6, 6, 6, 6, 6, 5, 8, 8, 8, 8, 8, 5, 7, 0, 0, 0, 0, 3, 3, 5, 7};
constexpr int kParameterWords[5] = {4, 5, 6, 5, 4};

// The tests climb through the opcode ranges, and each relies on the earlier ones having returned,
// so their order matters.
constexpr TOpcodeShape fusedShape(int op)
{
    if (op < OP_PARAMETER0) {
        const int n = op - OP_MOVE0;
        // Length 0 marks a move without behaviour; moves 24 to 29 have no initialiser and are 0 as
        // well.
        if (kMoveWords[n] == 0)
            return {};
        return shape(kMoveWords[n], 0, n == 20 || n == 21 ? 1 : n == 22 ? 2 : 0);
    }
    if (op < OP_SYSTEMCALL_EX_0)
        return op - OP_PARAMETER0 < 5 ? shape(kParameterWords[op - OP_PARAMETER0], 0, 0) : TOpcodeShape{};
    if (op == OP_SYSTEMCALL_EX_0)
        return shape(4, 0, 0);
    if (op == OP_SYSTEMCALL_EX_0 + 1)
        return shape(6, 0, 0);
    if (op == OP_CALL_EX_0)
        return shape(3, 0, 0);
    if (op == OP_CALL_EX_0 + 1)
        return shape(5, 0, 1);
    if (op == OP_CVIF_EX_0)
        return shape(7, 0, 0);
    if (op == OP_CVIF_EX_0 + 1)
        return shape(5, 1, 0);
    // Catches suffixes 2 to 9 of the system call, call and conversion groups.
    if (op < OP_FIRST_FAMILY)
        return {};
    // Opcode 287 is 154 past the first family: family 15, which is OP_EQ, suffix 4. That is below
    // the six comparison forms and so defined, while 289 with suffix 6 is not.
    const int family = (op - OP_FIRST_FAMILY) / kFamilyWidth;
    const int suffix = (op - OP_FIRST_FAMILY) % kFamilyWidth;
    if (isComparison(kFamilyBase[family]))
        return suffix < kComparisonForms ? shape(kComparisonFormTable[suffix].words, 0, 0) : TOpcodeShape{};
    return suffix < kArithmeticForms ? shape(kArithmeticFormTable[suffix].words, 0, 0) : TOpcodeShape{};
}

constexpr TOpcodeShape shapeOf(int op)
{
    return op < OP_MOVE0 ? baseShape(op) : fusedShape(op);
}

// Expands to one shapeOf call for each index in order, so entry n describes opcode n.
template <std::size_t... Op> constexpr std::array<TOpcodeShape, sizeof...(Op)> makeShapes(std::index_sequence<Op...>)
{
    return {shapeOf(Op)...};
}

constexpr int definedCount()
{
    int n = 0;
    for (int op = 0; op < kOpcodeCount; ++op)
        n += shapeOf(op).defined ? 1 : 0;
    return n;
}
// 60 base opcodes, 20 moves, 5 parameter stores and 2 each of system calls, calls and conversions
// make 91; 15 arithmetic families of 9 and 16 comparison families of 6 add 231.
static_assert(definedCount() == 322, "the opcodes with behaviour");

} // namespace

// constinit demands compile-time initialisation, so static initialisers elsewhere can already read
// the table.
constinit const std::array<TOpcodeShape, kOpcodeCount> kOpcodeShapeTable =
    makeShapes(std::make_index_sequence<kOpcodeCount>());

// The names are built once and not changed afterwards, so the returned pointer stays valid between
// calls and the caller must not free it.
const char* opcodeName(std::int32_t op)
{
    static const std::array<std::string, kOpcodeCount> names = makeNames();
    return op >= 0 && op < kOpcodeCount ? names[op].c_str() : "error";
}
