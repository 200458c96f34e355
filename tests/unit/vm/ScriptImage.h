/*
 * Builds script images in memory from short text programs. assemble turns the text into code
 * words, makeImage puts a header before code and data, and imageOf does both in one call. The
 * assembler reads its tokens twice, so that a jump can name a label that comes later.
 */
#pragma once

// Script images for the machine's tests: a small assembler over the opcode names (without their OP_ prefix),
// with labels ("loop:") and named operands, and the image around the code.

#include "vm/VmOpcodes.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace scriptimage {

// The two vectors run in parallel, one entry each per word.
struct TAssembled {
    std::vector<std::int32_t> words;
    std::vector<bool> operand; // whether each word is an operand rather than an opcode
};

// Returns -1 for an unknown name, which assemble takes to mean an operand. The table is built
// once, on the first call.
inline std::int32_t opcodeNamed(const std::string& name)
{
    static const std::map<std::string, std::int32_t> byName = [] {
        std::map<std::string, std::int32_t> names;
        for (std::int32_t op = 0; op < kOpcodeCount; ++op)
            names[opcodeName(op)] = op;
        return names;
    }();
    const auto found = byName.find("OP_" + name);
    return found == byName.end() ? -1 : found->second;
}

// Copies the bit pattern without converting the value, so NaN and negative zero survive.
inline std::int32_t floatBits(float f)
{
    std::int32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// "ENTER 8, CONST 5, LEAVE 8": commas and blanks separate; a word that names no opcode is a number, a label
// or one of the symbols.
inline TAssembled assemble(const std::string& text, const std::map<std::string, std::int32_t>& symbols = {})
{
    std::vector<std::string> tokens;
    std::string token;
    std::string spaced = text;
    for (char& c : spaced)
        if (c == ',')
            c = ' ';
    std::istringstream in(spaced);
    while (in >> token)
        tokens.push_back(token);
    // First pass: a label takes no word and stands for the index of the next one. In "ENTER 8,
    // loop: CONST 5" loop is 2.
    std::map<std::string, std::int32_t> labels;
    std::int32_t index = 0;
    for (const std::string& t : tokens) {
        if (t.back() == ':')
            labels[t.substr(0, t.size() - 1)] = index;
        else
            ++index;
    }
    TAssembled out;
    int operandsDue = 0;
    for (const std::string& t : tokens) {
        if (t.back() == ':')
            continue;
        // While operands are due, a token is not looked up as an opcode, so a symbol or label may
        // share an opcode's name.
        const std::int32_t op = operandsDue > 0 ? -1 : opcodeNamed(t);
        if (op >= 0) {
            out.words.push_back(op);
            out.operand.push_back(false);
            // Opcodes from OP_MOVE0 on get no count; their operands simply run until the next
            // opcode name.
            operandsDue = op < OP_MOVE0 ? opcodeShape(op).words - 1 : 0;
            continue;
        }
        std::int32_t value = 0;
        if (auto s = symbols.find(t); s != symbols.end())
            value = s->second;
        else if (auto l = labels.find(t); l != labels.end())
            value = l->second;
        else
            value = static_cast<std::int32_t>(std::stoll(t, nullptr, 0));
        out.words.push_back(value);
        out.operand.push_back(true);
        operandsDue = operandsDue > 0 ? operandsDue - 1 : 0;
    }
    return out;
}

// Callers fill this by position, so the order of the fields matters.
struct TImageParts {
    std::vector<std::int32_t> code = {};
    std::vector<std::uint8_t> data = {};
    std::int32_t furtherData = 0;
    std::int32_t exitWord = OP_EXIT;
};

// The caller makes sure that four bytes fit at this offset.
inline void putWord(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t value)
{
    std::memcpy(bytes.data() + at, &value, 4);
}

inline std::vector<std::uint8_t> makeImage(const TImageParts& parts)
{
    const std::size_t codeBytes = parts.code.size() * 4;
    // A header of 40 bytes, then code, then data: 3 words and 2 bytes of data give 54. Header
    // words not written below stay zero.
    std::vector<std::uint8_t> bytes(40 + codeBytes + parts.data.size());
    putWord(bytes, 0, 0x646C444C);
    putWord(bytes, 4, 1);
    putWord(bytes, 12, static_cast<std::int32_t>(codeBytes));
    putWord(bytes, 20, parts.furtherData);
    putWord(bytes, 24, static_cast<std::int32_t>(parts.data.size()));
    putWord(bytes, 36, parts.exitWord);
    // An empty vector may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (codeBytes)
        std::memcpy(bytes.data() + 40, parts.code.data(), codeBytes);
    if (!parts.data.empty())
        std::memcpy(bytes.data() + 40 + codeBytes, parts.data.data(), parts.data.size());
    return bytes;
}

inline std::vector<std::uint8_t> imageOf(const std::string& text, std::vector<std::uint8_t> data = {},
                                         const std::map<std::string, std::int32_t>& symbols = {})
{
    return makeImage({assemble(text, symbols).words, std::move(data)});
}

} // namespace scriptimage
