#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CConfigTable;

// Office class of a bare office type: types 0, 2, 4, 7, 9 and 10 are class 0, every other type class 1. A
// general may hold an office only when his own office type has the same class.
int officeClassOfType(int type);

// One office (official post); the columns of "config/general/official.txt". ID equals the position in the table.
class COfficial {
public:
    COfficial() = default;
    virtual ~COfficial() = default;

    // The stage's own office name (its "guanzhi1" entry for Name - 7200) copied into the buffer when the stage
    // gives one, else the language text of Name (the buffer is then not used).
    const char* getName(char* buffer, size_t size) const;
    int getOfficeClass() const { return officeClassOfType(Type); }
    // The three ruler titles of a camp's leader.
    bool isLeaderOffice() const { return ID >= 335 && ID <= 337; }

    int32_t ID = 0; // 0 stands for no office
    int32_t Type = 0;
    int32_t Name = 0; // text id
    int32_t Sort = 0;
    int32_t Exploit = 0;
    int32_t ConditionAbility0 = 0;
    int32_t ConditionAbility0Value = 0;
    int32_t ConditionAbility1 = 0;
    int32_t ConditionAbility1Value = 0;
    int32_t Level = 0;
    int32_t Soldiers = 0;
    int32_t Wages = 0;
    int32_t Loyalty = 0;
    int32_t Prestige = 0;
    int32_t Ability0 = 0;
    int32_t Ability0Value = 0;
    int32_t Ability1 = 0;
    int32_t Ability1Value = 0;
    int32_t Ability2 = 0;
    int32_t Ability2Value = 0;
    int32_t Skill = 0;
    int32_t SkillValue = 0;
    int32_t ContributionsCost = 0;
    // Not from the file: the player locked this office (kept in the player's configuration).
    uint8_t locked = 0;
};

class COfficialManager {
public:
    static constexpr const char* kPath = "config/general/official.txt";

    // Loads the table on first use; a broken file ends the program with the load-error message.
    static COfficialManager* getInstance();

    COfficialManager() = default;
    virtual ~COfficialManager() = default;

    // Appends one office per row, in row order.
    void addRows(const CConfigTable& table);

    // Clamped lookup: below 0 gives entry 0, at or past the end the last entry; null only for an empty table.
    COfficial* getOfficial(int index) const;
    int count() const { return static_cast<int>(m_offices.size()); }

    // Appends the ID of every locked office, in table order.
    void collectLockedOffices(std::vector<int>& ids) const;
    void clearLockedOffices();

private:
    std::vector<std::unique_ptr<COfficial>> m_offices;
};
