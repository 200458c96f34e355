/*
 * Drives a CountingList through clicks, scrolling, sorting and clearing, and checks the selection,
 * row looks, sounds, scroll offset and number of row fills that result. The tests take a list from
 * list(), usually hand it a TGameListItems whose first two values are the items and the selection
 * limit, act on it, then read getters or what the callbacks recorded. Expected positions rest on a
 * row pitch of 58 and a view 300 high.
 */
#include <gtest/gtest.h>

#include "../ListTestSupport.h"
#include "BuildPaths.h"
#include "base/CCEventMouse.h"
#include "gui/framework/StyleTables.h"
#include "ui/UIImageView.h"
#include "ui/UISlider.h"

#include <fstream>
#include <sstream>
#include <string>

using namespace cocos2d;

namespace {

class ListWidgetTest : public ListTest {
protected:
    CountingList* list()
    {
        CountingList* l = CountingList::make();
        scene->addChild(l);
        return l;
    }
};

TEST_F(ListWidgetTest, GridRowsAndPreselectionScroll)
{
    CountingList* l = list();
    l->setColumns(3);
    GeneralRows seven({1, 2, 3, 4, 5, 6, 7});
    // Seven items fill two rows of three and leave one over, so the row count rounds up to 3.
    l->setItems(TGameListItems{&seven.items, 1, nullptr, nullptr, false});
    EXPECT_EQ(l->getRowCount(), 3);

    // Thirty items in three columns: ten rows of 58 in a view of 300, a scroll range of 280. The item at index 5
    // stands in row 2, a ninth of the way down.
    GeneralRows thirty({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30});
    // The preselected item is one row below the first of ten, so the offset is 280 * 1 / 9 = 31.1,
    // kept as 31.
    std::vector<void*> pre{thirty.items[5]};
    l->setItems(TGameListItems{&thirty.items, 1, &pre, nullptr, false});
    EXPECT_EQ(l->getRowCount(), 10);
    EXPECT_EQ(l->getScrollOffset(), 31);
    EXPECT_EQ(l->getSelectedItem(0), thirty.items[5]);
}

TEST_F(ListWidgetTest, SelectionLimitsAndSounds)
{
    CountingList* l = list();
    GeneralRows rows({1, 2, 3, 4, 5});
    std::vector<void*> toggled;
    std::vector<int> clicked;
    l->setItemToggledDelegate(fn<void*>([&](void* e) { toggled.push_back(e); }));
    l->setClickedDelegate(fn<int>([&](int i) { clicked.push_back(i); }));

    l->setItems(TGameListItems{&rows.items, 3, nullptr, nullptr, false});
    for (int i : {1, 2, 3})
        l->click(i);
    toggled.clear();
    l->click(4);
    EXPECT_EQ(l->getSelectedCount(), 3);
    EXPECT_FALSE(l->isIndexSelected(4));
    EXPECT_TRUE(toggled.empty()) << "a full selection refuses the fourth item";
    EXPECT_EQ(clicked.back(), 4) << "but the click is still reported";
    EXPECT_EQ(l->getRowLook(l->rowOf(4)), CGameListVertical2::kLookNormal);

    // Single selection moves; clicking the selected item again keeps it and reports it again.
    l->setItems(TGameListItems{&rows.items, 1, nullptr, nullptr, false});
    toggled.clear();
    l->click(1);
    l->click(2);
    EXPECT_EQ(l->getSelectedCount(), 1);
    EXPECT_EQ(l->getSelectedItem(0), rows.items[2]);
    EXPECT_EQ(l->getRowLook(l->rowOf(1)), CGameListVertical2::kLookNormal);
    EXPECT_EQ(l->getRowLook(l->rowOf(2)), CGameListVertical2::kLookSelected);
    l->click(2);
    EXPECT_EQ(l->getSelectedItem(0), rows.items[2]);
    // Moving the selection from item 1 to item 2 reports just the newly chosen item; the one that
    // lost its selection gets no entry. The third entry is the repeated click on item 2.
    EXPECT_EQ(toggled, (std::vector<void*>{rows.items[1], rows.items[2], rows.items[2]}));

    // The first row never sounds (its tag is 0); the others play the list's click sound.
    l->setClickSound(2);
    sounds.clear();
    l->click(0);
    l->click(3);
    EXPECT_EQ(sounds, (std::vector<int>{2}));
}

TEST_F(ListWidgetTest, MarkedItemsAndNoSelectionMode)
{
    CountingList* l = list();
    GeneralRows rows({1, 2, 3});
    int calls = 0;
    l->setItemToggledDelegate(fn<void*>([&](void*) { ++calls; }));
    l->setClickedDelegate(fn<int>([&](int) { ++calls; }));
    std::vector<void*> marked{rows.items[1]};
    l->setItems(TGameListItems{&rows.items, 3, nullptr, &marked, false});
    l->click(1);
    EXPECT_EQ(calls, 0) << "a marked item tells nobody";
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(l->getRowLook(l->rowOf(1)), CGameListVertical2::kLookMarked);

    // With a limit of 0 nothing can be selected, yet a click on an unmarked item still reaches one
    // of the two callbacks: calls goes from 0 to 1.
    l->setItems(TGameListItems{&rows.items, 0, nullptr, nullptr, false});
    l->click(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(l->getSelectedCount(), 0);

    l->setMaxSelected(0);
    EXPECT_EQ(l->getMaxSelected(), 0);
    l->setMaxSelected(4);
    EXPECT_EQ(l->getMaxSelected(), 4);
}

// With the shipped picture styles a row's picture tells a chosen officer from the others, and a marked one
// (who may not be chosen) from both: a player picking several for one order sees whom he picked.
TEST_F(ListWidgetTest, TheShippedRowLooksTellChosenMarkedAndPlainRowsApart)
{
    std::ifstream in(std::string(VARKELM_DATA_DIR) + "/" + styleTableFile(StyleTableKind::kPictureStyles));
    std::stringstream shipped;
    shipped << in.rdbuf();
    StyleTables& tables = StyleTables::get();
    tables.clear();
    ASSERT_GT(tables.parse(StyleTableKind::kPictureStyles, shipped.str(), "picture styles"), 6u);

    CountingList* l = list();
    GeneralRows rows({1, 2, 3});
    std::vector<void*> marked{rows.items[0]};
    l->setItems(TGameListItems{&rows.items, 3, nullptr, &marked, false});
    l->click(1);
    // A row that is missing or is no ImageView gives an empty name, which is why the plain look is
    // checked for being non-empty.
    const auto picture = [&](int index) {
        auto* row = dynamic_cast<ui::ImageView*>(l->rowOf(index));
        return row != nullptr ? row->getTextureFile() : std::string();
    };
    const std::string markedLook = picture(0), chosenLook = picture(1), plainLook = picture(2);
    tables.clear();
    EXPECT_FALSE(plainLook.empty());
    EXPECT_NE(chosenLook, plainLook);
    EXPECT_NE(markedLook, plainLook);
    EXPECT_NE(markedLook, chosenLook);
}

TEST_F(ListWidgetTest, SortingKeepsSelectionInItemOrder)
{
    CountingList* l = list();
    GeneralRows rows({5, 10, 9, 3});
    l->setItems(TGameListItems{&rows.items, 3, nullptr, nullptr, false});
    l->click(2); // 9
    l->click(3); // 3
    // The clicks came in the order 9, 3, but the selection is read back in the order of the sorted
    // items, so 3 comes first. Reversing the sort gives 10, 9, 5, 3 and makes 9 the first selected
    // item.
    l->sortItems(0, false);
    std::vector<void*> all;
    l->getAllItems(all);
    EXPECT_EQ(rows.order(all), (std::vector<int>{3, 5, 9, 10})) << "by value: 9 before 10";
    EXPECT_EQ(GeneralRows::idOf(l->getSelectedItem(0)), 3);
    EXPECT_EQ(GeneralRows::idOf(l->getSelectedItem(1)), 9);

    l->sortItems(0, true);
    all.clear();
    l->getAllItems(all);
    EXPECT_EQ(rows.order(all), (std::vector<int>{10, 9, 5, 3}));
    EXPECT_EQ(GeneralRows::idOf(l->getSelectedItem(0)), 9);
}

TEST_F(ListWidgetTest, ScrollingReusesABoundedPoolAndFillsOnlyNewCells)
{
    CountingList* l = list();
    std::vector<int> ids(1000);
    for (int i = 0; i < 1000; ++i)
        ids[std::size_t(i)] = i + 1;
    GeneralRows rows(ids);
    l->setItems(TGameListItems{&rows.items, 1, nullptr, nullptr, false});
    // 300 / 58 + 2 rows are in view at once.
    EXPECT_EQ(l->visibleRows(), 7);

    l->fills = 0;
    // Rows 0 to 6 were in view; one step shows 1 to 7, so six rows keep their content and row 7
    // alone needs a fill.
    l->scrollByRows(1);
    EXPECT_EQ(l->getFirstRow(), 1);
    EXPECT_EQ(l->fills, 1) << "only the row that came into view is filled";

    std::size_t most = 0;
    // There are more steps than rows, so the last ones press against the end of the range, 1000 *
    // 58 - 300 = 57700. On the way the pool may exceed the seven visible rows by one at most.
    for (int i = 0; i < 1200; ++i) {
        l->scrollByRows(1);
        most = std::max(most, l->getRowPool().size());
    }
    EXPECT_LE(most, 8u);
    EXPECT_EQ(l->getEndRow(), 1000);
    EXPECT_NE(l->rowOf(999), nullptr);

    // scrollToEnd and clearRows make the next refresh a rebuild.
    l->scrollToOffset(0.f);
    // Counting starts after the jump back to the top, so its fills are left out. A rebuild then
    // shows as one fill for each visible row.
    l->fills = 0;
    l->scrollToEnd();
    EXPECT_EQ(l->fills, l->visibleRows());
}

TEST_F(ListWidgetTest, EmptyListsGapsAndColumns)
{
    CountingList* l = list();
    l->updateRows(true);
    EXPECT_EQ(l->visibleRows(), 0);
    EXPECT_EQ(l->getOffsetSlider()->getMaxPercent(), 0);
    EXPECT_FALSE(l->getBarPanel()->isVisible());
    l->setScrollBarShown(true);
    EXPECT_FALSE(l->getBarPanel()->isVisible()) << "the list's own bar stays hidden";

    l->scrollByRows(-1);
    EXPECT_EQ(l->getScrollOffset(), 0);

    EXPECT_FLOAT_EQ(l->getCellPosition(0, 0).x, 50.f) << "one column: half the cell";
    // The gap opens below row 2: that row stays at 2 * 58 = 116 down, while row 3 moves from 174
    // to 214.
    l->setRowGap(2, 40);
    EXPECT_FLOAT_EQ(l->getCellPosition(2, 0).y, -116.f);
    EXPECT_FLOAT_EQ(l->getCellPosition(3, 0).y, -174.f - 40.f);
    l->clearRowGap(true);
    l->setColumns(4);
    // The columns share what the slider's thickness and 2 more units leave of the width of 400. A
    // slider 18 thick would give (400 - 18 - 2) / 4 = 95 per column, and column 1 centred at
    // 142.5.
    float slice = (400.f - l->getOffsetSlider()->getContentSize().height - 2.f) / 4.f;
    EXPECT_FLOAT_EQ(l->getCellPosition(0, 1).x, slice * 1.5f);
}

TEST_F(ListWidgetTest, ZeroPitchShowsNothingInsteadOfDividingByZero)
{
    CountingList* l = list();
    l->cell = Size(100.f, 0.f);
    // Cell height and spacing together make the row pitch, so both must be 0 to reach the case
    // where dividing by it has no result.
    l->setItemSpacing(0);
    GeneralRows rows({1, 2, 3});
    l->setItems(TGameListItems{&rows.items, 1, nullptr, nullptr, false});
    EXPECT_EQ(l->visibleRows(), 0);
    l->scrollByRows(1);
    EXPECT_EQ(l->getFirstRow(), 0);
}

TEST_F(ListWidgetTest, WheelScrollsOneRowUnlessTheTutorialRuns)
{
    CountingList* l = list();
    std::vector<int> ids(40);
    for (int i = 0; i < 40; ++i)
        ids[std::size_t(i)] = i + 1;
    GeneralRows rows(ids);
    l->setItems(TGameListItems{&rows.items, 1, nullptr, nullptr, false});
    EventMouse down(EventMouse::MouseEventType::MOUSE_SCROLL);
    down.setScrollData(0.f, 1.f);
    l->onMouseScroll(&down, 32);
    EXPECT_EQ(l->getScrollOffset(), 58);
    l->onMouseScroll(&down, 8);
    EXPECT_EQ(l->getScrollOffset(), 58) << "only kind 32 scrolls";
    guideMode = true;
    l->onMouseScroll(&down, 32);
    EXPECT_EQ(l->getScrollOffset(), 58);
    guideMode = guideRunning = false;
    EventMouse up(EventMouse::MouseEventType::MOUSE_SCROLL);
    up.setScrollData(0.f, -3.f);
    l->onMouseScroll(&up, 32);
    EXPECT_EQ(l->getScrollOffset(), 0);
}

TEST_F(ListWidgetTest, ClearingHidesAndForgets)
{
    CountingList* l = list();
    GeneralRows rows({1, 2});
    l->setItems(TGameListItems{&rows.items, 2, &rows.items, nullptr, false});
    EXPECT_EQ(l->getSelectedCount(), 2) << "preselection ignores nothing";
    l->clearItems();
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(l->getItemCount(), 0);
    EXPECT_EQ(l->getSelectedCount(), 0);
    // With no items left, index 0 is out of range, and the getters must answer with null and -1
    // instead of reading past the end.
    EXPECT_EQ(l->getItem(0), nullptr);
    EXPECT_EQ(l->getSelectedIndex(0), -1);
}

} // namespace
