// Feeds arbitrary text to the army set-up readers: a battle event's army file and the stand-alone battles'
// set-up files. They must refuse or read, never crash, and every army they read must be whole.
#include "launch/BattleSetup.h"
#include "map/ArmySetupFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<battleArmy> armies;
    if (!ParseArmyConfig(text, armies) && !armies.empty())
        std::abort(); // a refused file reads no army
    if (armies.size() > kMaxSetupArmies)
        std::abort();
    readAnniversaryBattle(text);
    readKtqConfig(text);
    readCustomBattle(text);
    readBattlefieldMapTable(text);
    const TBattleSetup& setup = battleSetup();
    for (const auto* list : {&setup.sideA, &setup.sideB, &setup.reliefA, &setup.reliefB})
        if (list->size() > kMaxSetupArmies)
            std::abort();
    return 0;
}
