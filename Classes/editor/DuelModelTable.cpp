/*
 * Expands a compact list of 37 rows into a table of duel models and answers lookups on it by key,
 * weapon type, sex or index. The table is built on the first call to duelModelTable and only read
 * from then on. Indexes count from 1, so entry i sits at position i - 1. The public lookups report
 * no error: without a match they give a generic value.
 */
#include "editor/DuelModelTable.h"

#include "general/CGeneral.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kGenericModel = "zhongyuan_danshoujian";
constexpr int kGenericEntry = 20;
constexpr int kGenericNameText = 9024;
// Entries 26 and 32 carry weapon type 7 as well, so a 7 from getModelWeaponType can also be a real
// match.
constexpr int kNoWeaponType = 7;

// An entry as written below: the model by the stage's duel model index.
struct EntrySource {
    int stageModel;
    int nameText;
    int sex;
    int weaponType;
};

// Stage duel model indexes: 0 broadsword, 1 axe, 2 single sword, 3 hammer, 4 halberd, 5 spear, 6 double swords,
// 7 the woman warrior, 10 the woman duellist, 14 the tribesman; 8, 9, 11..13 and 15..24 the other duellists.
constexpr int kWoman = 10;
constexpr int kWomanWarrior = 7;
// The row order matters: position plus 1 becomes the entry's index, which findModelIndex names in
// literals, and chooseDuelModelKey takes the first fitting row. Inserting or moving a row affects
// both.
constexpr EntrySource kSources[kDuelModelEntries] = {
    {8, 9005, 1, 8},
    {9, 9006, 1, 9},
    {11, 9007, 1, 9},
    {12, 9008, 1, 9},
    {13, 9009, 1, 12},
    {15, 9010, 1, 10},
    {14, 9011, 1, 16},
    {16, 9012, 1, 9},
    {17, 9013, 1, 10},
    {18, 9014, 1, 5},
    {19, 9015, 1, 8},
    {20, 9016, 1, 14},
    {21, 9017, 1, 9},
    {22, 9018, 1, 10},
    {23, 9019, 1, 9},
    {24, 9020, 1, 10},
    {kWoman, 9021, 0, 10},
    {0, 9022, 1, 9},
    {1, 9023, 1, 14},
    {2, 9024, 1, 5},
    {6, 9032, 1, 8},
    {3, 9025, 1, 16},
    {4, 9026, 1, 12},
    {5, 9027, 1, 10},
    {kWomanWarrior, 9028, 0, 10},
    {kWomanWarrior, 9028, 0, 7},
    {kWomanWarrior, 9028, 0, 8},
    {kWomanWarrior, 9028, 0, 9},
    {kWomanWarrior, 9028, 0, 12},
    {kWomanWarrior, 9028, 0, 14},
    {kWomanWarrior, 9028, 0, 16},
    {kWoman, 9021, 0, 7},
    {kWoman, 9021, 0, 8},
    {kWoman, 9021, 0, 9},
    {kWoman, 9021, 0, 12},
    {kWoman, 9021, 0, 14},
    {kWoman, 9021, 0, 16},
};

std::array<DuelModelEntry, kDuelModelEntries> buildTable()
{
    std::array<DuelModelEntry, kDuelModelEntries> table{};
    for (int i = 0; i < kDuelModelEntries; ++i) {
        const EntrySource& s = kSources[i];
        DuelModelEntry& e = table[static_cast<std::size_t>(i)];
        e.index = i + 1;
        const char* key = stageDuelModelKey(s.stageModel);
        std::snprintf(e.modelKey, sizeof e.modelKey, "%s", key != nullptr ? key : "");
        e.nameText = s.nameText;
        e.sex = s.sex;
        e.weaponType = s.weaponType;
    }
    return table;
}

const DuelModelEntry* findEntry(const char* key, int weaponType)
{
    if (key == nullptr)
        return nullptr;
    const DuelModelEntry* table = duelModelTable();
    for (int i = 0; i < kDuelModelEntries; ++i)
        if (table[i].weaponType == weaponType && std::strcmp(table[i].modelKey, key) == 0)
            return &table[i];
    return nullptr;
}

} // namespace

const DuelModelEntry* duelModelTable()
{
    // Being static, the table outlives the call, so pointers into it stay valid while the program
    // runs.
    static const std::array<DuelModelEntry, kDuelModelEntries> table = buildTable();
    return table.data();
}

int findModelIndex(const char* key, int weaponType)
{
    if (const DuelModelEntry* entry = findEntry(key, weaponType))
        return entry->index;
    // Each number is the one entry from 18 to 24 with that weapon type: type 8 gives 21, the row
    // with name text 9032. The default, 20, is the row of type 5.
    switch (weaponType) {
    case 8:
        return 21;
    case 9:
        return 18;
    case 10:
        return 24;
    case 12:
        return 23;
    case 14:
        return 19;
    case 16:
        return 22;
    default:
        return kGenericEntry;
    }
}

int getModelNameText(const char* key, int weaponType)
{
    const DuelModelEntry* entry = findEntry(key, weaponType);
    return entry != nullptr ? entry->nameText : kGenericNameText;
}

char* copyModelKey(char* buffer, int index)
{
    // The range is tested before index - 1 is used; 0 and 38 both give the generic key.
    const char* key = index >= 1 && index <= kDuelModelEntries ? duelModelTable()[index - 1].modelKey : kGenericModel;
    std::snprintf(buffer, 32, "%s", key);
    return buffer;
}

int getModelWeaponType(const char* key, int index)
{
    if (key == nullptr || index < 1 || index > kDuelModelEntries)
        return kNoWeaponType;
    const DuelModelEntry& entry = duelModelTable()[index - 1];
    return std::strcmp(entry.modelKey, key) == 0 ? entry.weaponType : kNoWeaponType;
}

char* chooseDuelModelKey(char* buffer, int weaponType, bool male)
{
    const DuelModelEntry* table = duelModelTable();
    // Type 9 and male gives entry 2, ahead of 3 and 4; type 10 and female gives 17, not 25. Type 7
    // has female rows only, so a man with it leaves the loop unmatched.
    for (int k = 0; k < kDuelModelEntries; ++k)
        if (table[k].weaponType == weaponType && (table[k].sex != 0) == male)
            return copyModelKey(buffer, table[k].index);
    return copyModelKey(buffer, findModelIndex("", weaponType));
}
