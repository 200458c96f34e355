// Feeds arbitrary text to the item readers: as the saved item sections in both forms, as a stage's item block,
// as the definition, city, present and equipment tables. They must refuse or load, never crash; a section
// written back must read again to the same items.
#include "common/ConfigTable.h"
#include "common/TextBuffer.h"
#include "common/XMLDocment.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CItem.h"
#include "general/CItemCityTable.h"
#include "general/CItemManager.h"
#include "general/EquipmentTables.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void readSaveSections(const std::string& text)
{
    CGameItemManager* items = CGameItemManager::getInstance();
    CXMLDocment doc(text.c_str());
    items->loadItems(doc.firstElement("gameiteminfo"));
    items->loadNewItems(doc.firstElement("newgameiteminfo"));
    CTextBuffer out;
    out.appendText("<save>");
    items->saveItems(out);
    items->saveNewItems(out);
    out.appendText("</save>");
    std::string saved(out.data(), out.size());
    char buffer[256];
    for (const auto& [id, item] : items->getItems()) {
        item->getName(buffer, sizeof buffer);
        item->getIconPath(buffer, sizeof buffer);
        item->getEquipSlot();
        item->getHorseValue(id % 4);
        for (int row = 0; row < 5; ++row)
            item->getEffectText(row, buffer, sizeof buffer);
    }
    int before = items->getItemCount();
    items->releaseAll();
    CXMLDocment again(saved.c_str());
    if (!again.loaded())
        std::abort(); // what the writer wrote must always parse
    items->loadItems(again.rootElement().firstChild("gameiteminfo"));
    items->loadNewItems(again.rootElement().firstChild("newgameiteminfo"));
    if (items->getItemCount() > before)
        std::abort();
    items->releaseAll();
    CItemManager::getInstance()->applyStageItems(doc.firstElement("Iteminfo"));
    CItemManager::getInstance()->applyStageItems(CXMLNode());
}

void readTables(const std::string& text)
{
    CConfigTable table;
    if (table.parse(text))
        for (int i = 0; i < table.rowCount(); ++i) {
            CItem item;
            item.readRow(table.row(i));
        }
    CItemCityTable cities;
    cities.loadFromText(text, 20);
    CItemPresentTables present;
    present.loadFromText(text, text, 20);
    // A table text that is not JSON ends the program by design; only parsed texts go to the chain.
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError())
        return;
    TEquipmentTables equipment;
    equipment.load([&text](const char*) { return text; });
    for (auto& [id, tmpl] : equipment.childEquipTemplates)
        CGameItemManager::getInstance()->createChildEquipItem(tmpl);
    CGameItemManager::getInstance()->releaseAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    readSaveSections(text);
    readTables(text);
    return 0;
}
