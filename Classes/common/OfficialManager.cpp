/*
 * Loads the office table once into an owned list and answers queries about it. Rows are read
 * through a column map into one object each, and callers then reach offices by position, ask for
 * display names that a stage may override, or collect and clear the locked marks.
 */
#include "common/OfficialManager.h"

#include "common/ConfigTable.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/RowColumns.h"

namespace {

// Stage office-name tables number their entries from this text id.
constexpr int kStageOfficeNameBase = 7200;

// Pairs each column heading with the member that receives its number; a new integer column needs a
// member and an entry here.
const IntColumn<COfficial> kColumns[] = {
    {"ID", &COfficial::ID},
    {"Type", &COfficial::Type},
    {"Name", &COfficial::Name},
    {"Sort", &COfficial::Sort},
    {"Exploit", &COfficial::Exploit},
    {"ConditionAbility0", &COfficial::ConditionAbility0},
    {"ConditionAbility0Value", &COfficial::ConditionAbility0Value},
    {"ConditionAbility1", &COfficial::ConditionAbility1},
    {"ConditionAbility1Value", &COfficial::ConditionAbility1Value},
    {"Level", &COfficial::Level},
    {"Soldiers", &COfficial::Soldiers},
    {"Wages", &COfficial::Wages},
    {"Loyalty", &COfficial::Loyalty},
    {"Prestige", &COfficial::Prestige},
    {"Ability0", &COfficial::Ability0},
    {"Ability0Value", &COfficial::Ability0Value},
    {"Ability1", &COfficial::Ability1},
    {"Ability1Value", &COfficial::Ability1Value},
    {"Ability2", &COfficial::Ability2},
    {"Ability2Value", &COfficial::Ability2Value},
    {"Skill", &COfficial::Skill},
    {"SkillValue", &COfficial::SkillValue},
    {"ContributionsCost", &COfficial::ContributionsCost},
};

} // namespace

int officeClassOfType(int type)
{
    // Types outside this list, negative ones included, fall into class 1: type 7 gives 0, type 8
    // gives 1.
    switch (type) {
    case 0:
    case 2:
    case 4:
    case 7:
    case 9:
    case 10:
        return 0;
    default:
        return 1;
    }
}

const char* COfficial::getName(char* buffer, size_t size) const
{
    auto* texts = CLanguageManager::getInstance();
    const auto& stageNames = texts->stageNameTable(CLanguageManager::kOfficeNames);
    // A Name of 7203 looks for stage entry 3. Without a usable entry or buffer the language text
    // is returned and the buffer stays unwritten, so callers must use the returned pointer.
    const auto entry = stageNames.find(Name - kStageOfficeNameBase);
    if (entry == stageNames.end() || entry->second.empty() || buffer == nullptr || size == 0)
        return texts->getText(static_cast<uint32_t>(Name));
    return formatText(buffer, size, "%s", texts->getTextForKey(entry->second.c_str()));
}

COfficialManager* COfficialManager::getInstance()
{
    static COfficialManager* instance = [] {
        auto* manager = new COfficialManager();
        manager->addRows(CConfigTable::load(kPath));
        return manager;
    }();
    return instance;
}

void COfficialManager::addRows(const CConfigTable& table)
{
    for (int i = 0; i < table.rowCount(); ++i) {
        const CConfigRow row = table.row(i);
        auto office = std::make_unique<COfficial>();
        readIntColumns(row, *office, kColumns);
        // Rows are appended, and each office is its own allocation, so pointers from getOfficial
        // survive later additions.
        m_offices.push_back(std::move(office));
    }
}

COfficial* COfficialManager::getOfficial(int index) const
{
    // The index is a row position, not an ID, and is clamped: with 10 offices, -3 gives the first
    // and 12 the last. Only an empty table gives null.
    if (m_offices.empty())
        return nullptr;
    if (index < 0)
        index = 0;
    if (index >= count())
        index = count() - 1;
    return m_offices[static_cast<size_t>(index)].get();
}

void COfficialManager::collectLockedOffices(std::vector<int>& ids) const
{
    // IDs are added behind whatever the vector already holds, in table order.
    for (const auto& office : m_offices)
        if (office->locked)
            ids.push_back(office->ID);
}

void COfficialManager::clearLockedOffices()
{
    for (auto& office : m_offices)
        office->locked = 0;
}
