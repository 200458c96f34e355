// The configured generals of the game's two general tables, read into the configured table.
#include "editor/CPeopleDatabase.h"

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/DebugLog.h"
#include "platform/FileIO.h"
#include "common/LanguageManager.h"
#include "common/OfficialManager.h"
#include "general/CGameItemManager.h"
#include "general/GeneralTableReader.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Persons from this id on are not yet in play when a campaign starts.
constexpr int kFirstWaitingId = 8000;
constexpr int kWaitingState = 7;

// Pairs a table column with the int member it fills, so a new plain number column needs just a new
// row in one of the lists below.
struct IntColumn {
    const char* name;
    int CPeopleRecord::*field;
};

// Column and field names do not always agree: "Sort" fills namesortid and "OfficialLevel" fills
// score.
constexpr IntColumn kGeneralColumns[] = {
    {"Sort", &CPeopleRecord::namesortid},
    {"Sex", &CPeopleRecord::sex},
    {"Icon", &CPeopleRecord::icon},
    {"Ethnic", &CPeopleRecord::ethnic},
    {"Character", &CPeopleRecord::character},
    {"Birth", &CPeopleRecord::birth},
    {"Death", &CPeopleRecord::deathyear},
    {"Debut", &CPeopleRecord::debutyear},
    {"OfficialType", &CPeopleRecord::officialtype},
    {"OfficialLevel", &CPeopleRecord::score},
    {"Sound", &CPeopleRecord::soundtype},
};
constexpr IntColumn kWeaponColumns[] = {
    {"MainWeapon", &CPeopleRecord::mainweapontype},
    {"SecondaryWeapon", &CPeopleRecord::subweapontype},
    {"MainWeaponItemType", &CPeopleRecord::itemmainweapontype},
    {"SoloType", &CPeopleRecord::solotype},
};
constexpr IntColumn kStandingColumns[] = {
    {"Prestige", &CPeopleRecord::prestige},
    {"Notoriety", &CPeopleRecord::notoriety},
    {"Entry", &CPeopleRecord::entryyear},
};

void readColumns(const CConfigRow& row, CPeopleRecord& person, const IntColumn* columns, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        person.*columns[i].field = row.getInt(columns[i].name);
}

// Fills slots from columns numbered from 0: prefix "AC" with count 3 reads AC0, AC1 and AC2. The
// cast narrows to the slot type, so with one-byte slots a cell of 258 is stored as 2.
template <class T> void readNumbered(const CConfigRow& row, const char* prefix, T* slots, int count)
{
    // Prefix and index must fit in 15 characters; snprintf would cut a longer name, and the cut
    // name would address another column.
    char column[16];
    for (int i = 0; i < count; ++i) {
        std::snprintf(column, sizeof column, "%s%d", prefix, i);
        slots[i] = static_cast<T>(row.getInt(column));
    }
}

// The cell holds the id of a language text, not the text itself.
std::string languageText(const CConfigRow& row, const char* column)
{
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(row.getInt(column)));
}

// The ids of a list column that fit the table; an id outside 0..9999 is skipped with a log line.
std::vector<int> relationIds(const CConfigRow& row, const char* column, int personId)
{
    std::vector<int> ids;
    for (int id : splitIntList(row.getText(column))) {
        // Zero and negative entries count as "nobody" and are dropped without a log line, so the
        // message below is left for ids too large for the table.
        if (id <= 0)
            continue;
        if (!isPeopleTableId(id)) {
            cocos2d::log("General table: %s id %d of %d is outside 0..9999 and skipped", column, id, personId);
            continue;
        }
        ids.push_back(id);
    }
    return ids;
}

// Packs the positive values to the front: 5, 0, 7 puts 5 in slot 0 and 7 in slot 1. Slots beyond
// the last value are not written.
void readSpecialAttributes(const CConfigRow& row, CPeopleRecord& person)
{
    int slot = 0;
    for (int value : splitIntList(row.getText("specialattributes"))) {
        if (value <= 0)
            continue;
        // Tested before the store, so an eleventh positive value ends the loop instead of being
        // written past the array. Skipped zeros do not use up a slot.
        if (slot == CPeopleRecord::kSpecialAttrCount) {
            cocos2d::log("General table: %d has more than ten special attributes, the first ten are kept", person.id);
            break;
        }
        person.specialattributes[slot++] = value;
    }
}

void readModelKey(const CConfigRow& row, CPeopleRecord& person)
{
    const char* key = row.getText("SoloRes1");
    // The limit includes the terminating zero, hence >=. A key that is too long becomes empty as a
    // whole, because a shortened one might name a different model.
    if (std::strlen(key) >= CPeopleRecord::kModelKeyBytes) {
        cocos2d::log("General table: duel model of %d longer than 31 characters is dropped", person.id);
        key = "";
    }
    std::snprintf(person.solores1, sizeof person.solores1, "%s", key);
}

// The row's record, or null (with a log line) when its ID does not fit the table.
CPeopleRecord* rowRecord(const CConfigRow& row, CPeopleRecord* table, const char* path)
{
    // The ID is used directly as the index into table, which therefore has to cover 0..9999. Two
    // rows with the same ID work on the same record.
    int id = row.getInt("ID");
    if (isPeopleTableId(id))
        return &table[id];
    cocos2d::log("%s: row ID %d is outside 0..9999 and skipped", path, id);
    return nullptr;
}

