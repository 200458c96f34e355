// The skill list of the general details: values, names ticked from level 50, the special skill's row (no
// value past the valued special skills), the equipment skill's description by the set's tier, the detail
// button kept while the tutorial runs.
#include <gtest/gtest.h>

#include <string>

#include "../ListTestSupport.h"
#include "../ScreenFilePaths.h"
#include "common/ElementColumns.h"
#include "common/TextById.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/EquipmentTables.h"
#include "gui/lists/CSkillListVertical.h"
#include "gui/lists/ListRowCells.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

// Recovers the style number from the font size, which the fixture makes 100 + n for style n: a
// size of 104 gives 4. A node that is no ui::Text gives -1, which matches no style.
float skillTextStyle(Node* text)
{
    auto* t = dynamic_cast<ui::Text*>(text);
    return t != nullptr ? t->getFontSize() - 100.f : -1.f;
}

// The text a value cell is expected to hold: the caption, a colon and the number, so 20 ends in ":
// 20".
std::string valueText(int value)
{
    return std::string(textById(6633)) + ": " + std::to_string(value);
}

// Shows rows of one general's skills. An item is a pointer to an int holding the row number, while
// the general himself reaches the list through its user data, so a test changes the general and
// then fills or refreshes the rows.
class SkillListTest : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        StyleTables& t = StyleTables::get();
        // Style n refers to font size entry n, which is 100 + n, so each style can be told by its
        // size alone. This needs both tables to be empty beforehand, or the indexes would shift.
        for (int n = 0; n < 60; ++n) {
            t.fontSizes.push_back(100 + n);
            t.textStyles.push_back(TextStyleRow{99, n, 999});
        }
        list = CSkillListVertical::create(0, 0, 916, 600, nullptr, nullptr);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use the list
        // without checking it again.
        ASSERT_NE(list, nullptr);
        scene->addChild(list);
        list->setUserData(&general);
    }

    ui::CheckBox* nameBox(int row) { return dynamic_cast<ui::CheckBox*>(shownCell(list, row, CSkillListVertical::kNameCell)); }
    Node* valueCell(int row) { return shownCell(list, row, CSkillListVertical::kValueCell); }
    // Gives "?" when the row has no detail panel, so a missing panel shows up as a wrong text and
    // not as a null dereference.
    std::string description(int row)
    {
        Node* panel = shownCell(list, row, CGameListVertical4::kDetailPanelTag);
        return panel != nullptr ? getCellText(panel->getChildByTag(CSkillListVertical::kDescriptionChild)) : "?";
    }

    CGeneral general{21};
    CSkillListVertical* list = nullptr;
};

TEST_F(SkillListTest, ASkillIsTickedFromLevelFiftyAndShowsItsValue)
{
    CGameItem book;
    // The book names skill 3, to which the test gives no level of its own; carrying it is meant to
    // lift that skill to 50 or more. Skill 2 gets 18 directly and stays below. The two ASSERTs
    // confirm this before any row is judged.
    book.skill[0] = 3;
    book.skill[1] = -1;
    general.skill[2] = 18;
    general.item[3] = &book;
    ASSERT_LT(general.getSkillLevel(2), 50);
    ASSERT_GE(general.getSkillLevel(3), 50);
    int rows[] = {2, 3, 12};
    showItems(list, {&rows[0], &rows[1], &rows[2]});

    ui::CheckBox* unlearned = nameBox(0);
    ui::CheckBox* learned = nameBox(1);
    ASSERT_NE(unlearned, nullptr);
    ASSERT_NE(learned, nullptr);
    char buffer[256];
    EXPECT_EQ(getCellText(unlearned->getChildByTag(0)), getColumnCaption(82, buffer, int(sizeof buffer)));
    EXPECT_FALSE(unlearned->isSelected());
    EXPECT_FLOAT_EQ(skillTextStyle(unlearned->getChildByTag(0)), 49.f);
    EXPECT_TRUE(learned->isSelected());
    EXPECT_FLOAT_EQ(skillTextStyle(learned->getChildByTag(0)), 4.f);
    // The box only displays the state: with touch off, a click cannot change the tick.
    EXPECT_FALSE(unlearned->isTouchEnabled());
    EXPECT_FALSE(learned->isTouchEnabled());

    // The value belongs to the skill and not to the level reached: skill 2 shows 20 although it
    // stands below 50 and is unticked.
    EXPECT_EQ(getCellText(valueCell(0)), valueText(20));
    EXPECT_EQ(getCellText(valueCell(1)), valueText(15));
    EXPECT_EQ(getCellText(valueCell(2)), valueText(30));
    // The description ids run with the row number from 8309: row 2 gives 8311 and row 12 gives
    // 8321.
    EXPECT_EQ(description(0), textById(8311));
    EXPECT_EQ(description(2), textById(8321));
    EXPECT_EQ(list->getCellSize().width, 916.f);
    EXPECT_EQ(list->getExtraSize().height, 107.f);
}

TEST_F(SkillListTest, LevelFortyNineIsUntickedAndFiftyTicked)
{
    for (const int level : {49, 50}) {
        general.setSkillLevel(5, level);
        // Reads the level back to make sure nothing is added to it, since a bonus of 1 would carry
        // 49 over the limit.
        ASSERT_EQ(general.getSkillLevel(5), level);
        int row = 5;
        showItems(list, {&row});
        ui::CheckBox* box = nameBox(0);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isSelected(), level == 50) << level;
        EXPECT_FLOAT_EQ(skillTextStyle(box->getChildByTag(0)), level == 50 ? 4.f : 49.f) << level;
    }
}

