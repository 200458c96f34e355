/*
 * Covers the small rules behind the editor's trait pages: toggling a special skill, keeping the
 * special attributes packed, offering attributes by sex, and stepping values that wrap round. They
 * are plain functions on numbers, arrays or a single record, so no people database is set up.
 */
#include "editor/CPeopleRecord.h"
#include "editor/TraitEditRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace trait_edit;

namespace {

TEST(TraitEditRules, TheSpecialSkillRowTogglesOneSkill)
{
    int skill = 0;
    // The skill is the row less 18: row 30 gives 12 and row 19 gives 1. Choosing the active row
    // again clears it to 0, while another row replaces it.
    skill = toggledSpecialSkill(skill, 30);
    EXPECT_EQ(skill, 12);
    EXPECT_EQ(toggledSpecialSkill(skill, 30), 0);
    EXPECT_EQ(toggledSpecialSkill(skill, 19), 1);
}

TEST(TraitEditRules, RemovingASpecialAttributeClosesTheGap)
{
    struct Case {
        std::vector<int> before;
        int slot;
        std::vector<int> after;
    };
    // Later values move down and a 0 fills the end: removing slot 0 of 5, 8, 9 leaves 8, 9, 0.
    // Slots outside the array change nothing.
    const Case cases[] = {
        {{5, 8, 9}, 2, {5, 8, 0}},  {{5, 8, 9}, 0, {8, 9, 0}},  {{5, 8, 9}, 1, {5, 9, 0}},
        {{5, 8, 9}, 10, {5, 8, 9}}, {{5, 8, 9}, -1, {5, 8, 9}},
    };
    for (const Case& c : cases) {
        int slots[CPeopleRecord::kSpecialAttrCount] = {};
        std::copy(c.before.begin(), c.before.end(), slots);
        removeSpecialAttribute(slots, c.slot);
        EXPECT_TRUE(std::equal(c.after.begin(), c.after.end(), slots)) << "slot " << c.slot;
        EXPECT_TRUE(std::all_of(slots + c.after.size(), std::end(slots), [](int v) { return v == 0; }));
    }
    int slots[CPeopleRecord::kSpecialAttrCount] = {1, 2, 3};
    // Two values replace three, so the old third one has to be cleared.
    setSpecialAttributes(slots, {7, 4});
    EXPECT_EQ(slots[0], 7);
    EXPECT_EQ(slots[1], 4);
    EXPECT_EQ(slots[2], 0);
}

TEST(TraitEditRules, EachSexIsOfferedItsOwnSpecialAttributes)
{
    struct Case {
        int id;
        int sex;
        bool offered;
    };
    const Case cases[] = {
        {162, 0, false}, {162, 1, true},  {210, 1, false}, {210, 0, true},  {153, 0, false},
        {153, 1, true},  {12, 0, false},  {12, 1, false},  {1, 0, true},    {382, 1, true},
        {0, 1, false},   {383, 0, false}, {300, 1, false}, {213, 1, false}, {165, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isSpecialAttributeOffered(c.id, c.sex), c.offered) << c.id << " sex " << c.sex;
    // The list must agree with the single check: 162 is refused for sex 0 above and is missing
    // here.
    const std::vector<int> woman = offeredSpecialAttributes(0);
    EXPECT_EQ(std::count(woman.begin(), woman.end(), 162), 0);
    EXPECT_TRUE(std::is_sorted(woman.begin(), woman.end()));
}

TEST(TraitEditRules, InterestsAndWeaponClassesWrap)
{
    EXPECT_EQ(steppedInterest(3, true), 0);
    EXPECT_EQ(steppedInterest(0, false), 3);
    EXPECT_EQ(steppedInterest(1, true), 2);
    struct Case {
        int itemType;
        int tag;
        int after;
    };
    // The classes run from 7 to 16; tag 1 steps down and tag 2 up. From 99, outside that range, a
    // step down enters at 16 and a step up at 7.
    const Case cases[] = {{99, 1, 16}, {99, 2, 7}, {7, 1, 16}, {16, 2, 7}, {8, 2, 9}, {9, 1, 8}};
    for (const Case& c : cases) {
        CPeopleRecord p;
        p.itemmainweapontype = c.itemType;
        stepWeaponClass(p, c.tag);
        EXPECT_EQ(p.itemmainweapontype, c.after) << c.itemType << " tag " << c.tag;
        EXPECT_NE(p.solores1[0], '\0');
    }
}

TEST(TraitEditRules, SkillRowsNameTheirTexts)
{
    EXPECT_EQ(skillRowTexts(0).name, 6041);
    EXPECT_EQ(skillRowTexts(18).description, 8327);
    EXPECT_EQ(skillRowTexts(19).name, 9400);
    EXPECT_EQ(skillRowTexts(73).description, 9700);
    // Row 110 has no name text and gives 0, though the higher row 152 has one.
    EXPECT_EQ(skillRowTexts(110).name, 0);
    EXPECT_EQ(skillRowTexts(152).name, 9578);
}

} // namespace
