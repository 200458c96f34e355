// The market's loan page headless, by tab, row and confirm clicks and query answers: the lender lists with
// their refusals, the details and the confirm button, borrowing and repaying with the report and the
// illustration's caption, and the shop tab's prices, totals and purchases.
#include "../PageFixture.h"

#include "bigmap/WorldDesk.h"
#include "common/ReportLog.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/elements/ElementCellText.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/PageColumns.h"
#include "gui/visitors/CCaravanVisitUI.h"
#include "gui/widgets/CFliterAndSort.h"
#include "world/CampaignInPlay.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "gui/buildings/CLoanUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/ElementRecords.h"
#include "gui/framework/PageMarkup.h"
#include "gui/widgets/MyRichText.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/lists/CNpcListVertical.h"
#include "gui/pages/CComboProtocol.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignCounters.h"

#include <string>
#include <vector>

namespace {

// Fixture for the loan tests. SetUp brings lenders, running loans, date, report log and city
// stores to one known state, registers the page kind and only then fetches the instance. A test
// adds lenders with lender(), opens the market, clicks a tab or a row and confirms, then reads the
// result from the city, the camp manager, the log and the recorded illustrations. These are shared
// objects that outlive a test, so TearDown empties them again.
class LoanPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        npcs()->reset();
        CCampManager* c = camps();
        // An id of -1 means that no loan of that kind is running. The repay test expects lmnpcid
        // back at -1 once the loan is paid.
        c->lmnpcid = c->lfnpcid = -1;
        c->lm = c->lmbc = c->lmc = c->lmy = c->lmm = c->lf = c->lfbc = c->lfc = c->lfy = c->lfm = 0;
        c->lmr = c->lfr = 0;
        // The date is fixed because due dates are counted from it: a 12-month loan taken in month
        // 9 of 190 falls due in month 9 of 191.
        campaignInPlay().year = 190;
        campaignInPlay().month = 9;
        CReportLog::getInstance()->clear();
        // Notoriety can make a lender refuse and prestige lowers the shop prices, so both start at
        // zero and a test raises just the one it needs.
        leader(0)->setTotalNotoriety(0);
        leader(0)->setTotalPrestige(0);
        // 50,000 is the baseline for the later sums: borrowing 10,000 must leave 60,000.
        city(1)->setMoney(50000);
        city(1)->setFood(50000);
        CLoanUI::registerPage();
        page = CLoanUI::getInstance();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        // A question box still open would outlive the page that asked it, so it is closed before
        // the page is unregistered and destroyed.
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
        CLoanUI::unregisterPage();
        CLoanUI::destroyInstance();
        // lender() sets these flags in the city, not in the lender records, so resetting the
        // records alone would leave the slots taken.
        for (int slot = 0; slot < 10; ++slot)
            city(1)->LoanNpc[slot] = 0;
        npcs()->reset();
        camps()->counters.shopItems.clear();
        camp(0)->getItemList().clear();
        CReportLog::getInstance()->clear();
        PageTest::TearDown();
    }
    static CNpcInfoManager* npcs() { return CNpcInfoManager::getInstance(); }
    static CCampManager* camps() { return CCampManager::getInstance(); }
    // Sets up the lender of a slot with the same term and rate for money and for food, and marks
    // the slot in city 1. The general's id is 9000 plus the slot, so slot 3 is 9003, the id the
    // camp manager holds while that loan runs. Tests that need other amounts change the returned
    // record before they open the market.
    CNpcInfo* lender(int slot, int term, float rate = 2.5f, int intimacy = 0)
    {
        CNpcInfo* npc = npcs()->getNpc(slot);
        npc->generalId = 9000 + slot;
        general(9000 + slot);
        npc->loanMoney = 10000;
        npc->loanFood = 20000;
        npc->loanMoneyTime = npc->loanFoodTime = term;
        npc->loanMoneyRate = npc->loanFoodRate = rate;
        npc->intimacy = intimacy;
        city(1)->LoanNpc[slot] = 1;
        return npc;
    }
    void openMarket() { openBaseFrame2Menu(CLoanUI::kMenuRow, city(1), 0, CLoanUI::kMenuTab); }
    void clickTab(int mode) { tap(page->tab(mode)); }
    // A click on a shown row of the list, as the player makes it.
    static bool clickRow(CGameListVertical2* list, int index)
    {
        // Only pooled rows on screen count, and a row's tag is its index in the list. The result
        // says that the row was found and clicked, not that the list accepted the choice, so
        // callers check selectedNpc() as well.
        for (cocos2d::Node* row : list->getRowPool())
            if (row->isVisible() && row->getTag() == index) {
                list->onItemClicked(row, index);
                return true;
            }
        return false;
    }
    // The button is tested for null first, so a frame without it counts as not enabled.
    static bool confirmEnabled() { return getFrameButton(0) && getFrameButton(0)->isEnabled(); }
    // Calls the page directly and passes by the button's enabled state, which lets a test check
    // that the page itself turns down a confirm it must not carry out.
    void confirm() { page->confirmPage(CLoanUI::kMenuTab); }
    CLoanUI* page = nullptr;
};

