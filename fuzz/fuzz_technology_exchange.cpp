// Technology rows as the exchange reads them: any text loads or is refused, and listing what two camps may
// trade, the costs and the chances then stay inside the table and the camps' flags.
#include "game/CampStrategiesTargets.h"
#include "game/DiplomacyVisit.h"
#include "world/CCamp.h"
#include "world/TechnologyTable.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > (1u << 20))
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CTechnologyTable::getInstance()->setRows({});
    parseTechnologyTable(text);
    // The camps hold what the input's bytes say, one flag a technology.
    CCamp giver;
    CCamp taker;
    for (int n = 1; n < CCamp::kTechCount; ++n) {
        const std::uint8_t byte = size > 0 ? data[static_cast<std::size_t>(n) % size] : 0;
        giver.setTech(n, byte & 1);
        taker.setTech(n, (byte >> 1) & 1);
    }
    std::vector<int> traded;
    diplomacyvisit::collectTransferableTechs(&giver, &taker, traded);
    diplomacyvisit::collectTransferableTechs(&taker, &giver, traded);
    for (const int n : traded)
        if (n < 1 || n > CTechnologyTable::kMaxId)
            __builtin_trap();
    for (int n = -1; n <= CTechnologyTable::kMaxId + 2; ++n) {
        const float chance = diplomacyvisit::techOfferChance(n * 97, n * 13, n, n);
        if (!std::isfinite(chance) || chance < 0.f || chance > 100.f)
            __builtin_trap();
        (void)getTechnologyCost(n);
        if (const TTechnology* row = CTechnologyTable::getInstance()->find(n))
            (void)diplomacyvisit::parentsHeld(&giver, *row);
    }
    CTechnologyTable::getInstance()->setRows({});
    return 0;
}
