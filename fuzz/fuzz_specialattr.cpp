// Feeds arbitrary text to the city special-attribute table reader: it must refuse or load, never crash.
#include "world/CitySpecialAttribute.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CCitySpecialAttributeTable table;
    std::string error;
    parseCitySpecialAttributes(std::string_view(reinterpret_cast<const char*>(data), size), table, &error);
    for (int id = 0; id <= CCitySpecialAttributeTable::kMaxId + 1; ++id) {
        const TCitySpecialAttribute* a = findCitySpecialAttribute(table, id);
        if (a)
            applyCitySpecialAttribute(*a, nullptr, 0);
    }
    return 0;
}
