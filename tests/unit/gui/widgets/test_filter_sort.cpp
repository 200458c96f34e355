/*
 * Checks how a choice of filter, sort or type travels from a popup back to whoever asked for it. A
 * CFliterAndSort bar keeps entries and chosen indices; CFliterSortList shows them as boxes and
 * hands the indices back on OK, and CCommonTypeSelect does the like through a callback. Filterable
 * lists own such a bar and can also open a pooled table to pick items in. The popups are shared
 * instances, so each opening must replace what the last one showed. Tests find the boxes by tag, a
 * base for the group plus the entry's index.
 */
#include <gtest/gtest.h>

#include "../ListTestSupport.h"
#include "2d/CCSpriteFrameCache.h"
#include "base/CCDirector.h"
#include "gui/framework/StyleTables.h"
#include "gui/widgets/CFliterAndSort.h"
#include "gui/lists/CGameListVertical4.h"
#include "gui/elements/CGameListVertical3.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

class FilterSortTest : public ListTest {};

TEST_F(FilterSortTest, BarEntriesAndResets)
{
    CFliterAndSort bar(nullptr);
    bar.addFilter("Wei", 1);
    bar.addFilter("Wei", 1);
    bar.addFilter("Wei", 2);
    EXPECT_EQ(bar.getFilterCount(), 2) << "same caption and value once; another value is another entry";
    // Unlike filters, sort entries are not compared with those already there, so the same one
    // added twice counts twice.
    bar.addSort("Might", 12);
    bar.addSort("Might", 12);
    EXPECT_EQ(bar.getSortCount(), 2);
    // The arguments are filter index, sort index and direction, where false reads back as 0.
    // Filter index 1 is the entry with value 2, since the duplicate was not stored.
    bar.onOptionsChosen(1, 1, false);
    EXPECT_EQ(bar.getFilterValue(), 2u);
    EXPECT_EQ(bar.getSortKey(), 12);
    EXPECT_EQ(bar.getSortDirection(), 0);
    // The direction is kept along with the indices: true is passed here, yet it still reads 0.
    bar.onOptionsChosen(-1, -1, true);
    EXPECT_EQ(bar.getFilterIndex(), 1) << "negative indices keep the choice";
    EXPECT_EQ(bar.getSortDirection(), 0);
    // Such an index is accepted, not refused, so the getters have to check it against the entries
    // each time they are asked.
    bar.onOptionsChosen(7, 9, true);
    EXPECT_EQ(bar.getFilterValue(), 0u) << "an index past the entries reads 0";
    EXPECT_EQ(bar.getSortKey(), 0);
    EXPECT_EQ(bar.getSortCaption(), "");

    // A reset filter list is not empty: it keeps one entry with value 0 and text 7000 as caption.
    // A reset sort list has no entries at all, and its direction goes back to 1.
    bar.resetFilters();
    EXPECT_EQ(bar.getFilterCount(), 1);
    EXPECT_EQ(bar.getFilterIndex(), 0);
    EXPECT_EQ(bar.getFilterValue(), 0u);
    EXPECT_EQ(bar.getFilterCaption(), CLanguageManager::getInstance()->getText(7000));
    EXPECT_EQ(bar.getSortCount(), 2) << "the sort entries stay";
    bar.resetSorts();
    EXPECT_EQ(bar.getSortCount(), 0);
    EXPECT_EQ(bar.getSortDirection(), 1);
}

// The mode decides which kind a choice is reported as: 1, 2 and 3 give 0, 1 and 2. With another
// mode, such as 0 or 7, the delegate is not called.
TEST_F(FilterSortTest, ModesChooseTheReportedKind)
{
    struct Case {
        int mode;
        std::vector<int> kinds;
    } cases[] = {{1, {0}}, {2, {1}}, {3, {2}}, {0, {}}, {7, {}}};
    for (const Case& c : cases) {
        CFliterAndSort bar(nullptr);
        std::vector<int> kinds;
        bar.setChangeDelegate(fn<CFliterAndSort*, int>([&](CFliterAndSort*, int k) { kinds.push_back(k); }));
        bar.setMode(c.mode);
        bar.onOptionsChosen(0, 0, true);
        EXPECT_EQ(kinds, c.kinds) << "mode " << c.mode;
    }
}