TEST_F(SkillListTest, TheSpecialSkillRowShowsItsValueUpToNinetyOneAndNoneAbove)
{
    int row = CSkillListVertical::kSpecialSkillRow;
    general.specialskill = 13;
    showItems(list, {&row});
    EXPECT_TRUE(valueCell(0)->isVisible());
    EXPECT_EQ(getCellText(valueCell(0)), valueText(100));
    EXPECT_TRUE(nameBox(0)->isSelected());

    // skillValue counts special skills from 18 on, so special skill 1 is asked for as 19 and 91 as
    // 109. A result of 0, as for 50, is still a value; -1, as for 92, means there is none.
    EXPECT_EQ(CSkillListVertical::skillValue(18 + 1), 60);
    EXPECT_EQ(CSkillListVertical::skillValue(18 + 2), 40);
    EXPECT_EQ(CSkillListVertical::skillValue(18 + 50), 0);
    EXPECT_EQ(CSkillListVertical::skillValue(18 + 91), 100);
    EXPECT_EQ(CSkillListVertical::skillValue(18 + 92), -1);

    // A grown child's special skill has no value row: the reused row's value does not stay.
    general.specialskill = 147;
    list->refreshRows();
    EXPECT_FALSE(valueCell(0)->isVisible());
    EXPECT_TRUE(nameBox(0)->isSelected());

    // No special skill at all: the name turns to "---" and the value stays hidden.
    general.specialskill = 0;
    list->refreshRows();
    EXPECT_FALSE(valueCell(0)->isVisible());
    EXPECT_EQ(getCellText(nameBox(0)->getChildByTag(0)), "---");
}

TEST_F(SkillListTest, TheEquipmentSkillDescriptionFollowsTheSetTier)
{
    TEquipmentTables& tables = CGameItemManager::getInstance()->getEquipmentTables();
    // The tables are reached by reference in a shared manager, so the copy is put back at the end.
    // The checks in between are EXPECTs, which do not return early and so cannot skip the restore.
    const TEquipmentTables saved = tables;
    TEquipSkillInfo skill;
    skill.id = 7;
    skill.name = 8466;
    skill.desc[0] = 8309;
    skill.desc[1] = 8310;
    skill.desc[2] = 8311;
    skill.setItems = {900, 902, 903, 905};
    tables.equipSkills[7] = skill;
    CGameItem worn[4];
    // Each piece goes to the slot at the same index of this array: 900 to slot 0, 902 to 2, 903 to
    // 3 and 905 to 5.
    const int slots[] = {0, 2, 3, 5};
    for (int k = 0; k < 4; ++k) {
        worn[k].id = skill.setItems[std::size_t(k)];
        general.item[slots[k]] = &worn[k];
    }
    int row = CSkillListVertical::kEquipSkillRow;
    // The lowest level among the four pieces picks desc[lowest - 1]: levels 3, 3, 2, 3 give
    // desc[1], which is 8310.
    const struct {
        int lowest;
        int text;
    } tiers[] = {{3, 8311}, {2, 8310}, {1, 8309}};
    for (const auto& t : tiers) {
        // Puts all four pieces back to 3 before one is lowered, so a single weak piece has to
        // decide the tier.
        for (CGameItem& item : worn)
            item.equiplevel = 3;
        worn[2].equiplevel = t.lowest;
        showItems(list, {&row});
        EXPECT_EQ(description(0), textById(t.text)) << "lowest level " << t.lowest;
        EXPECT_EQ(getCellText(nameBox(0)->getChildByTag(0)), textById(8466));
        EXPECT_TRUE(nameBox(0)->isSelected());
        EXPECT_FALSE(valueCell(0)->isVisible());
    }
    // Without a whole set the weapon gives no skill: "---" and no value.
    general.item[5] = nullptr;
    list->refreshRows();
    EXPECT_EQ(getCellText(nameBox(0)->getChildByTag(0)), "---");
    EXPECT_FALSE(valueCell(0)->isVisible());
    // The worn items are locals while the general belongs to the fixture, so the slots are emptied
    // before the items go out of scope.
    for (int slot : slots)
        general.item[slot] = nullptr;
    tables = saved;
}

TEST_F(SkillListTest, TheDetailButtonStaysWhileTheTutorialRuns)
{
    int row = 0;
    // Set before showItems so that the row is filled with the tutorial already on.
    guideMode = true;
    showItems(list, {&row});
    Node* button = shownCell(list, 0, CGameListVertical4::kDetailButtonTag);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    guideMode = guideRunning = false;
}

// The row template's value text, the name check box with its text, and the description panel with its text.
TEST_F(SkillListTest, EveryTagPathOfTheRowTemplateResolves)
{
    // Each path lists child tags from the root down: {0, 1, 0} is the text inside the check box
    // {0, 1}. The call returns the paths it could not find, so a failure names them.
    EXPECT_EQ(pagetest::missingScreenPaths("skill_vertical_item.csb", {{0, 0}, {0, 1}, {0, 1, 0}, {0, 10000}, {0, 10000, 10}}),
              std::vector<std::string>{});
}

} // namespace