TEST_F(LoanPage, TheMarketsFrameOpensOnTheBorrowMoneyTabOfKind10)
{
    // createTabPage hands back the same object twice, as a node and as a CComboProtocol.
    cocos2d::Node* made = nullptr;
    CComboProtocol* slots = nullptr;
    createTabPage(CLoanUI::kPageKind, made, slots);
    EXPECT_EQ(made, page);
    // The cast is needed because the CComboProtocol base may lie at another address within the
    // object than its node base.
    EXPECT_EQ(slots, static_cast<CComboProtocol*>(page));

    lender(1, 6);
    openMarket();
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->getMode(), CLoanUI::kBorrowMoney);
    EXPECT_EQ(page->lenderList()->getItemCount(), 1);
    // Opening the tab chooses nobody, even with a single lender, so the details show dashes and
    // the confirm stays off.
    EXPECT_EQ(page->selectedNpc(), nullptr);
    EXPECT_EQ(page->detailText(0), "---");
    EXPECT_FALSE(page->confirmAllowed());
    EXPECT_TRUE(page->detailPanel()->isVisible());
    EXPECT_FALSE(page->shopPanel()->isVisible());
}

TEST_F(LoanPage, NoLenderGivesEmptyListsAndNoConfirmOnEveryTab)
{
    openMarket();
    // Counts from one mode constant to the other, so the borrow and repay modes must stay
    // consecutive numbers.
    for (int mode = CLoanUI::kBorrowMoney; mode <= CLoanUI::kRepayFood; ++mode) {
        clickTab(mode);
        EXPECT_EQ(page->getMode(), mode);
        EXPECT_EQ(page->lenderList()->getItemCount(), 0) << mode;
        EXPECT_FALSE(confirmEnabled()) << mode;
    }
}

TEST_F(LoanPage, ARefusingLenderIsMarkedAndCannotBeChosen)
{
    lender(2, 6);
    lender(4, 12);
    // At 1,499 the 6-month lender still lends while the 12-month one refuses, so the limit depends
    // on the term of the offer.
    leader(0)->setTotalNotoriety(1499);
    openMarket();
    CNpcListVertical* list = page->lenderList();
    ASSERT_EQ(list->getItemCount(), 2);
    EXPECT_FALSE(list->isIndexMarked(0));
    EXPECT_TRUE(list->isIndexMarked(1)) << "the 12-month lender refuses";
    // The refusal is stored on the lender as loanFlag 1, apart from the mark on the row.
    EXPECT_EQ(npcs()->getNpc(4)->loanFlag, 1);
    // The result is left unchecked on purpose: whether or not a refusing row takes the click, the
    // page must still have no lender chosen.
    clickRow(list, 1);
    EXPECT_EQ(page->selectedNpc(), nullptr);
    EXPECT_FALSE(page->confirmAllowed());
    ASSERT_TRUE(clickRow(list, 0));
    EXPECT_EQ(page->selectedNpc(), npcs()->getNpc(2));
    EXPECT_TRUE(confirmEnabled());

    // Choosing the same tab again rebuilds it: the choice goes.
    clickTab(CLoanUI::kBorrowMoney);
    EXPECT_EQ(page->getMode(), CLoanUI::kBorrowMoney);
    EXPECT_EQ(page->selectedNpc(), nullptr);
}

