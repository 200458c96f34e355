/*
 * Converts between text and numbers, builds a few short display texts and translates between UTF-8
 * and UTF-16. The plain readers turn null or unreadable text into 0, while the readChecked
 * functions share numberDigits and report whether the text was a number, no number or past the
 * range. Functions that take a buffer write into the caller's memory; duplicateText allocates.
 */
#include "common/TextConvert.h"

#include "common/FormatText.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string_view>

// No size is passed in, so the buffer must hold at least kIntTextSize bytes.
char* intToText(int value, char* buffer)
{
    return formatText(buffer, kIntTextSize, "%d", value);
}

char* numberToText(int value, char* buffer)
{
    return intToText(value, buffer);
}

int textToInt(const char* text)
{
    if (!text) {
        return 0;
    }
    // strtoll keeps out-of-range input defined; the cast wraps like atoi's long-to-int narrowing.
    return static_cast<int>(static_cast<std::uint32_t>(std::strtoll(text, nullptr, 10)));
}

int parseId(const char* text)
{
    return textToInt(text);
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The digits of a whole number text between its blanks, with the sign taken off; no digits when something
// other than one optional sign and decimal digits stands there.
struct NumberDigits {
    bool negative = false;
    std::string_view digits;
};

NumberDigits numberDigits(const char* text, bool signAllowed)
{
    NumberDigits found;
    if (!text)
        return found;
    std::string_view rest(text);
    while (!rest.empty() && isBlank(rest.front()))
        rest.remove_prefix(1);
    while (!rest.empty() && isBlank(rest.back()))
        rest.remove_suffix(1);
    // When signs are not allowed a "-" stays in the rest and fails the digit test below, so "-5"
    // is no number for readCheckedUInt64, while "+5" is.
    if (!rest.empty() && (rest.front() == '+' || (signAllowed && rest.front() == '-'))) {
        found.negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    for (char c : rest)
        if (c < '0' || c > '9')
            return NumberDigits{};
    // Still empty for blank text or a lone sign; the callers take that as not a number. The view
    // points into the caller's text and is valid only as long as that text.
    found.digits = rest;
    return found;
}

} // namespace

NumberRead readCheckedInt(const char* text, int& out)
{
    out = 0;
    const NumberDigits number = numberDigits(text, true);
    if (number.digits.empty())
        return NumberRead::kNotANumber;
    // Read as the magnitude of a wider type, so that the lowest int, whose magnitude an int cannot hold, is
    // still a number.
    std::uint64_t magnitude = 0;
    const char* last = number.digits.data() + number.digits.size();
    const auto [end, error] = std::from_chars(number.digits.data(), last, magnitude);
    constexpr std::uint64_t kMaxUp = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    // The negative side reaches one further: "-2147483648" is accepted, while "2147483648" is past
    // the range and gives 2147483647.
    const std::uint64_t limit = number.negative ? kMaxUp + 1 : kMaxUp;
    if (error == std::errc::result_out_of_range || end != last || magnitude > limit) {
        out = number.negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        return NumberRead::kPastRange;
    }
    // Negated in the wider type, because 2147483648 does not fit an int before its sign is
    // applied.
    out = number.negative ? static_cast<int>(-static_cast<long long>(magnitude)) : static_cast<int>(magnitude);
    return NumberRead::kNumber;
}

NumberRead readCheckedUInt64(const char* text, std::uint64_t& out)
{
    out = 0;
    const NumberDigits number = numberDigits(text, false);
    if (number.digits.empty())
        return NumberRead::kNotANumber;
    const char* last = number.digits.data() + number.digits.size();
    const auto [end, error] = std::from_chars(number.digits.data(), last, out);
    if (error == std::errc::result_out_of_range || end != last) {
        // from_chars leaves out untouched on overflow, so the highest value is set here.
        out = std::numeric_limits<std::uint64_t>::max();
        return NumberRead::kPastRange;
    }
    return NumberRead::kNumber;
}

float textToFloat(const char* text)
{
    return text ? static_cast<float>(std::strtod(text, nullptr)) : 0.0f;
}

std::string rateToText(float rate)
{
    // Wide enough for the largest float, which has 39 digits before the point. to_chars always
    // writes a "." whatever the locale, and textToRate reads it the same way.
    char text[64];
    const auto written = std::to_chars(text, text + sizeof text, rate, std::chars_format::fixed, 2);
    return written.ec == std::errc() ? std::string(text, written.ptr) : std::string("0.00");
}

float textToRate(const char* text)
{
    if (!text)
        return 0.0f;
    // from_chars skips neither blanks nor a leading "+", so both are stepped over first.
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    if (*text == '+')
        ++text;
    float value = 0.0f;
    const auto read = std::from_chars(text, text + std::strlen(text), value);
    return read.ec == std::errc() ? value : 0.0f;
}

std::uint64_t textToUInt64(const char* text)
{
    if (!text) {
        return 0;
    }
    unsigned long long v = 0;
    return std::sscanf(text, "%llu", &v) == 1 ? v : 0;
}

std::uint32_t hexToUInt(const char* text)
{
    if (!text) {
        return 0;
    }
    unsigned int v = 0;
    // At most eight characters are read after leading blanks, and a "0x" prefix counts among them.
    return std::sscanf(text, "%08x", &v) == 1 ? v : 0;
}

bool isNumberText(const char* text)
{
    // textToInt gives 0 both for zero and for text without a number, so only the exact text "0" is
    // accepted as zero: "12ab" passes and "00" does not.
    return text && (textToInt(text) != 0 || std::strcmp(text, "0") == 0);
}

std::uint32_t packBytesToUInt32(int a, int b, int c, int d)
{
    // The first value needs no mask because the shift pushes its higher bits out; 1, 2, 3, 4 give
    // 0x01020304.
    return (static_cast<std::uint32_t>(a) << 24) | ((static_cast<std::uint32_t>(b) & 0xFF) << 16) |
           ((static_cast<std::uint32_t>(c) & 0xFF) << 8) | (static_cast<std::uint32_t>(d) & 0xFF);
}

char* layerFilePath(const char* name, char* buffer, std::size_t size)
{
    return formatText(buffer, size, "res/layers/%s", name);
}

char* percentText(char* buffer, std::size_t size, float value)
{
    float product = value * 100.0f;
    return formatText(buffer, size, " %.1f%%", product);
}

char* copyArrowSymbol(char* buffer, std::size_t size)
{
    // Three bytes for the symbol and one for the NUL, which the copy below takes from the literal.
    if (size < 4) {
        if (buffer && size > 0) {
            buffer[0] = '\0';
        }
        return nullptr;
    }
    std::memcpy(buffer, "\xE2\x86\x92", 4);
    return buffer;
}

int readTextField(const char* text, char* buffer, std::size_t size)
{
    std::size_t n = std::strcspn(text, "\n\r,");
    if (buffer && size > 0) {
        std::size_t copy = n < size ? n : size - 1;
        std::memcpy(buffer, text, copy);
        buffer[copy] = '\0';
    }
    // Returns how far to advance, including the separator, even when the copy was cut. "12,34"
    // gives "12" and 3, so the next field starts at text + 3; at the end of the text nothing is
    // added. In "\r\n" each character ends a field of its own.
    return static_cast<int>(n + (text[n] != '\0' ? 1 : 0));
}

char* duplicateText(const char* text)
{
    // The copy comes from strdup, so the caller releases it with free, not delete.
    return text ? strdup(text) : nullptr;
}

std::u16string utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    out.reserve(text.size());
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.data());
    const unsigned char* end = p + text.size();
    while (p < end) {
        unsigned char c = *p;
        char32_t cp = 0xFFFD;
        // The lead byte tells how many continuation bytes follow, -1 if it cannot start a
        // character. C3 A9 has one: C3 keeps its low five bits, 3, and 3 << 6 | 0x29 gives U+00E9.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra == 0) {
            cp = c;
            ++p;
        } else if (extra < 0 || end - p <= extra) {
            // A bad lead byte or a sequence cut off by the end yields U+FFFD and moves on by one
            // byte; the length test also keeps p[k] below inside the text.
            ++p;
        } else {
            char32_t v = c & (0x3F >> extra);
            bool ok = true;
            for (int k = 1; k <= extra; ++k) {
                ok = ok && (p[k] & 0xC0) == 0x80;
                v = (v << 6) | (p[k] & 0x3F);
            }
            // The lowest code point for each length, which rejects overlong forms such as C0 80
            // for zero.
            static const char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
            if (ok && v >= kMin[extra] && v <= 0x10FFFF && (v < 0xD800 || v > 0xDFFF)) {
                cp = v;
                p += extra + 1;
            } else {
                // Only the lead byte is skipped, so a valid character right after it is still
                // decoded.
                ++p;
            }
        }
        if (cp >= 0x10000) {
            // Code points above U+FFFF become a surrogate pair: U+1F600 leaves 0xF600, whose upper
            // bits give D83D and lower ten bits DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string utf16ToUtf8(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // A high surrogate is joined only with a low one directly after it, and the extra ++i
        // consumes that second unit. A surrogate without its partner becomes U+FFFD.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::string cutTextToBytes(const std::string& text, int maxBytes)
{
    const std::size_t limit = static_cast<std::size_t>(maxBytes < 0 ? 0 : maxBytes);
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    // text[end] is the first byte to be dropped; while it is a continuation byte the cut would
    // split a character, so it moves back. The bytes 61 C3 A9 cut to 2 leave only 61.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}
