/*
 * Turns the JSON text of the attributes file into records indexed by id, and asks a record's
 * effect function for its amounts. parseCitySpecialAttributes works row by row, checking the id
 * and function number before it moves the record into its slot. loadCitySpecialAttributes adds the
 * file read and the fatal stop, and getCitySpecialAttributeTable uses it to fill the shared table,
 * which callers then see only as const.
 */
#include "world/CitySpecialAttribute.h"

#include "world/CitySpecialAttributeEffects.h"
#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/TextConvert.h"

#include "base/CCConsole.h"

namespace {

// Each comma-separated entry is a decimal item id; numbers of 0 and below add nothing.
std::vector<int> parseProductIds(std::string_view text)
{
    std::vector<int> ids;
    while (!text.empty()) {
        // With no comma left, comma is npos and substr takes the rest of the text. The text
        // "12,0,7" gives 12 and 7, and a trailing comma ends the loop with an empty view.
        const std::size_t comma = text.find(',');
        const int id = textToInt(std::string(text.substr(0, comma)).c_str());
        if (id > 0)
            ids.push_back(id);
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

TCitySpecialAttribute readRecord(const CConfigRow& row)
{
    TCitySpecialAttribute r;
    r.id = row.getInt("ID");
    r.nameText = row.getInt("NAME");
    r.classId = row.getInt("Class");
    r.descText = row.getInt("Desc");
    r.conditionText = row.getInt("ConditionDesc");
    r.effectText = row.getInt("EffectDesc");
    r.function = row.getInt("Function");
    r.techCondition = {row.getInt("TechCondition1"), row.getInt("TechCondition2")};
    r.generalCondition = {row.getInt("GeneralCondition1"), row.getInt("GeneralCondition2")};
    // A missing kind reads as 0 like every column, so a row without a figure test must say -1.
    r.cityAttributeKind = {row.getInt("CityAttributeName1"), row.getInt("CityAttributeName2")};
    r.cityAttributeValue = {row.getInt("CityAttributeValue1"), row.getInt("CityAttributeValue2")};
    r.brotherCity = {row.getInt("BrotherCity1"), row.getInt("BrotherCity2"), row.getInt("BrotherCity3"),
                     row.getInt("BrotherCity4")};
    r.localProductIds = parseProductIds(row.getText("Specialty"));
    r.rate = row.getFloat("Rate");
    return r;
}

// Returns false so that a caller can report and leave in one statement. The row in the message is
// the zero-based position in the file's array, not the record's ID.
bool refuse(std::string* error, int row, const std::string& why)
{
    if (error)
        *error = "row " + std::to_string(row) + ": " + why;
    return false;
}

} // namespace

CCitySpecialAttributeTable::CCitySpecialAttributeTable() = default;

const TCitySpecialAttribute* CCitySpecialAttributeTable::find(int id) const
{
    if (id < 1 || id > kMaxId)
        return nullptr;
    return &_records[static_cast<std::size_t>(id)];
}

TCitySpecialAttribute* CCitySpecialAttributeTable::find(int id)
{
    // Both overloads share one range check. Casting const away is allowed because this overload
    // runs only on a non-const table.
    return const_cast<TCitySpecialAttribute*>(static_cast<const CCitySpecialAttributeTable&>(*this).find(id));
}

bool parseCitySpecialAttributes(std::string_view json, CCitySpecialAttributeTable& table, std::string* error)
{
    CConfigTable rows;
    if (!rows.parse(json)) {
        if (error)
            *error = "not a JSON text";
        return false;
    }
    for (int i = 0; i < rows.rowCount(); ++i) {
        TCitySpecialAttribute read = readRecord(rows.row(i));
        // Points into the table itself, so a later row with the same ID replaces the earlier
        // record as a whole.
        TCitySpecialAttribute* record = table.find(read.id);
        // The table has no room for other ids, and a function beyond the effect table names no function.
        if (!record)
            return refuse(error, i, "\"ID\" " + std::to_string(read.id) + " is outside 1..300");
        // Only the upper end is refused: a Function of 0 or below loads normally and means no
        // function.
        if (read.function > kLastCityAttributeEffect)
            return refuse(error, i, "\"Function\" " + std::to_string(read.function) + " names no effect slot");
        *record = std::move(read);
    }
    return true;
}

void loadCitySpecialAttributes(const char* path, CCitySpecialAttributeTable& table)
{
    std::string error;
    const bool ok = parseCitySpecialAttributes(readResourceText(path), table, &error);
    fatalFileError(!ok, path, error);
}

const CCitySpecialAttributeTable& getCitySpecialAttributeTable()
{
    // The lambda fills a local table while it is still mutable; the static copy stays const and is
    // made once.
    static const CCitySpecialAttributeTable table = [] {
        CCitySpecialAttributeTable loaded;
        loadCitySpecialAttributes(kCitySpecialAttributesPath, loaded);
        return loaded;
    }();
    return table;
}

const TCitySpecialAttribute* findCitySpecialAttribute(const CCitySpecialAttributeTable& table, int id)
{
    return table.find(id);
}

int applyCitySpecialAttribute(const TCitySpecialAttribute& record, const CCity* city, int kind)
{
    // Looked up at each call because the record holds only a number, so an effect installed later
    // with setCityAttributeEffect also applies to records already loaded.
    CityAttributeEffect effect = findCityAttributeEffect(record.function);
    return effect ? effect(city, kind) : 0;
}
