#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

// Bounded, type-checked printf-style formatting.
//
// Formats are often language texts, which a translation (or a stage's own language file) may change, so the
// format cannot be trusted to match the arguments. Every conversion takes the next argument; a conversion
// with no argument left, or whose argument has the wrong kind, prints kMissingText instead. "%n" is never
// carried out (it prints kMissingText too). The output is always NUL-terminated and cut to size - 1 bytes.

inline constexpr const char* kMissingText = "????????";

// Size taken by the unsized variants.
inline constexpr std::size_t kFormatBufferSize = 2048;

// What a conversion with no argument left prints: kMissingText, or nothing (for language texts that may ask
// for more values than the game gives them).
enum class MissingArgument : std::uint8_t { Marked, Blank };

namespace format_detail {

enum class ArgKind : std::uint8_t { None, Signed, Unsigned, Float, Text, Pointer };

struct Arg {
    ArgKind kind = ArgKind::None;
    long long i = 0;
    unsigned long long u = 0;
    double d = 0.0;
    const char* s = nullptr; // text, may be null
    std::size_t len = 0;     // text length
};

template <class> inline constexpr bool kUnsupported = false;

template <class T> Arg makeArg(const T& value)
{
    using D = std::decay_t<T>;
    Arg a;
    if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_cv_t<std::remove_extent_t<T>>, char>) {
        a.kind = ArgKind::Text;
        a.s = value;
        a.len = strnlen(value, std::extent_v<T>); // a full array without a NUL stays inside its bounds
    } else if constexpr (std::is_same_v<D, char*> || std::is_same_v<D, const char*>) {
        a.kind = ArgKind::Text;
        a.s = value;
        a.len = value ? std::strlen(value) : 0;
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        a.kind = ArgKind::Text;
        a.s = value.data();
        a.len = value.size();
    } else if constexpr (std::is_enum_v<D>) {
        return makeArg(static_cast<std::underlying_type_t<D>>(value));
    } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
        a.kind = ArgKind::Signed;
        a.i = value;
    } else if constexpr (std::is_integral_v<D>) {
        a.kind = ArgKind::Unsigned;
        a.u = value;
    } else if constexpr (std::is_floating_point_v<D>) {
        a.kind = ArgKind::Float;
        a.d = static_cast<double>(value);
    } else if constexpr (std::is_pointer_v<D> || std::is_null_pointer_v<D>) {
        a.kind = ArgKind::Pointer;
        a.u = reinterpret_cast<std::uintptr_t>(value);
    } else {
        static_assert(kUnsupported<T>, "unsupported formatting argument");
    }
    return a;
}

// Formats into buffer[size]; returns the length written, or -1 when the text did not fit (or size is 0).
int formatCore(char* buffer, std::size_t size, const char* format, const Arg* args, std::size_t count,
               MissingArgument absent = MissingArgument::Marked);

template <class... Args> int formatPacked(char* buffer, std::size_t size, const char* format, const Args&... args)
{
    const Arg packed[] = {makeArg(args)..., Arg{}};
    return formatCore(buffer, size, format, packed, sizeof...(Args));
}

template <class... Args>
int formatPackedBlank(char* buffer, std::size_t size, const char* format, const Args&... args)
{
    const Arg packed[] = {makeArg(args)..., Arg{}};
    return formatCore(buffer, size, format, packed, sizeof...(Args), MissingArgument::Blank);
}

} // namespace format_detail

// Formats into buffer[size]; returns the buffer.
template <class... Args> char* formatText(char* buffer, std::size_t size, const char* format, const Args&... args)
{
    format_detail::formatPacked(buffer, size, format, args...);
    return buffer;
}

// As formatText, but a conversion with no argument left prints nothing; a wrong kind is still marked.
template <class... Args>
char* formatTextBlankMissing(char* buffer, std::size_t size, const char* format, const Args&... args)
{
    format_detail::formatPackedBlank(buffer, size, format, args...);
    return buffer;
}

// Formats into buffer[size]; returns the number of characters written, or -1 when the text did not fit.
template <class... Args> int formatTextSized(char* buffer, std::size_t size, const char* format, const Args&... args)
{
    return format_detail::formatPacked(buffer, size, format, args...);
}

// The unsized variants format into at most kFormatBufferSize bytes. They take an array so that a smaller
// buffer bounds the output instead of being overrun.
template <std::size_t N, class... Args>
char* formatTextUnsized(char (&buffer)[N], const char* format, const Args&... args)
{
    format_detail::formatPacked(buffer, N < kFormatBufferSize ? N : kFormatBufferSize, format, args...);
    return buffer;
}

template <std::size_t N, class... Args> int formatTextCount(char (&buffer)[N], const char* format, const Args&... args)
{
    return format_detail::formatPacked(buffer, N < kFormatBufferSize ? N : kFormatBufferSize, format, args...);
}

// A text that may hold one "%d" for a number: the first "%d" becomes the number and "%%" a percent sign. A
// text holding any other conversion is returned as written, so a translated text never reads an argument
// it was not given.
std::string withOneNumber(std::string_view text, int number);