// Relatives are stored as pointers into the same table, so a relative's own attribute row may come
// later. The lists are appended to and not cleared here, so a second row with the same ID adds to
// what the first one left.
void readRelations(const CConfigRow& row, CPeopleRecord& person, CPeopleRecord* table)
{
    struct ListColumn {
        const char* name;
        CPeopleRecord::PersonList CPeopleRecord::*list; // null: coefficient only
        int cof;
    };
    static constexpr ListColumn kLists[] = {
        {"Wife", &CPeopleRecord::wife, 800},
        {"Brother", &CPeopleRecord::brother, 800},
        {"Friend", &CPeopleRecord::friend_, 600},
        {"Contact", nullptr, 300},
        {"HateGeneral", &CPeopleRecord::hategeneral, -200},
    };
    for (const ListColumn& c : kLists) {
        for (int id : relationIds(row, c.name, person.id)) {
            if (c.list != nullptr)
                (person.*c.list).push_back(&table[id]);
            person.addCofById(id, c.cof);
        }
    }
    // The record has room for one enemy, so the last id listed wins, while the coefficient is
    // applied for each of them. With 12 and 40 in the cell, both get -800 and enemy points at 40.
    for (int id : relationIds(row, "Enemy", person.id)) {
        person.enemy = &table[id];
        person.addCofById(id, -800);
    }
}

// An id the item manager does not find is passed over without a log line, and the remaining items
// are still equipped.
void readEquipment(const CConfigRow& row, CPeopleRecord& person)
{
    for (int id : splitIntList(row.getText("Items")))
        if (id != 0)
            if (CGameItem* item = CGameItemManager::getInstance()->findItem(id))
                person.equipItem(item);
}

} // namespace

bool CPeopleDatabase::loadConfiguredGenerals()
{
    return loadConfiguredGeneralsFromText(readResourceText(kGeneralTablePath), readResourceText(kAttributeTablePath));
}

bool CPeopleDatabase::loadConfiguredGeneralsFromText(std::string_view general, std::string_view attribute)
{
    // The reset comes before either text is parsed, so a false return does not bring back the
    // earlier contents. When just the attribute text fails, the general rows already read stay in
    // the table.
    resetConfiguredTable();
    CConfigTable generals;
    TableShape shape = parseRowTable(general, generals);
    // Text that is broken is reported as a load error; text that parses to something other than an
    // object merely makes the load return false.
    fatalLoadError(shape == TableShape::kBroken, 0, kGeneralTablePath);
    if (shape != TableShape::kObject)
        return false;
    // General rows go first: they supply names, looks and the loaded mark, and the attribute pass
    // then adds office, relations, abilities and items to the same records.
    readGeneralRows(generals);
    CConfigTable attributes;
    shape = parseRowTable(attribute, attributes);
    fatalLoadError(shape == TableShape::kBroken, 0, kAttributeTablePath);
    if (shape != TableShape::kObject)
        return false;
    readAttributeRows(attributes);
    return true;
}

void CPeopleDatabase::readGeneralRows(const CConfigTable& table)
{
    for (int r = 0; r < table.rowCount(); ++r) {
        CConfigRow row = table.row(r);
        // The row's ID selects the slot but is not copied into the record. The id tests and log
        // lines below rely on the record already carrying its own id.
        CPeopleRecord* person = rowRecord(row, _configured.get(), kGeneralTablePath);
        if (person == nullptr)
            continue;
        person->surname = languageText(row, "Surname");
        person->name = languageText(row, "Name");
        person->word = languageText(row, "Word");
        readColumns(row, *person, kGeneralColumns, std::size(kGeneralColumns));
        readModelKey(row, *person);
        person->desc0 = languageText(row, "Description0");
        person->desc1 = languageText(row, "Description1");
        person->desc2 = languageText(row, "Description2");
        readColumns(row, *person, kWeaponColumns, std::size(kWeaponColumns));
        readSpecialAttributes(row, *person);
        readNumbered(row, "I", person->individuality, 3);
        person->identity = row.getInt("Identity");
        person->career = row.getInt("Career");
        // The low byte as a signed number; a level outside 0..3 reads as none.
        readNumbered(row, "In", person->interest, CPeopleRecord::kInterestCount);
        for (int8_t& level : person->interest)
            if (level < 0 || level > 3)
                level = 0;
        readNumbered(row, "R", person->rate, CPeopleRecord::kRateCount);
        readNumbered(row, "AC", person->achieve, CPeopleRecord::kAchieveCount);
        // Id 7999 starts with state 0, id 8000 with state 7.
        person->personalstate = person->id < kFirstWaitingId ? 0 : kWaitingState;
        // Set in this pass alone; a person who appears just in the attribute table does not get
        // the mark here.
        person->loaded = 1;
    }
}

void CPeopleDatabase::readAttributeRows(const CConfigTable& table)
{
    for (int r = 0; r < table.rowCount(); ++r) {
        CConfigRow row = table.row(r);
        CPeopleRecord* person = rowRecord(row, _configured.get(), kAttributeTablePath);
        if (person == nullptr)
            continue;
        person->official = COfficialManager::getInstance()->getOfficial(row.getInt("Rank0"));
        readColumns(row, *person, kStandingColumns, std::size(kStandingColumns));
        readRelations(row, *person, _configured.get());
        readNumbered(row, "A", person->ability, CPeopleRecord::kAbilityCount);
        readNumbered(row, "S", person->skill, CPeopleRecord::kSkillCount);
        readEquipment(row, *person);
        // The registry is smaller than the id range, so higher ids are reachable through the table
        // but not entered here. Its entries point into the configured table and are valid only as
        // long as that array is.
        if (person->id < kRegistrySize)
            _configuredRegistry[person->id] = person;
    }
}
