// Feeds arbitrary text to the codelist markup readers: the run parser and the log's row breaker, at a narrow
// and a wide row, as markup and as plain text. They must read or refuse, never crash, and keep their row limit.
#include "gui/widgets/RichLogLines.h"
#include "gui/widgets/RichMarkup.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Language texts and report lines are short; a longer input says nothing new about the readers.
    if (size > 16384)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<RichMarkupItem> items;
    parseRichMarkup(text.c_str(), RichRunStyle(), items);
    for (float wrap : {40.f, 1000.f}) {
        RichLogLines log;
        log.wrapWidth = wrap;
        log.maxLines = 50;
        log.appendMarkup(text.c_str());
        log.appendText(text.c_str());
        if (log.lineCount() > log.maxLines)
            __builtin_trap();
    }
    return 0;
}
