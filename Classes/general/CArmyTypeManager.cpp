/*
 * Keeps the army types twice: as live objects handed out by pointer, and as plain copies of what
 * the file said. A stage writes its overrides onto the live objects, and restoring assigns the
 * copies back into those same objects, so pointers held elsewhere survive a change of stage but
 * not a reload of the table. The restraint factors live in a map of their own and need their own
 * load call, which getInstance does not make.
 */
#include "general/CArmyTypeManager.h"

#include "base/CCConsole.h"
#include "common/ConfigTable.h"
#include "common/FormatText.h"
#include "common/LanguageManager.h"
#include "common/XMLDocment.h"
#include "general/CArmyType.h"
#include "general/GeneralTableReader.h"

namespace {

constexpr int kClassNames[] = {0, 6011, 6012, 6013, 6014, 6639};

} // namespace

CArmyTypeManager* CArmyTypeManager::getInstance()
{
    // The first call builds and loads the manager; it is not deleted afterwards, so the pointer
    // stays good until the program ends.
    static CArmyTypeManager* instance = [] {
        auto* manager = new CArmyTypeManager;
        manager->load();
        return manager;
    }();
    return instance;
}

// Defined here and not in the header because the unique_ptr members need the complete CArmyType to
// destroy it, and the header only declares that class.
CArmyTypeManager::CArmyTypeManager() = default;
CArmyTypeManager::~CArmyTypeManager() = default;

void CArmyTypeManager::load()
{
    CConfigTable table;
    m_types.clear();
    // When the root is not an object the table stays empty, without even the blank type, so
    // getArmyType(0) gives null.
    if (loadRowTable(kPath, table) == TableShape::kObject)
        fill(table);
    // The copies are taken straight after filling, before a stage can touch the types; both lists
    // must keep the same order and length.
    m_fileValues.clear();
    for (const auto& type : m_types)
        m_fileValues.push_back(*type);
}

bool CArmyTypeManager::loadFromText(std::string_view text)
{
    CConfigTable table;
    TableShape shape = parseRowTable(text, table);
    m_types.clear();
    if (shape == TableShape::kObject)
        fill(table);
    m_fileValues.clear();
    for (const auto& type : m_types)
        m_fileValues.push_back(*type);
    // Text that parses but has another root than an object also returns true, with an empty table.
    return shape != TableShape::kBroken;
}

void CArmyTypeManager::fill(const CConfigTable& table)
{
    // The blank type takes place 0, which makes table row 0 type 1. Lookups go by this place, not
    // by the Type column.
    m_types.push_back(std::make_unique<CArmyType>());
    for (int i = 0; i < table.rowCount(); ++i) {
        auto type = std::make_unique<CArmyType>();
        type->readRow(table.row(i), i);
        m_types.push_back(std::move(type));
    }
}

float CArmyTypeManager::getCostMoney(int index) const
{
    const CArmyType* type = getArmyType(index);
    return type ? type->CostMoney : 0.0f;
}

const char* CArmyTypeManager::getClassName(int armyClass)
{
    int text = armyClass >= 0 && armyClass < static_cast<int>(std::size(kClassNames)) ? kClassNames[armyClass] : 0;
    return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(text));
}

char* CArmyTypeManager::getClassIconPathForClass(int armyClass, char* buffer, std::size_t size)
{
    // A throwaway type lets the class-to-picture choice stay in one place.
    CArmyType probe;
    probe.Class = armyClass;
    return probe.getClassIconPath(buffer, size);
}

void CArmyTypeManager::restoreFileValues()
{
    for (size_t i = 0; i < m_types.size() && i < m_fileValues.size(); ++i)
        *m_types[i] = m_fileValues[i];
}

void CArmyTypeManager::applyStageRecords(const CXMLNode& armytypeinfo)
{
    // Done before the null check, so a stage without the block still drops the previous stage's
    // overrides.
    restoreFileValues();
    if (armytypeinfo.isNull())
        return;
    for (CXMLNode record = armytypeinfo.firstChild("armytype"); !record.isNull();
         record = record.nextSiblingNamed("armytype")) {
        // A record without a0 reads as 0 and so lands on the blank type.
        int index = record.attributeInt("a0", 0);
        if (CArmyType* type = getArmyType(index))
            type->loadStageRecord(record);
        else
            cocos2d::log("stage army types: a0 %d names no army type (0..%d), skipped", index, count() - 1);
    }
}

void CArmyTypeManager::loadArmyRestraint()
{
    CConfigTable table;
    m_restraint.clear();
    if (loadRowTable(kRestraintPath, table) == TableShape::kObject)
        fillRestraint(table);
}

bool CArmyTypeManager::loadArmyRestraintFromText(std::string_view text)
{
    CConfigTable table;
    TableShape shape = parseRowTable(text, table);
    m_restraint.clear();
    if (shape == TableShape::kObject)
        fillRestraint(table);
    return shape != TableShape::kBroken;
}

void CArmyTypeManager::fillRestraint(const CConfigTable& table)
{
    char column[12];
    for (int i = 0; i < table.rowCount(); ++i) {
        CConfigRow row = table.row(i);
        // A repeated id finds the entry already made, so the later row replaces the earlier one's
        // factors.
        Restraint& factors = m_restraint[row.getInt("id")];
        // Column "1" goes to index 0: a reader must take 1 off the opposing type's number.
        for (int k = 1; k <= kRestraintTypes; ++k)
            factors[static_cast<size_t>(k - 1)] = readNumberCell(row, formatText(column, sizeof column, "%d", k));
    }
}

const CArmyTypeManager::Restraint* CArmyTypeManager::getRestraint(int typeId) const
{
    auto it = m_restraint.find(typeId);
    return it == m_restraint.end() ? nullptr : &it->second;
}