TEST_F(LoanPage, BorrowingShowsTheTermsAndConfirmRecordsReportsAndIllustratesOnce)
{
    // Intimacy lowers the monthly rate by 0.001 points for each point: 100 turns 2.50 % into 2.40
    // %, and the 30 of the repay test gives 0.03.
    CNpcInfo* npc = lender(3, 12, 2.5f, 100);
    npc->loanMoney = 10000;
    openMarket();
    ASSERT_TRUE(clickRow(page->lenderList(), 0));
    EXPECT_EQ(page->detailText(0), "10000");
    EXPECT_EQ(page->detailText(2), pagetext::formatTextPlain(6672, 12));
    EXPECT_EQ(page->detailText(3), "2.40%");
    EXPECT_EQ(page->detailText(4), pagetext::formatTextPlain(91, 191) + pagetext::text(140 + 9));
    // Twelve months after month 9 of 190 is month 9 of 191. The month's name is the text at 140
    // plus the month.
    EXPECT_EQ(page->detailText(5), "12880");
    // Interest is simple and counted by the month: 2.40 % of 10,000 is 240, twelve months make
    // 2,880, and with the loan itself 12,880 falls due.
    ASSERT_TRUE(confirmEnabled());
    confirm();
    // The city gets the bare loan, 50,000 + 10,000. The interest is not taken in advance.
    EXPECT_EQ(city(1)->getMoney(), 60000);
    EXPECT_EQ(camps()->lmnpcid, 9003);
    // The rate kept with the loan is the one after the intimacy discount, not the lender's 2.5.
    EXPECT_FLOAT_EQ(camps()->lmr, 2.4f);
    // The illustration's number is the first one plus the mode of the tab, as the repay test shows
    // with kRepayMoney.
    ASSERT_EQ(illustrations.shown, std::vector<int>{CLoanUI::kFirstIllustration});
    const std::vector<CReportLog::Line>& lines = CReportLog::getInstance()->lines();
    ASSERT_EQ(lines.size(), 1u) << "the report is logged once, by the confirm";
    EXPECT_EQ(lines[0].kind, CLoanUI::kReportKind);
    EXPECT_EQ(lines[0].text, pagetext::formatTextPlain(8595, pagetext::fullName(npc->getGeneral()), 10000, 12));
    ASSERT_EQ(illustrations.captions.size(), 1u);
    EXPECT_NE(illustrations.captions[0].at(0).find("10000"), std::string::npos);
    // Asking for the caption again writes it again and logs nothing more.
    char caption[256] = "";
    CIllustrationManager::getInstance()->writeCaption(TIllustrationInfo{}, caption, sizeof caption);
    EXPECT_EQ(CReportLog::getInstance()->lines().size(), 1u);

    // The list is rebuilt: with the money loan running nobody can lend money, food is unaffected.
    EXPECT_EQ(page->selectedNpc(), nullptr);
    ASSERT_EQ(page->lenderList()->getItemCount(), 1);
    EXPECT_TRUE(page->lenderList()->isIndexMarked(0));
    // A row can be marked for two reasons: the lender refuses, which sets loanFlag, or a loan of
    // that kind is already running, which leaves the flag at 0.
    EXPECT_EQ(npc->loanFlag, 0) << "a running loan is not a refusal";
    clickTab(CLoanUI::kBorrowFood);
    ASSERT_EQ(page->lenderList()->getItemCount(), 1);
    EXPECT_FALSE(page->lenderList()->isIndexMarked(0));
}

TEST_F(LoanPage, ALoanPastTheStoreCapCannotBeConfirmed)
{
    lender(5, 6);
    // The store has room for 5,000 more and the lender's fixed offer is 10,000, so the loan would
    // pass the cap by 5,000.
    city(1)->setMoney(CCity::kMaxStore - 5000);
    openMarket();
    ASSERT_TRUE(clickRow(page->lenderList(), 0));
    EXPECT_FALSE(confirmEnabled());
    // The confirm is forced although the button is off. The page must check the cap again, and the
    // lines below make sure that money, loan, illustration and report stay as they were.
    confirm();
    EXPECT_EQ(city(1)->getMoney(), CCity::kMaxStore - 5000);
    EXPECT_EQ(camps()->lmnpcid, -1);
    EXPECT_TRUE(illustrations.shown.empty());
    EXPECT_TRUE(CReportLog::getInstance()->lines().empty());
}

