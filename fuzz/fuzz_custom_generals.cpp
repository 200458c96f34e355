// Feeds arbitrary text to the custom general list reader over a small general table (a stage general, a
// roster general and the start year), then runs the campaign start's relation pruning and the game-edited
// test over what was read. Only ids 2,000..3,499 may change; the world is put back for the next input.
#include "editor/CustomGenerals.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "world/CampaignInPlay.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int kStageId = 45;
constexpr int kRosterId = 1420;

void prepareTable()
{
    CGeneralManager* manager = CGeneralManager::getInstance();
    for (int id : {kStageId, kRosterId}) {
        CGeneral* g = manager->getPooledGeneral(id);
        g->reset();
        g->strname = "Kept";
        g->setPersonalState(CGeneral::kServing);
        manager->getSlots()[static_cast<std::size_t>(id)] = g;
    }
    campaignInPlay().campaignStartYear = 200;
    setAchievementsOff(0);
}

void restoreTable()
{
    CGeneralManager* manager = CGeneralManager::getInstance();
    for (int id = custom_generals::kFirstId; id <= custom_generals::kLastId; ++id) {
        if (manager->getSlots()[static_cast<std::size_t>(id)] == nullptr)
            continue;
        CGeneral* g = manager->getPooledGeneral(id);
        g->reset();
        g->city = nullptr;
        manager->getSlots()[static_cast<std::size_t>(id)] = nullptr;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    prepareTable();
    const std::string text(reinterpret_cast<const char*>(data), size);
    custom_generals::loadCustomGeneralText(text, "newgenerallist.xml");
    custom_generals::pruneAbsentRelations();
    custom_generals::markGameEditedIfUsed();
    CGeneralManager* manager = CGeneralManager::getInstance();
    for (int id : {kStageId, kRosterId})
        if (manager->getSlots()[static_cast<std::size_t>(id)]->strname != "Kept" ||
            manager->getSlots()[static_cast<std::size_t>(id)]->getPersonalState() != CGeneral::kServing)
            std::abort();
    for (int id = 0; id < CGeneralManager::kPoolSize; ++id) {
        const bool custom = id >= custom_generals::kFirstId && id <= custom_generals::kLastId;
        if (!custom && id != kStageId && id != kRosterId && manager->getSlots()[static_cast<std::size_t>(id)])
            std::abort();
    }
    restoreTable();
    return 0;
}
