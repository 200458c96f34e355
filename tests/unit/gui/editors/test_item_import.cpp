/*
 * Takes the item import screen along its route: candidates are chosen, some of them are put on the
 * give list, each give row gets a count, and giving them to a camp turns the rows into an
 * allotment. The screen works with plain pointers to items that the fixture owns, so it has to let
 * go of them before they are freed. Removals are confirmed through the query dialog, which
 * answer() presses.
 */
#include "../GuiFixture.h"

#include "editor/NewItemList.h"
#include "general/CGameItem.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/editors/CItemImportUI.h"
#include "gui/framework/CPublicLayer.h"
#include "gui/framework/OpenScreenStack.h"

#include "ui/UIButton.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class ItemImportTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        CPublicLayer::getInstance()->moveToScene(scene);
        makeCandidates(3);
    }
    // The screen is closed and reset while the candidates still exist. They are freed afterwards,
    // when the fixture's members are destroyed.
    void TearDown() override
    {
        if (CItemImportUI* screen = CItemImportUI::existing()) {
            screen->onCloseClicked();
            screen->reset();
        }
        CQueryMissionUI::getInstance()->closeQuery();
        GuiTest::TearDown();
    }
    // Frees the earlier candidates and makes n new ones with ids counting up from kFirstId, so the
    // screen must not hold the old ones when this is called. The plain pointers stay valid while
    // owned grows, because the items themselves do not move.
    void makeCandidates(int n)
    {
        owned.clear();
        candidates.clear();
        for (int k = 0; k < n; ++k) {
            TItemTemplate t = blankItemTemplate();
            t.id = CNewItemTable::kFirstId + k;
            t.namestr = "Gift " + std::to_string(k);
            owned.push_back(std::make_unique<CGameItem>(t));
            candidates.push_back(owned.back().get());
        }
    }
    // Shows the current candidates. Without an argument the close callback is empty; a given one
    // is moved on to the screen.
    CItemImportUI* open(std::function<void()> onClose = nullptr)
    {
        CItemImportUI* screen = CItemImportUI::getInstance();
        if (screen != nullptr)
            screen->show(candidates, std::move(onClose));
        return screen;
    }
    static bool on(CItemImportUI* screen, int tag)
    {
        return screen->button(tag) != nullptr && screen->button(tag)->isEnabled();
    }
    void answer(int value) { CQueryMissionUI::getInstance()->pressButton(value == 1 ? 0 : 1); }

    std::vector<std::unique_ptr<CGameItem>> owned;
    std::vector<CGameItem*> candidates;
};

TEST_F(ItemImportTest, OneItemGivenTwiceToOneCampAddsUp)
{
    CItemImportUI* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(topOpenScreen()->screen, screen);
    EXPECT_EQ(screen->counterText(), "0/3");
    EXPECT_FALSE(on(screen, CItemImportUI::kGiveListTag));
    EXPECT_FALSE(on(screen, CItemImportUI::kOkTag));
    screen->chooseItems({candidates[0], candidates[2]});
    EXPECT_EQ(screen->counterText(), "2/3");
    EXPECT_TRUE(on(screen, CItemImportUI::kGiveListTag));
    // Choosing items opens the way to the give list, but the camp button stays off until there is
    // a give row.
    EXPECT_FALSE(on(screen, CItemImportUI::kCampButtonTag));
    // Gives the same item to camp 7 twice, first 2 and then 3. Giving empties the rows, so the
    // item is chosen again in each round.
    for (int count : {2, 3}) {
        screen->chooseGive({candidates[0]});
        EXPECT_EQ(screen->giveRowCount(), 1);
        EXPECT_TRUE(on(screen, CItemImportUI::kCampButtonTag));
        screen->setCount(0, count);
        screen->giveToCamp(7);
        EXPECT_EQ(screen->giveRowCount(), 0);
    }
    ASSERT_EQ(screen->imports().allotments().size(), 1u);
    const CItemImports::TAllotment& a = screen->imports().allotments()[0];
    // Counts are kept by item id, so the two gifts join as 2 + 3 = 5 in one allotment, with a
    // total of 5 and still one kind.
    EXPECT_EQ(a.counts.at(CNewItemTable::kFirstId), 5);
    EXPECT_EQ(a.total, 5);
    EXPECT_EQ(a.kindCount, 1);
    ASSERT_EQ(screen->allotmentRowCount(), 1);
    // Text 1 of the row is the number of kinds and text 2 the total.
    EXPECT_EQ(screen->allotmentRowTexts(0)[1], "1");
    EXPECT_EQ(screen->allotmentRowTexts(0)[2], "5");
    EXPECT_TRUE(on(screen, CItemImportUI::kOkTag));
    // A count past the pad's top is held there.
    screen->chooseGive({candidates[2]});
    screen->setCount(0, 40);
    EXPECT_EQ(screen->imports().giveRows()[0].count, CItemImports::kMaxCount);
}

