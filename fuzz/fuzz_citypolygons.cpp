// The city outlines are read from an outside file: any text must load or be refused without a crash, and a
// lookup afterwards must stay inside what was read.
#include "world/CCityManager.h"
#include "world/InitMapPolygon.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    InitMapPolygon::getInstance()->parse(text);
    CCityManager::getInstance()->findCityAtPoint(100.0f, 100.0f);
    return 0;
}
