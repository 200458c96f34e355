/*
 * Loads small JSON texts into a CItemScreenTable and checks the rows that findRow returns.
 * itemScreenTextOf puts the outer object around bare rows, so a case spells out only the row it is
 * about. The cases cover list fields given as text or as a single integer, lists longer than their
 * slots, repeated and absent ids, and texts that cannot be parsed.
 */
#include <gtest/gtest.h>

#include "editor/ItemScreenRules.h"

#include <string>
#include <vector>

namespace {

std::string itemScreenTextOf(const std::string& rows)
{
    return "{\"itemscreen\": [" + rows + "]}";
}

// Each row of the rules, written in the forms the file uses, and what the editor gets from it.
TEST(ItemScreenRules, RowsInTextAndIntegerForms)
{
    struct TCase {
        const char* row;
        std::vector<int> attrs;
        int hasAttrs;
        std::vector<int> skills;
        int hasSkills;
        std::vector<int> effects;
        int effectCount;
    };
    // The flags follow the form of a field, not its usable entries: the text "0" gives no skills
    // but sets hasSkills, while the integers 0 and -2 clear it. Likewise an empty EFFECT text
    // keeps EFFECT_NUM 1, but the integer 0 turns an EFFECT_NUM of 2 into 0. Zeros within a text
    // are skipped, so "1,0,3" gives 1 and 3. An array or a fraction counts as no list at all.
    const TCase cases[] = {
        {R"({"ID": 1, "ATTR": "1,2,3", "SKILL": "4,5", "EFFECT": "11,12", "EFFECT_NUM": 2})", {1, 2, 3}, 1, {4, 5}, 1,
         {11, 12}, 2},
        {R"({"ID": 1, "ATTR": 3, "SKILL": 7, "EFFECT": 13, "EFFECT_NUM": 1})", {3}, 1, {7}, 1, {13}, 1},
        {R"({"ID": 1, "ATTR": "1,0,3", "SKILL": "0", "EFFECT": "", "EFFECT_NUM": 1})", {1, 3}, 1, {}, 1, {}, 1},
        {R"({"ID": 1, "ATTR": 0, "SKILL": -2, "EFFECT": 0, "EFFECT_NUM": 2})", {}, 0, {}, 0, {}, 0},
        {R"({"ID": 1, "EFFECT": "5", "EFFECT_NUM": 0})", {}, 0, {}, 0, {5}, 0},
        {R"({"ID": 1, "ATTR": [1, 2], "SKILL": 2.5})", {}, 0, {}, 0, {}, 0},
    };
    for (const TCase& c : cases) {
        CItemScreenTable table;
        ASSERT_TRUE(table.loadFromText(itemScreenTextOf(c.row))) << c.row;
        const TItemScreenInfo* info = table.findRow(1);
        ASSERT_NE(info, nullptr) << c.row;
        // Reads a fixed array up to its first slot that is not positive. A gap would cut the list
        // short, so this also checks that kept entries are packed to the front.
        auto listOfSlots = [](const int* slots, int n) {
            std::vector<int> out;
            for (int k = 0; k < n && slots[k] > 0; ++k)
                out.push_back(slots[k]);
            return out;
        };
        EXPECT_EQ(listOfSlots(info->attrs, TItemScreenInfo::kMaxAttrs), c.attrs) << c.row;
        EXPECT_EQ(info->hasAttrs, c.hasAttrs) << c.row;
        EXPECT_EQ(listOfSlots(info->skills, TItemScreenInfo::kMaxSkills), c.skills) << c.row;
        EXPECT_EQ(info->hasSkills, c.hasSkills) << c.row;
        EXPECT_EQ(listOfSlots(info->effects, TItemScreenInfo::kMaxEffects), c.effects) << c.row;
        EXPECT_EQ(info->effectCount, c.effectCount) << c.row;
    }
}

TEST(ItemScreenRules, AListLongerThanItsFieldKeepsItsFirstEntries)
{
    std::string skills;
    for (int k = 1; k <= 25; ++k)
        skills += (k > 1 ? "," : "") + std::to_string(k);
    CItemScreenTable table;
    // The raw string ends inside the opened SKILL text; the joined numbers follow, and the last
    // piece closes both the text and the row.
    ASSERT_TRUE(table.loadFromText(itemScreenTextOf(R"({"ID": 2, "ATTR_MAX": 30, "EFFECT_VALUE": 9, "SKILL": ")" +
                                                    skills + "\"}")));
    const TItemScreenInfo& info = *table.findRow(2);
    // Slot k holds k + 1 because the numbers were written from 1 upwards, so the surplus is
    // dropped from the end.
    for (int k = 0; k < TItemScreenInfo::kMaxSkills; ++k)
        EXPECT_EQ(info.skills[k], k + 1);
    EXPECT_EQ(info.attrMax, 30);
    EXPECT_EQ(info.effectValueMax, 9);
}

TEST(ItemScreenRules, TheFirstRowOfAnIdWinsAndBrokenTextsLoadNothing)
{
    CItemScreenTable table;
    ASSERT_TRUE(table.loadFromText(itemScreenTextOf(R"({"ID": 3, "ATTR_MAX": 5}, {"ID": 3, "ATTR_MAX": 8}, {})")));
    EXPECT_EQ(table.findRow(3)->attrMax, 5);
    EXPECT_NE(table.findRow(0), nullptr); // a row without an id is row 0
    EXPECT_EQ(table.findRow(4), nullptr);
    for (const char* text : {"", "{", "not json"}) {
        // The table still holds rows from the load above, so a failed load must also discard the
        // old ones.
        EXPECT_FALSE(table.loadFromText(text)) << text;
        EXPECT_TRUE(table.rows().empty()) << text;
    }
    // Valid JSON without an itemscreen list counts as loaded, just with no rows.
    EXPECT_TRUE(table.loadFromText("{\"rows\": 5}"));
    EXPECT_TRUE(table.rows().empty());
}

} // namespace
