// The element-table column file is read from the data folder: any text must load or be refused without a
// crash, and a long one is cut at the table's limit.
#include "gui/elements/ElementColumns.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (parseElementColumnTable(text)) {
        for (int column : {0, 1, 868, 5000})
            getColumnWidth(column);
    }
    return 0;
}
