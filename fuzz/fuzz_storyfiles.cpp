// Feeds arbitrary bytes to the story records' readers: the achievement file (scrambled, with its hash line),
// the achievement table and the collections' general catalogue (JSON rows read as the start-up reads them),
// the story table, the NPC task list, the mission, NPC task, NPC and event history blocks of a save, with
// definitions and tasks in place so that the blocks reach their records, and the endings' and opening
// stories' tables, the NPC table and the caravan goods (then drawn as a caravan draws them). Each must read or
// refuse cleanly; a table stops the game only for text that does not parse (or, for the NPCs, names too many).
#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "common/XMLDocment.h"
#include "gui/flow/GameFlowTables.h"
#include "story/CAchievementManager.h"
#include "story/CMissionManager.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/CStoryManager.h"
#include "story/GameEventInfoManager.h"
#include "world/CityTable.h"

#include "base/CCConsole.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct FatalStop {};

void setUp()
{
    static const bool ready = [] {
        cocos2d::setLogSink([](const std::string&) {});
        // The game would end here; the harness goes on with the next input instead.
        setFatalExitHandler([](int) { throw FatalStop{}; });
        loadCityTables();
        return true;
    }();
    (void)ready;
}

void readBlocks(const std::string& text)
{
    CMissionManager* missions = CMissionManager::getInstance();
    missions->clear();
    for (int id : {0, 1, 2, 65536 * 5 + 2}) {
        TMissionInfo m;
        m.id = id;
        m.cityMission = id > 2;
        missions->addDefinition(m);
    }
    // Every template, so the city slots and the capital's special slots are there for the lines to reach.
    for (int slot = 0; slot < CMissionManager::kSlotCount; ++slot) {
        TMissionInfo t;
        t.id = 100 + slot;
        t.type = CMissionManager::slotTemplateType(slot);
        missions->addDefinition(t);
    }
    missions->buildCitySlots();
    CNpcTaskManager::getInstance()->loadTaskListText("<tasklist><task/><task/><task/><task/></tasklist>");
    CNpcInfoManager::getInstance()->reset();
    GameEventInfoManager::getInstance()->clear();
    const CXMLDocment document(text.c_str());
    if (!document.loaded())
        return;
    missions->load(document.firstElement("missioninfo"));
    CNpcTaskManager::getInstance()->readSaveBlock(document.firstElement("npctaskinfo"));
    CNpcInfoManager::getInstance()->readSaveBlock(document.firstElement("npcinfo"));
    readEventInfo(document.firstElement("eventinfo"));
}

// The reader as its screen calls it: a text that does not parse stops the game, anything else reads.
template <class Read> void readTable(const std::string& text, const char* path, Read read)
{
    try {
        fatalLoadError(!read(text), 0, path);
    } catch (const FatalStop&) {
        CConfigTable table;
        if (table.parse(text))
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    setUp();
    if (size == 0)
        return 0;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 9) {
    case 0: {
        text.push_back('\0');
        CAchievementManager::getInstance()->reset();
        CAchievementManager::getInstance()->parseFileText(text.data(), text.size());
        break;
    }
    case 4: {
        // A table that does not parse stops the start-up; one that parses is applied row by row.
        CConfigTable table;
        if (!table.parse(text))
            break;
        CAchievementManager* achievements = CAchievementManager::getInstance();
        achievements->applyTable(table);
        achievements->applyGeneralCatalogue(table);
        break;
    }
    case 1:
        CStoryManager::getInstance()->readTable(text);
        break;
    case 2:
        CNpcTaskManager::getInstance()->loadTaskListText(text);
        break;
    case 3:
        readBlocks(text);
        break;
    case 7: {
        CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
        std::string why;
        if (npcs->loadNpcTableText(text, &why)) {
            npcs->reset();
            // Without a city only the task list is drawn from.
            for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot)
                npcs->getNpc(slot)->pickMonthlyTask();
        }
        break;
    }
    case 8: {
        CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
        npcs->setCaravanGoods({});
        std::string why;
        if (npcs->loadGoodsTableText(text, &why))
            for (int slot = 0; slot < CNpcInfoManager::kCount; ++slot)
                npcs->getNpc(slot)->drawCaravanGoods();
        break;
    }
    case 5:
        readTable(text, "gamevictoryconfig.txt", [](const std::string& t) {
            std::vector<GameVictoryEntry> rows;
            return readVictoryRows(t, 9, rows);
        });
        break;
    default:
        readTable(text, "gamestartconfig.txt", [](const std::string& t) {
            std::vector<GameStartEntry> rows;
            return readGameStartRows(t, "7A3C19E05B2D4F81", rows);
        });
        break;
    }
    return 0;
}
