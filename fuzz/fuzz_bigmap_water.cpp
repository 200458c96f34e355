#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bigmap/CBigMapBackground.h"

// The water file is data: any text gives water or none, never a fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<TEffectVertex> vertices;
    if (readBigMapWater(std::string(reinterpret_cast<const char*>(data), size), vertices) && vertices.empty())
        __builtin_trap(); // water was reported without a vertex
    return 0;
}
