// The two sale lists: each row's name, count and (for the caravan) the sale value, the count pad's range per
// list, the count result telling the page before the rows are drawn again, the remove button, and the
// warehouse list's click that toggles a row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ListTestSupport.h"
#include "../ScreenFilePaths.h"
#include "game/CaravanTrade.h"
#include "general/CGameItem.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/elements/ElementRecords.h"
#include "gui/lists/CSellItemList.h"
#include "gui/lists/CSellItemList2.h"
#include "gui/lists/ListRowCells.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

// The value is count times price divided by six, with the fraction dropped: 3 x 10 / 6 = 5, and 1
// x 5 / 6 = 0.
TEST(SaleValue, IsASixthOfTheProductRoundedDown)
{
    struct Case {
        int count;
        int price;
        int value;
    };
    // In the last case 1410065408 / 6 is about 235010901.3. The expected 235010896 is the nearest
    // multiple of 16, which is the spacing of single-precision floats at that size, so exact
    // integer division would fail this case.
    for (const Case c : {Case{3, 10, 5}, Case{1, 5, 0}, Case{6, 1, 1}, Case{0, 100, 0}, Case{1000, 60000, 10000000},
                         // The product is unsigned 32-bit: ten thousand million wraps to 1410065408 before the division.
                         Case{100000, 100000, 235010896}}) {
        CGameItem item;
        item.price = c.price;
        EXPECT_EQ(caravantrade::saleValue(item, c.count), c.value) << c.count << " x " << c.price;
    }
}

// Owns the items and holds a reference to each list, so that both last for the whole test. The
// stacks and sale entries are locals of the tests, and the lists are given pointers to them.
class SaleListTest : public ListTest {
protected:
    // Each item is allocated on its own, so the pointer returned stays valid when the vector grows
    // with later items.
    CGameItem* makeItem(int id, int price)
    {
        auto item = std::make_unique<CGameItem>();
        item->id = id;
        item->isnew = 1;
        item->namestr = "Goods " + std::to_string(id);
        item->price = price;
        items.push_back(std::move(item));
        return items.back().get();
    }
    // A cocos2d create call returns an autoreleased object, so the list is retained here and
    // released in TearDown. The template keeps the concrete type for the test while the vector
    // stores the common base.
    template <class List> List* made(List* list)
    {
        EXPECT_NE(list, nullptr);
        list->retain();
        lists.push_back(list);
        return list;
    }
    void TearDown() override
    {
        // Lists go first, while their items still exist; the items are freed with the fixture
        // afterwards.
        for (CSaleListBase* list : lists)
            list->release();
        ListTest::TearDown();
    }
    std::vector<std::unique_ptr<CGameItem>> items;
    std::vector<CSaleListBase*> lists;
};

TEST_F(SaleListTest, CaravanRowsShowNameCountAndWhatTheCaravanPays)
{
    CSellItemList* list = made(CSellItemList::create(0, 0, 700, 400, nullptr));
    EXPECT_EQ(list->getCellSize(), Size(665.f, 60.f));
    // The number beside the item is the size of the stack, and the number in the sale entry is how
    // many of it are for sale.
    TItemHolderRecord cheap{makeItem(1, 5), 4};
    TItemHolderRecord dear{makeItem(2, 10), 5};
    TSaleEntry one{&cheap, 1};
    TSaleEntry three{&dear, 3};
    showItems(list, {&one, &three});
    EXPECT_EQ(getCellText(shownCell(list, 0, 0)), "Goods 1");
    EXPECT_EQ(getCellText(shownCell(list, 0, 1)), "1");
    EXPECT_EQ(getCellText(shownCell(list, 0, 2)), "0");
    EXPECT_EQ(getCellText(shownCell(list, 1, 1)), "3");
    // The value uses the entry's count: 3 x 10 / 6 = 5. The whole stack of 5 would have given 8.
    EXPECT_EQ(getCellText(shownCell(list, 1, 2)), "5");
    EXPECT_NE(dynamic_cast<ui::Button*>(shownCell(list, 0, CSaleListBase::kCountButtonTag)), nullptr);
    EXPECT_NE(dynamic_cast<ui::Button*>(shownCell(list, 0, CSaleListBase::kRemoveButtonTag)), nullptr);
}

