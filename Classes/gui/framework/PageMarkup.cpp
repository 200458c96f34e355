/*
 * Turns language texts, general names and formatted values into the strings the command pages
 * show. Words bound for markup go through markupText, which first replaces unusable bytes and then
 * escapes the rest, and appendCode and codelist wrap the result. The formatting templates of the
 * header all end in formatGrowing, which sees only packed arguments, so escaping has to be done
 * before that call.
 */
#include "gui/framework/PageMarkup.h"

#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "common/XmlEscape.h"
#include "general/CGeneral.h"

#include "base/CCConsole.h"

#include <vector>

namespace pagetext {

const char* text(int id)
{
    const char* words = CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id));
    // Callers build strings and string views from the result, which a null pointer would make
    // undefined.
    return words ? words : "";
}

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0.
std::size_t sequenceLength(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + length > text.size() || (length == 2 && lead < 0xc2))
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xc0) != 0x80)
            return 0;
    // Refuses overlong forms (E0 80 80) and the surrogates U+D800 to U+DFFF (ED A0 80), which pass
    // the plain bit checks above.
    if (length == 3 && ((lead == 0xe0 && byte(i + 1) < 0xa0) || (lead == 0xed && byte(i + 1) >= 0xa0)))
        return 0;
    if (length == 4 && ((lead == 0xf0 && byte(i + 1) < 0x90) || lead > 0xf4 || (lead == 0xf4 && byte(i + 1) >= 0x90)))
        return 0;
    return length;
}

} // namespace

std::string markupText(std::string_view text)
{
    std::string clean;
    clean.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::size_t length = sequenceLength(text, i);
        // A broken lead byte costs one byte only, so reading resumes right behind it: C3 followed
        // by "(" gives "?(".
        if (length == 0 || (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f) {
            clean += '?';
            i += length == 0 ? 1 : length;
            continue;
        }
        clean.append(text.substr(i, length));
        i += length;
    }
    return escapeXmlText(clean);
}

namespace detail {

std::string formatGrowing(const char* format, const format_detail::Arg* args, std::size_t count)
{
    // A page line is a few hundred bytes; the bound only stops a hostile text (a huge field width) from
    // growing without end. A text past it is left out whole: a cut one could be broken markup.
    constexpr std::size_t kLargest = 1u << 16;
    std::vector<char> buffer(2048);
    for (;;) {
        // A negative length is taken as "did not fit". The sizes tried are 2048, 8192, 32768 and
        // 131072 bytes, as the bound is tested only after a failed try.
        const int length = format_detail::formatCore(buffer.data(), buffer.size(), format, args, count);
        if (length >= 0)
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        if (buffer.size() >= kLargest) {
            cocos2d::log("page text longer than %zu bytes left out", kLargest);
            return std::string();
        }
        buffer.resize(buffer.size() * 4);
    }
}

} // namespace detail

void appendCode(std::string& markup, int style, std::string_view words)
{
    markup += style >= 0 ? "<code ts=\"" + std::to_string(style) + "\">" : std::string("<code>");
    markup += markupText(words);
    markup += "</code>";
}

std::string codelist(const std::string& runs)
{
    // The runs go in as they stand, so they must already be escaped.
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
    // A count of zero or less gives "", and a null entry gives "---".
    std::string names;
    for (int i = 0; i < count && i < 2; ++i) {
        if (i > 0)
            names += listSeparator();
        names += fullName(generals[i]);
    }
    return names;
}

} // namespace pagetext
