// The general skill table that the skill list, the general editor and the desk's skill reference table read.
#include "editor/TraitEditRules.h"
#include "general/GeneralSkillTable.h"
#include "general/RelationRules.h"

#include <gtest/gtest.h>

namespace {

using generalskills::Row;

TEST(GeneralSkillTable, RowsGiveTheSkillsAndTheSpecialSkillBlocks)
{
    struct Case {
        int index;
        int name;
        int value;
        int description;
    };
    const Case cases[] = {
        {0, 6041, 20, 8309},    // the first skill
        {6, 6054, 15, 8315},    // the skills' names are not in text order
        {18, 6058, 15, 8327},   // the last skill
        {19, 9400, 60, 9600},   // special skill 1
        {31, 9412, 100, 9612},  // special skill 13
        {72, 9453, 30, 9653},   // special skill 54, the last of the first block
        {73, 9500, 40, 9700},   // special skill 55
        {109, 9536, 100, 9736}, // special skill 91, the last with a value
        {110, 0, 0, 0},         // special skill 92: no texts
        {111, 9537, 0, 9737},   // special skill 93
        {126, 9552, 0, 9752},
        {144, 0, 0, 0},
        {145, 9571, 0, 9753},   // special skill 127: the descriptions run on from the block before
        {152, 9578, 0, 9760},
        {153, 0, 0, 0},         // beyond the named blocks
        {229, 0, 0, 0},
        {230, 0, 0, 0},         // outside the table
        {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Row row = generalskills::row(c.index);
        EXPECT_EQ(row.nameText, c.name) << c.index;
        EXPECT_EQ(row.value, c.value) << c.index;
        EXPECT_EQ(row.descriptionText, c.description) << c.index;
    }
    EXPECT_EQ(generalskills::value(109), 100);
    EXPECT_EQ(generalskills::value(110), -1) << "no value above special skill 91";
    EXPECT_EQ(generalskills::specialSkillRow(1), 19);
}

TEST(GeneralSkillTable, TheReferenceTableListsNamedRowsThatAreNotHidden)
{
    for (int index : {0, 18, 19, 65, 73, 109, 111, 126, 145, 152})
        EXPECT_TRUE(generalskills::isListed(index)) << index;
    for (int index : {66, 72, 110, 127, 144, 153, 229, 230, -1})
        EXPECT_FALSE(generalskills::isListed(index)) << index;
    for (int index = 0; index < generalskills::kRows; ++index)
        if (isHiddenAbilityIndex(index)) {
            EXPECT_FALSE(generalskills::isListed(index)) << index;
        }
}

TEST(GeneralSkillTable, TheEditorsSkillRowsReadTheSameTable)
{
    for (int row = 0; row < trait_edit::kSkillRows; ++row) {
        const trait_edit::SkillRowTexts texts = trait_edit::skillRowTexts(row);
        EXPECT_EQ(texts.name, generalskills::row(row).nameText) << row;
        EXPECT_EQ(texts.description, generalskills::row(row).descriptionText) << row;
    }
    EXPECT_EQ(trait_edit::skillRowTexts(trait_edit::kSkillRows).name, 0) << "the editor's page ends at row 152";
}

} // namespace
