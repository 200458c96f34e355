#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace cocos2d {
namespace StringUtils {

template <typename T> std::string toString(T arg)
{
    std::stringstream ss;
    ss << arg;
    return ss.str();
}

// printf-style formatting into a string of any length.
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Conversions between the Unicode forms. Each returns false, and leaves the output empty, for input that is not
// well formed (a truncated or overlong sequence, a lone surrogate, a code point above U+10FFFF).
bool UTF8ToUTF16(const std::string& inUtf8, std::u16string& outUtf16);
bool UTF8ToUTF32(const std::string& inUtf8, std::u32string& outUtf32);
bool UTF16ToUTF8(const std::u16string& inUtf16, std::string& outUtf8);
bool UTF16ToUTF32(const std::u16string& inUtf16, std::u32string& outUtf32);
bool UTF32ToUTF8(const std::u32string& inUtf32, std::string& outUtf8);
bool UTF32ToUTF16(const std::u32string& inUtf32, std::u16string& outUtf16);

// Drops the trailing white space (isUnicodeSpace) of a character vector.
void trimUTF16Vector(std::vector<char16_t>& str);
void trimUTF32Vector(std::vector<char32_t>& str);

bool isUnicodeSpace(char32_t ch);
// Han, kana, hangul and their punctuation: text that may break between any two characters.
bool isCJKUnicode(char32_t ch);

// Number of code points, or 0 when the text is not well-formed UTF-8.
long getCharacterCountInUTF8String(const std::string& utf8);

// Index of the last character that is not c, or -1 (as unsigned) when every character is c.
unsigned int getIndexOfLastNotChar16(const std::vector<char16_t>& str, char16_t c);

std::vector<char16_t> getChar16VectorFromUTF16String(const std::u16string& utf16);

} // namespace StringUtils
} // namespace cocos2d
