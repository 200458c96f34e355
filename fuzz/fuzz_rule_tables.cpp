// The office ratio and work award tables: any bytes give a table (possibly empty) whose every lookup stays
// inside it.
#include "game/OfficerRatio.h"
#include "game/WorkAwards.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    COfficeRatioTable ratios;
    ratios.loadFromText(text);
    for (int row : {-1, 0, 1, 255, 100000})
        for (int column : {-1, 0, 39, 40})
            (void)ratios.value(row, column);
    CAffairExpTable awards;
    awards.loadFromText(text);
    for (unsigned int type : {0u, 1u, 16u, 40u, 0xffffffffu})
        if (const AffairExpRow* row = awards.find(type))
            (void)row->Exploit;
    return 0;
}
