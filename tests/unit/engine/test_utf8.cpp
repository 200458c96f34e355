/*
 * Checks the StringUtils conversions between UTF-8, UTF-16 and UTF-32, then the printf-style
 * formatter and the space, CJK and trimming helpers. One table drives the UTF-8 decoding: a valid
 * row is decoded to both wide forms and must encode back to the same bytes, while a malformed row
 * must be refused and leave no text. Bad UTF-16 and UTF-32 input has its own test, since its
 * starting point is not UTF-8. The tests share no state.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/ccUTF8.h"

using namespace cocos2d;

namespace {

// The count is in code points, not in bytes or UTF-16 units: U+1F40E takes four bytes and two
// UTF-16 units but counts as 1. Malformed rows expect an empty utf16 and a count of 0.
struct Utf8Case {
    const char* name;
    std::string utf8;
    bool valid;
    std::u16string utf16;
    long count;
};

TEST(StringUtils, Utf8ToUtf16AndBackRoundTripsValidTextAndRejectsMalformed)
{
    // The embedded nul row passes its length, because a string built from a bare literal would end
    // at the nul. The overlong rows both carry the bits of 0x2F in more bytes than it needs, ED A0
    // 80 carries 0xD800, and F4 90 80 80 carries 0x110000.
    const Utf8Case cases[] = {
        {"empty", "", true, u"", 0},
        {"ascii", "Varkelm", true, u"Varkelm", 7},
        {"two-byte", "\xC3\xA9t\xC3\xA9", true, u"\u00E9t\u00E9", 3},
        {"han", "\xE5\x9F\x8E\xE6\xB1\xA0", true, u"\u57CE\u6C60", 2},
        {"astral pair", "\xF0\x9F\x90\x8E", true, u"\U0001F40E", 1},
        {"embedded nul", std::string("a\0b", 3), true, std::u16string(u"a\0b", 3), 3},
        {"truncated", "\xE5\x9F", false, u"", 0},
        {"lone continuation", "a\x80", false, u"", 0},
        {"overlong slash", "\xC0\xAF", false, u"", 0},
        {"overlong three-byte", "\xE0\x80\xAF", false, u"", 0},
        {"encoded surrogate", "\xED\xA0\x80", false, u"", 0},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false, u"", 0},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", false, u"", 0},
        {"bad continuation", "\xE5\x41\x8E", false, u"", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts filled, so that a failed conversion which leaves its output untouched is caught
        // by the comparison below.
        std::u16string out16 = u"stale";
        EXPECT_EQ(StringUtils::UTF8ToUTF16(c.utf8, out16), c.valid);
        EXPECT_EQ(out16, c.utf16);
        EXPECT_EQ(StringUtils::getCharacterCountInUTF8String(c.utf8), c.count);
        std::u32string out32;
        EXPECT_EQ(StringUtils::UTF8ToUTF32(c.utf8, out32), c.valid);
        EXPECT_EQ(static_cast<long>(out32.size()), c.count);
        if (c.valid) {
            std::string back;
            EXPECT_TRUE(StringUtils::UTF16ToUTF8(out16, back));
            EXPECT_EQ(back, c.utf8);
            // back still holds the text from the UTF-16 pass, so this also shows that the output
            // is replaced and not appended to.
            EXPECT_TRUE(StringUtils::UTF32ToUTF8(out32, back));
            EXPECT_EQ(back, c.utf8);
            std::u16string again;
            EXPECT_TRUE(StringUtils::UTF32ToUTF16(out32, again));
            EXPECT_EQ(again, c.utf16);
        }
    }
}

TEST(StringUtils, MalformedUtf16AndUtf32AreRejected)
{
    // A high surrogate alone, a low one alone, and a high one followed by a plain letter. The last
    // literal is split because b is a hex digit and would be read as part of the escape.
    const std::u16string badUtf16[] = {std::u16string(1, u'\xD800'), std::u16string(1, u'\xDC00'),
                                       std::u16string(u"a\xD83D" u"b")};
    for (const auto& text : badUtf16) {
        std::string out = "stale";
        EXPECT_FALSE(StringUtils::UTF16ToUTF8(text, out));
        EXPECT_TRUE(out.empty());
        std::u32string out32;
        EXPECT_FALSE(StringUtils::UTF16ToUTF32(text, out32));
    }
    // A surrogate, the first value past U+10FFFF, and the largest 32-bit value.
    for (char32_t c : {char32_t(0xD800), char32_t(0x110000), char32_t(0xFFFFFFFF)}) {
        std::string out;
        EXPECT_FALSE(StringUtils::UTF32ToUTF8(std::u32string(1, c), out));
        std::u16string out16;
        EXPECT_FALSE(StringUtils::UTF32ToUTF16(std::u32string(1, c), out16));
    }
}

TEST(StringUtils, FormatHasNoLengthLimit)
{
    EXPECT_EQ(StringUtils::format("%s-%03d", "zv", 7), "zv-007");
    EXPECT_EQ(StringUtils::format("%s", ""), "");
    // The brackets add 2, so 200002 characters must come back; a result cut to a fixed buffer
    // would be shorter.
    const std::string big(200000, 'x');
    EXPECT_EQ(StringUtils::format("[%s]", big.c_str()).size(), big.size() + 2);
    EXPECT_EQ(StringUtils::toString(12), "12");
}

TEST(StringUtils, SpacesCjkAndTrimming)
{
    for (char32_t c : {U' ', U'\t', U'\n', U'\u00A0', U'\u3000', U'\u2009'}) {
        EXPECT_TRUE(StringUtils::isUnicodeSpace(c)) << static_cast<unsigned>(c);
    }
    // U+200B has no width and must not count as a space.
    for (char32_t c : {U'a', U'\u200B', U'\u57CE'}) {
        EXPECT_FALSE(StringUtils::isUnicodeSpace(c)) << static_cast<unsigned>(c);
    }
    EXPECT_TRUE(StringUtils::isCJKUnicode(U'\u57CE'));
    EXPECT_TRUE(StringUtils::isCJKUnicode(U'\u3042'));
    EXPECT_TRUE(StringUtils::isCJKUnicode(U'\uAC00'));
    EXPECT_FALSE(StringUtils::isCJKUnicode(U'A'));

    std::vector<char16_t> v{u'a', u' ', u'\u3000', u' '};
    StringUtils::trimUTF16Vector(v);
    EXPECT_EQ(v, (std::vector<char16_t>{u'a'}));
    std::vector<char32_t> blank{U' ', U'\t'};
    StringUtils::trimUTF32Vector(blank);
    EXPECT_TRUE(blank.empty());
    EXPECT_EQ(StringUtils::getIndexOfLastNotChar16({u'x', u'y', u' ', u' '}, u' '), 1u);
    // With nothing but the skipped character there is no index to give, and the result is -1 as
    // unsigned, its largest value.
    EXPECT_EQ(StringUtils::getIndexOfLastNotChar16({u' '}, u' '), static_cast<unsigned>(-1));
}

} // namespace