TEST_F(FilterSortTest, OptionListCopiesTheCaptionsAndReportsOk)
{
    CFliterAndSort bar(nullptr);
    // Nine entries fill two rows of four and start a third, so entry 4 lies under entry 0 and
    // entry 8 lower still. Value and index are equal, which makes the value read later show the
    // index chosen.
    for (int i = 0; i < 9; ++i)
        bar.addFilter("f" + std::to_string(i), std::uint64_t(i));
    bar.addSort("s0", 0);
    std::vector<int> kinds;
    bar.setChangeDelegate(fn<CFliterAndSort*, int>([&](CFliterAndSort*, int k) { kinds.push_back(k); }));
    bar.setMode(1);
    bar.openOptionList();
    CFliterSortList* list = CFliterSortList::getInstance();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    // The holder stays the same through all the openings in this test, but its boxes are replaced,
    // so they are looked up by tag each time.
    Node* holder = list->getBoxHolder();
    auto* f8 = holder->getChildByTag(1008);
    auto* f0 = holder->getChildByTag(1000);
    auto* f4 = holder->getChildByTag(1004);
    ASSERT_NE(f8, nullptr);
    EXPECT_FLOAT_EQ(f4->getPositionX(), f0->getPositionX()) << "four to a row";
    EXPECT_LT(f8->getPositionY(), f4->getPositionY());
    EXPECT_NE(holder->getChildByTag(2001), nullptr);
    // A new bar sorts in direction 1, and the list opens with that box ticked.
    EXPECT_TRUE(static_cast<ui::CheckBox*>(holder->getChildByTag(2001))->isSelected());

    // The second click on the same box must not untick it: one filter is chosen at all times, and
    // choosing 3 releases 0.
    list->onOptionClicked(holder->getChildByTag(1003));
    list->onOptionClicked(holder->getChildByTag(1003));
    EXPECT_TRUE(static_cast<ui::CheckBox*>(holder->getChildByTag(1003))->isSelected());
    EXPECT_FALSE(static_cast<ui::CheckBox*>(holder->getChildByTag(1000))->isSelected());
    // Box 2000 stands for direction 0, which reaches the bar only with OK.
    list->onOptionClicked(holder->getChildByTag(2000));
    EXPECT_NE(list->getSummary(0)->getString().find("f3"), std::string::npos);
    list->onOk(nullptr);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(bar.getFilterValue(), 3u);
    EXPECT_EQ(bar.getSortDirection(), 0);
    EXPECT_EQ(kinds, (std::vector<int>{0})) << "a filter-only bar reports kind 0 even when the sort changed";
    // Two clicks on filter 3 and one on the direction give sound 3 each, OK gives 0; opening the
    // list adds none.
    EXPECT_EQ(sounds, (std::vector<int>{3, 3, 3, 0}));

    // Closing reports nothing and keeps the bar's choice.
    bar.openOptionList();
    // Entry 5 is ticked in the list but not confirmed. The right button closes it, so the bar
    // keeps 3 and its delegate hears nothing more.
    list->onOptionClicked(holder->getChildByTag(1005));
    list->onMouseRightUp(nullptr, 1);
    EXPECT_EQ(bar.getFilterValue(), 3u);
    EXPECT_EQ(kinds.size(), 1u);

    // No sort entries: no direction boxes either.
    CFliterAndSort plain(nullptr);
    plain.addFilter("only", 1);
    plain.openOptionList();
    EXPECT_EQ(holder->getChildByTag(2000), nullptr);
    EXPECT_EQ(holder->getChildByTag(3000), nullptr);
}

// The popup works on the asker's own vectors and empties them when it closes, so they must live
// until then and cannot be read afterwards.
TEST_F(FilterSortTest, TypeSelectEmptiesTheAskersVectorsOnClose)
{
    CCommonTypeSelect* select = CCommonTypeSelect::getInstance();
    ASSERT_NE(select, nullptr);
    // An entry holds a caption, the number shown beside it and whether it can be chosen. Bows are
    // listed but their box is disabled.
    std::vector<TTypeSelectEntry> first{{"Spears", 300, true}, {"Bows", 0, false}};
    std::vector<TTypeSelectEntry> second{{"Plain", 1, true}};
    select->show(1, &first, 0, 2, &second, 0);
    std::pair<int, int> chosen{-1, -1};
    select->resultCallback = [&](int a, int b) { chosen = {a, b}; };
    Node* bows = select->getBoxHolder()->getChildByTag(1001);
    ASSERT_NE(bows, nullptr);
    EXPECT_FALSE(static_cast<ui::Widget*>(bows)->isEnabled());
    // Inside a box, child 0 is the caption and child 1 the number.
    auto* number = dynamic_cast<ui::Text*>(select->getBoxHolder()->getChildByTag(1000)->getChildByTag(1));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "300");
    select->onOptionClicked(select->getBoxHolder()->getChildByTag(3000));
    select->onOk(nullptr);
    // Box 3000 is entry 0 of the second group. The first group was not clicked and returns the
    // index 0 it was opened with.
    EXPECT_EQ(chosen, (std::pair<int, int>{0, 0}));
    EXPECT_TRUE(first.empty());
    EXPECT_TRUE(second.empty());
    EXPECT_FALSE(select->isVisible());
}

