#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Number and text conversions with the C library's lenient rules, and small text helpers.

// Buffer size that holds any int written by intToText.
inline constexpr std::size_t kIntTextSize = 12;

// Writes value as signed decimal into buffer (at least kIntTextSize bytes); returns the buffer.
char* intToText(int value, char* buffer);
// The same as intToText (the list screens' entry point).
char* numberToText(int value, char* buffer);

// atoi rules: leading white space, optional sign, decimal digits; 0 when there are none. Values beyond 32 bits
// wrap as the C library does on this platform.
int textToInt(const char* text);
// The same as textToInt (text ids and frame names).
int parseId(const char* text);
// atof, narrowed to float; 0 for a null text.
float textToFloat(const char* text);
// A rate of the saves with two decimals ("2.40"), and its reading (atof's leniency: leading blanks and a sign,
// then as much of a number as there is; 0 when there is none), both in the C locale whatever the process's
// locale is, so a locale with a decimal comma never changes a save.
std::string rateToText(float rate);
float textToRate(const char* text);
// Unsigned decimal; 0 for a null text or when nothing is read.
std::uint64_t textToUInt64(const char* text);
// Up to eight hex digits; 0 when nothing is read.
std::uint32_t hexToUInt(const char* text);
// What a checked read of a whole number found. White space around the number and one sign are allowed
// (no minus sign for an unsigned number); anything else beside the decimal digits (hex, a fraction, an
// exponent, a second number) is no number, and so is an empty text.
enum class NumberRead { kNumber, kPastRange, kNotANumber };
// The value of a whole number text: kNumber with out set; kPastRange with out set to the nearest end of the
// type's range, so that a range check after it sees it as outside; kNotANumber with out 0.
NumberRead readCheckedInt(const char* text, int& out);
NumberRead readCheckedUInt64(const char* text, std::uint64_t& out);

// True when textToInt gives a non-zero value, or when the text is exactly "0".
bool isNumberText(const char* text);
// (a << 24) | ((b & 0xFF) << 16) | ((c & 0xFF) << 8) | (d & 0xFF).
std::uint32_t packBytesToUInt32(int a, int b, int c, int d);

// "res/layers/<name>": the path of a screen layout file.
char* layerFilePath(const char* name, char* buffer, std::size_t size);
// " 25.0%" for 0.25 (the result starts with a blank).
char* percentText(char* buffer, std::size_t size, float value);
// Copies the arrow U+2192; null (and an empty text when size > 0) when size is below 4.
char* copyArrowSymbol(char* buffer, std::size_t size);
// Copies the bytes up to the first LF, CR, comma or the end (cut to size - 1) and terminates the copy; returns
// how many bytes of the text to skip: the field plus one when a delimiter ended it.
int readTextField(const char* text, char* buffer, std::size_t size);
// A heap copy of the text, released with free.
char* duplicateText(const char* text);

// UTF-8 <-> UTF-16; malformed sequences become U+FFFD.
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);
// The longest start of the UTF-8 text that fits maxBytes (below 0 counts as 0) and ends on a character's edge.
std::string cutTextToBytes(const std::string& text, int maxBytes);
