#include <cstddef>
#include <cstdint>
#include <string>

#include "common/PlistFrameTable.h"

// Atlas lists can come with content packs: any text must give a table (maybe empty) without a fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    auto table = CPlistFrameTable::fromText(std::string(reinterpret_cast<const char*>(data), size));
    table.findFrame(0);
    table.findFrameByName("a");
    return 0;
}