TEST_F(LoanPage, RepayingAnOverdueLoanPaysThePenaltyAndLiftsIntimacy)
{
    CNpcInfo* npc = lender(6, 6, 2.0f, 30);
    // A running money loan from the lender of slot 6: a six-month term whose count of months has
    // gone two below zero, taken in month 1 of 190 at 1.9 %.
    camps()->lmnpcid = 9006, camps()->lm = 10000, camps()->lmbc = 6, camps()->lmc = -2;
    camps()->lmy = 190, camps()->lmm = 1, camps()->lmr = 1.9f;
    openMarket();
    clickTab(CLoanUI::kRepayMoney);
    ASSERT_EQ(page->lenderList()->getItemCount(), 1);
    // On the repay tab the list runs in a loan mode of its own and holds just the lender of the
    // running loan.
    EXPECT_EQ(page->lenderList()->mode, CNpcListVertical::kMoneyLoanMode);
    ASSERT_TRUE(clickRow(page->lenderList(), 0));
    // 10,000 at 2.0 % less 0.03 for 6 months, and 400 for the two months overdue.
    const int due = 10000 + static_cast<int>((2.0f - 0.03f) * 100.f * 6.f) + 400;
    EXPECT_EQ(page->detailText(5), std::to_string(due));
    // The rate line shows the rate kept with the loan, 1.90 %, while the due above is reckoned
    // from the lender's 2.0 % less the intimacy discount.
    EXPECT_EQ(page->detailText(3), "1.90%");
    // Month 1 plus the six-month term gives month 7 of the same year, though that date is already
    // past.
    EXPECT_EQ(page->detailText(4), pagetext::formatTextPlain(91, 190) + pagetext::formatTextPlain(92, 7));

    city(1)->setMoney(due - 1);
    // Choosing the lender again makes the page weigh the city's new money, once with one coin too
    // few and once with the exact sum.
    page->onLenderSelected(npc);
    EXPECT_FALSE(confirmEnabled()) << "short of the due";
    city(1)->setMoney(due);
    page->onLenderSelected(npc);
    ASSERT_TRUE(confirmEnabled());
    confirm();
    // The city held exactly the due, so nothing is left. Having just enough is allowed.
    EXPECT_EQ(city(1)->getMoney(), 0);
    EXPECT_EQ(camps()->lmnpcid, -1);
    // Repaying resets the lender's id but leaves the starting month in place, so the id, not the
    // date, tells whether a loan is running.
    EXPECT_EQ(camps()->lmm, 1);
    // Repayment lifts intimacy by 20 even when it comes late.
    EXPECT_EQ(npc->intimacy, 50);
    EXPECT_EQ(illustrations.shown, std::vector<int>{CLoanUI::kFirstIllustration + CLoanUI::kRepayMoney});
    // With the loan gone the repay tab has nobody left to show.
    EXPECT_EQ(page->lenderList()->getItemCount(), 0);
}

// Three lenders whose money and food offers rank differently by rate, amount and term.
struct Offer {
    int slot;
    int money;
    int moneyTerm;
    float moneyRate;
    int food;
    int foodTerm;
    float foodRate;
};
// On each tab the three sort keys give three different orders, so sorting by the wrong column
// fails. By money rate the slots run 2, 1, 3, by amount 1, 3, 2 and by term 3, 2, 1. None of the
// low-first orders is 1, 2, 3, so a list left in slot order fails too.
constexpr Offer kOffers[] = {{1, 10000, 24, 2.5f, 9000, 18, 1.25f},
                             {2, 30000, 12, 1.5f, 4000, 24, 3.5f},
                             {3, 20000, 6, 3.0f, 6000, 6, 2.0f}};

class LenderOffers : public LoanPage {
protected:
    // lender() gives money and food the same term and rate, so the food offer has to be written
    // after that call or it would be lost.
    void lendTheOffers()
    {
        for (const Offer& o : kOffers) {
            CNpcInfo* npc = lender(o.slot, o.moneyTerm, o.moneyRate);
            npc->loanMoney = o.money;
            npc->loanFood = o.food;
            npc->loanFoodTime = o.foodTerm;
            npc->loanFoodRate = o.foodRate;
        }
    }
};

