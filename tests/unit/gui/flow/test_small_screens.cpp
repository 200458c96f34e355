// The small screens no control of the game opens yet, each from its getter (the warehouse from its page kind):
// the warehouse page, the error box, the privacy and terms viewer and the room list.
#include "../PageFixture.h"

#include "common/LanguageManager.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "gui/buildings/CWareHouseUI.h"
#include "gui/buildings/CZhaoHuanKaUI.h"
#include "general/CGeneral.h"
#include "world/CCamp.h"
#include "gui/dialogs/CGameErrorUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/flow/CCreateRoomUI.h"
#include "gui/flow/CPrivacyUI.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/lists/CSellItemList2.h"
#include "gui/pages/CBaseLayerUI.h"
#include "gui/widgets/MyRichText.h"
#include "gui/widgets/CFliterAndSort.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

using namespace cocos2d;

namespace {

// Two goods and one summoning card whose first effect value names general 30.
constexpr const char* kItems = R"({"items": [{"ID": 4, "Class": 1, "Type": 3}, {"ID": 5, "Class": 1, "Type": 4},
  {"ID": 92020, "Class": 12, "Type": 50, "EffectParam": 30}]})";

// Each test fetches just the screens it needs, while TearDown destroys all of them, so no shown
// state or selection passes from one test to the next.
class SmallScreens : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        pagetest::PageTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test meets an item
        // table that failed to load.
        ASSERT_TRUE(loadItems(kItems));
    }
    void TearDown() override
    {
        // Emptied here as well as in the summoning test, because a failed ASSERT there returns
        // before its own clear and would leave the stacks in camp 0.
        camp(0)->getItemList().clear();
        CZhaoHuanKaUI::destroyInstance();
        CZhaoXianLingUI::destroyInstance();
        CGameItemManager::getInstance()->releaseAll();
        // The page kind is unregistered before the page is destroyed, so the registry does not
        // outlast what it leads to. The warehouse test also relies on this: it starts by expecting
        // the kind to be unknown.
        CWareHouseUI::unregisterPage();
        CWareHouseUI::destroyInstance();
        CGameErrorUI::destroyInstance();
        CPrivacyUI::destroyInstance();
        CCreateRoomUI::destroyInstance();
        pagetest::PageTest::TearDown();
    }
    static std::string text(int id) { return CLanguageManager::getInstance()->getText(static_cast<std::uint32_t>(id)); }
    // Joins the runs of all rows with nothing between them, so a word that wrapping has split over
    // two rows can still be found.
    static std::string shownText(MyRichScrollView2* view)
    {
        std::string all;
        for (const RichLogLine& line : view->lines().lines())
            for (const RichLogRun& run : line)
                all += run.style.text;
        return all;
    }
};

} // namespace

TEST_F(SmallScreens, KindTwentyFourIsTheWarehouseWithAnEmptyStockOnBothTabs)
{
    EXPECT_FALSE(hasTabPage(CWareHouseUI::kPageKind));
    CWareHouseUI::registerPage();
    Node* page = nullptr;
    CComboProtocol* pageInterface = nullptr;
    // Both outputs must be the same warehouse, seen through two base types. The comparisons below
    // convert the warehouse pointer to each base first, since the two addresses may differ.
    createTabPage(CWareHouseUI::kPageKind, page, pageInterface);
    CWareHouseUI* warehouse = CWareHouseUI::getInstance();
    ASSERT_NE(warehouse, nullptr);
    EXPECT_EQ(page, warehouse);
    EXPECT_EQ(pageInterface, warehouse);
    // The buffer has room for the largest row, but just the first entry is read, after the
    // returned count has proved to be 1.
    int kinds[kMaxRowKinds];
    ASSERT_EQ(frameMenuRowKinds(CWareHouseUI::kMenuRow, kinds), 1);
    EXPECT_EQ(kinds[0], CWareHouseUI::kPageKind);

    // Stock is added by hand before the page is shown and again before each tab change, so that a
    // list count of 0 comes from filling the tab and not from there never having been any stock.
    warehouse->addStock(4, 3);
    warehouse->showPage(0);
    EXPECT_TRUE(warehouse->isVisible());
    // Going 0, 1, 0 checks the way back too: the panel shown for tab 1 must be hidden again, and
    // the mark must move off the tab that was left. As there are two tabs, 1 - tab is the other
    // one.
    for (int tab : {0, 1, 0}) {
        warehouse->addStock(4, 3);
        warehouse->selectTab(tab);
        EXPECT_EQ(warehouse->currentTab(), tab);
        EXPECT_EQ(warehouse->stockList()->getItemCount(), 0) << tab;
        EXPECT_EQ(warehouse->stockList()->getFilterBar()->getFilterCount(), 1) << tab;
        EXPECT_EQ(warehouse->selectionCount(), 0) << tab;
        EXPECT_EQ(warehouse->panel()->isVisible(), tab == 1) << tab;
        EXPECT_TRUE(warehouse->tab(tab)->isSelected());
        EXPECT_FALSE(warehouse->tab(1 - tab)->isSelected());
        EXPECT_FALSE(warehouse->button(CWareHouseUI::kFirstButtonTag)->isEnabled());
        EXPECT_FALSE(warehouse->button(CWareHouseUI::kSecondButtonTag)->isEnabled());
    }
    // With nothing chosen a press asks nothing.
    warehouse->selectTab(1);
    warehouse->onButton(CWareHouseUI::kSecondButtonTag);
    CQueryMissionUI* query = CQueryMissionUI::getInstance();
    // Either result means no question: the query box was never made, or it exists but is hidden.
    EXPECT_TRUE(query == nullptr || !query->isVisible());
}