TEST_F(FilterSortTest, TypeSelectCaptionsEndBeforeTheNextBoxAndInsideTheList)
{
    CCommonTypeSelect* select = CCommonTypeSelect::getInstance();
    ASSERT_NE(select, nullptr);
    // The boxes' button style and its pictures give them their size.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
    loadStyleTables();
    // The dispatch's weapon choice: the longest names were cut by the box beside them.
    const std::vector<std::vector<TTypeSelectEntry>> groups{
        {{"None", 0, true}, {"Battering Rams", 2, true}, {"Siege Towers", 1, true}, {"Catapults", 3, true},
         {"River Boats", 1, true}, {"Bolt Battery", 0, true}},
        {{"A", 1, true}, {"B", 1, true}, {"C", 1, true}, {"D", 1, true}, {"E", 1, true}},
    };
    for (const std::vector<TTypeSelectEntry>& group : groups) {
        // A copy is handed over because closing empties it, while the captions and the size of the
        // group are still needed in the loops below.
        std::vector<TTypeSelectEntry> first = group;
        std::vector<TTypeSelectEntry> second{{"Plain", 1, true}};
        select->show(1, &first, 0, 2, &second, 0);
        // Two levels above the box holder lies the frame whose width the captions must not exceed.
        const float width = select->getBoxHolder()->getParent()->getParent()->getContentSize().width;
        for (std::size_t i = 0; i < group.size(); ++i) {
            Node* box = select->getBoxHolder()->getChildByTag(1000 + int(i));
            ASSERT_NE(box, nullptr);
            auto* caption = dynamic_cast<ui::Text*>(box->getChildByTag(0));
            ASSERT_NE(caption, nullptr);
            // The caption's place is relative to its box, so the two are added: a box at 200 with
            // a caption at 30 that is 90 wide ends at 320.
            const float end = box->getPositionX() + caption->getPositionX() + caption->getContentSize().width;
            EXPECT_LE(end, width) << group[i].caption;
            Node* next = select->getBoxHolder()->getChildByTag(1000 + int(i) + 1);
            // Equal heights mean the same row. The last box of a row has no neighbour to run into
            // and is held only to the frame's width.
            if (next != nullptr && next->getPositionY() == box->getPositionY()) {
                EXPECT_LT(end, next->getPositionX()) << group[i].caption << " runs under the next box";
            }
        }
        const float rowY = select->getBoxHolder()->getChildByTag(1000)->getPositionY();
        int inFirstRow = 0;
        for (std::size_t i = 0; i < group.size(); ++i)
            inFirstRow += select->getBoxHolder()->getChildByTag(1000 + int(i))->getPositionY() == rowY ? 1 : 0;
        // The group is recognised by its address as the last one, so the short captions must stay
        // at the end of the table.
        if (&group == &groups.back())
            EXPECT_EQ(inFirstRow, 4) << "short captions keep four to a row";
        else
            EXPECT_LT(inFirstRow, 4) << "long captions take fewer to a row";
        // Closing here lets the popup empty both vectors before they go out of scope at the end of
        // the round.
        select->onClose(nullptr);
    }
    // The style tables are shared by the whole program, so they are emptied again for the tests
    // that follow.
    StyleTables::get().clear();
}

