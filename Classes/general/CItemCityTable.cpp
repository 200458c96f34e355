/*
 * Builds a two-way index between cities and items from a row table, and keeps the present kinds
 * from which a draw selects one. Loading from a file and from a text meet in the same parser, so
 * both obey the same rules. The index stores pointers looked up in CGameItemManager, so the item
 * instances have to exist before a table is loaded. The present tables are built on the first
 * request and stay until released.
 */
#include "general/CItemCityTable.h"

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/TextConvert.h"
#include "general/CGameItemManager.h"
#include "general/GeneralTableReader.h"

#include <string>

namespace {

// The decimal ids of a comma list; an empty text has none.
std::vector<int> cityIds(const char* text)
{
    return *text ? splitIntList(text) : std::vector<int>{};
}

} // namespace

void CItemCityTable::loadPresent()
{
    load(kPresentPath);
}

void CItemCityTable::loadSearch()
{
    load(kSearchPath);
}

void CItemCityTable::load(const char* path)
{
    // A text that is not JSON ends the program with the load error.
    const std::string text = readResourceText(path);
    fatalFileError(!loadFromText(text, kCityListCount), path, [&] { return tableTextProblem(text); });
}

bool CItemCityTable::loadFromText(std::string_view text, int cityCount)
{
    // Old contents go before the parse, so a broken text leaves empty lists and not the previous
    // data. A negative count is treated as 0.
    m_cityItems.assign(static_cast<size_t>(cityCount > 0 ? cityCount : 0), {});
    m_itemCities.clear();
    CConfigTable table;
    if (parseRowTable(text, table) == TableShape::kBroken)
        return false;
    CGameItemManager* items = CGameItemManager::getInstance();
    for (int i = 0; i < table.rowCount(); ++i) {
        CConfigRow row = table.row(i);
        int itemId = row.getInt("ID");
        CGameItem* item = items->findItem(itemId);
        std::vector<int> rowCities;
        for (int cityId : cityIds(row.getText("City"))) {
            // With 131 cities, a list of "0,130,131" keeps 0 and 130 and skips 131. The check also
            // protects the index into m_cityItems below.
            if (cityId < 0 || cityId >= cityCount) {
                cocos2d::log("item city table: item %d names city %d outside 0..%d, skipped", itemId, cityId,
                             cityCount - 1);
                continue;
            }
            rowCities.push_back(cityId);
            // Done for every row, unlike the item's own city list. If item 7 has one row with city
            // 3 and a later one with city 5, both cities list it, but citiesOfItem gives only 3.
            m_cityItems[static_cast<size_t>(cityId)].push_back(item);
        }
        m_itemCities.emplace(itemId, std::move(rowCities)); // the first row of an item keeps its cities
    }
    return true;
}

// An item whose row has an empty city text gives an empty list, not null. The pointer is good
// until the next load.
const std::vector<int>* CItemCityTable::citiesOfItem(int itemId) const
{
    auto it = m_itemCities.find(itemId);
    return it == m_itemCities.end() ? nullptr : &it->second;
}

namespace {

CItemPresentTables* g_presentTables = nullptr;

} // namespace

// The holder is kept even if the kinds text has no object root. It then has all-zero kinds and a
// null present table, and the files are not tried again until release.
CItemPresentTables* CItemPresentTables::getInstance()
{
    if (!g_presentTables) {
        g_presentTables = new CItemPresentTables;
        CConfigTable types;
        if (loadRowTable(kTypesPath, types) == TableShape::kObject) {
            g_presentTables->readTypes(types);
            g_presentTables->m_present = std::make_unique<CItemCityTable>();
            g_presentTables->m_present->loadPresent();
        }
    }
    return g_presentTables;
}

// Pointers and references obtained from the holder end with it and must be fetched again. Calling
// this with no holder does nothing.
void CItemPresentTables::release()
{
    delete g_presentTables;
    g_presentTables = nullptr;
}

bool CItemPresentTables::loadFromText(std::string_view types, std::string_view present, int cityCount)
{
    CConfigTable table;
    m_types.fill({});
    m_present.reset();
    TableShape shape = parseRowTable(types, table);
    // A valid text without an object root counts as success, but leaves the kinds zeroed and the
    // present table null; present is then not parsed.
    if (shape != TableShape::kObject)
        return shape != TableShape::kBroken;
    readTypes(table);
    m_present = std::make_unique<CItemCityTable>();
    return m_present->loadFromText(present, cityCount);
}

// A kind is known by its row position, so reordering the rows changes the numbers kindForDraw
// returns.
void CItemPresentTables::readTypes(const CConfigTable& table)
{
    for (int i = 0; i < table.rowCount(); ++i) {
        if (i >= kPresentKinds) {
            cocos2d::log("present kinds: %d rows, those after the %dth skipped", table.rowCount(), kPresentKinds);
            break;
        }
        CConfigRow row = table.row(i);
        m_types[static_cast<size_t>(i)] = {row.getInt("Rate"),
                                           row.getInt("CityAttribute"),
                                           row.getInt("GeneralAttribute"),
                                           row.getInt("GeneralExp"),
                                           row.getInt("GeneralSkillExp"),
                                           row.getInt("Food"),
                                           row.getInt("Money"),
                                           row.getInt("Item")};
    }
}

// Rates must rise from row to row, since the first match wins. With 3000, 5000 and 10000, a draw
// of 3000 gives kind 0 and 3001 gives kind 1.
int CItemPresentTables::kindForDraw(int draw) const
{
    for (int k = 0; k < kPresentKinds; ++k)
        if (m_types[static_cast<size_t>(k)].Rate >= draw)
            return k;
    return -1;
}
