/*
 * Keeps the special attributes in a fixed array whose index is the attribute id. Loading parses a
 * text into a config table, then fill clears the array and copies in the rows with a valid id.
 * Lookups only hand out pointers into that array, so a reload changes the records behind pointers
 * given out earlier.
 */
#include "general/CSpecialAttributeManager.h"

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/RowColumns.h"
#include "general/GeneralTableReader.h"

namespace {

using Attr = TGeneralSpecialAttribute;

// Pairs a column name with the member it fills. A new member stays 0 until it has an entry here.
constexpr IntColumn<Attr> kColumns[] = {
    {"ID", &Attr::ID},
    {"NAME", &Attr::NAME},
    {"Class", &Attr::Class},
    {"DEPICT", &Attr::DEPICT},
    {"EffectDesc", &Attr::EffectDesc},
    {"ConditionDesc", &Attr::ConditionDesc},
    {"FUNCTION", &Attr::FUNCTION},
    {"ABILITYNAME0", &Attr::ABILITYNAME0},
    {"ABILITYVALUE0", &Attr::ABILITYVALUE0},
    {"ABILITYNAME1", &Attr::ABILITYNAME1},
    {"ABILITYVALUE1", &Attr::ABILITYVALUE1},
    {"PRESTIGE", &Attr::PRESTIGE},
    {"Notoriety", &Attr::Notoriety},
    {"TECHCONDITION", &Attr::TECHCONDITION},
    {"EXPCONDITION", &Attr::EXPCONDITION},
    {"YERACONDITION", &Attr::YERACONDITION},
    {"ITEMCONDITION", &Attr::ITEMCONDITION},
};

} // namespace

CSpecialAttributeManager* CSpecialAttributeManager::getInstance()
{
    static CSpecialAttributeManager* instance = [] {
        auto* manager = new CSpecialAttributeManager;
        CConfigTable table;
        loadRowTable(kPath, table); // a file that is not JSON has ended the program here
        manager->fill(table);
        return manager;
    }();
    return instance;
}

bool CSpecialAttributeManager::loadFromText(std::string_view text)
{
    CConfigTable table;
    bool parsed = parseRowTable(text, table) != TableShape::kBroken;
    // Runs even after a failed parse, so records of an earlier load never survive it.
    fill(table);
    return parsed;
}

void CSpecialAttributeManager::fill(const CConfigTable& table)
{
    m_records.fill(Attr{});
    for (int i = 0; i < table.rowCount(); ++i) {
        Attr record;
        readIntColumns(table.row(i), record, kColumns);
        // The table has no place for other ids; a stray row must not write past it.
        if (record.ID >= 1 && record.ID <= kMaxId)
            m_records[record.ID] = record;
        else
            cocos2d::log("special attributes: row %d has id %d outside 1..%d, skipped", i, record.ID, kMaxId);
    }
}

// An id in range without a row gives a record of zeros, not null; its ID of 0 tells it apart from
// a loaded one.
const TGeneralSpecialAttribute* CSpecialAttributeManager::getAttribute(int id) const
{
    return id >= 1 && id <= kMaxId ? &m_records[id] : nullptr;
}
