// Feeds arbitrary bytes as a scenario's config.json: a shared scenario may carry any file there. The reader
// must refuse or read, never crash, and what it reads must write back to a text it reads again the same.
#include "platform/WorkshopStaging.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    workshop::TWorkInfo info{1, 2, 3};
    if (!workshop::parseWorkInfo(text, info) &&
        (info.publishedfileid != 0 || info.fileType != 0 || info.authorID != 0))
        std::abort(); // a refused file names no item
    workshop::TWorkInfo again;
    if (!workshop::parseWorkInfo(workshop::formatWorkInfo(info), again) ||
        again.publishedfileid != info.publishedfileid || again.fileType != info.fileType ||
        again.authorID != info.authorID)
        std::abort();
    return 0;
}
