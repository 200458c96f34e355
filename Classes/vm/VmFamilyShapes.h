#pragma once

#include <cstdint>

// How each suffix of the fused families finds its operands. A fused instruction is laid out as the base
// sequence it stands for, so each operand word sits where that sequence has it (its position after the
// opcode word) and the instruction is as long as the sequence.
//
//   arithmetic EX_0  LOCAL d, LOCAL a, LOAD4, CONST k, B, STORE4                     [PS+d] := [PS+a] B k
//              EX_1  LOCAL d, LOCAL a, LOAD4, LOCAL b, LOAD4, B, STORE4              [PS+d] := [PS+a] B [PS+b]
//              EX_2  LOCAL d, LOAD4, LOCAL a, LOAD4, LOAD4, CONST k, B, STORE4       [[PS+d]] := [[PS+a]] B k
//              EX_3  LOCAL d, LOAD4, LOCAL a, LOAD4, LOAD4, LOCAL b, LOAD4, B, STORE4 [[PS+d]] := [[PS+a]] B [PS+b]
//              EX_4  LOCAL d, LOCAL a, LOAD4, CONST b, LOAD4, B, STORE4              [PS+d] := [PS+a] B [b]
//              EX_5  LOCAL d, CONST k, LOCAL b, LOAD4, B, STORE4                     [PS+d] := k B [PS+b]
//              EX_6  LOCAL d, LOAD4, CONST k, LOCAL b, LOAD4, LOAD4, B, STORE4       [[PS+d]] := k B [[PS+b]]
//              EX_7  LOCAL d, CONST a, LOAD4, CONST b, LOAD4, B, STORE4              [PS+d] := [a] B [b]
//              EX_8  LOCAL d, LOAD4, LOCAL a, LOAD4, LOCAL b, LOAD4, B, STORE4       [[PS+d]] := [PS+a] B [PS+b]
//   comparison EX_0  CONST a, LOAD4, CONST k, J t                                    [a] J k
//              EX_1  LOCAL a, LOAD4, CONST k, J t                                    [PS+a] J k
//              EX_2  LOCAL a, LOAD4, LOCAL b, LOAD4, J t                             [PS+a] J [PS+b]
//              EX_3  CONST a, LOAD4, CONST b, LOAD4, J t                             [a] J [b]
//              EX_4  LOCAL a, LOAD4, CONST b, LOAD4, J t                             [PS+a] J [b]
//              EX_5  CONST a, LOAD4, LOCAL b, LOAD4, J t                             [a] J [PS+b]

enum class FusedValue : std::uint8_t {
    Constant,     // the word itself
    Global,       // [word]
    Local,        // [PS + word]
    LocalPointer, // [[PS + word]]
};

struct TFusedOperand {
    FusedValue kind;
    std::uint8_t position;
};

struct TArithmeticForm {
    bool indirectDestination; // [[PS+d]] rather than [PS+d]; d is always word 1
    TFusedOperand left;
    TFusedOperand right;
    std::uint8_t words;
};

struct TComparisonForm {
    TFusedOperand left;
    TFusedOperand right;
    std::uint8_t target;
    std::uint8_t words;
};

inline constexpr TArithmeticForm kArithmeticFormTable[9] = {
    {false, {FusedValue::Local, 3}, {FusedValue::Constant, 6}, 9},
    {false, {FusedValue::Local, 3}, {FusedValue::Local, 6}, 10},
    {true, {FusedValue::LocalPointer, 4}, {FusedValue::Constant, 8}, 11},
    {true, {FusedValue::LocalPointer, 4}, {FusedValue::Local, 8}, 12},
    {false, {FusedValue::Local, 3}, {FusedValue::Global, 6}, 10},
    {false, {FusedValue::Constant, 3}, {FusedValue::Local, 5}, 9},
    {true, {FusedValue::Constant, 4}, {FusedValue::LocalPointer, 6}, 11},
    {false, {FusedValue::Global, 3}, {FusedValue::Global, 6}, 10},
    {true, {FusedValue::Local, 4}, {FusedValue::Local, 7}, 11},
};

inline constexpr TComparisonForm kComparisonFormTable[6] = {
    {{FusedValue::Global, 1}, {FusedValue::Constant, 4}, 6, 7},
    {{FusedValue::Local, 1}, {FusedValue::Constant, 4}, 6, 7},
    {{FusedValue::Local, 1}, {FusedValue::Local, 4}, 7, 8},
    {{FusedValue::Global, 1}, {FusedValue::Global, 4}, 7, 8},
    {{FusedValue::Local, 1}, {FusedValue::Global, 4}, 7, 8},
    {{FusedValue::Global, 1}, {FusedValue::Local, 4}, 7, 8},
};
