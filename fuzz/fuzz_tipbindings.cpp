// Tip binding tables as the game reads them: any text must load or be refused without harm.
#include "common/ConfigTable.h"
#include "gui/framework/WidgetTips.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20))
        return 0;
    CConfigTable table;
    table.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    CTipBindings& bindings = CTipBindings::instance();
    bindings.clear();
    bindings.addRows(table);
    bindings.findTextId("btn_recruit");
    return 0;
}