TEST_F(SmallScreens, TheWarehouseKeepsItsChoiceInClickOrderAndTipsLargeCountsAsText)
{
    CWareHouseUI* warehouse = CWareHouseUI::getInstance();
    ASSERT_NE(warehouse, nullptr);
    warehouse->addStock(4, 1999);
    warehouse->addStock(5, 2000);
    // No loaded item has this id, so the call adds nothing and the stock stays at 2 entries.
    warehouse->addStock(999999, 1);
    ASSERT_EQ(warehouse->stockCount(), 2);

    // These records belong to the test, and the selection keeps their addresses, as the
    // comparisons with &few and &many show. They must therefore outlive the selection, which is
    // empty again by the end of the test.
    TItemHolderRecord few{CGameItemManager::getInstance()->findItem(4), 1999};
    TItemHolderRecord many{CGameItemManager::getInstance()->findItem(5), 2000};
    ASSERT_NE(few.item, nullptr);
    std::vector<std::string> lines;
    warehouse->getStockTip(&few, CWareHouseUI::kCountTip, lines);
    // The two counts sit on either side of the limit: 1999 is written as digits, 2000 is replaced
    // by the text for many. Kind 7 is not a tip this page gives and adds no line, which is why
    // three calls leave two lines.
    warehouse->getStockTip(&many, CWareHouseUI::kCountTip, lines);
    warehouse->getStockTip(&many, 7, lines);
    ASSERT_EQ(lines.size(), 2u);
    const std::string head = "<codelist><code ts=\"13\">" + text(CWareHouseUI::kCountText) + ":</code><code ts=\"5\">";
    EXPECT_EQ(lines[0], head + "1999 </code></codelist>");
    EXPECT_EQ(lines[1], head + text(CWareHouseUI::kManyText) + " </code></codelist>");

    // The stock list shows the same tips in its rows' text cells.
    warehouse->showPage(0);
    ASSERT_TRUE(warehouse->stockList()->rowTextProvider);
    for (int kind : {CWareHouseUI::kCountTip, CWareHouseUI::kBonusTip, CWareHouseUI::kTypeTip}) {
        std::vector<std::string> tips;
        // The same record and kind are asked of the page and of the list's provider, so the two
        // ways cannot drift apart unnoticed.
        warehouse->getStockTip(&many, kind, tips);
        std::vector<RichTextSegment> cell;
        warehouse->stockList()->rowTextProvider(&many, kind, cell);
        ASSERT_EQ(cell.size(), tips.size()) << kind;
        EXPECT_EQ(cell[0].text, tips[0]) << kind;
        // The tip is a codelist string, so the cell must mark it as markup; otherwise the tags
        // would be taken as text to print.
        EXPECT_TRUE(cell[0].isMarkup) << kind;
    }

    warehouse->toggleSelection(&few);
    warehouse->toggleSelection(&many);
    // A null stack is ignored: the count stays at the two chosen before it.
    warehouse->toggleSelection(nullptr);
    EXPECT_EQ(warehouse->selectionCount(), 2);
    // Each selection row is a TSaleEntry that points back to the chosen stack. Row 0 is the stack
    // clicked first, whatever its item or count.
    EXPECT_EQ(static_cast<TSaleEntry*>(warehouse->selectionList()->getItem(0))->stack, &few);
    EXPECT_EQ(static_cast<TSaleEntry*>(warehouse->selectionList()->getItem(1))->stack, &many);
    // Without the main screen only the second button offers its confirmation.
    EXPECT_FALSE(warehouse->button(CWareHouseUI::kFirstButtonTag)->isEnabled());
    EXPECT_TRUE(warehouse->button(CWareHouseUI::kSecondButtonTag)->isEnabled());
    // A second toggle takes the stack out again, while removeSelection takes it out directly. When
    // the count reaches 0 the second button must go off as well.
    warehouse->toggleSelection(&few);
    EXPECT_EQ(warehouse->selectionCount(), 1);
    warehouse->removeSelection(&many);
    EXPECT_EQ(warehouse->selectionCount(), 0);
    EXPECT_FALSE(warehouse->button(CWareHouseUI::kSecondButtonTag)->isEnabled());
}

