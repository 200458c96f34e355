#pragma once

#include "common/FormatText.h"

#include <string>
#include <string_view>
#include <type_traits>

class CGeneral;

// The command pages' texts. Formats are the pages' own codelist formats or language texts, which a stage's
// language file may change; names come from saves and stages. So every value goes through the checked
// formatter (a conversion without its value prints the missing mark, a wrong kind too, nothing is read past
// the values given) and, for markup, every text value is escaped first: a name such as A<b>&" stays the
// literal text of its run and the markup always parses.
namespace pagetext {

// The language text of an id ("" for none).
const char* text(int id);

// The text as one run's literal content: bytes no markup may hold (control characters other than tab and
// line breaks, broken UTF-8) become "?", then the markup characters are escaped.
std::string markupText(std::string_view text);

namespace detail {

template <class T> inline constexpr bool kIsText =
    std::is_same_v<std::decay_t<T>, const char*> || std::is_same_v<std::decay_t<T>, char*> ||
    std::is_same_v<std::decay_t<T>, std::string> || std::is_same_v<std::decay_t<T>, std::string_view>;

template <class T> decltype(auto) escaped(const T& value)
{
    if constexpr (kIsText<T>) {
        // A character array is never null; only a pointer is asked.
        if constexpr (std::is_pointer_v<T>)
            return markupText(value ? std::string_view(value) : std::string_view());
        else
            return markupText(std::string_view(value));
    } else {
        return value;
    }
}

// Formats into a buffer that grows until the text fits (up to a bound no page text comes near).
std::string formatGrowing(const char* format, const format_detail::Arg* args, std::size_t count);

template <class... Args> std::string formatArgs(const char* format, const Args&... args)
{
    const format_detail::Arg packed[] = {format_detail::makeArg(args)..., format_detail::Arg{}};
    return formatGrowing(format ? format : "", packed, sizeof...(Args));
}

} // namespace detail

// A plain text (a Text widget, the talk box's plain text): checked, nothing escaped.
template <class... Args> std::string formatPlain(const char* format, const Args&... args)
{
    return detail::formatArgs(format, args...);
}

// Codelist markup from a markup format: checked, every text value escaped.
template <class... Args> std::string formatMarkup(const char* format, const Args&... args)
{
    return detail::formatArgs(format, detail::escaped(args)...);
}

// The same with the format taken from the language table.
template <class... Args> std::string formatTextMarkup(int textId, const Args&... args)
{
    return formatMarkup(text(textId), args...);
}

template <class... Args> std::string formatTextPlain(int textId, const Args&... args)
{
    return formatPlain(text(textId), args...);
}

// Appends one run: <code ts="style">text</code> (style below 0: no ts), the text escaped.
void appendCode(std::string& markup, int style, std::string_view text);
// "<codelist>" + runs + "</codelist>".
std::string codelist(const std::string& runs);

// The minus written before a figure spent (money, food): none before a nothing, which "-0" would show as a loss.
inline const char* minusBefore(std::string_view figure)
{
    return figure == "0" ? "" : "-";
}

// The full name of a general, or "---" for none.
std::string fullName(const CGeneral* general);
// The first two names of the list: "A, B" or "A".
std::string firstTwoNames(const CGeneral* const* generals, int count);

} // namespace pagetext
