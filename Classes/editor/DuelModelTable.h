#pragma once

#include <cstddef>

// The duel models a person can be given, by entry index 1..37: the picker's entries, the icons' numbers.
struct DuelModelEntry {
    int index;
    char modelKey[32];
    int nameText;
    int sex; // 1 male, 0 female
    int weaponType;
};

inline constexpr int kDuelModelEntries = 37;

// The entries in index order.
const DuelModelEntry* duelModelTable();
// The entry of the key and weapon type; without one, the generic entry of the weapon type (20 for a weapon
// type without one).
int findModelIndex(const char* key, int weaponType);
// The name text of the key and weapon type, 9024 without a match.
int getModelNameText(const char* key, int weaponType);
// Writes the key of the entry (or "zhongyuan_danshoujian" for no entry) into buffer, which holds 32 bytes.
char* copyModelKey(char* buffer, int index);
// The weapon type of the entry whose key and index both match, 7 without one.
int getModelWeaponType(const char* key, int index);
// The first model of the table for the weapon type and sex, else the weapon type's generic model; its key
// goes into buffer (32 bytes).
char* chooseDuelModelKey(char* buffer, int weaponType, bool male);
