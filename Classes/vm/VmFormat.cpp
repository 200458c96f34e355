#include "vm/VmFormat.h"

#include <cstdint>
#include <string_view>

namespace {

// Widths and precisions beyond any buffer are cut here, so parsing never overflows.
constexpr int kMaxField = 1 << 20;

struct Output {
    char* buffer;
    std::size_t capacity;
    std::size_t length = 0;

    bool full() const { return length + 1 >= capacity; }
    void put(char c)
    {
        if (!full())
            buffer[length++] = c;
    }
    void repeat(char c, int n)
    {
        for (int k = 0; k < n && !full(); ++k)
            put(c);
    }
    void write(std::string_view text)
    {
        for (char c : text) {
            if (full())
                break;
            put(c);
        }
    }
};

struct Spec {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool alternate = false;
    bool shortValue = false;
    int width = -1;
    int precision = -1;
};

// Reads the argument cells in order.
struct Cells {
    const TSysCallArgs& args;
    int next = 1;
    std::int32_t take() { return args[next++]; }
};

void writeInteger(Output& out, std::uint32_t magnitude, bool negative, bool isSigned, unsigned base, bool upper,
                  const Spec& spec)
{
    char digits[40];
    int n = 0;
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    do {
        digits[n++] = set[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    const int precisionZeros = spec.precision > n ? spec.precision - n : 0;
    const char sign = negative ? '-' : isSigned && spec.plus ? '+' : isSigned && spec.space ? ' ' : '\0';
    const std::string_view prefix = !spec.alternate ? "" : base == 8 ? "0" : base == 16 ? (upper ? "0X" : "0x") : "";
    const int used = (sign ? 1 : 0) + static_cast<int>(prefix.size()) + precisionZeros + n;
    const int pad = spec.width > used ? spec.width - used : 0;
    const bool zeroPad = spec.zero && !spec.left;
    if (!zeroPad && !spec.left)
        out.repeat(' ', pad);
    if (sign)
        out.put(sign);
    out.write(prefix);
    if (zeroPad)
        out.repeat('0', pad);
    out.repeat('0', precisionZeros);
    while (n > 0)
        out.put(digits[--n]);
    if (spec.left)
        out.repeat(' ', pad);
}

int readNumber(std::string_view format, std::size_t& at)
{
    int value = 0;
    while (at < format.size() && format[at] >= '0' && format[at] <= '9') {
        value = value * 10 + (format[at] - '0');
        if (value > kMaxField)
            value = kMaxField;
        ++at;
    }
    return value;
}

// Flags, width, precision and length after a '%'; at is left on the conversion character.
Spec readSpec(std::string_view format, std::size_t& at, Cells& cells)
{
    Spec spec;
    for (; at < format.size(); ++at) {
        const char c = format[at];
        if (c == ' ')
            spec.space = true;
        else if (c == '#')
            spec.alternate = true;
        else if (c == '+')
            spec.plus = true;
        else if (c == '-')
            spec.left = true;
        else if (c == '0')
            spec.zero = true;
        else
            break;
    }
    if (at < format.size() && format[at] == '*') {
        ++at;
        const std::int32_t w = cells.take();
        if (w < 0)
            spec.left = true;
        const std::int64_t magnitude = w < 0 ? -static_cast<std::int64_t>(w) : w;
        spec.width = static_cast<int>(magnitude > kMaxField ? kMaxField : magnitude);
    } else if (at < format.size() && format[at] >= '0' && format[at] <= '9') {
        spec.width = readNumber(format, at);
    }
    if (at < format.size() && format[at] == '.') {
        ++at;
        if (at < format.size() && format[at] == '*') {
            ++at;
            const std::int32_t p = cells.take();
            spec.precision = p < 0 ? 0 : (p > kMaxField ? kMaxField : p);
        } else {
            spec.precision = readNumber(format, at);
        }
    }
    for (; at < format.size(); ++at) {
        const char c = format[at];
        if (c == 'h')
            spec.shortValue = true;
        else if (c != 'l' && c != 'L')
            break;
    }
    return spec;
}

void writeString(TVmMachine& vm, Output& out, std::int32_t address, const Spec& spec)
{
    bool ok = false;
    const std::uint32_t limit = spec.precision >= 0 ? static_cast<std::uint32_t>(spec.precision) : vm.memory.size();
    std::string_view text = vm.memory.readString(address, limit, ok);
    const int pad = spec.width > static_cast<int>(text.size()) ? spec.width - static_cast<int>(text.size()) : 0;
    if (!spec.left)
        out.repeat(' ', pad);
    out.write(text);
    if (spec.left)
        out.repeat(' ', pad);
}

void writeConversion(TVmMachine& vm, Output& out, char conversion, Spec spec, Cells& cells)
{
    switch (conversion) {
    case '%':
        out.put('%');
        return;
    case 'c': {
        const char c = static_cast<char>(cells.take() & 0xff);
        const int pad = spec.width >= 2 ? spec.width - 1 : 0;
        if (!spec.left)
            out.repeat(' ', pad);
        out.put(c);
        if (spec.left)
            out.repeat(' ', pad);
        return;
    }
    case 'd':
    case 'i': {
        std::int32_t v = cells.take();
        if (spec.shortValue)
            v = static_cast<std::int16_t>(v & 0xffff);
        const bool negative = v < 0;
        const std::uint32_t magnitude = negative ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
        writeInteger(out, magnitude, negative, true, 10, false, spec);
        return;
    }
    case 'u':
    case 'o':
    case 'x':
    case 'X': {
        std::uint32_t v = static_cast<std::uint32_t>(cells.take());
        if (spec.shortValue)
            v &= 0xffffu;
        const unsigned base = conversion == 'u' ? 10 : conversion == 'o' ? 8 : 16;
        writeInteger(out, v, false, false, base, conversion == 'X', spec);
        return;
    }
    case 'p': {
        // The program's own address: a host address is nothing a program may learn.
        if (spec.width < 0) {
            spec.width = 16;
            spec.zero = true;
        }
        writeInteger(out, static_cast<std::uint32_t>(cells.take()), false, false, 16, true, spec);
        return;
    }
    case 's':
        writeString(vm, out, cells.take(), spec);
        return;
    case 'n':
        // Stored only inside the block; a target anywhere else is refused and nothing is stored.
        vm.memory.writeCell(cells.take(), static_cast<std::int32_t>(out.length));
        return;
    default:
        out.put('%');
        out.put(conversion);
        return;
    }
}

} // namespace

int vmFormat(TVmMachine& vm, char* buffer, std::size_t capacity, const TSysCallArgs& args)
{
    if (!buffer || capacity == 0)
        return 0;
    Output out{buffer, capacity};
    bool ok = false;
    const std::string_view format = vm.memory.readString(args[0], vm.memory.size(), ok);
    Cells cells{args};
    for (std::size_t at = 0; at < format.size() && !out.full(); ++at) {
        if (format[at] != '%') {
            out.put(format[at]);
            continue;
        }
        ++at;
        const Spec spec = readSpec(format, at, cells);
        if (at >= format.size()) {
            out.put('%');
            break;
        }
        writeConversion(vm, out, format[at], spec, cells);
    }
    buffer[out.length] = '\0';
    return static_cast<int>(out.length);
}
