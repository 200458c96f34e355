// Feeds arbitrary text to the name-plate position reader and its point parser: never a crash.
#include "city/CitySceneTables.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    PlateModes modes;
    readPlatePositions(text, modes);
    parsePlatePosition(text.c_str());
    return 0;
}
