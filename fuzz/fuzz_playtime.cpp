// Feeds arbitrary text to the play-time record's reader. It must refuse or read, never crash; what it reads
// must write back as a record the reader takes again with the same numbers, and a code that is no stored
// form must never reach the file.
#include "platform/PlayTimeRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TPlayTimeRecord record;
    if (parsePlayTimeRecord(text, record) != PlayTimeText::kRecord)
        return 0;
    const std::string written = formatPlayTimeRecord(record);
    TPlayTimeRecord again;
    if (parsePlayTimeRecord(written, again) != PlayTimeText::kRecord)
        std::abort();
    if (again.year != record.year || again.remaining != record.remaining || again.parentMode != record.parentMode)
        std::abort();
    if (again.code.find('"') != std::string::npos || again.code.size() > 127)
        std::abort();
    parentCodeMatches(record.code, "1234");
    return 0;
}