TEST_F(LenderOffers, TheLenderListSortsByTheRateTheAmountOrTheTermOfItsTab)
{
    lendTheOffers();
    openMarket();
    CNpcListVertical* list = page->lenderList();
    struct Case {
        int mode;
        int option;
        int column;
        std::vector<int> lowFirst; // the lenders' slots
    };
    const Case cases[] = {
        {CLoanUI::kBorrowMoney, 0, 583, {2, 1, 3}}, {CLoanUI::kBorrowMoney, 1, 582, {1, 3, 2}},
        {CLoanUI::kBorrowMoney, 2, 585, {3, 2, 1}}, {CLoanUI::kBorrowFood, 0, 590, {1, 3, 2}},
        {CLoanUI::kBorrowFood, 1, 586, {2, 3, 1}},  {CLoanUI::kBorrowFood, 2, 587, {3, 1, 2}},
    };
    // Reads the list as it stands at the moment of the call and turns each row back into its
    // lender's slot, so the same lambda serves before and after a change of sorting.
    const auto order = [&] {
        std::vector<int> slots;
        for (int i = 0; i < list->getItemCount(); ++i)
            for (const Offer& o : kOffers)
                if (list->npcOf(list->getItem(i)) == npcs()->getNpc(o.slot))
                    slots.push_back(o.slot);
        return slots;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", column " + std::to_string(c.column));
        clickTab(c.mode);
        // The bar is fetched again after each tab click, since the sort options belong to the tab
        // just chosen.
        CFliterAndSort* bar = list->getFilterBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->getSortCount(), 3);
        // The last argument is the direction: false puts the lowest value first, true the highest.
        bar->onOptionsChosen(-1, c.option, false);
        EXPECT_EQ(bar->getSortKey(), c.column);
        EXPECT_EQ(bar->getSortCaption(), pagetext::columnCaption(c.column));
        EXPECT_EQ(order(), c.lowFirst);
        bar->onOptionsChosen(-1, c.option, true);
        // The three values of a column all differ, so high first is exactly the reverse of low
        // first.
        EXPECT_EQ(order(), std::vector<int>(c.lowFirst.rbegin(), c.lowFirst.rend()));
    }
    // The repay tabs keep the sort options of their kind.
    camps()->lmnpcid = 9002;
    clickTab(CLoanUI::kRepayMoney);
    // The last sort chosen was food column 587, high first. The repay tab comes up with 583, the
    // first sort option for money.
    EXPECT_EQ(list->getFilterBar()->getSortKey(), 583);
}

TEST_F(LenderOffers, TheLenderTableShowsEachOfferUnderItsCaptionAndItsChoiceIsThePages)
{
    lendTheOffers();
    openMarket();
    CNpcListVertical* list = page->lenderList();
    struct Case {
        int mode;
        int layout;
        std::vector<int> columns;
    };
    for (const Case& c : {Case{CLoanUI::kBorrowMoney, 100, {581, 582, 583, 584, 585}},
                          Case{CLoanUI::kBorrowFood, 101, {581, 586, 590, 584, 587}}}) {
        SCOPED_TRACE("mode " + std::to_string(c.mode));
        clickTab(c.mode);
        EXPECT_EQ(list->tableLayoutKind, c.layout);
        ASSERT_TRUE(list->getExpandButton()->isVisible());
        // Opens the large table of the same lenders over the page. Its columns follow the layout
        // kind that the tab gave the list.
        list->onExpandButton(list->getExpandButton());
        CGameElementList* table = CGameElementList::getExpandList();
        ASSERT_TRUE(table->isOpen());
        const ColumnGroup* group = table->currentColumnGroup();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(std::vector<int>(group->columns, group->columns + group->count), c.columns);
        std::vector<void*> rows;
        table->getInnerList()->getAllItems(rows);
        ASSERT_EQ(rows.size(), 3u);
        char buffer[128];
        // The buffer is shared by every call, so the text is copied into a string before the next
        // cell can overwrite it.
        const auto text = [&](void* row, int column) {
            return std::string(getElementCellText(row, column, buffer, sizeof buffer, nullptr));
        };
        // The money and the food columns are both read on either tab: a cell's text depends on its
        // column, not on the layout that happens to be shown.
        for (void* row : rows) {
            const CNpcInfo* npc = list->npcOf(row);
            ASSERT_NE(npc, nullptr);
            EXPECT_EQ(text(row, 581), pagetext::fullName(npc->getGeneral()));
            EXPECT_EQ(text(row, 582), std::to_string(npc->loanMoney));
            EXPECT_EQ(text(row, 583), pagetext::formatPlain("%.2f", double(npc->loanMoneyRate)));
            EXPECT_EQ(text(row, 585), std::to_string(npc->loanMoneyTime));
            EXPECT_EQ(text(row, 586), std::to_string(npc->loanFood));
            EXPECT_EQ(text(row, 587), std::to_string(npc->loanFoodTime));
            EXPECT_EQ(text(row, 590), pagetext::formatPlain("%.2f", double(npc->loanFoodRate)));
        }
        // A row chosen in the table is the page's choice once the table is confirmed.
        const int chosen = 1;
        ASSERT_TRUE(clickRow(table->getInnerList(), chosen));
        // Until this confirm the choice lives in the table. Confirming closes the table and passes
        // the lender on to the page.
        table->confirm(false);
        EXPECT_FALSE(table->isOpen());
        // Row 1 of the table must be the same lender as item 1 of the collected rows, which ties
        // the click to the record behind it.
        EXPECT_EQ(page->selectedNpc(), list->npcOf(rows[chosen]));
        EXPECT_TRUE(page->confirmAllowed());
    }
}

