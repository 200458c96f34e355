/*
 * Checks the fixed table of duel models and the functions that look up its entries by model key
 * and weapon type. The indexes that the lookups take and return count from 1, so table[i] is index
 * i + 1. The first test pins the contents and shows that a key together with its weapon type names
 * a single entry. The second relies on that when it looks up each entry and expects its own index
 * back.
 */
#include "editor/DuelModelTable.h"
#include "general/CGeneral.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

TEST(DuelModelTable, EntriesAndTheStageModelsNameTheSameKeys)
{
    const DuelModelEntry* table = duelModelTable();
    std::set<std::string> keys;
    std::set<std::pair<std::string, int>> pairs;
    int male = 0;
    for (int i = 0; i < kDuelModelEntries; ++i) {
        EXPECT_EQ(table[i].index, i + 1);
        EXPECT_GT(std::strlen(table[i].modelKey), 0u) << i;
        keys.insert(table[i].modelKey);
        // emplace reports false for a pair already in the set. The key alone may repeat, as
        // table[16] and table[36] share one, so those two must differ in weapon type.
        EXPECT_TRUE(pairs.emplace(table[i].modelKey, table[i].weaponType).second) << i;
        male += table[i].sex;
    }
    EXPECT_EQ(keys.size(), 25u);
    EXPECT_EQ(male, 23);
    for (int s = 0; stageDuelModelKey(s) != nullptr; ++s)
        EXPECT_EQ(keys.count(stageDuelModelKey(s)), 1u) << stageDuelModelKey(s);
    EXPECT_EQ(stageDuelModelKey(25), nullptr);
    EXPECT_STREQ(table[19].modelKey, "zhongyuan_danshoujian");
    EXPECT_EQ(table[20].nameText, 9032) << "the double swords keep their own name text";
    EXPECT_EQ(table[16].sex, 0);
    EXPECT_STREQ(table[16].modelKey, table[36].modelKey);
}

TEST(DuelModelTable, LookUps)
{
    // With an unknown or null key the weapon alone picks the index: 9 gives 18. A known key with a
    // weapon it lacks falls back the same way: zhongyuan_nvwujiang has weapon 7 at index 26, but
    // weapon 5 leads to 20, an entry with another key.
    struct Find {
        const char* key;
        int weapon;
        int index;
    } finds[] = {{"no such model", 9, 18},       {"no such model", 7, 20},         {"no such model", 8, 21},
                 {"no such model", 10, 24},      {"no such model", 12, 23},        {"no such model", 14, 19},
                 {"no such model", 16, 22},      {"no such model", 5, 20},         {"zhongyuan_nvwujiang", 5, 20},
                 {"zhongyuan_nvwujiang", 7, 26}, {"zhongyuan_changqiang", 10, 24}, {nullptr, 9, 18}};
    for (const Find& f : finds)
        EXPECT_EQ(findModelIndex(f.key, f.weapon), f.index) << (f.key ? f.key : "null") << " " << f.weapon;
    const DuelModelEntry* table = duelModelTable();
    for (int i = 0; i < kDuelModelEntries; ++i) {
        EXPECT_EQ(findModelIndex(table[i].modelKey, table[i].weaponType), i + 1);
        EXPECT_EQ(getModelNameText(table[i].modelKey, table[i].weaponType), table[i].nameText);
        EXPECT_EQ(getModelWeaponType(table[i].modelKey, i + 1), table[i].weaponType);
    }
    EXPECT_EQ(getModelNameText("no such model", 9), 9024);
    EXPECT_EQ(getModelNameText("zhongyuan_dadao", 10), 9024) << "no fallback by weapon";
    EXPECT_EQ(getModelWeaponType("zhongyuan_dadao", 19), 7);
    EXPECT_EQ(getModelWeaponType("zhongyuan_dadao", 0), 7);

    char key[32];
    std::memset(key, 'x', sizeof key);
    // 0 and 38 both give the key of index 20, which is table[19].
    EXPECT_STREQ(copyModelKey(key, 0), "zhongyuan_danshoujian");
    EXPECT_STREQ(copyModelKey(key, 38), "zhongyuan_danshoujian");
    EXPECT_STREQ(copyModelKey(key, 25), "zhongyuan_nvwujiang");
    EXPECT_STREQ(copyModelKey(key, 7), "manzu");
}

} // namespace