TEST_F(FilterSortTest, OptionListCaptionsEndBeforeTheNextBoxAndItsBackdropCoversTheWindow)
{
    CFliterSortList* list = CFliterSortList::getInstance();
    ASSERT_NE(list, nullptr);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
    loadStyleTables();
    // The backdrop holds the presses round the panel: placed by its corner at the window's middle it covered a
    // quarter of it, and a press on the screen below (the scenario tabs) went through to it.
    const Size win = Director::getInstance()->getWinSize();
    Node* backdrop = list->getBackdrop();
    ASSERT_NE(backdrop, nullptr);
    // The backdrop's own rectangle is carried into world coordinates, which takes in its anchor,
    // position and scale. Comparing its edges with the window then shows any uncovered strip.
    const Rect covered = RectApplyAffineTransform(Rect(Vec2::ZERO, backdrop->getContentSize()),
                                                  backdrop->getNodeToWorldAffineTransform());
    EXPECT_LE(covered.getMinX(), 0.f);
    EXPECT_LE(covered.getMinY(), 0.f);
    EXPECT_GE(covered.getMaxX(), win.width);
    EXPECT_GE(covered.getMaxY(), win.height);

    // The shop's item kinds and the scenario selection's languages: the long ones were cut by the box beside
    // them; short ones keep four to a row.
    const std::vector<std::vector<std::string>> groups{
        {"All", "Trident", "Light Armour", "Horse", "Tonic", "Balm", "Draught"},
        {"All:", "Chinese S.", "Chinese T.", "Japanese", "English", "Korean", "Deutsch"},
        {"A", "B", "C", "D", "E"},
    };
    const std::vector<std::string> sorts{"Item", "Grade"};
    for (const std::vector<std::string>& group : groups) {
        list->show(group, 1, sorts, 0, true);
        const float width = list->getBoxHolder()->getParent()->getParent()->getContentSize().width;
        // Filter and direction boxes obey the same two limits, so one loop serves both.
        for (int base : {CFliterSortList::kFilterTagBase, CFliterSortList::kDirectionTagBase}) {
            // The loop ends at the first tag without a box, so the tags of a group have to run on
            // without gaps.
            for (int i = 0;; ++i) {
                Node* box = list->getBoxHolder()->getChildByTag(base + i);
                if (box == nullptr)
                    break;
                auto* caption = dynamic_cast<ui::Text*>(box->getChildByTag(0));
                ASSERT_NE(caption, nullptr);
                const float end = box->getPositionX() + caption->getPositionX() + caption->getContentSize().width;
                EXPECT_LE(end, width) << caption->getString();
                Node* next = list->getBoxHolder()->getChildByTag(base + i + 1);
                if (next != nullptr && next->getPositionY() == box->getPositionY()) {
                    EXPECT_LT(end, next->getPositionX()) << caption->getString() << " runs under the next box";
                }
            }
        }
        const float rowY = list->getBoxHolder()->getChildByTag(CFliterSortList::kFilterTagBase)->getPositionY();
        int inFirstRow = 0;
        for (std::size_t i = 0; i < group.size(); ++i)
            inFirstRow +=
                list->getBoxHolder()->getChildByTag(CFliterSortList::kFilterTagBase + int(i))->getPositionY() == rowY;
        // Only the short captions are held to a count. The long groups may take as many to a row
        // as fit, provided the checks above hold.
        if (&group == &groups.back()) {
            EXPECT_EQ(inFirstRow, 4) << "short captions keep four to a row";
        }
        list->onClose(nullptr);
    }
    StyleTables::get().clear();
}

// A filterable list whose rows are cells of 100 x 50 and that expands into the pooled table of key 17.
class ExpandingList : public CGameListVertical4 {
public:
    // The list is handed to the autorelease pool, so the caller has to add it to a node before the
    // pool is next emptied, or it is destroyed.
    static ExpandingList* make(Node* parent, bool withTable)
    {
        auto* l = new ExpandingList();
        l->withTable = withTable;
        l->initList(10, 10, 400, 300, nullptr, parent);
        l->autorelease();
        return l;
    }
    // Null means the list cannot expand; openElementTable() and the expand button then do nothing.
    CGameElementList* getElementTable() override { return withTable ? CGameElementList::getExpandList() : nullptr; }
    Size getCellSize() override { return Size(100.f, 50.f); }
    Size getExtraSize() override { return Size(0.f, 40.f); }
    bool withTable = false;
};

