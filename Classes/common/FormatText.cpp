/*
 * Carries out printf-style formatting over a list of arguments tagged with their kinds, writing
 * into a fixed buffer. formatCore sets up the output cursor and a Formatter, which copies literal
 * text, parses one conversion at a time, takes the next argument and checks its kind before
 * printing. Where snprintf is needed it gets a directive rebuilt from the parsed parts, not the
 * caller's format. The first output that does not fit sets the overflow flag, which ends the run
 * and turns the result into -1. withOneNumber stands apart and works on strings alone.
 */
#include "common/FormatText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>

namespace format_detail {

namespace {

// The output cursor over the caller's buffer; stops for good once the text no longer fits.
struct Out {
    char* buffer;
    std::size_t size;
    std::size_t pos = 0;
    bool overflow = false;

    // One byte is held back for the closing NUL, so pos stays at or below size - 1. formatCore
    // turns away a size of 0, which would wrap here.
    std::size_t room() const { return size - 1 - pos; }

    void put(const char* text, std::size_t n)
    {
        // Copies what fits and flags the rest: with size 8 and pos 5, a text of 4 bytes has room
        // for 2, so pos becomes 7 and overflow is set.
        std::size_t take = std::min(n, room());
        std::memcpy(buffer + pos, text, take);
        pos += take;
        if (take < n) {
            overflow = true;
        }
    }

    // A plain decimal, as "%lld" / "%llu" would print it.
    template <class V> void putDecimal(V value)
    {
        // The longest 64-bit decimal has 20 characters, sign included, so to_chars cannot run out
        // of space.
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        put(digits, static_cast<std::size_t>(written.ptr - digits));
    }

    // Runs snprintf for one conversion straight into the remaining buffer.
    template <class V> void print(const char* conversion, V value)
    {
        int n = std::snprintf(buffer + pos, size - pos, conversion, value);
        if (n < 0) {
            put(kMissingText, std::strlen(kMissingText));
        } else if (static_cast<std::size_t>(n) > room()) {
            // snprintf returns the length it wanted, not what it wrote; it has filled the buffer
            // up to its own NUL at size - 1.
            pos = size - 1;
            overflow = true;
        } else {
            pos += static_cast<std::size_t>(n);
        }
    }
};

// One parsed conversion: flags, width, precision, length modifier and conversion character.
struct Conversion {
    // Holds six parsed flags, one '-' added for a negative '*' width, and the closing NUL.
    char flags[8] = {};
    int flagCount = 0;
    int width = -1;
    int precision = -1;
    char length[3] = {};
    char conv = 0;
    bool argsBad = false; // a '*' had no integer argument
};

class Formatter {
public:
    Formatter(Out& out, const Arg* args, std::size_t count, bool blankAbsent)
        : _out(out), _args(args), _count(count), _blankAbsent(blankAbsent)
    {
        // Widths and precisions beyond this only pad or extend text that is cut anyway; the limit keeps a
        // hostile format from making snprintf spin on a billion-column field.
        _limit = static_cast<int>(std::min<std::size_t>(std::max<std::size_t>(out.size, 4096), INT_MAX / 2));
    }

    void run(const char* f)
    {
        while (*f && !_out.overflow) {
            const char* pct = std::strchr(f, '%');
            if (!pct) {
                _out.put(f, std::strlen(f));
                break;
            }
            _out.put(f, static_cast<std::size_t>(pct - f));
            if (_out.overflow) {
                break;
            }
            f = conversion(pct);
        }
    }

private:
    const Arg* next()
    {
        if (_used >= _count) {
            return nullptr;
        }
        return &_args[_used++];
    }

    void missing() { _out.put(kMissingText, std::strlen(kMissingText)); }

    int readNumber(const char*& p)
    {
        long long v = 0;
        while (*p >= '0' && *p <= '9') {
            // Capped at each digit, so a long run cannot overflow: 99999999999 ends as 2147483647.
            v = std::min<long long>(v * 10 + (*p - '0'), INT_MAX);
            ++p;
        }
        return static_cast<int>(v);
    }

    // Reads a '*' argument; marks the conversion bad when it is missing or not an integer.
    int starArgument(Conversion& s)
    {
        const Arg* a = next();
        if (!a || (a->kind != ArgKind::Signed && a->kind != ArgKind::Unsigned)) {
            s.argsBad = true;
            return 0;
        }
        long long v =
            a->kind == ArgKind::Signed ? a->i : static_cast<long long>(std::min<unsigned long long>(a->u, INT_MAX));
        // The lower bound is -INT_MAX rather than INT_MIN, because the caller negates a negative
        // width.
        return static_cast<int>(std::clamp<long long>(v, -INT_MAX, INT_MAX));
    }

