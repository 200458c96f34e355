/*
 * Checks the item editor's rules: stepping through types and small types, the fixed name and
 * effect tables, captions with numbers, and the bonus page. Most tests run a table of inputs
 * against free functions. The bonus page tests hand bonusView an item from filledItem, a row from
 * rowWith and the captions of FakeTexts, whose made-up strings show which slot or text id was
 * asked for. The naming test uses the real language table instead and walks the small types with
 * the same step function the editor rules offer.
 */
#include "editor/ItemEditing.h"

#include "common/LanguageManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

using namespace item_edit;

TEST(ItemEditing, TypesWrapAndATypeChangeLandsOnTheNewTypesFirstSmallType)
{
    struct Case {
        int type;
        int next;
        int prev;
    };
    // Types run from 1 to 6 and wrap at both ends, so 6 goes on to 1 and 1 goes back to 6. A type
    // outside that range, such as 0, 7 or -3, lands on 1 in either direction.
    const Case cases[] = {{1, 2, 6}, {6, 1, 5}, {0, 1, 1}, {7, 1, 1}, {-3, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(nextNewType(c.type), c.next) << c.type;
        EXPECT_EQ(prevNewType(c.type), c.prev) << c.type;
    }
    // From type 6's small type 43 forward to type 1: its first small type; to type 2 always 18.
    EXPECT_EQ(smallTypeAfterTypeChange(1, 43), 7);
    // Type 2 also holds small type 17, so the first small type of a type need not be its lowest
    // number.
    EXPECT_EQ(smallTypeAfterTypeChange(2, 7), 18);
    EXPECT_EQ(smallTypeAfterTypeChange(2, 43), 18);
    EXPECT_EQ(smallTypeAfterTypeChange(3, 1), 19);
}

// The editor names its kinds with texts of its own table; an item of that type in the item tables must read the
// same, in the full name and in the basic one, and the horses' group is named as its one kind.
TEST(ItemEditing, EachKindReadsAsTheItemTablesNameItsType)
{
    // Making a std::string of the text lets the comparisons below go by content and not by
    // pointer.
    const auto text = [](int id) { return std::string(CLanguageManager::getInstance()->getText(std::uint32_t(id))); };
    for (int type = 1; type <= 6; ++type) {
        // Ends the walk: inserting a small type that was already seen gives false, which happens
        // once the steps have wrapped. Type 3 has the single kind 19, so its loop runs once.
        std::set<int> seen;
        for (int small = smallTypeAfterTypeChange(type, 0); seen.insert(small).second;
             small = stepSmallType(type, small, true)) {
            char full[128];
            char basic[128];
            EXPECT_EQ(text(smallTypeNameText(small)), itemTypeName(small, full, sizeof full)) << "small type " << small;
            EXPECT_EQ(text(smallTypeNameText(small)), itemTypeNameBasic(small, basic, sizeof basic))
                << "small type " << small;
        }
    }
    char horse[128];
    EXPECT_EQ(text(typeNameText(3)), itemTypeName(CGameItem::kHorseType, horse, sizeof horse));
}

TEST(ItemEditing, SmallTypesStepWithinTheirTypeAndWrap)
{
    struct Case {
        int type;
        int small;
        bool forward;
        int result;
    };
    // Type 1 wraps between 7 and 16: forward from 16 gives 7, back from 7 gives 16. A small type
    // that does not belong to it, such as 99, steps to its first one, 7. In type 3, 19 steps to
    // itself.
    const Case cases[] = {
        {1, 7, true, 8},   {1, 16, true, 7},  {1, 7, false, 16}, {1, 99, true, 7},  {2, 18, true, 17},
        {2, 18, false, 17}, {2, 17, false, 18}, {3, 19, true, 19}, {6, 35, false, 43}, {9, 35, true, 34},
        {4, 4, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stepSmallType(c.type, c.small, c.forward), c.result) << c.type << " " << c.small;
}

TEST(ItemEditing, NamesAndRowsOfTheFixedTables)
{
    // A number outside a table gives text id 0, row 0 or nullptr, and callers must check for that.
    // Index 0 has a text in the three name tables, but key 0 has no effect.
    EXPECT_EQ(typeNameText(0), 6066);
    EXPECT_EQ(typeNameText(6), 6070);
    EXPECT_EQ(typeNameText(7), 0);
    EXPECT_EQ(smallTypeNameText(0), 2104);
    EXPECT_EQ(smallTypeNameText(19), 6068);
    EXPECT_EQ(smallTypeNameText(5), 0);
    EXPECT_EQ(skillNameText(0), 6041);
    EXPECT_EQ(skillNameText(18), 6058);
    EXPECT_EQ(skillNameText(19), 0);
    EXPECT_EQ(screenRowOfSmallType(7), 1);
    EXPECT_EQ(screenRowOfSmallType(43), 28);
    EXPECT_EQ(screenRowOfSmallType(5), 0);
    // Keys and codes are separate numberings: key 35 has code 13 and key 1 has code 29. The
    // assertion ends the test before a null entry could be dereferenced.
    ASSERT_NE(effectOfKey(35), nullptr);
    EXPECT_EQ(effectOfKey(35)->code, 13);
    EXPECT_EQ(effectOfKey(35)->noValue, 1);
    EXPECT_EQ(effectOfKey(1)->code, 29);
    EXPECT_EQ(effectOfKey(1)->nameText, 17916);
    EXPECT_EQ(effectOfKey(0), nullptr);
    EXPECT_EQ(effectOfKey(42), nullptr);
    EXPECT_EQ(effectOfCode(122)->nameText, 17956);
    EXPECT_EQ(effectOfCode(7), nullptr);
}

TEST(ItemEditing, CaptionsTakeOneNumberAndNoFormat)
{
    // The first %d is replaced by the number and the rest is copied as it stands, so %s, %% and a
    // second %d come out unchanged. Without a %d the number is appended, after a space unless the
    // caption is empty or already ends in one.
    EXPECT_EQ(withNumber("Ability %d", 2), "Ability 2");
    EXPECT_EQ(withNumber("%s at %d%%", 1), "%s at 1%%");
    EXPECT_EQ(withNumber("%d and %d", 3), "3 and %d");
    EXPECT_EQ(withNumber("Other abilities", 3), "Other abilities 3");
    EXPECT_EQ(withNumber("Effect ", 1), "Effect 1");
    EXPECT_EQ(withNumber("", 2), "2");
    // The cut falls right before the plus sign and trims nothing, so "Morale +%d" keeps its
    // trailing space.
    EXPECT_EQ(upToPlus("Attack+ in the field"), "Attack");
    EXPECT_EQ(upToPlus("Morale +%d"), "Morale ");
    EXPECT_EQ(upToPlus("Haste"), "Haste");
}

// Text source for bonusView. The "+tail" shows whether a label was cut at its plus sign, and the
// number in it shows which id was looked up.
struct FakeTexts {
    std::string abilityCaption(int slot) const { return "ability" + std::to_string(slot); }
    std::string text(int id) const { return "text" + std::to_string(id) + "+tail"; }
};

TItemScreenInfo rowWith(int hasAttrs, int hasSkills, int effectCount)
{
    TItemScreenInfo row;
    row.id = 1;
    row.hasAttrs = hasAttrs;
    row.hasSkills = hasSkills;
    row.effectCount = effectCount;
    return row;
}

// Two abilities, one skill and two effects, which leaves the third ability slot and the second
// skill slot free to show the empty value. Effect 29 takes a strength and effect 11 does not, so
// both ways of showing one are covered.
TItemTemplate filledItem()
{
    TItemTemplate item;
    item.type = 7;
    item.abilityId[0] = 3;
    item.abilityValue[0] = 5;
    item.abilityId[1] = 4;
    item.abilityValue[1] = 6;
    item.skillId[0] = 2;
    item.effectKind[0] = 29;
    item.effectValue[0] = 40;
    item.effectKind[1] = 11;
    item.effectValue[1] = 1;
    return item;
}

TEST(ItemEditing, TheBonusPageFollowsTheRow)
{
    const TItemTemplate item = filledItem();
    struct Case {
        int effectCount;
        bool buttons[4];
    };
    // One allowed effect switches on two of the four buttons and two allowed effects all four; a
    // count of 5 must not reach past the last button.
    const Case cases[] = {{0, {false, false, false, false}}, {1, {true, true, false, false}},
                          {2, {true, true, true, true}}, {5, {true, true, true, true}}};
    for (const Case& c : cases) {
        const TItemScreenInfo row = rowWith(1, 1, c.effectCount);
        const TBonusView view = bonusView(&item, &row, FakeTexts());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(view.effectButtons[i], c.buttons[i]) << c.effectCount << " " << i;
    }
    const TItemScreenInfo row = rowWith(1, 1, 2);
    const TBonusView view = bonusView(&item, &row, FakeTexts());
    EXPECT_TRUE(view.abilityButtons);
    EXPECT_EQ(view.abilityName[0], "ability3");
    EXPECT_EQ(view.abilityValue[1], "6");
    EXPECT_EQ(view.abilityName[2], kEmptyValue);
    // Skill id 2 became text id 6043. Unlike the effect names below, a skill name is shown whole,
    // with what follows its plus sign.
    EXPECT_EQ(view.skillName[0], "text6043+tail");
    EXPECT_EQ(view.skillName[1], kEmptyValue);
    // Effect names end at their first "+"; the no-value effects 11, 12 and 13 show no strength.
    EXPECT_EQ(view.effectName[0], "text17916");
    EXPECT_EQ(view.effectValue[0], "40%");
    EXPECT_EQ(view.effectName[1], "text1570");
    EXPECT_EQ(view.effectValue[1], kEmptyValue);
    for (int code : {11, 12, 13})
        EXPECT_FALSE(effectHasValue(code)) << code;
    for (int code : {1, 10, 14, 122})
        EXPECT_TRUE(effectHasValue(code)) << code;
}

TEST(ItemEditing, WithoutARowNothingIsEditable)
{
    const TItemTemplate item = filledItem();
    // The item holds abilities, a skill and effects, yet a missing row blanks the labels as well
    // as disabling the buttons.
    const TBonusView view = bonusView(&item, nullptr, FakeTexts());
    EXPECT_FALSE(view.abilityButtons);
    EXPECT_FALSE(view.skillButtons);
    for (bool on : view.effectButtons)
        EXPECT_FALSE(on);
    for (const std::string& label : {view.abilityName[0], view.abilityValue[0], view.skillName[0],
                                     view.effectName[0], view.effectValue[0]})
        EXPECT_EQ(label, kEmptyValue);

    CItemScreenTable table;
    ASSERT_TRUE(table.loadFromText(R"({"itemscreen": [{"ID": 2, "ATTR": "1,2"}]})"));
    TItemTemplate noRowId = item;
    noRowId.type = 5; // a small type without a row
    EXPECT_EQ(rowOf(table, &noRowId), nullptr);
    EXPECT_EQ(rowOf(table, &item), nullptr); // small type 7 is row 1, which the table lacks
    TItemTemplate second = item;
    // Small type 8 belongs to row 2, the one row this table has.
    second.type = 8;
    ASSERT_NE(rowOf(table, &second), nullptr);
    EXPECT_EQ(rowOf(table, &second)->id, 2);
}

TEST(ItemEditing, WithoutATemplateOnlyTheEffectButtonsAreOff)
{
    // Both pointers are null, and the result differs from the test above, where only the row was.
    // The missing template must therefore be decided before the missing row, or the ability and
    // skill buttons would go off too.
    const TBonusView view = bonusView(nullptr, nullptr, FakeTexts());
    EXPECT_TRUE(view.abilityButtons);
    EXPECT_TRUE(view.skillButtons);
    EXPECT_FALSE(view.effectButtons[0]);
    EXPECT_EQ(view.abilityName[0], kEmptyValue);
}

} // namespace
