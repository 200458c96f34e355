/*
 * Checks the project's own printf-style formatter and the two name hashes. The formatter compares
 * each argument with its conversion and writes eight question marks where one is absent or of the
 * wrong kind, instead of reading it wrongly. Output is always cut to the buffer, and the sized and
 * counting variants report the cut as -1. A separate variant leaves absent arguments blank.
 */
#include <gtest/gtest.h>

#include "common/FormatText.h"
#include "common/Hash.h"

#include <climits>
#include <string>

namespace {

TEST(FormatText, ConversionsAndArgumentChecks)
{
    struct Case {
        const char* name;
        std::string got;
        const char* want;
    };
    char b[64];
    std::string s = "str";
    const char* nullText = nullptr;
    int x = 0;
    // All cases write into the same buffer, so each result is copied into a std::string before the
    // next call overwrites it. The refused %n still uses up its argument, which is why the 5
    // reaches %d. Values are narrowed to the conversion's size: 257 as %hhd gives 1, and
    // 0x100000002 as %d gives 2.
    const Case cases[] = {
        {"plain", formatText(b, sizeof b, "hello"), "hello"},
        {"int and text", formatText(b, sizeof b, "%d-%s", 42, "a"), "42-a"},
        {"too few arguments", formatText(b, sizeof b, "%s and %s", "one"), "one and ????????"},
        {"none at all", formatText(b, sizeof b, "%d%%%x"), "????????%????????"},
        {"text for int", formatText(b, sizeof b, "[%d]", "7"), "[????????]"},
        {"int for text", formatText(b, sizeof b, "[%s]", 7), "[????????]"},
        {"float for int", formatText(b, sizeof b, "[%d]", 1.5), "[????????]"},
        {"int for float", formatText(b, sizeof b, "[%f]", 3), "[????????]"},
        {"null text", formatText(b, sizeof b, "[%s]", nullText), "[????????]"},
        {"%n is never carried out", formatText(b, sizeof b, "a%nb%d", &x, 5), "a????????b5"},
        {"widths", formatText(b, sizeof b, "[%5d|%-4s|%04x|%.2f]", 42, "ab", 255u, 3.14159), "[   42|ab  |00ff|3.14]"},
        {"star width and precision", formatText(b, sizeof b, "[%*.*s]", 6, 2, "abcdef"), "[    ab]"},
        {"star with a text", formatText(b, sizeof b, "[%*d]", "x", 5), "[????????]"},
        {"negative star width", formatText(b, sizeof b, "[%*d]", -4, 7), "[7   ]"},
        {"std::string and char", formatText(b, sizeof b, "%s%c", s, 'z'), "strz"},
        {"length modifiers", formatText(b, sizeof b, "%hhd %lld %u", 257, -5LL, -1), "1 -5 4294967295"},
        {"64-bit for %d narrows", formatText(b, sizeof b, "%d", 0x100000002LL), "2"},
        {"the ends of the ranges", formatText(b, sizeof b, "%d %lld %llu %i", INT_MIN, LLONG_MIN, ULLONG_MAX, -0),
         "-2147483648 -9223372036854775808 18446744073709551615 0"},
        {"unknown conversion kept", formatText(b, sizeof b, "%y%", 1), "%y%"},
        {"surplus arguments ignored", formatText(b, sizeof b, "%d", 1, 2, "x"), "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.name;
    }
}

TEST(FormatText, CutsToTheBufferAndReportsOverflow)
{
    // Room for three characters and the terminating null, so 123 fits exactly and abcde is cut.
    char b[4];
    EXPECT_EQ(formatText(b, sizeof b, "%s", "abcde"), b);
    EXPECT_STREQ(b, "abc");
    EXPECT_EQ(formatTextSized(b, sizeof b, "%s", "abcde"), -1);
    EXPECT_EQ(formatTextSized(b, sizeof b, "%d", 123), 3);
    EXPECT_STREQ(b, "123");
    EXPECT_EQ(formatTextSized(b, sizeof b, "ab%dcd", 1234), -1);
    // The full text would be ab1234cd; the cut falls inside the number and what fits is kept.
    EXPECT_STREQ(b, "ab1");
    EXPECT_EQ(formatTextSized(b, 0, "x"), -1);

    // A hostile width neither overruns nor stalls.
    char big[32];
    EXPECT_EQ(formatTextSized(big, sizeof big, "%999999999d", 1), -1);
    // The padding stops at 31 spaces, the buffer's 32 places less the null.
    EXPECT_EQ(std::string(big), std::string(31, ' '));
    EXPECT_EQ(formatTextSized(big, sizeof big, "%.999999999f", 1.0), -1);
    EXPECT_EQ(std::string(big, 2), "1.");
}

TEST(FormatText, UnsizedVariantsStopAtTheArrayOrTwoKilobytes)
{
    char small[8];
    // No size is passed: the array's own length sets the limit, seven characters here.
    EXPECT_EQ(formatTextCount(small, "%s", "0123456789"), -1);
    EXPECT_STREQ(small, "0123456");
    static char large[4096];
    std::string longText(3000, 'a');
    formatTextUnsized(large, "%s", longText);
    // The array has 4096 places, but the formatter's fixed limit is smaller and cuts the 3000
    // characters first.
    EXPECT_EQ(std::string(large).size(), kFormatBufferSize - 1);
    EXPECT_EQ(formatTextCount(large, "%s-%d", "ok", 5), 4);
}

TEST(Hash, Vectors)
{
    struct Case {
        const char* text;
        std::uint32_t hash;
    };
    // Slash and backslash hash alike, so both spellings of a path give the same value.
    const Case cases[] = {{"abc", 0xDB8517E0u}, {"a/b", 0xDB22882Du}, {"a\\b", 0xDB22882Du}, {"", 0u}};
    for (const Case& c : cases) {
        EXPECT_EQ(nameHash(c.text), c.hash) << c.text;
        EXPECT_EQ(bufferHash(c.text, static_cast<long long>(std::char_traits<char>::length(c.text))), c.hash) << c.text;
    }
    const char withNul[] = {'a', '\0', 'b'};
    // The buffer hash goes by the given length and runs past an embedded null; a length of zero or
    // less gives 0.
    EXPECT_NE(bufferHash(withNul, 3), bufferHash(withNul, 1));
    EXPECT_EQ(bufferHash("abc", 0), 0u);
    EXPECT_EQ(bufferHash("abc", -4), 0u);
}

} // namespace

TEST(FormatText, TheBlankOptionLeavesAbsentArgumentsEmptyButStillMarksWrongKinds)
{
    char out[64];
    EXPECT_STREQ(formatTextBlankMissing(out, sizeof out, "Year %u, month %d%s.", 200u, 5), "Year 200, month 5.");
    EXPECT_STREQ(formatTextBlankMissing(out, sizeof out, "%d %d", "text", 4), "???????? 4");
    // The 1 is used up by the refused %n, which leaves %d without an argument and so blank: one
    // mark, not two.
    EXPECT_STREQ(formatTextBlankMissing(out, sizeof out, "%n%d", 1), "????????");
    // Blanking applies only to the variant that asks for it; the plain call still marks the absent
    // text.
    EXPECT_STREQ(formatText(out, sizeof out, "%d %s", 3), "3 ????????");
}