    // Parses one conversion starting at '%'; returns the position after it.
    const char* conversion(const char* start)
    {
        const char* p = start + 1;
        Conversion s;
        while (*p && std::strchr("-+ #0", *p)) {
            if (s.flagCount < 6) {
                s.flags[s.flagCount++] = *p;
            }
            ++p;
        }
        if (*p == '*') {
            ++p;
            int w = starArgument(s);
            if (w < 0) {
                s.flags[s.flagCount++] = '-';
                w = -w;
            }
            s.width = w;
        } else if (*p >= '0' && *p <= '9') {
            s.width = readNumber(p);
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                ++p;
                int prec = starArgument(s);
                s.precision = prec < 0 ? -1 : prec;
            } else {
                s.precision = readNumber(p);
            }
        }
        int li = 0;
        // strchr also matches the terminating NUL, so *p is tested first. At most two letters are
        // taken; in "%llld" the third l becomes the conversion character, and the text is shown as
        // written.
        while (*p && std::strchr("hlLqjzt", *p) && li < 2) {
            s.length[li++] = *p++;
        }
        s.conv = *p;
        if (!s.conv || !std::strchr("diouxXcspnfFeEgGaA%", s.conv)) {
            // Not a conversion: shown as written, takes no argument.
            const char* end = *p ? p + 1 : p;
            _out.put(start, static_cast<std::size_t>(end - start));
            return end;
        }
        ++p;
        if (s.conv == '%') {
            _out.put("%", 1);
            return p;
        }
        // Taken before the checks below, so a wrong kind or "%n" still uses up its argument and
        // later conversions stay matched with theirs.
        const Arg* a = next();
        // In blank mode a conversion without an argument prints nothing, not even its width; a '*'
        // that found no integer is still marked.
        if (!a && _blankAbsent && !s.argsBad && s.conv != 'n')
            return p;
        if (!a || s.argsBad || s.conv == 'n') {
            missing();
            return p;
        }
        emit(s, *a);
        return p;
    }

    // Builds the printf directive for one conversion: flags, width, precision, then the given tail.
    void buildConversion(const Conversion& s, const char* tail, bool withPrecision, char* conversion,
                         std::size_t n) const
    {
        // An absent width or precision stays -1 through min and is left out. Flags "-", width 8,
        // precision 2 and tail "lld" give "%-8.2lld".
        int w = std::min(s.width, _limit);
        int prec = std::min(s.precision, _limit);
        int len = std::snprintf(conversion, n, "%%%s", s.flags);
        if (w >= 0) {
            len += std::snprintf(conversion + len, n - static_cast<std::size_t>(len), "%d", w);
        }
        if (withPrecision && prec >= 0) {
            len += std::snprintf(conversion + len, n - static_cast<std::size_t>(len), ".%d", prec);
        }
        std::snprintf(conversion + len, n - static_cast<std::size_t>(len), "%s", tail);
    }

    static bool isInteger(const Arg& a) { return a.kind == ArgKind::Signed || a.kind == ArgKind::Unsigned; }
    static bool isBare(const Conversion& s) { return s.flagCount == 0 && s.width < 0 && s.precision < 0; }

    void emit(const Conversion& s, const Arg& a)
    {
        // Enough for the longest directive: '%', 7 flags, 10 width digits, '.', 10 precision
        // digits, a 3-letter tail and the NUL make 33.
        char conversion[48];
        switch (s.conv) {
        case 'd':
        case 'i':
            if (!isInteger(a)) {
                return missing();
            }
            // Most conversions of the saves and reports are a bare %d: printed without building a directive.
            if (isBare(s)) {
                return _out.putDecimal(signedValue(s, a));
            }
            buildConversion(s, "lld", true, conversion, sizeof conversion);
            return _out.print(conversion, signedValue(s, a));
        case 'o':
        case 'u':
        case 'x':
        case 'X': {
            if (!isInteger(a)) {
                return missing();
            }
            if (s.conv == 'u' && isBare(s)) {
                return _out.putDecimal(unsignedValue(s, a));
            }
            // The value arrives already cut to the length the format asked for and widened to 64
            // bits, so the directive says ll whatever modifier was written.
            char tail[4] = {'l', 'l', s.conv, 0};
            buildConversion(s, tail, true, conversion, sizeof conversion);
            return _out.print(conversion, unsignedValue(s, a));
        }
        case 'c':
            if (!isInteger(a)) {
                return missing();
            }
            buildConversion(s, "c", false, conversion, sizeof conversion);
            return _out.print(conversion, static_cast<int>(static_cast<unsigned char>(
                                              a.kind == ArgKind::Signed ? a.i : static_cast<long long>(a.u))));
        case 's':
            return emitText(s, a);
        case 'p':
            if (a.kind != ArgKind::Pointer && a.kind != ArgKind::Text) {
                return missing();
            }
            buildConversion(s, "p", false, conversion, sizeof conversion);
            return _out.print(conversion, a.kind == ArgKind::Text
                                              ? static_cast<const void*>(a.s)
                                              : reinterpret_cast<const void*>(static_cast<std::uintptr_t>(a.u)));
        default: { // floating conversions
            if (a.kind != ArgKind::Float) {
                return missing();
            }
            // Float arguments are stored as double, so a written modifier such as the L of "%Lf"
            // must not reach snprintf, which would then read a long double.
            char tail[2] = {s.conv, 0};
            buildConversion(s, tail, true, conversion, sizeof conversion);
            return _out.print(conversion, a.d);
        }
        }
    }

