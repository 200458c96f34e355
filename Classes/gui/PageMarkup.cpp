/*
 * Builds the small pieces of markup and text that pages are put together from: styled runs, run
 * lists, formatted lines and generals' names. Runs are collected with appendCode, which escapes
 * their words, and then wrapped by codelist, which inserts them raw.
 */
#include "gui/PageMarkup.h"

#include "common/LanguageManager.h"
#include "general/CGeneral.h"

#include <vector>

namespace pagetext {

const char* text(int id)
{
    const char* words = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
    return words ? words : "";
}

namespace detail {

std::string formatGrowing(const char* format, const format_detail::Arg* args, std::size_t count)
{
    // A page line is a few hundred bytes; the bound only stops a hostile text from growing without end.
    constexpr std::size_t kLargest = 1u << 20;
    std::vector<char> buffer(2048);
    for (;;) {
        // A negative length means the buffer was too small. The sizes run 2048, 8192, 32768,
        // 131072, 524288 and 2097152; if the last fails too, the text is returned as far as its
        // terminator.
        const int length = format_detail::formatCore(buffer.data(), buffer.size(), format, args, count);
        if (length >= 0)
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        if (buffer.size() >= kLargest)
            return std::string(buffer.data());
        buffer.resize(buffer.size() * 4);
    }
}

} // namespace detail

void appendCode(std::string& markup, int style, std::string_view words)
{
    // A negative style leaves out the ts attribute.
    markup += style >= 0 ? "<code ts=\"" + std::to_string(style) + "\">" : std::string("<code>");
    markup += escapeXmlText(words);
    markup += "</code>";
}

std::string codelist(const std::string& runs)
{
    return "<codelist>" + runs + "</codelist>";
}

std::string fullName(const CGeneral* general)
{
    if (!general)
        return "---";
    char name[256] = "";
    return general->getFullName(name, sizeof name);
}

std::string firstTwoNames(const CGeneral* const* generals, int count)
{
    std::string names;
    for (int i = 0; i < count && i < 2; ++i)
        names += fullName(generals[i]) + ",";
    // Drops the trailing comma, "A,B," becoming "A,B"; with a count of 0 there is nothing to drop,
    // and pop_back on an empty string is undefined.
    if (!names.empty())
        names.pop_back();
    return names;
}

} // namespace pagetext
