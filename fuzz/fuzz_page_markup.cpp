// Feeds arbitrary names and language texts (any placeholders) through the pages' formatter and markup
// builder: a page's own markup with an escaped name and a formatted language text inside must always parse,
// and a language text used as a markup format must be formatted without reading past its values.
#include "gui/framework/PageMarkup.h"
#include "gui/widgets/RichMarkup.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8192)
        return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The name up to the first newline, the language text after it.
    const std::size_t cut = input.find('\n');
    const std::string name = input.substr(0, cut).c_str();
    const std::string text = cut == std::string::npos ? std::string() : input.substr(cut + 1).c_str();

    const std::string words = pagetext::formatPlain(text.c_str(), name, 42, name, -7);
    const std::string page =
        pagetext::formatMarkup("<codelist><code ts=\"13\">%s </code><code ts=\"5\">%s</code><code>%d</code></codelist>",
                               name, words, 3);
    std::vector<RichMarkupItem> items;
    // A text too long for any page is left out whole (empty), never cut into broken markup.
    if (!page.empty() && !parseRichMarkup(page.c_str(), RichRunStyle(), items))
        __builtin_trap();
    // A printable name comes back exactly as the first run's text, whatever markup characters it holds.
    bool printable = !name.empty();
    for (unsigned char c : name)
        printable = printable && c > 0x20 && c < 0x7f;
    if (printable && !page.empty() && (items.empty() || items[0].run.text != name + " "))
        __builtin_trap();

    // A language text that is markup itself: formatted with escaped values; it may or may not parse.
    const std::string markup = pagetext::formatMarkup(text.c_str(), name, 42, name);
    items.clear();
    parseRichMarkup(markup.c_str(), RichRunStyle(), items);
    std::string runs;
    pagetext::appendCode(runs, 1, name);
    items.clear();
    if (!parseRichMarkup(pagetext::codelist(runs).c_str(), RichRunStyle(), items))
        __builtin_trap();
    return 0;
}