TEST_F(SaleListTest, TheCountPadOffersTheStackAndTellsThePageBeforeTheRowsAreDrawnAgain)
{
    CSellItemList* list = made(CSellItemList::create(0, 0, 700, 400, nullptr));
    TItemHolderRecord stack{makeItem(3, 10), 5};
    TSaleEntry entry{&stack, 1};
    showItems(list, {&entry});
    std::string valueWhenTold;
    // Reads the row's value cell at the moment of the call. It still holds 1, from 1 x 10 / 6,
    // because the rows are redrawn only after the page has been told; afterwards it shows 5.
    list->onCountChanged = [&] { valueWhenTold = getCellText(shownCell(list, 0, 2)); };
    list->askCount(&entry);
    CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance();
    ASSERT_TRUE(pad && pad->isVisible());
    EXPECT_NE(pad->maximumCaption()->getString().find("5"), std::string::npos) << pad->maximumCaption()->getString();
    pad->hide();
    // Only a number is passed, so the list applies it to the entry last given to askCount. Calling
    // it directly stands for the pad's answer, and the pad may already be closed.
    list->onCountEntered(3);
    EXPECT_EQ(entry.count, 3);
    EXPECT_EQ(valueWhenTold, "1") << "the page's total is refreshed before the rows";
    EXPECT_EQ(getCellText(shownCell(list, 0, 2)), "5");
}

TEST_F(SaleListTest, TheWarehouseListHandsCardsOverOneAtATime)
{
    CSellItemList2* list = made(CSellItemList2::create(0, 0, 700, 400, nullptr));
    TItemHolderRecord goods{makeItem(4, 10), 5};
    TItemHolderRecord card{makeItem(92030, 10), 3};
    TItemHolderRecord hero{makeItem(92250, 10), 2};
    EXPECT_EQ(list->countMaximum(TSaleEntry{&goods, 1}), 5);
    // The stacks hold 3 and 2, yet items 92030 and 92250 are limited to one at a time, where the
    // ordinary goods offer all 5.
    EXPECT_EQ(list->countMaximum(TSaleEntry{&card, 1}), 1);
    EXPECT_EQ(list->countMaximum(TSaleEntry{&hero, 1}), 1);
    TSaleEntry entry{&goods, 2};
    showItems(list, {&entry});
    EXPECT_EQ(getCellText(shownCell(list, 0, 1)), "2");
    EXPECT_EQ(shownCell(list, 0, 2), nullptr) << "no sale value on the warehouse list";
}

TEST_F(SaleListTest, TheRemoveButtonHandsThePageTheStack)
{
    CSellItemList2* list = made(CSellItemList2::create(0, 0, 700, 400, nullptr));
    TItemHolderRecord goods{makeItem(5, 10), 5};
    TSaleEntry entry{&goods, 1};
    showItems(list, {&entry});
    TItemHolderRecord* removed = nullptr;
    list->onRemove = [&](TItemHolderRecord* stack) { removed = stack; };
    list->removeEntry(&entry);
    // The page gets the stack behind the entry, not the entry itself.
    EXPECT_EQ(removed, &goods);
}

TEST_F(SaleListTest, AWarehouseRowClickTogglesItWhateverTheSelectionMode)
{
    CSellItemList2* list = made(CSellItemList2::create(0, 0, 700, 400, nullptr));
    TItemHolderRecord a{makeItem(6, 1), 1};
    TItemHolderRecord b{makeItem(7, 1), 1};
    TSaleEntry first{&a, 1};
    TSaleEntry second{&b, 1};
    showItems(list, {&first, &second}, 2);
    list->onItemClicked(shownRow(list, 0), 0);
    list->onItemClicked(shownRow(list, 1), 1);
    EXPECT_EQ(list->getSelectedCount(), 2);
    // A second click on row 0 takes it out of the selection and leaves row 1 in, so the count
    // falls from 2 to 1 instead of to 0.
    list->onItemClicked(shownRow(list, 0), 0);
    EXPECT_EQ(list->getSelectedCount(), 1);
    EXPECT_FALSE(list->isIndexSelected(0));
}

// The row templates' cells and buttons the lists fill and wire: name, count, value (caravan only), the count
// button and the remove button.
TEST_F(SaleListTest, EveryTagPathOfTheRowTemplatesResolves)
{
    // The helper returns the paths it could not find, so comparing with an empty list makes a
    // failure print which ones are missing.
    EXPECT_EQ(pagetest::missingScreenPaths("sellItemList.csb", {{0, 0}, {0, 1}, {0, 2}, {0, 10}, {0, 11}}),
              std::vector<std::string>{});
    EXPECT_EQ(pagetest::missingScreenPaths("sellItemList_2.csb", {{0, 0}, {0, 1}, {0, 10}, {0, 11}}),
              std::vector<std::string>{});
}

} // namespace
