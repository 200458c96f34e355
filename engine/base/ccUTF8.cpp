/*
 * Converts text between UTF-8, UTF-16 and UTF-32, and adds printf-style formatting, trimming of
 * trailing spaces and a few character tests. Each conversion passes one code point at a time from
 * a decoder to an encoder inside convert, so a new pairing needs only those two functions.
 * Decoding is strict: one malformed sequence fails the whole conversion and leaves the output
 * empty. Nothing here keeps state between calls.
 */
#include "base/ccUTF8.h"

#include <cstdarg>
#include <cstdio>

namespace cocos2d {
namespace StringUtils {

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

// This range is reserved for the halves of UTF-16 pairs and is never a character by itself, so the
// encoders and the UTF-8 decoder refuse it.
bool isSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// Reads one code point at text[i], advancing i; false for anything not well formed.
bool decodeUtf8(const std::string& text, size_t& i, char32_t& out)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        out = lead;
        ++i;
        return true;
    }
    size_t extra = 0;
    // The smallest code point that needs this length. It rejects overlong forms: C0 80 would
    // decode to 0, below 0x80.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        minimum = 0x80;
        out = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        minimum = 0x800;
        out = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        minimum = 0x10000;
        out = lead & 0x07;
    } else {
        // Reached by a continuation byte with no lead before it and by F8..FF, which start no
        // sequence.
        return false;
    }
    // size() - i counts the lead byte too, so it must exceed extra. For E2 82 at the end of the
    // text it is 2 with extra 2, and the sequence is cut short.
    if (text.size() - i <= extra) {
        return false;
    }
    for (size_t k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
        out = (out << 6) | (next & 0x3F);
    }
    if (out < minimum || out > kMaxCodePoint || isSurrogate(out)) {
        return false;
    }
    // i moves only on success, so after a failure it still points at the lead byte.
    i += extra + 1;
    return true;
}

bool encodeUtf8(char32_t c, std::string& out)
{
    if (c > kMaxCodePoint || isSurrogate(c)) {
        return false;
    }
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // 0x20AC splits into 0x2, 0x02 and 0x2C, giving the bytes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return true;
}

bool decodeUtf16(const std::u16string& text, size_t& i, char32_t& out)
{
    const char16_t unit = text[i];
    if (unit < 0xD800 || unit > 0xDFFF) {
        out = unit;
        ++i;
        return true;
    }
    // Refuses a low half that comes first and a high half at the very end of the text.
    if (unit > 0xDBFF || i + 1 >= text.size()) {
        return false;
    }
    const char16_t low = text[i + 1];
    if (low < 0xDC00 || low > 0xDFFF) {
        return false;
    }
    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    out = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (low - 0xDC00);
    i += 2;
    return true;
}

template <typename Out> bool encodeUtf16(char32_t c, Out& out)
{
    if (c > kMaxCodePoint || isSurrogate(c)) {
        return false;
    }
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        // After the subtraction the largest code point is 0xFFFFF, exactly the twenty bits that
        // two halves can carry.
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
    return true;
}

// Decodes every code point of in with Decode and hands it to Encode; any failure empties out.
template <typename In, typename Out, typename Decode, typename Encode>
bool convert(const In& in, Out& out, Decode decode, Encode encode)
{
    // Clearing first and swapping in the result only at the end means a failure leaves out empty,
    // never half converted. Empty input succeeds with an empty result.
    out.clear();
    Out result;
    // Only a first estimate in units of the source; result still grows when the target needs more
    // units.
    result.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        char32_t c = 0;
        // The loop ends only because a successful decode moves i forward, which any new decoder
        // must also do.
        if (!decode(in, i, c) || !encode(c, result)) {
            return false;
        }
    }
    out.swap(result);
    return true;
}

bool decodeUtf32(const std::u32string& text, size_t& i, char32_t& out)
{
    // Accepts any value; the range and surrogate checks are left to the encoder that receives it.
    out = text[i++];
    return true;
}

bool encodeUtf32(char32_t c, std::u32string& out)
{
    if (c > kMaxCodePoint || isSurrogate(c)) {
        return false;
    }
    out.push_back(c);
    return true;
}

// A plain function, because the template encodeUtf16 cannot be passed to convert without naming
// its type argument.
bool encodeUtf16String(char32_t c, std::u16string& out)
{
    return encodeUtf16(c, out);
}

template <typename Char> void trimVector(std::vector<Char>& str)
{
    // Only the end is trimmed; leading and inner spaces stay, and a vector of nothing but spaces
    // ends up empty.
    while (!str.empty() && isUnicodeSpace(str.back())) {
        str.pop_back();
    }
}

} // namespace

