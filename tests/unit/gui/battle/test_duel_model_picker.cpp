/*
 * Opens the duel model picker for a current entry and a sex, then checks what its list shows and
 * what it reports back. The fixture hooks the picker's callback and collects each chosen index in
 * a vector, so a test can tell a choice from a plain close. The list is read through its items for
 * the data and through the shown cells for the marks. A last test, without the fixture, loads the
 * screen files and looks up the tag paths in them.
 */
#include "../GuiFixture.h"
#include "../ListTestSupport.h"

#include "gui/framework/CPublicLayer.h"
#include "cocostudio/CSLoader.h"
#include "editor/DuelModelTable.h"
#include "gui/battle/BattleHudTags.h"
#include "gui/elements/CCommonCellList.h"
#include "gui/editors/CEditorSelectSolotypeUI.h"
#include "ui/UIText.h"

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

class DuelModelPickerTest : public GuiTest {
protected:
    void SetUp() override
    {
        // The base goes first: the scene handed to the public layer on the next line comes from
        // it.
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        picker = CEditorSelectSolotypeUI::getInstance();
        ASSERT_NE(picker, nullptr);
        picker->onModelChosen = [this](void* data, int index) {
            chosen.push_back(index);
            EXPECT_EQ(data, nullptr);
        };
    }
    void TearDown() override
    {
        picker->close();
        // The picker is reached through getInstance and the callback captures this fixture, so it
        // is cleared before the fixture goes away.
        picker->onModelChosen = nullptr;
        GuiTest::TearDown();
    }
    CCommonCellList* list() { return picker->getList(); }
    // The shown cell root of list item i (its tag is the entry index).
    Node* cellRoot(int i)
    {
        // Gives null when the row is not shown or has no child yet, so callers check before using
        // the cell.
        Node* row = shownRow(list(), i);
        return row != nullptr && row->getChildrenCount() > 0 ? row->getChildren().at(0) : nullptr;
    }
    bool shown() const { return picker->isVisible() && openScreenCount() > 0 && topOpenScreen() != nullptr; }

    CEditorSelectSolotypeUI* picker = nullptr;
    std::vector<int> chosen;
};

TEST_F(DuelModelPickerTest, MenListInThreeColumnsAndAClickChoosesTheEntry)
{
    picker->open(20, 1);
    step();
    EXPECT_TRUE(shown());
    ASSERT_EQ(list()->getItemCount(), 23);
    EXPECT_EQ(list()->getColumns(), 3);
    // 23 items in 3 columns fill 7 rows and start an eighth.
    EXPECT_EQ(list()->getRowCount(), 8);
    EXPECT_EQ(list()->getItemCount() - 7 * 3, 2) << "the last row holds two";
    int previous = 0;
    for (int i = 0; i < list()->getItemCount(); ++i) {
        const auto* entry = static_cast<const DuelModelEntry*>(list()->getItem(i));
        EXPECT_EQ(entry->sex, 1);
        // Starting from 0 and growing strictly, this also rules out duplicates and an index of 0.
        EXPECT_GT(entry->index, previous) << "index order";
        previous = entry->index;
    }
    ASSERT_EQ(list()->getSelectedCount(), 1);
    EXPECT_EQ(static_cast<const DuelModelEntry*>(list()->getSelectedItem(0))->index, 20);

    // Entry 20 is item 18 (entries 1..16, then 18..): its cell shows the mark, its neighbour not.
    Node* cell = cellRoot(18);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getTag(), 20);
    EXPECT_TRUE(cell->getChildByTag(4)->isVisible());
    ASSERT_NE(cellRoot(17), nullptr);
    EXPECT_FALSE(cellRoot(17)->getChildByTag(4)->isVisible());
    auto* name = dynamic_cast<ui::Text*>(cell->getChildByTag(0));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), CLanguageManager::getInstance()->getText(9024));

    Node* neighbour = shownRow(list(), 17);
    ASSERT_NE(neighbour, nullptr);
    // Entry 17 is not in this list, so items 0 to 15 are entries 1 to 16, item 16 is entry 18 and
    // item 17 is entry 19.
    list()->onItemClicked(neighbour, 17);
    EXPECT_EQ(chosen, std::vector<int>{19});
    EXPECT_EQ(picker->getSelectedIndex(), 19);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(topOpenScreen(), nullptr);
}

TEST_F(DuelModelPickerTest, WomenWithoutAFemaleCurrentEntryShowNoMarkAndOtherSexesNothing)
{
    // Entry 20 has sex 1, as the test above shows, so a list of sex 0 cannot hold it and nothing
    // is selected.
    picker->open(20, 0);
    step();
    EXPECT_EQ(list()->getItemCount(), 14);
    EXPECT_EQ(list()->getSelectedCount(), 0);
    for (int i = 0; i < list()->getItemCount(); ++i) {
        Node* cell = cellRoot(i);
        if (cell != nullptr) {
            EXPECT_FALSE(cell->getChildByTag(4)->isVisible()) << i;
        }
    }
    picker->open(20, 2);
    step();
    EXPECT_EQ(list()->getItemCount(), 0);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(DuelModelPickerTest, ClosingChoosesNothing)
{
    picker->open(25, 0);
    step();
    picker->close();
    EXPECT_FALSE(picker->isVisible()) << "the close button's action";
    EXPECT_EQ(topOpenScreen(), nullptr);
    picker->open(25, 0);
    step();
    picker->onMouseRightUp(nullptr, 1);
    EXPECT_FALSE(picker->isVisible());
    EXPECT_TRUE(chosen.empty());
    // Closing leaves the index passed to open as the selected one.
    EXPECT_EQ(picker->getSelectedIndex(), 25);
}

TEST(DuelModelPickerScreens, EachScreenFileHoldsTheTagsThePickerUses)
{
    struct Screen {
        const char* file;
        std::vector<std::string> paths;
    } screens[] = {
        {"res/layers/editor_solotypeselectui.csb", {"1000", "2000", "2000/987", "2000/5", "2000/6", "2000/500"}},
        {"res/layers/editor_solotype_list.csb", {"0", "0/0", "0/1", "0/2", "0/4", "0/5"}},
    };
    for (const Screen& s : screens) {
        Node* root = CSLoader::createNode(s.file);
        // A file that fails to load ends the test here, since the lookups below need its root.
        ASSERT_NE(root, nullptr) << s.file;
        for (const std::string& path : s.paths)
            EXPECT_NE(findByTagPath(root, path), nullptr) << s.file << " " << path;
    }
}

} // namespace
