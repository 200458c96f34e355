// The city table and the road distances are read from outside files: any text must load or be refused
// without a crash.
#include "world/CCityManager.h"
#include "world/CityTable.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    parseCityTable(text);
    parseCityLevels(text);
    CCityManager::getInstance()->parseWorldPaths(text);
    return 0;
}
