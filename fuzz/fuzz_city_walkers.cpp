// Feeds arbitrary text to the city scene's walker table reader: it must refuse or read, never crash.
#include "city/CitySceneTables.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::map<int, TCitySceneInfoItem> walkers;
    std::string why;
    readWalkerTable(std::string_view(reinterpret_cast<const char*>(data), size), walkers, &why);
    for (const auto& [id, walker] : walkers)
        if (std::strlen(walker.MissionTalk) >= TCitySceneInfoItem::kTalkSize || walker.ID != id)
            __builtin_trap();
    return 0;
}
