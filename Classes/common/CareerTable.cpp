/*
 * Turns the rows of the career table into records and finds them again by type and position. The
 * first getInstance call loads the file and passes it to addRows, which fills one record per row
 * through the column map and appends it to the list of its Type. Each record is its own heap
 * object, so a pointer from get stays good while the lists grow.
 */
#include "common/CareerTable.h"

#include "common/ConfigTable.h"
#include "common/LanguageManager.h"
#include "common/RowColumns.h"

namespace {

const IntColumn<CCareerRecord> kColumns[] = {
    {"ID", &CCareerRecord::ID},
    {"Name", &CCareerRecord::Name},
    {"Type", &CCareerRecord::Type},
    {"Desc", &CCareerRecord::Desc},
    {"ConditionPrestige", &CCareerRecord::ConditionPrestige},
    {"Ability0", &CCareerRecord::Ability0},
    {"Ability0Value", &CCareerRecord::Ability0Value},
    {"Ability1", &CCareerRecord::Ability1},
    {"Ability1Value", &CCareerRecord::Ability1Value},
    {"Ability2", &CCareerRecord::Ability2},
    {"Ability2Value", &CCareerRecord::Ability2Value},
    {"Skill", &CCareerRecord::Skill},
    {"SkillValue", &CCareerRecord::SkillValue},
    {"AddtionPrestige", &CCareerRecord::AddtionPrestige},
};

} // namespace

const char* CCareerRecord::getName() const
{
    return CLanguageManager::getInstance()->getText(static_cast<uint32_t>(Name));
}

CCareerTable* CCareerTable::getInstance()
{
    // Built once, on the first call, and never deleted, so records handed out last until the
    // process ends.
    static CCareerTable* instance = [] {
        auto* table = new CCareerTable();
        table->addRows(CConfigTable::load(kPath));
        return table;
    }();
    return instance;
}

void CCareerTable::addRows(const CConfigTable& table)
{
    for (int i = 0; i < table.rowCount(); ++i) {
        const CConfigRow row = table.row(i);
        auto record = std::make_unique<CCareerRecord>();
        readIntColumns(row, *record, kColumns);
        // Type indexes the array of lists, so it is checked first. A dropped row takes no
        // position: types 0, 7, 0 leave the third row at position 1 of list 0.
        if (record->Type >= 0 && record->Type < kTypeCount)
            m_lists[record->Type].push_back(std::move(record));
    }
}

const CCareerRecord* CCareerTable::get(int type, int position) const
{
    if (type < 0 || type >= kTypeCount || position < 0 || position >= count(type))
        return nullptr;
    return m_lists[type][static_cast<size_t>(position)].get();
}

int CCareerTable::count(int type) const
{
    return type < 0 || type >= kTypeCount ? 0 : static_cast<int>(m_lists[type].size());
}
