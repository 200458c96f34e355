// Research order tables as the game reads them: any text must load or be refused without harm.
#include "world/CTechnologOrderManager.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20))
        return 0;
    CTechnologOrderManager orders;
    orders.parse(std::string_view(reinterpret_cast<const char*>(data), size));
    std::size_t total = 0;
    for (int type = -1; type <= CTechnologOrderManager::kOrderTypes; ++type)
        total += orders.order(type).size();
    // The bound on every list is what keeps a broken file from growing the lists without end.
    if (total > CTechnologOrderManager::kOrderTypes * CTechnologOrderManager::kMaxOrderLength)
        __builtin_trap();
    return 0;
}
