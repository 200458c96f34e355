#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CConfigTable;

// One career (a title a general can hold), the columns of "config/general/curriculumvitae.txt" in order.
struct CCareerRecord {
    int32_t ID = 0;
    int32_t Name = 0; // text id
    int32_t Type = 0; // 0..3: the list the record belongs to
    int32_t Desc = 0; // text id
    int32_t ConditionPrestige = 0;
    int32_t Ability0 = 0;
    int32_t Ability0Value = 0;
    int32_t Ability1 = 0;
    int32_t Ability1Value = 0;
    int32_t Ability2 = 0;
    int32_t Ability2Value = 0;
    int32_t Skill = 0;
    int32_t SkillValue = 0;
    int32_t AddtionPrestige = 0;

    // The language text of Name.
    const char* getName() const;
};

// The careers in four lists, one per type, each in file row order. A general keeps, for types 0 and 1, a
// position in that type's list.
class CCareerTable {
public:
    static constexpr int kTypeCount = 4;
    static constexpr const char* kPath = "config/general/curriculumvitae.txt";

    // Loads the table file on first use; a broken file ends the program with the load-error message.
    static CCareerTable* getInstance();

    CCareerTable() = default;
    // Appends the rows of a table: a row whose Type is outside 0..3 is dropped.
    void addRows(const CConfigTable& table);

    // The record at position of the type's list; null when the type or the position does not exist.
    const CCareerRecord* get(int type, int position) const;
    int count(int type) const;

private:
    std::vector<std::unique_ptr<CCareerRecord>> m_lists[kTypeCount];
};
