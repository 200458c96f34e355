/*
 * Drives the pooled element table through the calls its buttons, rows and headers lead to, and
 * reads the outcome back from the inner list, the delegates and the recorded sounds and notices. A
 * table is fetched by key, opened on a list of generals with column groups and a selection limit,
 * then closed. Tables, the language and the column table are shared between tests, so tests that
 * load column widths empty them again at the end. The later tests need no open table: they check
 * cell comparison, column layouts and column table parsing directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../ListTestSupport.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/elements/CGameListVertical3.h"
#include "common/ElementColumns.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIScrollView.h"

using namespace cocos2d;

namespace {

class ElementTableTest : public ListTest {
protected:
    // One tab showing the generals' ids.
    std::vector<ColumnGroup> idColumns()
    {
        ColumnGroup g;
        g.columns[0] = 0;
        g.count = 1;
        g.caption = 1700;
        return {g};
    }

    // Opens the main table on the ids, with limit as the most rows that can be selected. A
    // function that returns a value cannot use ASSERT, so a missing table is only recorded here
    // and returned as null; callers that go on to use the table assert on it themselves.
    CGameElementList* openMain(GeneralRows& rows, int limit, bool confirmShown = true)
    {
        CGameElementList* t = CGameElementList::getMain();
        EXPECT_NE(t, nullptr);
        if (t != nullptr)
            t->openList(rows.items, idColumns(), limit, nullptr, nullptr, 1, confirmShown, true, 2);
        return t;
    }

    // Turns the inner list's item pointers back into ids, in shown order, so that tests can
    // compare plain numbers.
    std::vector<int> shownOrder(CGameElementList* t, GeneralRows& rows)
    {
        std::vector<void*> all;
        t->getInnerList()->getAllItems(all);
        return rows.order(all);
    }
};

TEST_F(ElementTableTest, PoolHandsOutOneTablePerKey)
{
    GeneralRows rows({1, 2, 3});
    CGameElementList* t = openMain(rows, 1);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isGeneralMarkerSet());
    EXPECT_EQ(CGameElementList::getMain(), t) << "key 2 asked again while open";
    EXPECT_EQ(topOpenScreen()->screen, t);

    // This table is handed out but not opened. The next key still gets a different one, so a table
    // is taken from the moment it is fetched, not from its opening.
    CGameElementList* handedOut = CGameElementList::getCityList();
    EXPECT_NE(handedOut, t);
    EXPECT_NE(CGameElementList::getEquipList(), handedOut) << "a handed-out table keeps its key";

    // Closing resets the owner key to 0, which is what lets the pool give the same table to
    // another key.
    t->closeList();
    EXPECT_EQ(t->getOwnerKey(), 0);
    EXPECT_FALSE(t->isGeneralMarkerSet());
    EXPECT_EQ(CGameElementList::getUnitList(), t) << "a closed table is free for any key";
    // Four keys need just three tables: main, city and equip took one each, and unit took over the
    // table that main had closed.
    EXPECT_EQ(CGameElementList::pool().size(), 3u);
}

TEST_F(ElementTableTest, HeaderClicksSortDescendingThenAscending)
{
    GeneralRows rows({4, 12, 7, 30});
    CGameElementList* t = openMain(rows, 2);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getHeaderButton(0)->getTag(), 0) << "the header button carries its column id";
    // Selects the second row before any sorting. The selection has to follow the item and not the
    // row index: 12 stands at index 1 when descending but at index 2 when ascending, and is still
    // the selected one at the end.
    t->getInnerList()->onItemClicked(t->getInnerList()->getRowPool()[1], 1); // 12

    // The first click on a column sorts it descending, and each further click here turns the
    // direction round.
    t->onHeaderClicked(0);
    EXPECT_EQ(shownOrder(t, rows), (std::vector<int>{30, 12, 7, 4}));
    t->onHeaderClicked(0);
    EXPECT_EQ(shownOrder(t, rows), (std::vector<int>{4, 7, 12, 30}));
    t->onHeaderClicked(0);
    EXPECT_EQ(shownOrder(t, rows), (std::vector<int>{30, 12, 7, 4}));
    EXPECT_EQ(t->getSelectedCount(), 1);
    EXPECT_EQ(GeneralRows::idOf(t->getSelected(0)), 12);
    EXPECT_EQ(sounds, (std::vector<int>{0, 0, 0}));
}

TEST_F(ElementTableTest, ConfirmMayKeepTheTableOpenButCancelAlwaysCloses)
{
    GeneralRows rows({1, 2});
    CGameElementList* t = openMain(rows, 1);
    ASSERT_NE(t, nullptr);
    std::vector<int> buttons;
    // Written to keep on both calls. The nonzero value holds the table open after confirm, while
    // cancel closes it in spite of the same answer.
    int keepWith = 1;
    t->setResultDelegate(fn<CGameElementList*, int, int*>([&](CGameElementList*, int button, int* keep) {
        buttons.push_back(button);
        *keep = keepWith;
    }));
    t->getInnerList()->onItemClicked(t->getInnerList()->getRowPool()[1], 1);
    t->confirm(true);
    EXPECT_TRUE(t->isOpen());
    EXPECT_EQ(t->getSelectedCount(), 1) << "a refused choice keeps its selection";
    t->cancel();
    EXPECT_FALSE(t->isOpen());
    // The delegate is told 0 for confirm and 1 for cancel.
    EXPECT_EQ(buttons, (std::vector<int>{0, 1}));
    EXPECT_TRUE(t->hasResultDelegate()) << "the result delegate outlives the close";
}

TEST_F(ElementTableTest, ANotCancelableTableIgnoresTheRightButtonButSounds)
{
    GeneralRows rows({1});
    CGameElementList* t = openMain(rows, 1);
    ASSERT_NE(t, nullptr);
    t->setCancelable(false);
    EXPECT_FALSE(t->getCancelButton()->isVisible());
    EXPECT_TRUE(t->getConfirmButton()->isVisible());
    // The refused right click still leaves one sound, number 1, so the player hears that the click
    // was taken in. Once the table is cancelable again, the same call closes it.
    t->onMouseRightUp(nullptr, 1);
    EXPECT_TRUE(t->isOpen());
    EXPECT_EQ(sounds, (std::vector<int>{1}));
    t->setCancelable(true);
    t->onMouseRightUp(nullptr, 1);
    EXPECT_FALSE(t->isOpen());
}

TEST_F(ElementTableTest, OpeningSetsTheSelectAllBoxAndTabs)
{
    GeneralRows none({});
    CGameElementList* t = CGameElementList::getEditorList();
    ASSERT_NE(t, nullptr);
    t->openList(none.items, idColumns(), 2, nullptr, nullptr, 1, true, true, 0);
    EXPECT_FALSE(t->getSelectAllBox()->isEnabled()) << "nothing to select";
    GeneralRows rows({1, 2});
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(0, groups);
    // Opens the same table again without closing it first, so the box state from the empty list
    // has to be worked out anew. Both rows are preselected and the limit is 2, so the selection is
    // already full and the box starts ticked.
    t->openList(rows.items, groups, 2, &rows.items, nullptr, 1, true, true, 0);
    EXPECT_TRUE(t->getSelectAllBox()->isSelected()) << "the preselection fills the selection mode";
    EXPECT_TRUE(t->getSelectAllBox()->isEnabled());
    // The layout for kind 0 has sixteen groups, so tabs 0 to 15 are in use and tab 16 stays
    // hidden. The request for group 40 below is therefore cut to 15.
    EXPECT_TRUE(t->getTab(15)->isVisible());
    EXPECT_FALSE(t->getTab(16)->isVisible());
    t->switchGroup(40, true);
    EXPECT_EQ(t->getCurrentGroup(), 15) << "a tab past the last group shows the last";
}

// The tabs fill their column's width: a "more below" arrow there would stand over a tab's caption.
TEST_F(ElementTableTest, TheTabColumnShowsNoArrowOverItsCaptions)
{
    GeneralRows rows({1, 2});
    std::vector<ColumnGroup> groups;
    CGameElementList::setupColumns(0, groups);
    CGameElementList* t = CGameElementList::getMain();
    ASSERT_NE(t, nullptr);
    t->openList(rows.items, groups, 2, nullptr, nullptr, 1, true, true, 0);
    ui::ScrollView* column = nullptr;
    // Climbs from the first tab through its parents until it meets the scroll view that holds the
    // tabs.
    for (Node* n = t->getTab(0); n != nullptr && column == nullptr; n = n->getParent())
        column = dynamic_cast<ui::ScrollView*>(n);
    ASSERT_NE(column, nullptr);
    // Without this the test could pass for the wrong reason: a column whose tabs all fit has no
    // need of an arrow.
    ASSERT_GT(column->getInnerContainerSize().height, column->getContentSize().height) << "more tabs than shown";
    // An arrow may be missing altogether or exist and be hidden; both count as not shown.
    for (Node* arrow : {column->getTopArrow(), column->getBottomArrow()})
        EXPECT_TRUE(arrow == nullptr || !arrow->isVisible());
}

TEST_F(ElementTableTest, RowClickConfirmsAtOnceWithoutAConfirmButton)
{
    GeneralRows rows({1, 2});
    // With the confirm button hidden, a single row click has to do the work of both selecting and
    // confirming.
    CGameElementList* t = openMain(rows, 1, false);
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->getConfirmButton()->isVisible());
    int selections = 0;
    t->setSelectionDelegate(fn<CGameElementList*, int*>([&](CGameElementList*, int*) { ++selections; }));
    int results = 0;
    // The selection is checked inside the delegate, where the chosen row must still be readable.
    // The keep value is left untouched, and the table then closes.
    t->setResultDelegate(fn<CGameElementList*, int, int*>([&](CGameElementList* table, int button, int*) {
        ++results;
        EXPECT_EQ(button, 0);
        EXPECT_EQ(table->getSelectedCount(), 1);
    }));
    t->getInnerList()->onItemClicked(t->getInnerList()->getRowPool()[1], 1);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(results, 1);
    EXPECT_FALSE(t->isOpen());
    // The result delegate behaves differently: it stays set after a close, as the confirm test
    // checks.
    EXPECT_FALSE(t->hasSelectionDelegate()) << "closing drops the selection delegate";
}

TEST_F(ElementTableTest, OpenListenersAreToldInTheirOrderUntilDropped)
{
    CGameElementList* t = CGameElementList::getMain();
    ASSERT_NE(t, nullptr);
    std::vector<std::pair<int, bool>> told;
    // The listeners are registered as 1, 0, 2 to show that the number decides the order and not
    // the time of registration. Number 2 is never told, so only 0 and 1 appear in the result.
    t->setOpenListener(1, fn<bool>([&](bool open) { told.emplace_back(1, open); }));
    t->setOpenListener(0, fn<bool>([&](bool open) { told.emplace_back(0, open); }));
    t->setOpenListener(2, fn<bool>([&](bool open) { told.emplace_back(2, open); }));
    GeneralRows rows({1, 2});
    openMain(rows, 1);
    t->closeList();
    EXPECT_EQ(told, (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {0, false}, {1, false}}));

    // The pooled table outlives this test: its listeners are dropped before the counts they write go.
    t->setOpenListener(0, nullptr);
    t->setOpenListener(1, nullptr);
    told.clear();
    openMain(rows, 1);
    t->closeList();
    EXPECT_TRUE(told.empty());
}

TEST_F(ElementTableTest, SelectAllTakesTheNextFreeItemsUpToTheLimit)
{
    GeneralRows rows({1, 2, 3, 4, 5, 6, 7});
    // Indices 0 and 2 start selected and index 1 is marked. With a limit of 5 there is room for
    // three more: select all passes over the marked item, takes indices 3, 4 and 5, and leaves
    // index 6 out.
    std::vector<void*> pre{rows.items[0], rows.items[2]};
    std::vector<void*> marked{rows.items[1]};
    CGameElementList* t = CGameElementList::getMain();
    ASSERT_NE(t, nullptr);
    t->openList(rows.items, idColumns(), 5, &pre, &marked, 1, true, true, 0);
    t->onSelectAll(true);
    EXPECT_EQ(t->getSelectedCount(), 5);
    CGameListVertical3* inner = t->getInnerList();
    for (int i : {0, 2, 3, 4, 5})
        EXPECT_TRUE(inner->isIndexSelected(i)) << i;
    EXPECT_FALSE(inner->isIndexSelected(1));
    // Unticking clears the whole selection, the preselected rows included.
    t->onSelectAll(false);
    EXPECT_EQ(t->getSelectedCount(), 0);
}

TEST_F(ElementTableTest, SearchPutsSelectedThenMatchesFirst)
{
    GeneralRows rows({5, 15, 27, 150, 8});
    std::vector<void*> pre{rows.items[4]};
    CGameElementList* t = CGameElementList::getMain();
    ASSERT_NE(t, nullptr);
    t->openList(rows.items, idColumns(), 2, &pre, nullptr, 1, true, true, 0);
    // The blanks around the text are ignored. The selected 8 leads although it does not match,
    // then come the ids containing a 5 in their old order (5, 15, 150), and 27 goes last.
    t->onSearchText("  5 ");
    EXPECT_EQ(shownOrder(t, rows), (std::vector<int>{8, 5, 15, 150, 27}));
    t->onSearchText("99");
    // A search without a match tells the player through notice 25084 instead of reordering the
    // rows.
    EXPECT_EQ(notices, (std::vector<int>{25084}));
    EXPECT_EQ(shownOrder(t, rows), (std::vector<int>{8, 5, 15, 150, 27})) << "no match changes nothing";
}

// The columns scroll only as far as the last one needs to come into view: a table that fits its frame does not
// scroll at all and shows neither arrow (the tables wider than their frames are played in the news journey).
TEST_F(ElementTableTest, SwipesScrollTheColumnsNoFurtherThanTheLastOneNeeds)
{
    GeneralRows rows({1});
    CGameElementList* t = openMain(rows, 1);
    ASSERT_NE(t, nullptr);
    CGameListVertical3* inner = t->getInnerList();
    // The lowest allowed header position. Zero means that there is nothing to scroll, so the big
    // swipes both ways and the arrow step below must all end at 0.
    EXPECT_FLOAT_EQ(t->minColumnScroll(), 0.f);
    inner->scrollColumnsBy(-2000);
    EXPECT_FLOAT_EQ(t->getHeaderNode()->getPositionX(), 0.f);
    inner->scrollColumnsBy(1500);
    EXPECT_FLOAT_EQ(t->getHeaderNode()->getPositionX(), 0.f);
    EXPECT_FALSE(t->getColumnArrow(true)->isVisible());
    EXPECT_FALSE(t->getColumnArrow(false)->isVisible());
    t->stepColumns(true);
    EXPECT_FLOAT_EQ(t->getHeaderNode()->getPositionX(), 0.f);
}

// A table far wider than its frame: the arrows and a drag stop only where a column starts at the view's left, the
// last stop brings the last column in whole, and at every stop a column is drawn exactly when it lies whole in
// the view, its caption and its cells alike.
TEST_F(ElementTableTest, TheColumnsMoveAWholeColumnAtATimeAndOnlyWholeOnesAreDrawn)
{
    setLanguageId(0);
    // Rows are indexed by column id, so this sets the width of column 0 to 600, and language 0
    // reads the ANDROID_EN value. Twelve copies of that column then outgrow the frame.
    ASSERT_TRUE(parseElementColumnTable(R"({"rows":[{"LanguageID":5,"ANDROID_EN":600,"ANDROID_CN":600}]})"));
    GeneralRows rows({1234567890, 7});
    ColumnGroup wide;
    wide.count = 12;
    wide.caption = 1700;
    for (int i = 0; i < wide.count; ++i)
        wide.columns[i] = 0;
    CGameElementList* t = CGameElementList::getMain();
    ASSERT_NE(t, nullptr);
    t->openList(rows.items, {wide}, 1, nullptr, nullptr, 1, true, true, 0);
    ASSERT_LT(t->minColumnScroll(), 0.f) << "the sample columns fit the frame: nothing is checked";
    CGameListVertical3* inner = t->getInnerList();
    Node* header = t->getHeaderNode();
    auto expectWholeColumnsDrawn = [&](const std::string& where) {
        const float offset = header->getPositionX();
        // An offset that is its own nearest stop is a stop, so this fails whenever the columns
        // rest partway through one.
        EXPECT_FLOAT_EQ(t->nearestColumnStop(offset), offset) << where << ": the columns stopped mid-column";
        int drawn = 0;
        // Starts at 1 because column 0 is not part of the scrolling strip. The strip's first child
        // is the cell of column 1, hence the index j - 1 below.
        for (int j = 1; j < wide.count; ++j) {
            const bool whole = t->isColumnWhole(j, offset);
            drawn += whole ? 1 : 0;
            EXPECT_EQ(t->getHeaderButton(j)->isVisible(), whole) << where << ", caption " << j;
            for (Node* row : inner->getRowPool()) {
                Node* strip = row->getChildByTag(CGameListVertical3::kScrollingTag)->getChildren().at(0);
                // Header and rows are moved separately, so every pooled row has to carry the same
                // offset or its cells would stand under the wrong captions.
                EXPECT_EQ(strip->getPositionX(), offset) << where;
                EXPECT_EQ(strip->getChildren().at(j - 1)->isVisible(), whole) << where << ", cell " << j;
            }
        }
        // Guards against a view where all columns are hidden, which would otherwise agree with
        // isColumnWhole at each step.
        EXPECT_GT(drawn, 0) << where;
    };
    expectWholeColumnsDrawn("opened");
    EXPECT_FALSE(t->isColumnWhole(wide.count - 1, 0.f));
    // The press count is bounded so that an arrow that never hides fails the checks below instead
    // of looping forever. Twelve columns allow at most eleven presses.
    for (int press = 1; press < wide.count && t->getColumnArrow(true)->isVisible(); ++press) {
        const float before = header->getPositionX();
        t->stepColumns(true);
        EXPECT_LT(header->getPositionX(), before);
        expectWholeColumnsDrawn("right " + std::to_string(press));
    }
    EXPECT_FALSE(t->getColumnArrow(true)->isVisible());
    EXPECT_FLOAT_EQ(header->getPositionX(), t->minColumnScroll());
    EXPECT_TRUE(t->isColumnWhole(wide.count - 1, header->getPositionX())) << "the last column never comes in whole";
    t->stepColumns(false);
    expectWholeColumnsDrawn("left");
    // A drag follows the finger a column at a time: less than half a column back stays, more moves on.
    inner->resetColumnScroll();
    // A drag of 40 is less than half a column, so the header settles back at 0, while the drag of
    // 400 after it moves on to a later stop.
    inner->scrollColumnsBy(-40);
    EXPECT_FLOAT_EQ(header->getPositionX(), 0.f);
    inner->scrollColumnsBy(-400);
    EXPECT_LT(header->getPositionX(), 0.f);
    expectWholeColumnsDrawn("dragged");
    // Far more than the columns can move, so the drag is cut off at the last stop.
    inner->scrollColumnsBy(-4000);
    EXPECT_FLOAT_EQ(header->getPositionX(), t->minColumnScroll());
    t->closeList();
    // The column table is shared by the whole program; emptying it keeps the 600 from changing the
    // widths in later tests.
    parseElementColumnTable("{}");
}

TEST_F(ElementTableTest, AColumnIsAsWideAsItsWidestTextEvenFarDownALongTable)
{
    // Opens a table on the given ids, reads the width of column 0 and closes it again before the
    // local rows go out of scope. Without a table the width is 0.
    auto widthOf = [this](std::vector<int> ids) {
        GeneralRows rows(std::move(ids));
        CGameElementList* t = openMain(rows, 1);
        const float width = t != nullptr ? t->shownColumnWidth(0) : 0.f;
        if (t != nullptr)
            t->closeList();
        return width;
    };
    setLanguageId(0);
    ASSERT_TRUE(parseElementColumnTable(R"({"rows":[{"LanguageID":5,"ANDROID_EN":600,"ANDROID_CN":600}]})"));
    const float narrow = widthOf({7});
    const float wide = widthOf({1234567890});
    // If both texts gave the same width, the comparison for the long table would prove nothing.
    ASSERT_GT(wide, narrow) << "the wide id does not widen its column at all";
    // The only wide id comes after 700 narrow ones, so measuring just the first rows would give
    // the narrow width.
    std::vector<int> longTable(700, 7);
    longTable.push_back(1234567890);
    EXPECT_FLOAT_EQ(widthOf(longTable), wide) << "the last row of a long table was not measured";
    parseElementColumnTable("{}");
}

TEST_F(ElementTableTest, CallerSortLeavesTheHeaderStateAlone)
{
    GeneralRows rows({3, 10, 9});
    // The header's sort column is global state. Setting it to 42 beforehand shows whether sorting
    // a caller's own list on column 0 overwrites it.
    setElementSortColumn(42);
    std::vector<void*> list = rows.items;
    CGameElementList::sortElements(list, 0, true);
    // Ascending by value: compared as plain text, 10 would come before 3.
    EXPECT_EQ(rows.order(list), (std::vector<int>{3, 9, 10}));
    EXPECT_EQ(elementSortColumn(), 42);
}

// Whole numbers compare by value, so 9 comes before 10 and +4 equals 4. Texts that are not
// numbers, the empty one included, come after numbers. Two such texts compare by character: ---
// follows *** because '-' has the higher code. The twenty-digit case does not fit in 64 bits and
// must still rank above 1.
TEST(ElementOrder, CellTextsCompareNumbersByValue)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"9", "10", -1},
        {"-5", "3", -1},
        {"3", "-5", 1},
        {"---", "100", 1},
        {"***", "-7", 1},
        {"---", "***", 1},
        {"12", "12", 0},
        {"ab", "abc", -1},
        {"b", "a", 1},
        {"", "0", 1},
        {"+4", "4", 0},
        {"4x", "40", 1},
        {"99999999999999999999", "1", 1},
    };
    for (const Case& c : cases) {
        int got = compareCellTexts(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since only its sign matters and not its size.
        EXPECT_EQ((got > 0) - (got < 0), c.order) << c.a << " vs " << c.b;
    }
}

// Some columns are sorted by the text of another column, such as 1 by 141. A column without such a
// partner, like 13, gives back its own id.
TEST(ElementOrder, SortTextColumns)
{
    EXPECT_EQ(elementSortTextColumn(1), 141);
    EXPECT_EQ(elementSortTextColumn(149), 152);
    EXPECT_EQ(elementSortTextColumn(429), 426);
    EXPECT_EQ(elementSortTextColumn(13), 13);
}

class ElementLayoutTest : public ::testing::Test {
protected:
    // The language is global and these tests change it, so it goes back to 0 even when an
    // assertion ends a test early.
    void TearDown() override { setLanguageId(0); }
};

TEST_F(ElementLayoutTest, LayoutsByKindAndLanguage)
{
    std::vector<ColumnGroup> g;
    ASSERT_NE(setupElementColumns(29, g), nullptr);
    ASSERT_EQ(g.size(), 17u);
    EXPECT_EQ(g[0].caption, 1699) << "the own tab's caption, not the mark 134 for nothing here";
    EXPECT_EQ(g[0].count, 10);
    EXPECT_EQ(g[0].columns[1], 18);

    setLanguageId(0);
    g.clear();
    // Layouts depend on the language as well as the kind: kind 39 has three tabs in language 0 and
    // two in language 6, and the group at index 14 of kind 0 has ten columns against nine.
    setupElementColumns(39, g);
    EXPECT_EQ(g.size(), 3u);
    g.clear();
    setupElementColumns(0, g);
    EXPECT_EQ(g[14].count, 10);
    setLanguageId(6);
    g.clear();
    setupElementColumns(39, g);
    EXPECT_EQ(g.size(), 2u);
    g.clear();
    setupElementColumns(0, g);
    EXPECT_EQ(g[14].count, 9);

    // A kind without a layout gives null and leaves the vector empty, so callers have to check the
    // result before they use a first group.
    for (int kind : {36, 108, 1018, 5000}) {
        g.clear();
        EXPECT_EQ(setupElementColumns(kind, g), nullptr) << kind;
        EXPECT_TRUE(g.empty());
    }
    g.clear();
    setupElementColumns(1022, g);
    // The column ids of the first group, in the exact order they are shown.
    const int tail[] = {1, 135, 78, 12, 13, 17, 42, 18, 134, 136, 137, 138, 139, 122};
    ASSERT_EQ(g[0].count, 14);
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(g[0].columns[i], tail[i]);
    g.clear();
    setupElementColumns(58, g);
    EXPECT_EQ(g[0].columns[1], 70);
    EXPECT_EQ(g[0].columns[2], 73);
    EXPECT_EQ(g[0].columns[3], 73) << "the pair's 73 stands twice";
}

TEST(ElementColumnTable, MalformedTablesKeepOrEmptyTheTable)
{
    // The row's position is the column id. The empty second object still takes a place, so column
    // 1 exists and reads as width 0.
    ASSERT_TRUE(parseElementColumnTable(R"({"rows":[{"LanguageID":5,"ANDROID_EN":120,"ANDROID_CN":90},{}]})"));
    ASSERT_EQ(elementColumnTable().size(), 2u);
    EXPECT_EQ(getColumnTextId(0), 5);
    setLanguageId(0);
    // The same row gives 120 in language 0 and 90 in language 1, so the width is chosen when it is
    // asked for and not when the table is parsed.
    EXPECT_EQ(getColumnWidth(0), 120);
    setLanguageId(1);
    EXPECT_EQ(getColumnWidth(0), 90);
    setLanguageId(0);
    EXPECT_EQ(getColumnWidth(1), 0);
    EXPECT_EQ(getColumnWidth(500), 0) << "an id past the table";
    EXPECT_EQ(getColumnWidth(-1), 0);

    // The cases run in order and each starts from the table the one before left behind, so they
    // cannot be reordered freely. The size goes 2, 2, 2, 3, 0, 0, 1, 1. A true result does not
    // mean the table was replaced: the bare array parses and still keeps the old two rows.
    struct Case {
        const char* text;
        bool parses;
        std::size_t size;
    } cases[] = {
        {"[1,2,3]", true, 2},                          // not an object: kept
        {"{\"rows\":", false, 2},                      // truncated
        {"", false, 2},                                // empty
        {"{\"rows\":[1,\"x\",null]}", true, 3},        // rows that are not objects read as zeros
        {"{\"rows\":{\"LanguageID\":1}}", true, 0},    // first member not an array: emptied
        {"{}", true, 0},                               // no member
        {"{\"a\":[{\"LanguageID\":\"7\"}]}", true, 1}, // a text where a number belongs reads 0
        {"{\"a\":[[[[[[[[[[1]]]]]]]]]]}", false, 1},   // nested past any column table: refused, kept
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseElementColumnTable(c.text), c.parses) << c.text;
        EXPECT_EQ(elementColumnTable().size(), c.size) << c.text;
    }
    // The one remaining row comes from the case with the text "7", which the refused last case
    // left in place. It reads 0 because the text is not converted to a number.
    EXPECT_EQ(getColumnTextId(0), 0);
    parseElementColumnTable("{}");
}

} // namespace

// A tab whose caption the language table lacks reads the missing-text marker to the player.
TEST_F(ElementLayoutTest, EveryTabOfEveryTableHasItsCaptionInTheSampleTexts)
{
    setLanguageId(0);
    CLanguageManager* texts = CLanguageManager::getInstance();
    int tabs = 0;
    // Tries every kind from 0 to 1100 and skips those without a layout, so a kind added in this
    // range is covered without a list to maintain.
    for (int kind = 0; kind <= 1100; ++kind) {
        std::vector<ColumnGroup> g;
        if (setupElementColumns(kind, g) == nullptr)
            continue;
        for (const ColumnGroup& group : g) {
            ++tabs;
            EXPECT_STRNE(texts->getText(static_cast<std::uint32_t>(group.caption)), kNoText)
                << "layout " << kind << ": tab caption " << group.caption;
        }
    }
    // Makes sure that the sweep really met tabs; if every kind gave null, the loop would pass
    // without checking one caption.
    EXPECT_GT(tabs, 100);
}
