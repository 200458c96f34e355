// Language tables come from stage folders too: any bytes must parse without harm, and every text they
// yield must be safe to use as a format.
#include "common/FormatText.h"
#include "common/LanguageManager.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CLanguage table;
    table.addRecords(std::string_view(reinterpret_cast<const char*>(data), size));
    char out[256];
    const std::uint32_t ids[] = {0, 1, 7, 12, 1000000, 4294967293u};
    for (std::uint32_t id : ids) {
        const char* text = table.getText(id);
        formatText(out, sizeof out, text, 42, "name", 1.5);
        formatText(out, sizeof out, text);
    }
    return 0;
}
