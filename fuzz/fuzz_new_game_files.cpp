// Feeds arbitrary bytes to the two files a new game reads from outside its tables: a scenario's summary.xml
// (its texts then put into the detail panel's markup) and the drellmoor content's general placement file.
// A summary that does not parse is refused; one that does gives texts that stay text in the markup. A
// placement text that is not JSON is refused (the game stops on it, as on any broken authored file; that stop
// is not run here); any other text gives only entries with an id of 1..9,999.
#include "gui/flow/NewGameSteps.h"
#include "gui/flow/ScenarioRows.h"
#include "gui/widgets/RichMarkup.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    CampScriptInfo row;
    if (scenariorows::readSummaryText(text, row)) {
        for (const std::string* field : {&row.storyname, &row.author, &row.descript}) {
            const std::string markup = "<codelist><code>" + escapeMarkupText(*field) + "</code></codelist>";
            std::vector<RichMarkupItem> items;
            // An escaped text adds no element: at most the one run comes back.
            if (parseRichMarkup(markup.c_str(), RichRunStyle{}, items) && items.size() > 1)
                std::abort();
        }
        if (row.languagetype.empty())
            std::abort();
    }

    std::vector<TGeneralPlacement> entries;
    if (parseGeneralPlacements(text, entries))
        for (const TGeneralPlacement& entry : entries)
            if (entry.id < 1 || entry.id > 9999)
                std::abort();
    return 0;
}
