/*
 * Reads the city and level tables from JSON text into the city manager and the level table. Cities
 * load in two passes: cityOfRow builds each one from its own cells and hands it to the manager,
 * then linkRow connects neighbours through the manager's lookup. The area lists are rebuilt last,
 * once the set of cities is complete. Bad entries inside a cell are logged and skipped, whereas
 * text that does not parse makes the parser return false, which loadCityTables passes on as a load
 * error.
 */
#include "world/CityTable.h"

#include "base/CCConsole.h"
#include "world/CitySpecialAttribute.h"
#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/TextConvert.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The comma-separated numbers of a cell.
std::vector<int> idList(const char* text)
{
    std::vector<int> ids;
    // Building a string from a null pointer is undefined, so null is read as empty text.
    std::stringstream in(text ? text : "");
    std::string item;
    // Blank entries are dropped instead of being read as 0: "3,,5" gives 3 and 5. This matters for
    // loan kinds, where 0 is a valid number.
    while (std::getline(in, item, ','))
        if (item.find_first_not_of(" \t") != std::string::npos)
            ids.push_back(textToInt(item.c_str()));
    return ids;
}

std::unique_ptr<CCity> cityOfRow(const CConfigRow& row)
{
    auto city = std::make_unique<CCity>();
    city->id = row.getInt("ID");
    city->Sort = row.getInt("Sort");
    city->PosX = row.getInt("PosX");
    city->PosY = row.getInt("PosY");
    city->DefenseEnhancement = row.getFloat("DefenseEnhancement");
    city->Area = row.getInt("Area");
    city->ArmyType0 = row.getInt("ArmyType0");
    city->ArmyType1 = row.getInt("ArmyType1");
    city->State = row.getInt("State");
    city->CityType = row.getInt("CityType");
    city->CityType1 = row.getInt("CityType1");
    city->PC = row.getInt("PC");
    city->BFMap = row.getInt("BFMap");
    city->NPCLeaveRate = row.getFloat("NPCLeaveRate");
    city->Desc = row.getInt("Desc");
    city->Appearance = row.getInt("Appearance");
    city->AreaSurface = row.getInt("AreaSurface");
    int slot = 0;
    // The slot advances only for accepted numbers, so a skipped one leaves no gap: "5,301,9" puts
    // 5 and 9 in slots 0 and 1. Once the slots are full, each further number is logged and
    // skipped.
    for (int attribute : idList(row.getText("specialattributes"))) {
        if (attribute < 1 || attribute > CCitySpecialAttributeTable::kMaxId ||
            slot == CCity::kSpecialAttributeSlots) {
            cocos2d::log("city table: city %d lists special attribute %d outside 1..%d or beyond ten; skipped",
                         city->id, attribute, CCitySpecialAttributeTable::kMaxId);
            continue;
        }
        city->staticSpecialAttributes[slot++] = attribute;
    }
    return city;
}

void linkRow(const CConfigRow& row, CCity& city)
{
    CCityManager* manager = CCityManager::getInstance();
    for (int id : idList(row.getText("Neighbors"))) {
        CCity* neighbour = manager->findCity(id);
        // The upper limit on the neighbour's id applies only when this city is a base city; a city
        // with a higher id may list any other existing city.
        if (!neighbour || neighbour == &city || (city.id <= CCityManager::kLastBaseCityId && id > 107)) {
            cocos2d::log("city table: city %d lists neighbour %d, which is no city it may border; skipped", city.id,
                         id);
            continue;
        }
        // Links one direction only: the other city borders this one only if its own row says so.
        city.neighbours.push_back(neighbour);
    }
    for (int kind : idList(row.getText("LoanNpc"))) {
        if (kind < 0 || kind >= CCity::kLoanLenderSlots) {
            cocos2d::log("city table: city %d offers loan kind %d outside 0..9; skipped", city.id, kind);
            continue;
        }
        // The kind is itself the index, so "0,3" sets entries 0 and 3, and a repeated kind changes
        // nothing.
        city.LoanNpc[kind] = 1;
    }
}

} // namespace

bool parseCityTable(std::string_view json)
{
    CCityManager* manager = CCityManager::getInstance();
    manager->removeAllCities();
    CConfigTable table;
    if (!table.parse(json))
        return false;
    // The row number is kept with each city because rows refused by addCity leave gaps, so a
    // position in this list is not a row number.
    std::vector<std::pair<int, CCity*>> added; // row, city
    for (int r = 0; r < table.rowCount(); ++r) {
        std::unique_ptr<CCity> city = cityOfRow(table.row(r));
        // Saved before the move empties city. It is used only when addCity reports success, since
        // a refused city may already be destroyed.
        CCity* raw = city.get();
        if (manager->addCity(std::move(city)))
            added.emplace_back(r, raw);
    }
    // Neighbours name cities of any row, so they are linked once every city exists.
    for (auto [r, city] : added)
        linkRow(table.row(r), *city);
    manager->rebuildAreaLists();
    return true;
}

bool parseCityLevels(std::string_view json)
{
    CConfigTable table;
    if (!table.parse(json)) {
        // A failed parse empties the level table, so levels from an earlier load do not linger.
        CCityLevelTable::instance().setRows({});
        return false;
    }
    std::vector<TCityLevel> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        const CConfigRow row = table.row(r);
        TCityLevel level;
        level.PeopleLimit = row.getInt("PeopleLimit");
        level.AgricultureLimit = row.getInt("AgricultureLimit");
        level.IrrigationLimit = row.getInt("IrrigationLimit");
        level.BusinessLimit = row.getInt("BusinessLimit");
        level.SafetyLimit = row.getInt("SafetyLimit");
        level.DefenceLimit = row.getInt("DefenceLimit");
        level.DimensionsLanguageID = row.getInt("DimensionsLanguageID");
        // No level number is read from the row, so the order of the rows alone decides which level
        // each belongs to.
        rows.push_back(level);
    }
    CCityLevelTable::instance().setRows(std::move(rows));
    return true;
}

void loadCityTables()
{
    // The first argument is the failure condition, hence the negated result.
    fatalLoadError(!parseCityTable(readResourceText(kCityTablePath)), 0, kCityTablePath);
    fatalLoadError(!parseCityLevels(readResourceText(kCityLevelTablePath)), 0, kCityLevelTablePath);
}
