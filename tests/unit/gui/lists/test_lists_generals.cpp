/*
 * Checks what the lists of a general's abilities, skills and special attributes write into their
 * rows, and how a list of generals resets its sort direction. The row tests set fields on a local
 * CGeneral, give it to the list, then look up cells by tag and compare their text, picture, style
 * or percentage. After a change to the general they fill the rows again through showItems or
 * refreshRows before looking. The fixture puts the ability steps and the special attribute table
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../ListTestSupport.h"
#include "common/TextById.h"
#include "general/AbilityStepTable.h"
#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "general/CSpecialAttributeManager.h"
#include "gui/widgets/AbilityBar.h"
#include "gui/widgets/AbilityGrade.h"
#include "gui/lists/CAbilityListVertical.h"
#include "gui/lists/CAbilityListVertical2.h"
#include "gui/lists/CGenaralFeatureList.h"
#include "gui/lists/CGeneralListVertical.h"
#include "gui/lists/CSkillListVertical2.h"
#include "common/ElementColumns.h"
#include "gui/lists/ListRowCells.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILoadingBar.h"
#include "ui/UIText.h"
#include "BuildPaths.h"

using namespace cocos2d;

namespace {

// Returning a std::string copies the caption, so the result stays valid after the local buffer is
// gone.
std::string caption(int column)
{
    char buffer[256];
    return getColumnCaption(column, buffer, int(sizeof buffer));
}

// The font size a text style left on a text: style n sets size row n, which is 100 + n.
float styleOf(Node* text)
{
    // A null node or one that is not a text gives -1, which matches no style number. A size of 121
    // gives 121 - 100 = 21.
    auto* t = dynamic_cast<ui::Text*>(text);
    return t != nullptr ? t->getFontSize() - 100.f : -1.f;
}

// Lists of a general's abilities, skills and attributes, with text styles that leave their number on a text's
// font size and the shipped special attribute table back after each test.
class GeneralListsTest : public ListTest {
protected:
    void SetUp() override
    {
        ListTest::SetUp();
        StyleTables& t = StyleTables::get();
        // Style n points at size row n only if both tables are empty when the loop starts, because
        // push_back appends. The middle value of TextStyleRow is the size row; the other two are
        // the same in each style.
        for (int n = 0; n < 60; ++n) {
            t.fontSizes.push_back(100 + n);
            t.textStyles.push_back(TextStyleRow{99, n, 999});
        }
        savedSteps = CAbilityStepTable::instance().steps();
    }
    // Runs after a failed assertion too, so a replaced table does not leak into the next test. The
    // steps come back from memory, the attributes from the shipped file.
    void TearDown() override
    {
        CAbilityStepTable::instance().setSteps(savedSteps);
        std::ifstream in(std::string(VARKELM_DATA_DIR) + "/" + CSpecialAttributeManager::kPath);
        std::stringstream shipped;
        shipped << in.rdbuf();
        CSpecialAttributeManager::getInstance()->loadFromText(shipped.str());
        ListTest::TearDown();
    }

    std::vector<int> savedSteps;
};

TEST_F(GeneralListsTest, AbilityGradePicturesByValue)
{
    // The values sit around the boundaries: 59 still gives picture 5 and 60 gives 4, 89 gives 2
    // and 90 gives 1. A negative value shares the lowest picture, and from 100 up the name has no
    // suffix.
    const struct {
        int value;
        const char* picture;
    } grades[] = {
        {-5, "elements/a1/public_29_5.png"}, {59, "elements/a1/public_29_5.png"}, {60, "elements/a1/public_29_4.png"},
        {69, "elements/a1/public_29_4.png"}, {70, "elements/a1/public_29_3.png"}, {80, "elements/a1/public_29_2.png"},
        {89, "elements/a1/public_29_2.png"}, {90, "elements/a1/public_29_1.png"}, {99, "elements/a1/public_29_1.png"},
        {100, "elements/a1/public_29.png"},  {256, "elements/a1/public_29.png"}};
    char buffer[64];
    for (const auto& g : grades)
        EXPECT_STREQ(getAbilityGradePicture(g.value, buffer, sizeof buffer), g.picture) << g.value;
}

TEST_F(GeneralListsTest, AbilityRowsShowNameGradeExperienceAndDescription)
{
    CAbilityListVertical* list = CAbilityListVertical::create(0, 0, 916, 600, nullptr, nullptr);
    scene->addChild(list);
    CGeneral g(12);
    g.ability[0] = 85;
    g.ability[1] = 40;
    g.abilityexp[0] = 30;
    g.abilityexp[1] = 7;
    // Base 85 costs 60 experience a point; base 40 cannot be trained (a 0 entry).
    std::vector<int> steps(CAbilityStepTable::kSize, 0);
    // The step table is indexed by the base value, so with 60 at entry 85 the 30 points held fill
    // half the bar: 30 / 60 = 50 percent. Entry 40 stays 0, and the 7 points held there must not
    // be divided by it.
    steps[85] = 60;
    CAbilityStepTable::instance().setSteps(steps);
    list->setUserData(&g);
    char buffer[64];
    const char* grade = getAbilityGradePicture(g.getAbility(0), buffer, sizeof buffer);
    frame(grade);
    // The items are addresses of these ints, and the list reads the ability index through them, so
    // the array has to outlive the rows.
    int indices[] = {0, 1};
    showItems(list, {&indices[0], &indices[1]});

    EXPECT_EQ(getCellText(shownCell(list, 0, CAbilityListVertical::kNameCell)), caption(50));
    EXPECT_EQ(getCellText(shownCell(list, 1, CAbilityListVertical::kNameCell)), caption(51));
    auto* value = dynamic_cast<ui::Button*>(shownCell(list, 0, CAbilityListVertical::kValueCell));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(getCellText(value->getChildByTag(0)), std::to_string(g.getAbility(0)));
    Sprite* normal = value->getRendererNormal()->getSprite();
    EXPECT_TRUE(normal != nullptr && normal->isFrameDisplayed(frame(grade))) << grade;

    auto* bar = dynamic_cast<ui::LoadingBar*>(shownCell(list, 0, CAbilityListVertical::kExpBarCell));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 50.f);
    bar = dynamic_cast<ui::LoadingBar*>(shownCell(list, 1, CAbilityListVertical::kExpBarCell));
    EXPECT_FLOAT_EQ(bar->getPercent(), 0.f) << "an untrainable base value leaves the bar empty, no division by 0";

    Node* panel = shownCell(list, 1, CGameListVertical4::kDetailPanelTag);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(getCellText(panel->getChildByTag(CAbilityListVertical::kDescriptionChild)), textById(8329));
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(GeneralListsTest, AbilityValuesAreMarkedForAnyHealthStateButZero)
{
    CAbilityListVertical* list = CAbilityListVertical::create(0, 0, 916, 600, nullptr, nullptr);
    scene->addChild(list);
    CGeneral g(13);
    g.ability[3] = 70;
    list->setUserData(&g);
    int index = 3;
    // Health 0 gives style 4, while 2, 13 and 14 give 21, so the mark depends on the value being
    // non-zero and not on its size. Calling showItems in each round fills the row from the changed
    // general.
    const struct {
        int health;
        float style;
    } cases[] = {{0, 4.f}, {13, 21.f}, {14, 21.f}, {2, 21.f}};
    for (const auto& c : cases) {
        g.setHealth(c.health);
        showItems(list, {&index});
        Node* value = shownCell(list, 0, CAbilityListVertical::kValueCell);
        ASSERT_NE(value, nullptr);
        EXPECT_FLOAT_EQ(styleOf(value->getChildByTag(0)), c.style) << "health " << c.health;
    }
}

TEST_F(GeneralListsTest, AbilityDetailButtonsStayWhileTheTutorialRuns)
{
    CAbilityListVertical* list = CAbilityListVertical::create(0, 0, 916, 600, nullptr, nullptr);
    scene->addChild(list);
    CGeneral g(14);
    list->setUserData(&g);
    int index = 0;
    // Raised before the rows are filled, so a list that took notice of it would already have
    // hidden the button.
    guideMode = true;
    showItems(list, {&index});
    Node* button = shownCell(list, 0, CGameListVertical4::kDetailButtonTag);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible()) << "this list follows its row-buttons flag alone";
    EXPECT_EQ(list->getExtraSize().width, 870.f);
    EXPECT_EQ(list->getExtraSize().height, 50.f);
    guideMode = guideRunning = false;
}

TEST_F(GeneralListsTest, TheCompactAbilityGridShowsThreeToARow)
{
    CAbilityListVertical2* list = CAbilityListVertical2::create(0, 0, 800, 300, nullptr, nullptr);
    scene->addChild(list);
    EXPECT_EQ(list->getColumns(), 3);
    EXPECT_EQ(list->getGeneral(), nullptr);
    CGeneral g(15);
    g.ability[4] = 95;
    g.ability[5] = 20;
    list->setGeneral(&g);
    // Abilities 4 and 5 become items 0 and 1, which fall into the first two of three columns, so
    // both rows must have the same y. The caption column is 50 plus the ability index, here 54.
    int indices[] = {4, 5};
    char buffer[64];
    frame(getAbilityGradePicture(g.getAbility(4), buffer, sizeof buffer));
    frame(getAbilityGradePicture(g.getAbility(5), buffer, sizeof buffer));
    showItems(list, {&indices[0], &indices[1]});
    Node* first = shownRow(list, 0);
    Node* second = shownRow(list, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(first->getPositionY(), second->getPositionY()) << "side by side";
    EXPECT_EQ(getCellText(first->getChildByTag(CAbilityListVertical2::kNameCell)), caption(54));
    auto* value = dynamic_cast<ui::ImageView*>(second->getChildByTag(CAbilityListVertical2::kValueCell));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->getTextureFile(), getAbilityGradePicture(g.getAbility(5), buffer, sizeof buffer));
    EXPECT_EQ(getCellText(value->getChildByTag(0)), std::to_string(g.getAbility(5)));
}

TEST_F(GeneralListsTest, SkillsAreTickedFromLevelFifty)
{
    CSkillListVertical2* list = CSkillListVertical2::create(0, 0, 600, 300, nullptr, nullptr);
    scene->addChild(list);
    EXPECT_EQ(list->getColumns(), 3);
    CGeneral g(16);
    // Trained skills stop at 18; a book he wears lifts skill 7 to the mastered level.
    g.skill[2] = 18;
    CGameItem book;
    book.skill[0] = 7;
    book.skill[1] = -1;
    // The general holds just the address of the book, so the book must stay alive while the slot
    // points at it.
    g.item[3] = &book;
    ASSERT_GE(g.getSkillLevel(7), CSkillListVertical2::kMasteredLevel);
    ASSERT_LT(g.getSkillLevel(2), CSkillListVertical2::kMasteredLevel);
    list->setGeneral(&g);
    int indices[] = {2, 7};
    showItems(list, {&indices[0], &indices[1]});
    auto* plain = dynamic_cast<ui::CheckBox*>(shownCell(list, 0, CSkillListVertical2::kCheckCell));
    auto* mastered = dynamic_cast<ui::CheckBox*>(shownCell(list, 1, CSkillListVertical2::kCheckCell));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(mastered, nullptr);
    EXPECT_FALSE(plain->isSelected());
    EXPECT_TRUE(mastered->isSelected());
    // The boxes only display a state: with touch on, a tap would flip the tick without changing
    // the skill.
    EXPECT_FALSE(plain->isTouchEnabled());
    EXPECT_FALSE(mastered->isTouchEnabled());
    // The caption column is 80 plus the skill index, and its style follows the tick: 4 when
    // mastered, 49 otherwise.
    EXPECT_EQ(getCellText(plain->getChildByTag(0)), caption(82));
    EXPECT_EQ(getCellText(mastered->getChildByTag(0)), caption(87));
    EXPECT_FLOAT_EQ(styleOf(plain->getChildByTag(0)), 49.f);
    EXPECT_FLOAT_EQ(styleOf(mastered->getChildByTag(0)), 4.f);

    g.item[3] = nullptr;
    list->refreshRows();
    mastered = dynamic_cast<ui::CheckBox*>(shownCell(list, 1, CSkillListVertical2::kCheckCell));
    EXPECT_FALSE(mastered->isSelected()) << "a pooled row is written again from the general";
    EXPECT_FLOAT_EQ(styleOf(mastered->getChildByTag(0)), 49.f);
}

TEST_F(GeneralListsTest, FeatureRowsStopAtTheFirstEmptyIdAndMarkInactiveAttributes)
{
    // This table serves the one test; TearDown loads the shipped one again. Row 6 carries a
    // condition of 5000 experience, and row 9 exists so that its absence from the list can only
    // come from the 0 before it.
    CSpecialAttributeManager::getInstance()->loadFromText(R"({"rows": [
        {"ID": 5, "NAME": 38451, "Class": 2, "DEPICT": 8330, "EffectDesc": 8331, "ConditionDesc": 8332},
        {"ID": 6, "NAME": 38452, "Class": 3, "EXPCONDITION": 5000},
        {"ID": 7, "NAME": 38453, "Class": 1},
        {"ID": 9, "NAME": 38454, "Class": 1}]})");
    CGenaralFeatureList* list = CGenaralFeatureList::create(0, 0, 900, 600, nullptr);
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    EXPECT_EQ(list->getExpandButton(), nullptr) << "no header buttons";
    EXPECT_EQ(list->getItemSpacing(), 5);
    Node* tmpl = static_cast<Node*>(list->getRowTemplate());
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(list->getCellSize(), tmpl->getContentSize()) << "rows as large as the template";

    CGeneral g(17);
    int ids[] = {5, 6, 7, 0, 9};
    std::copy(std::begin(ids), std::end(ids), g.specialattr);
    list->setGeneral(&g);
    ASSERT_EQ(list->getItemCount(), 3) << "the ids after the first 0 are not listed";
    EXPECT_EQ(*static_cast<int*>(list->getItem(2)), 7);

    EXPECT_EQ(getCellText(shownCell(list, 0, CGenaralFeatureList::kNameCell)), textById(38451));
    // Class 2 decides both the class text, 38452, and the picture file, 2.png; the attribute's own
    // id 5 appears in neither.
    EXPECT_EQ(getCellText(shownCell(list, 0, CGenaralFeatureList::kClassCell)), textById(38452));
    EXPECT_EQ(getCellText(shownCell(list, 0, CGenaralFeatureList::kEffectCell)), textById(8331));
    EXPECT_EQ(getCellText(shownCell(list, 0, CGenaralFeatureList::kConditionCell)), textById(8332));
    EXPECT_EQ(getCellText(shownCell(list, 0, CGenaralFeatureList::kDescriptionCell)), textById(8330));
    auto* picture = dynamic_cast<ui::ImageView*>(shownCell(list, 0, CGenaralFeatureList::kPictureCell));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getTextureFile(), "res/icons/gsa/2.png");

    auto* active = dynamic_cast<ui::Widget*>(shownRow(list, 0));
    auto* waiting = dynamic_cast<ui::Widget*>(shownRow(list, 1));
    ASSERT_NE(active, nullptr);
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(active->isEnabled());
    EXPECT_FALSE(shownCell(list, 0, CGenaralFeatureList::kInactiveMark)->isVisible());
    EXPECT_FALSE(waiting->isEnabled()) << "attribute 6 waits for experience";
    EXPECT_TRUE(shownCell(list, 1, CGenaralFeatureList::kInactiveMark)->isVisible());
    EXPECT_EQ(active->getContentSize(), list->getCellSize());

    // 6000 is above the 5000 that attribute 6 asks for, so refreshRows has to hide a mark that was
    // visible before.
    g.setExp(6000);
    list->refreshRows();
    EXPECT_FALSE(shownCell(list, 1, CGenaralFeatureList::kInactiveMark)->isVisible()) << "written again on each fill";

    CGeneral none(18);
    list->setGeneral(&none);
    EXPECT_EQ(list->getItemCount(), 0);
}

TEST_F(GeneralListsTest, TheDefaultSortDirectionComesBackWithEveryReset)
{
    Node* parent = Node::create();
    scene->addChild(parent);
    // The parent passed here is what gives the list a filter bar; the list made with a null parent
    // further down has none.
    CGeneralListVertical* list = CGeneralListVertical::create(0, 0, 744, 600, nullptr, parent);
    parent->addChild(list);
    list->setDefaultSortDirection(1);
    list->addSortOption("by id", 0);
    list->resetSortOptions();
    EXPECT_EQ(list->getSortDirection(), 1);
    list->setDefaultSortDirection(0);
    // Resetting the filters must restore the direction as well. The default is changed to 0 first,
    // so the 1 left by the previous reset cannot pass for the expected result.
    list->resetFilters();
    EXPECT_EQ(list->getSortDirection(), 0);

    CGeneralListVertical* bare = CGeneralListVertical::create(0, 0, 744, 600, nullptr, nullptr);
    scene->addChild(bare);
    // Without a filter bar the call has to return quietly instead of reaching through a null
    // pointer.
    bare->setDefaultSortDirection(1); // no bar: nothing to set
    EXPECT_EQ(bare->getFilterBar(), nullptr);
}

} // namespace
