#pragma once

#include <cstddef>
#include <string>

// One person of the editor's people database: a general as the scenario editor keeps him, apart from the
// campaign's generals. Only what the editor lists show so far.
class CPeopleRecord {
public:
    static constexpr int kAbilityCount = 30;

    int getId() const { return id; }
    int getBirthYear() const { return birth; }
    int getDeathYear() const { return deathyear; }
    int getAbility(int i) const { return i >= 0 && i < kAbilityCount ? ability[i] : 0; }

    // The six aptitudes, from the record's base abilities by the weights of the general aptitudes.
    int getMilitaryAptitude() const;
    int getMartialAptitude() const;
    int getStrategyAptitude() const;
    int getAdministrationAptitude() const;
    int getRecruitAptitude() const;
    int getDiplomacyAptitude() const;

    int id = 0;
    int sex = 0; // 0 female, anything else male
    int individuality[3] = {};
    int ability[kAbilityCount] = {};
    int birth = 0;
    int deathyear = 0;
    std::string surname;
    std::string name;
    int personalstate = 8;
    // 1 once the record was filled from a file or taken into the editor.
    int loaded = 0;
};

// Surname immediately followed by the given name (the keys' texts).
char* getPeopleFullName(const CPeopleRecord* person, char* buffer, std::size_t size);