TEST_F(SmallScreens, TheErrorBoxKeepsOneBoxWithTheLastTextsAndOnlyItsButtonClosesIt)
{
    CGameErrorUI* box = CGameErrorUI::getInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    box->show("First message", "");
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->titleText()->getString(), "");
    const int firstZ = box->getLocalZOrder();
    box->show("Second message", "Second title");
    EXPECT_EQ(box->messageText()->getString(), "Second message");
    EXPECT_EQ(box->titleText()->getString(), "Second title");
    // Showing an open box again lifts it by one, so it comes above its own earlier place. The
    // first show must already have reached at least kRaise.
    EXPECT_EQ(box->getLocalZOrder(), firstZ + 1);
    EXPECT_GE(firstZ, CGameErrorUI::kRaise);
    // Each comparison adds 0 or 1. Two shows without a close between them must still leave one
    // entry, or a single close would leave the box listed as open.
    int entries = 0;
    for (int n = 0; n < openScreenCount(); ++n)
        entries += openScreenAt(n)->screen == box;
    EXPECT_EQ(entries, 1);

    // A right click closes other screens, such as the privacy viewer below; here it must leave the
    // message standing.
    box->onMouseRightUp(nullptr, 0);
    EXPECT_TRUE(box->isVisible());
    tap(box->closeButton());
    EXPECT_FALSE(box->isVisible());
    // The list is either empty or starts with another screen; the size is tested first because
    // entry 0 may not exist.
    EXPECT_TRUE(openScreenCount() == 0 || openScreenAt(0)->screen != box);
}

TEST_F(SmallScreens, ThePrivacyViewerShowsOneTextAtATime)
{
    CPrivacyUI* viewer = CPrivacyUI::getInstance();
    ASSERT_NE(viewer, nullptr);
    for (int n = 0; n < 4; ++n)
        EXPECT_FALSE(viewer->promptButton(n)->isVisible());
    viewer->show(CPrivacyUI::kPrivacyTitle, 0);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->titleText()->getString(), text(CPrivacyUI::kPrivacyTitle));
    const std::string privacy = shownText(viewer->textView());
    // The word "computer" marks the privacy text and "modify" the terms. The terms must hold the
    // second and lack the first, so a viewer that added the new text behind the old one would
    // fail.
    EXPECT_NE(privacy.find("computer"), std::string::npos);
    viewer->close();
    EXPECT_FALSE(viewer->isVisible());

    viewer->show(CPrivacyUI::kTermsTitle, 0);
    EXPECT_EQ(viewer->titleText()->getString(), text(CPrivacyUI::kTermsTitle));
    const std::string terms = shownText(viewer->textView());
    EXPECT_NE(terms.find("modify"), std::string::npos);
    EXPECT_EQ(terms.find("computer"), std::string::npos);
    // Shown again without closing: the text must be replaced by itself, not doubled.
    viewer->show(CPrivacyUI::kTermsTitle, 0);
    EXPECT_EQ(shownText(viewer->textView()), terms);

    // The idle button does nothing; the right button closes like the close button.
    ASSERT_NE(viewer->idleButton(), nullptr);
    tap(viewer->idleButton());
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(shownText(viewer->textView()), terms);
    viewer->onMouseRightUp(nullptr, 0);
    EXPECT_FALSE(viewer->isVisible());
}

TEST_F(SmallScreens, TheRoomListBuildsItsGridAndItsButtonsDoNothing)
{
    CCreateRoomUI* rooms = CCreateRoomUI::getInstance();
    ASSERT_NE(rooms, nullptr);
    EXPECT_FALSE(rooms->isVisible());
    // These lookups are made before the screen is shown, so the panels and cells must exist from
    // the moment the instance is made.
    for (int n = 0; n < 3; ++n)
        EXPECT_NE(rooms->panelNode(n), nullptr);
    for (int r = 0; r < CCreateRoomUI::kRows; ++r)
        for (int c = 0; c < CCreateRoomUI::kCells; ++c)
            EXPECT_NE(rooms->cell(r, c), nullptr) << r << " " << c;
    // Shown only to press its buttons: nothing in the game shows it.
    rooms->setVisible(true);
    // Counted after the screen has been made visible and before the taps, so any difference
    // afterwards could come only from a button that opened or closed something.
    const int screens = openScreenCount();
    for (int n = 0; n < 4; ++n)
        tap(rooms->button(n));
    EXPECT_TRUE(rooms->isVisible());
    EXPECT_EQ(openScreenCount(), screens);
    rooms->setVisible(false);
}