TEST_F(ItemImportTest, OkWithoutAllotmentsLetsTheCandidatesGoAndNothingPointsAtThem)
{
    // Counts the calls of the close callback, which the second show() passes in; the first opening
    // has none.
    int closed = 0;
    CItemImportUI* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->chooseItems({candidates[1]});
    screen->chooseGive({candidates[1]});
    screen->giveToCamp(3);
    screen->onRemoveAllotmentClicked(0);
    answer(1);
    EXPECT_TRUE(screen->imports().allotments().empty());
    EXPECT_EQ(screen->allotmentRowCount(), 0);
    EXPECT_TRUE(on(screen, CItemImportUI::kOkTag)); // removing does not update the buttons
    screen->onCloseClicked();

    // Reopened with a close callback that frees the candidates, as the camp selection does.
    screen->show(candidates, [&] {
        ++closed;
        owned.clear();
    });
    screen->chooseItems({candidates[0], candidates[1]});
    screen->chooseGive({candidates[0]});
    // With no allotment made, OK closes the screen and runs the callback once.
    screen->onOkClicked();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(screen->isVisible());
    // The callback has freed the items by now, so a pointer left in any of these lists would
    // dangle. All three have to be empty.
    EXPECT_TRUE(screen->imports().chosen().empty());
    EXPECT_TRUE(screen->imports().giveList().empty());
    EXPECT_TRUE(screen->imports().giveRows().empty());
    EXPECT_EQ(screen->giveRowCount(), 0);
    // New candidates and a new give-list choice: under AddressSanitizer this touches nothing freed.
    makeCandidates(2);
    screen->show(candidates, nullptr);
    // The counter starts again from the new candidates: none chosen out of two.
    EXPECT_EQ(screen->counterText(), "0/2");
    screen->chooseItems({candidates[1]});
    screen->chooseGive({candidates[1]});
    EXPECT_EQ(screen->giveRowCount(), 1);
}

TEST_F(ItemImportTest, RemovingAGiveRowKeepsItsItemInTheGiveList)
{
    CItemImportUI* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->chooseItems({candidates[0], candidates[1]});
    screen->chooseGive({candidates[0], candidates[1]});
    ASSERT_EQ(screen->giveRowCount(), 2);
    screen->onRemoveGiveClicked(0);
    // Declining the question keeps both rows; the same click answered with yes removes the first.
    answer(0);
    EXPECT_EQ(screen->giveRowCount(), 2);
    screen->onRemoveGiveClicked(0);
    answer(1);
    EXPECT_EQ(screen->giveRowCount(), 1);
    EXPECT_EQ(screen->imports().giveList().size(), 2u);
    // The remaining row moves up to index 0, so a row's index is not a fixed handle to its item.
    EXPECT_EQ(screen->imports().giveRows()[0].item, candidates[1]);
}

} // namespace
