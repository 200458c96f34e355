#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class CArmyType;
class CConfigTable;
class CXMLNode;

// The army type table of "config/army/armytype.txt" (entry 0 the blank type, row n type n) and the
// restraint factors between types. A stage may override the types' values; each stage starts again from the
// file's values, so one scenario's overrides never carry into the next game.
class CArmyTypeManager {
public:
    static constexpr const char* kPath = "config/army/armytype.txt";
    static constexpr const char* kRestraintPath = "config/army/armyRestraint.txt";
    static constexpr int kRestraintTypes = 57;
    using Restraint = std::array<float, kRestraintTypes>; // factors against army types 1..57

    // Created and loaded on first use.
    static CArmyTypeManager* getInstance();

    CArmyTypeManager();
    virtual ~CArmyTypeManager();
    CArmyTypeManager(const CArmyTypeManager&) = delete;
    CArmyTypeManager& operator=(const CArmyTypeManager&) = delete;

    void load();
    // Replaces the table from a table text: the blank type for an object root, then one type per row. False
    // (and an empty table) when the text is not JSON.
    bool loadFromText(std::string_view text);

    int count() const { return static_cast<int>(m_types.size()); }
    // The type of that number; null outside the table.
    CArmyType* getArmyType(int index) const
    {
        return index >= 0 && index < count() ? m_types[static_cast<std::size_t>(index)].get() : nullptr;
    }
    float getCostMoney(int index) const;
    // The class name text (class 0..5; other classes read as class 0).
    static const char* getClassName(int armyClass);
    static char* getClassIconPathForClass(int armyClass, char* buffer, std::size_t size);

    // Puts every type back to the file's values.
    void restoreFileValues();
    // The stage's "armytypeinfo" block: restores the file's values, then applies each "armytype" element in
    // document order (a null block only restores). An a0 outside the table is skipped with a log line.
    void applyStageRecords(const CXMLNode& armytypeinfo);

    // Reads the restraint file (a file that is not JSON ends the program with the load error).
    void loadArmyRestraint();
    bool loadArmyRestraintFromText(std::string_view text);
    // The factors of a type id, or null.
    const Restraint* getRestraint(int typeId) const;

private:
    void fill(const CConfigTable& table);
    void fillRestraint(const CConfigTable& table);

    std::vector<std::unique_ptr<CArmyType>> m_types;
    std::vector<CArmyType> m_fileValues;
    std::map<int, Restraint> m_restraint;
};