TEST_F(SmallScreens, TheSummoningPageTakesOneCardOfAStackForItsGeneral)
{
    CZhaoHuanKaUI* page = CZhaoHuanKaUI::getInstance();
    ASSERT_NE(page, nullptr);
    // No row opens the page: it is shown under the frame of the warehouse's row, whose confirm it drives.
    CWareHouseUI::registerPage();
    // The frame has to be open before the page is shown, because showPage sets the state of the
    // frame's button 0 and the checks below read it there.
    openBaseFrameMenu(CWareHouseUI::kMenuRow, camp(0)->getCapital(), 0, 0);
    ASSERT_NE(getFrameButton(0), nullptr);
    setFrameButton(0, 1);
    page->showPage(0);
    EXPECT_EQ(page->rowCount(), 0);
    EXPECT_EQ(page->selected(), nullptr);
    EXPECT_EQ(page->titleText()->getString(), "---");
    EXPECT_FALSE(getFrameButton(0)->isEnabled()) << "an empty storehouse offers no summoning";

    // A card no general answers to, then a stack of two cards for general 30 (his birth kept as an age).
    std::vector<std::unique_ptr<CGameItem>> cards;
    for (int id : {92021, 92020}) {
        cards.push_back(std::make_unique<CGameItem>());
        cards.back()->id = cards.back()->modeid = id;
        cards.back()->isnew = 1;
    }
    camp(0)->addItem(cards[0].get(), 1);
    camp(0)->addItem(cards[1].get(), 2);
    CGeneral* called = general(30);
    // The value is put straight into the general's record, so the card's row must read it from
    // general 30 and not from the item, which carries no such number.
    called->birth = 20;
    page->showPage(0);
    ASSERT_EQ(page->rowCount(), 2);
    // The pattern takes in the ">" before the number and the closing tag after it, so a count such
    // as 12 or 20 cannot pass for 2.
    EXPECT_NE(page->cellText(page->row(1), 2).find(">2 </code>"), std::string::npos) << page->cellText(page->row(1), 2);
    EXPECT_NE(page->cellText(page->row(1), 3).find(">20</code>"), std::string::npos) << page->cellText(page->row(1), 3);
    // The list's text cells ask the page: kind 0 for cell 2, 1 for cell 3, 4 for cell 298.
    ASSERT_TRUE(page->cardList()->rowTextProvider);
    for (const auto& [kind, tag] : std::vector<std::pair<int, int>>{{0, 2}, {1, 3}, {4, 298}}) {
        std::vector<RichTextSegment> cell;
        page->cardList()->rowTextProvider(page->row(1), kind, cell);
        ASSERT_EQ(cell.size(), 1u) << kind;
        EXPECT_EQ(cell[0].text, page->cellText(page->row(1), tag)) << kind;
        EXPECT_TRUE(cell[0].isMarkup);
    }
    EXPECT_FALSE(getFrameButton(0)->isEnabled()) << "nothing is chosen after a refresh";

    // Confirming a card that leads to no general must neither summon nor use anything up:
    // lastSummoned stays null and both stacks remain.
    page->selectRow(page->row(0));
    page->confirmPage(0);
    EXPECT_EQ(page->lastSummoned(), nullptr);
    EXPECT_EQ(camp(0)->getItemList().size(), 2u);

    page->selectRow(page->row(1));
    EXPECT_NE(page->titleText()->getString(), "---");
    EXPECT_TRUE(getFrameButton(0)->isEnabled());
    // The value line: its caption, a colon and a space, then the value.
    const std::string office = page->officeText()->getString();
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(office.rfind(std::string(CLanguageManager::getInstance()->getText(6633)) + ": ", 0), 0u) << office;
    page->confirmPage(0);
    // One confirm does three things: it names the general, places him in the city the frame was
    // opened for, and takes one card. The stack goes from 2 to 1 and keeps its place at index 1.
    EXPECT_EQ(page->lastSummoned(), called);
    EXPECT_EQ(called->getCity(), camp(0)->getCapital());
    ASSERT_EQ(camp(0)->getItemList().size(), 2u);
    EXPECT_EQ(camp(0)->getItemList()[1].count, 1);
    // The page is filled again with nothing chosen.
    EXPECT_EQ(page->selected(), nullptr);
    EXPECT_EQ(page->rowCount(), 2);
    // Done while the cards still exist. Showing the page again rebuilds the rows from the emptied
    // list and must switch the button off.
    camp(0)->getItemList().clear();
    page->showPage(0);
    EXPECT_FALSE(getFrameButton(0)->isEnabled());
    // Closes the frame opened above, so that the next test does not start with one on the screen.
    CBaseLayerUI::getInstance()->closeFrame(nullptr);
}