std::string format(const char* format, ...)
{
    if (!format) {
        return {};
    }
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring call uses up args, so the writing call needs its own copy, made before that.
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out;
    if (length > 0) {
        // vsnprintf also writes a terminating zero, so five characters need room for six; the
        // second resize takes the zero off again. A length of zero or an error returns an empty
        // string.
        out.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(out.data(), out.size(), format, again);
        out.resize(static_cast<size_t>(length));
    }
    va_end(again);
    return out;
}

bool UTF8ToUTF16(const std::string& inUtf8, std::u16string& outUtf16)
{
    return convert(inUtf8, outUtf16, decodeUtf8, encodeUtf16String);
}

bool UTF8ToUTF32(const std::string& inUtf8, std::u32string& outUtf32)
{
    return convert(inUtf8, outUtf32, decodeUtf8, encodeUtf32);
}

bool UTF16ToUTF8(const std::u16string& inUtf16, std::string& outUtf8)
{
    return convert(inUtf16, outUtf8, decodeUtf16, encodeUtf8);
}

bool UTF16ToUTF32(const std::u16string& inUtf16, std::u32string& outUtf32)
{
    return convert(inUtf16, outUtf32, decodeUtf16, encodeUtf32);
}

bool UTF32ToUTF8(const std::u32string& inUtf32, std::string& outUtf8)
{
    return convert(inUtf32, outUtf8, decodeUtf32, encodeUtf8);
}

bool UTF32ToUTF16(const std::u32string& inUtf32, std::u16string& outUtf16)
{
    return convert(inUtf32, outUtf16, decodeUtf32, encodeUtf16String);
}

void trimUTF16Vector(std::vector<char16_t>& str)
{
    trimVector(str);
}

void trimUTF32Vector(std::vector<char32_t>& str)
{
    trimVector(str);
}

bool isUnicodeSpace(char32_t ch)
{
    // Zero-width space (0x200B) lies just past the 0x2000 range and does not count.
    return (ch >= 0x0009 && ch <= 0x000D) || ch == 0x0020 || ch == 0x0085 || ch == 0x00A0 || ch == 0x1680 ||
           (ch >= 0x2000 && ch <= 0x200A) || ch == 0x2028 || ch == 0x2029 || ch == 0x202F || ch == 0x205F ||
           ch == 0x3000;
}

// The ranges include both ends and stop below 0x10000, so ideographs in the supplementary planes
// give false.
bool isCJKUnicode(char32_t ch)
{
    return (ch >= 0x4E00 && ch <= 0x9FBF)     // unified ideographs
           || (ch >= 0x2E80 && ch <= 0x2FDF)  // radicals
           || (ch >= 0x2FF0 && ch <= 0x30FF)  // description characters, symbols and punctuation, kana
           || (ch >= 0x3100 && ch <= 0x31BF)  // bopomofo, hangul compatibility jamo, kanbun
           || (ch >= 0xAC00 && ch <= 0xD7AF)  // hangul syllables
           || (ch >= 0xF900 && ch <= 0xFAFF)  // compatibility ideographs
           || (ch >= 0xFE30 && ch <= 0xFE4F)  // compatibility forms
           || (ch >= 0x31C0 && ch <= 0x4DFF); // strokes, enclosed letters, extension A
}

// Counts code points, not visible characters: a letter followed by a combining accent counts as
// two. Malformed text gives 0, the same as empty text.
long getCharacterCountInUTF8String(const std::string& utf8)
{
    long count = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        if (!decodeUtf8(utf8, i, c)) {
            return 0;
        }
        ++count;
    }
    return count;
}

unsigned int getIndexOfLastNotChar16(const std::vector<char16_t>& str, char16_t c)
{
    // i stays one past the element tested, so the unsigned counter can stop at 0 without wrapping.
    // For {a, b, x, x} and x the result is 1.
    for (size_t i = str.size(); i > 0; --i) {
        if (str[i - 1] != c) {
            return static_cast<unsigned int>(i - 1);
        }
    }
    // Nothing but c, or an empty vector, gives the largest unsigned value, which callers must test
    // for before using it as an index.
    return static_cast<unsigned int>(-1);
}

std::vector<char16_t> getChar16VectorFromUTF16String(const std::u16string& utf16)
{
    // Copies code units as they are, so a surrogate pair still takes two elements.
    return std::vector<char16_t>(utf16.begin(), utf16.end());
}

} // namespace StringUtils
} // namespace cocos2d