// The desk's city panel while the market's frame is open: it shows the capital again once another tab of the
// frame is chosen.
class PanelDesk final : public worlddesk::IDesk {
public:
    void updateFrame(float) override {}
    void hideForWorld() override {}
    void backToMainScreen() override {}
    void playSeasonMusic(int, int) override {}
    void onSatrapIcon(cocos2d::Ref*) override {}
    void enterCity(CCity*) override {}
    void returnToTitle(int) override {}
    // Records the cities in the order of the calls, so a test can check how often the panel was
    // asked for as well as for which city.
    void showCityPanel(CCity* city) override { shown.push_back(city); }
    std::vector<CCity*> shown;
};

TEST_F(LoanPage, AnotherTabOfTheMarketsFrameShowsTheCapitalOnTheDesksPanel)
{
    PanelDesk desk;
    // The desk lives on this test's stack and is registered by address, so it must be unset before
    // the test returns.
    worlddesk::setDesk(&desk);
    // The caravan page is registered before the frame opens, so that the frame's third tab has a
    // page to show.
    CCaravanVisitUI::registerPage();
    lender(1, 6);
    openMarket();
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_NE(frame, nullptr);
    // Opening the market asks for no city panel. Any entry found later comes from the change of
    // tab.
    EXPECT_TRUE(desk.shown.empty());
    ASSERT_TRUE(frame->tab(0)->isVisible());
    // The caravan visits, the frame's third tab.
    ASSERT_TRUE(frame->tab(CLoanUI::kMenuTab + 1)->isEnabled());
    tap(frame->tab(CLoanUI::kMenuTab + 1));
    EXPECT_EQ(frame->currentIndex(), CLoanUI::kMenuTab + 1);
    // Exactly one call, and for the capital.
    EXPECT_EQ(desk.shown, std::vector<CCity*>{city(1)});
    // The desk goes first, so that taking the frames down cannot reach it. The frames go next, and
    // the caravan page they may still hold comes last.
    worlddesk::setDesk(nullptr);
    destroyTabFrames();
    CCaravanVisitUI::unregisterPage();
    CCaravanVisitUI::destroyInstance();
}

// Adds the shop tab's goods. The fixture owns the items, while the shop's offers and the camp's
// item list refer to them by raw pointer.
class LoanShopPage : public LoanPage {
protected:
    // Creates an item and puts it on offer. The raw pointer is taken before the unique_ptr moves
    // into m_items and stays valid when the vector grows, because the item itself does not move.
    CGameItem* offer(int id, int price, int type)
    {
        auto item = std::make_unique<CGameItem>();
        item->id = item->modeid = id;
        item->price = price;
        item->etype = type;
        CGameItem* raw = item.get();
        m_items.push_back(std::move(item));
        camps()->counters.shopItems.push_back(ShopOffer{raw});
        return raw;
    }
    // Adds up the counts of the entries for this item, so the result is a number of pieces rather
    // than of entries.
    int held(const CGameItem* item) const
    {
        int n = 0;
        for (const CampItemEntry& e : camp(0)->getItemList())
            n += e.item == item ? e.count : 0;
        return n;
    }
    void TearDown() override
    {
        // Both lists are emptied while the items still exist. m_items is released later, with the
        // fixture.
        camp(0)->getItemList().clear();
        camps()->counters.shopItems.clear();
        LoanPage::TearDown();
    }
    std::vector<std::unique_ptr<CGameItem>> m_items;
};