    // Copies by length instead of using snprintf because a string_view need not end in NUL. Width
    // and precision count bytes, and a '0' flag has no effect. For "%-6.3s" with "abcd", shown is
    // 3 and pad is 3, giving "abc" and three spaces.
    void emitText(const Conversion& s, const Arg& a)
    {
        if (a.kind != ArgKind::Text || !a.s) {
            return missing();
        }
        std::size_t shown = a.len;
        if (s.precision >= 0) {
            shown = std::min(shown, static_cast<std::size_t>(s.precision));
        }
        std::size_t pad = s.width > 0 && static_cast<std::size_t>(s.width) > shown ? s.width - shown : 0;
        bool left = std::memchr(s.flags, '-', sizeof s.flags) != nullptr;
        if (!left) {
            padSpaces(pad);
        }
        _out.put(a.s, shown);
        if (left) {
            padSpaces(pad);
        }
    }

    void padSpaces(std::size_t n)
    {
        static const char kSpaces[] = "                                ";
        while (n > 0 && !_out.overflow) {
            std::size_t take = std::min(n, sizeof kSpaces - 1);
            _out.put(kSpaces, take);
            n -= take;
        }
    }

    // Applies the length modifier as printf would to an argument of the right type.
    static long long signedValue(const Conversion& s, const Arg& a)
    {
        long long v = a.kind == ArgKind::Signed ? a.i : static_cast<long long>(a.u);
        if (s.length[0] == 'h' && s.length[1] == 'h') {
            return static_cast<signed char>(v);
        }
        if (s.length[0] == 'h') {
            return static_cast<short>(v);
        }
        if (s.length[0] == 0) {
            // Without a modifier the value is cut to int, as printf would read it: an unsigned
            // 4294967295 prints as -1 with "%d".
            return static_cast<int>(v);
        }
        return v;
    }

    // Counterpart of signedValue for o, u, x and X. A signed -1 gives 4294967295 for "%u", 255 for
    // "%hhu" and the full 64-bit value for "%llu".
    static unsigned long long unsignedValue(const Conversion& s, const Arg& a)
    {
        unsigned long long v = a.kind == ArgKind::Unsigned ? a.u : static_cast<unsigned long long>(a.i);
        if (s.length[0] == 'h' && s.length[1] == 'h') {
            return static_cast<unsigned char>(v);
        }
        if (s.length[0] == 'h') {
            return static_cast<unsigned short>(v);
        }
        if (s.length[0] == 0) {
            return static_cast<unsigned int>(v);
        }
        return v;
    }

    Out& _out;
    const Arg* _args;
    std::size_t _count;
    std::size_t _used = 0;
    bool _blankAbsent = false;
    int _limit = 4096;
};

} // namespace

int formatCore(char* buffer, std::size_t size, const char* format, const Arg* args, std::size_t count,
               MissingArgument absent)
{
    if (!buffer || size == 0) {
        return -1;
    }
    Out out{buffer, size};
    if (format) {
        Formatter(out, args, count, absent == MissingArgument::Blank).run(format);
    }
    // pos is at most size - 1, so the NUL fits even after a cut, and the shortened text stays
    // readable although the result is -1. A null format gives an empty text and 0.
    buffer[out.pos] = '\0';
    return out.overflow ? -1 : static_cast<int>(out.pos);
}

} // namespace format_detail

std::string withOneNumber(std::string_view text, int number)
{
    std::string out;
    bool substituted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (next == '%') {
            out += '%';
        } else if (next == 'd' && !substituted) {
            out += std::to_string(number);
            substituted = true;
        } else {
            // Gives back the untouched input, dropping what was built: "%d/%d" with 5 stays
            // "%d/%d", since the second %d has no number. A lone '%' at the end also lands here.
            // By contrast "%d%%" with 5 becomes "5%".
            return std::string(text);
        }
        ++i;
    }
    return out;
}
