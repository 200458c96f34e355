// Feeds arbitrary text to the forge tables and the shop and reward lists as each of their files, then forges,
// fuses and restocks from what was read. Nothing may crash or run without bound.
#include "common/GameRandom.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CItemManager.h"
#include "general/CItemRewardTables.h"
#include "general/ForgeTables.h"
#include "world/CCampManager.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError())
        return 0;
    const auto read = [&text](const char*) { return text; };
    CItemManager::getInstance(); // its first load reads the shipped forge tables
    CGameItemManager* items = CGameItemManager::getInstance();
    items->getForgeTables().load(read);
    if (items->getForgeTables().forgeTemplates.size() > TForgeTables::kMaxRows)
        std::abort();
    seedRandom(static_cast<int>(size));
    for (const TForgeRule& rule : items->getForgeTables().forgeRules) {
        items->forgeItem(rule.itemClass, rule.itemType, rule.forgeType, true, (size & 1) != 0);
        if (items->getItemCount() > 64)
            break;
    }
    for (const TForgeTemplate& t : items->getForgeTables().forgeTemplates) {
        CGameItem* item = items->fuseItems(2, t.itemType, nullptr, nullptr, nullptr, true);
        if (item)
            items->rollForgedAttributes(item, t.level, t, t.itemType);
        if (items->getItemCount() > 128)
            break;
    }
    CItemRewardTables tables;
    tables.load(read);
    tables.restockShop();
    tables.seedTournamentItems();
    tables.seedFlowerCardItems();
    tables.seedHorseRaceRewards();
    items->releaseAll();
    CCampManager::getInstance()->counters.reset();
    return 0;
}