TEST_F(LoanShopPage, TwoRowsAtTheDiscountShowTheirPricesAndTheTotalAndBuyExactlyThem)
{
    CGameItem* a = offer(100001, 101, 5);
    CGameItem* b = offer(100002, 101, 5);
    CGameItem* c = offer(100003, 500, 6);
    // A prestige of 5,000 brings the prices down to nine tenths: 101 becomes 90.9 and is shown as
    // 90, and 500 becomes 450.
    leader(0)->setTotalPrestige(5000);
    city(1)->setMoney(1000);
    openMarket();
    clickTab(CLoanUI::kShop);
    EXPECT_TRUE(page->shopPanel()->isVisible());
    EXPECT_FALSE(page->detailPanel()->isVisible());
    CItemListVertical* list = page->shopList();
    ASSERT_EQ(list->getItemCount(), 3);
    EXPECT_EQ(page->totalText(0), "---");
    EXPECT_EQ(page->totalText(1), "") << "the line without a caption shows no bare \"---\"";
    EXPECT_FALSE(confirmEnabled());
    for (int i = 0; i < list->getItemCount(); ++i) {
        // The list sorts its rows itself, so each row is recognised by its item and not by its
        // position.
        const bool cheap = static_cast<TItemHolderRecord*>(list->getItem(i))->item != c;
        std::vector<RichTextSegment> row;
        page->writeShopRow(list->getItem(i), 0, row);
        ASSERT_EQ(row.size(), 1u);
        // The markup signs on both sides pin the whole number, so a price that merely ends in 90
        // does not match.
        EXPECT_NE(row[0].text.find(cheap ? ">90  <" : ">450  <"), std::string::npos) << row[0].text;
    }

    // The rows of a and b, wherever the list sorted them.
    for (int i = 0; i < list->getItemCount(); ++i) {
        if (static_cast<TItemHolderRecord*>(list->getItem(i))->item != c) {
            ASSERT_TRUE(clickRow(list, i));
        }
    }
    // The fraction is dropped once, from the total: 202 at nine tenths is 181.8, cut to 181.
    // Adding the two prices as shown would give 180.
    EXPECT_EQ(page->totalText(0), "-181/1000");
    EXPECT_EQ(page->totalText(1), "");
    ASSERT_TRUE(confirmEnabled());
    // This confirm only asks the question. Nothing is bought until the box is answered.
    confirm();
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_TRUE(box && box->hasResultCallback());
    box->pressButton(CQueryMissionUI::kCancelTag);
    EXPECT_EQ(city(1)->getMoney(), 1000) << "declining changes nothing";
    EXPECT_EQ(camps()->counters.shopItems.size(), 3u);

    for (int i = 0; i < list->getItemCount(); ++i) {
        // Only rows that are not selected now are clicked, so both end up chosen whether or not
        // declining kept the choice.
        if (static_cast<TItemHolderRecord*>(list->getItem(i))->item != c && !list->isIndexSelected(i)) {
            ASSERT_TRUE(clickRow(list, i));
        }
    }
    confirm();
    box->pressButton(CQueryMissionUI::kOkTag);
    // 1,000 less the 181 shown as the total: the city pays exactly the sum the page announced.
    EXPECT_EQ(city(1)->getMoney(), 819);
    EXPECT_EQ(held(a), 1);
    EXPECT_EQ(held(b), 1);
    EXPECT_EQ(held(c), 0);
    // Bought goods leave the shop and the one not chosen stays on offer.
    ASSERT_EQ(camps()->counters.shopItems.size(), 1u);
    EXPECT_EQ(camps()->counters.shopItems[0].item, c);
    EXPECT_EQ(list->getItemCount(), 1) << "the list is rebuilt";
}

} // namespace