// Without a parent no filter bar is made, so the list has to answer for it: each getter gives 0
// and a reset is harmless. The empty pool shows that no table was made either.
TEST_F(FilterSortTest, AListWithoutAParentHasNoBarAndAnswersZero)
{
    ExpandingList* l = ExpandingList::make(nullptr, false);
    scene->addChild(l);
    EXPECT_EQ(l->getFilterBar(), nullptr);
    EXPECT_EQ(l->getFilterValue(), 0u);
    EXPECT_EQ(l->getFilterIndex(), 0);
    EXPECT_EQ(l->getSortKey(), 0);
    EXPECT_EQ(l->getSortDirection(), 0);
    l->resetFilters();
    l->openElementTable();
    EXPECT_TRUE(CGameElementList::pool().empty());
}

TEST_F(FilterSortTest, ParentedListHidesTheBarPartsAndFiltersBeforeSorting)
{
    Node* parent = Node::create();
    // The list hides the parts tagged 1 to 4 in its parent. Part 5 is there to show that other
    // children are left alone.
    for (int tag = 1; tag <= 5; ++tag) {
        Node* part = Node::create();
        parent->addChild(part, 0, tag);
    }
    scene->addChild(parent);
    ExpandingList* l = ExpandingList::make(parent, false);
    parent->addChild(l);
    for (int tag = 1; tag <= 4; ++tag)
        EXPECT_FALSE(parent->getChildByTag(tag)->isVisible()) << tag;
    EXPECT_TRUE(parent->getChildByTag(5)->isVisible());
    ASSERT_NE(l->getExpandButton(), nullptr);
    l->onExpandButton(nullptr);
    EXPECT_TRUE(CGameElementList::pool().empty()) << "a list without a table ignores its expand button";

    // The ids are deliberately out of order, so that the first item tells whether the rows have
    // been sorted yet.
    GeneralRows rows({2, 1, 3});
    std::vector<std::string> calls;
    // Notes the id of the first item at the moment the filter runs: 2 means still unsorted, 1
    // would mean the sort came first.
    l->setFilterDelegate(fn<int, void*>([&](int, void*) {
        std::vector<void*> all;
        l->getAllItems(all);
        calls.push_back("filter:" + std::to_string(GeneralRows::idOf(all[0])));
    }));
    l->setItems(TGameListItems{&rows.items, 1, nullptr, nullptr, false});
    l->addSortOption("id", 0);
    l->getFilterBar()->onOptionsChosen(0, 0, false);
    // A single entry also proves that neither setting the items nor adding the sort option ran the
    // filter.
    ASSERT_EQ(calls, (std::vector<std::string>{"filter:2"})) << "the filter runs before the re-sort";
    std::vector<void*> all;
    l->getAllItems(all);
    // Direction 0 on the id sorts upwards.
    EXPECT_EQ(rows.order(all), (std::vector<int>{1, 2, 3}));
}

TEST_F(FilterSortTest, ConfirmedTableReplacesItemsAndCancelKeepsThem)
{
    Node* parent = Node::create();
    scene->addChild(parent);
    ExpandingList* l = ExpandingList::make(parent, true);
    parent->addChild(l);
    GeneralRows rows({1, 2, 3, 4});
    std::vector<void*> toggled;
    l->setItemToggledDelegate(fn<void*>([&](void* e) { toggled.push_back(e); }));
    l->setItems(TGameListItems{&rows.items, 2, nullptr, nullptr, false});
    l->openElementTable();
    CGameElementList* t = CGameElementList::getExpandList();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->isOpen());
    // Row 3 is clicked before row 1, so that the order of selection differs from the order of the
    // rows and can be told apart below.
    t->getInnerList()->onItemClicked(t->getInnerList()->getRowPool()[3], 3);
    t->getInnerList()->onItemClicked(t->getInnerList()->getRowPool()[1], 1);
    t->cancel();
    EXPECT_EQ(l->getSelectedCount(), 0) << "a cancelled table changes nothing";

    // The table is fetched and filled afresh, since nothing of the cancelled selection may count.
    l->openElementTable();
    t = CGameElementList::getExpandList();
    t->getInnerList()->onItemClicked(t->getInnerList()->getRowPool()[3], 3);
    t->getInnerList()->onItemClicked(t->getInnerList()->getRowPool()[1], 1);
    t->confirm(true);
    EXPECT_FALSE(t->isOpen());
    EXPECT_EQ(l->getSelectedCount(), 2);
    // The delegate heard exactly two items, 3 and then 1. The cancelled round would have added its
    // own two had it been reported.
    EXPECT_EQ(toggled, (std::vector<void*>{rows.items[3], rows.items[1]})) << "replayed in selection order";
}

} // namespace
