// The market's loan page headless, by tab, row and confirm clicks and query answers: the lender lists with
// their refusals, the details and the confirm button, borrowing and repaying with the report and the
// illustration's caption, and the shop tab's prices, totals and purchases.
#include "../PageFixture.h"

#include "common/ReportLog.h"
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

class LoanPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        npcs()->reset();
        CCampManager* c = camps();
        c->lmnpcid = c->lfnpcid = -1;
        c->lm = c->lmbc = c->lmc = c->lmy = c->lmm = c->lf = c->lfbc = c->lfc = c->lfy = c->lfm = 0;
        c->lmr = c->lfr = 0;
        campaignInPlay().year = 190;
        campaignInPlay().month = 9;
        CReportLog::getInstance()->clear();
        leader(0)->setTotalNotoriety(0);
        leader(0)->setTotalPrestige(0);
        city(1)->setMoney(50000);
        city(1)->setFood(50000);
        CLoanUI::registerPage();
        page = CLoanUI::getInstance();
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
        CLoanUI::unregisterPage();
        CLoanUI::destroyInstance();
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
        for (cocos2d::Node* row : list->getRowPool())
            if (row->isVisible() && row->getTag() == index) {
                list->onItemClicked(row, index);
                return true;
            }
        return false;
    }
    static bool confirmEnabled() { return getFrameButton(0) && getFrameButton(0)->isEnabled(); }
    void confirm() { page->confirmPage(CLoanUI::kMenuTab); }
    CLoanUI* page = nullptr;
};

TEST_F(LoanPage, TheMarketsFrameOpensOnTheBorrowMoneyTabOfKind10)
{
    cocos2d::Node* made = nullptr;
    CComboProtocol* slots = nullptr;
    createTabPage(CLoanUI::kPageKind, made, slots);
    EXPECT_EQ(made, page);
    EXPECT_EQ(slots, static_cast<CComboProtocol*>(page));

    lender(1, 6);
    openMarket();
    ASSERT_TRUE(page->isVisible());
    EXPECT_EQ(page->getMode(), CLoanUI::kBorrowMoney);
    EXPECT_EQ(page->lenderList()->getItemCount(), 1);
    EXPECT_EQ(page->selectedNpc(), nullptr);
    EXPECT_EQ(page->detailText(0), "---");
    EXPECT_FALSE(page->confirmAllowed());
    EXPECT_TRUE(page->detailPanel()->isVisible());
    EXPECT_FALSE(page->shopPanel()->isVisible());
}

TEST_F(LoanPage, NoLenderGivesEmptyListsAndNoConfirmOnEveryTab)
{
    openMarket();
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
    leader(0)->setTotalNotoriety(1499);
    openMarket();
    CNpcListVertical* list = page->lenderList();
    ASSERT_EQ(list->getItemCount(), 2);
    EXPECT_FALSE(list->isIndexMarked(0));
    EXPECT_TRUE(list->isIndexMarked(1)) << "the 12-month lender refuses";
    EXPECT_EQ(npcs()->getNpc(4)->loanFlag, 1);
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
    CNpcInfo* npc = lender(3, 12, 2.5f, 100);
    npc->loanMoney = 10000;
    openMarket();
    ASSERT_TRUE(clickRow(page->lenderList(), 0));
    EXPECT_EQ(page->detailText(0), "10000");
    EXPECT_EQ(page->detailText(2), pagetext::formatTextPlain(6672, 12));
    EXPECT_EQ(page->detailText(3), "2.40%");
    EXPECT_EQ(page->detailText(4), pagetext::formatTextPlain(91, 191) + pagetext::text(140 + 9));
    EXPECT_EQ(page->detailText(5), "12880");
    ASSERT_TRUE(confirmEnabled());
    confirm();
    EXPECT_EQ(city(1)->getMoney(), 60000);
    EXPECT_EQ(camps()->lmnpcid, 9003);
    EXPECT_FLOAT_EQ(camps()->lmr, 2.4f);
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
    EXPECT_EQ(npc->loanFlag, 0) << "a running loan is not a refusal";
    clickTab(CLoanUI::kBorrowFood);
    ASSERT_EQ(page->lenderList()->getItemCount(), 1);
    EXPECT_FALSE(page->lenderList()->isIndexMarked(0));
}

TEST_F(LoanPage, ALoanPastTheStoreCapCannotBeConfirmed)
{
    lender(5, 6);
    city(1)->setMoney(CCity::kMaxStore - 5000);
    openMarket();
    ASSERT_TRUE(clickRow(page->lenderList(), 0));
    EXPECT_FALSE(confirmEnabled());
    confirm();
    EXPECT_EQ(city(1)->getMoney(), CCity::kMaxStore - 5000);
    EXPECT_EQ(camps()->lmnpcid, -1);
    EXPECT_TRUE(illustrations.shown.empty());
    EXPECT_TRUE(CReportLog::getInstance()->lines().empty());
}

TEST_F(LoanPage, RepayingAnOverdueLoanPaysThePenaltyAndLiftsIntimacy)
{
    CNpcInfo* npc = lender(6, 6, 2.0f, 30);
    camps()->lmnpcid = 9006, camps()->lm = 10000, camps()->lmbc = 6, camps()->lmc = -2;
    camps()->lmy = 190, camps()->lmm = 1, camps()->lmr = 1.9f;
    openMarket();
    clickTab(CLoanUI::kRepayMoney);
    ASSERT_EQ(page->lenderList()->getItemCount(), 1);
    EXPECT_EQ(page->lenderList()->mode, CNpcListVertical::kMoneyLoanMode);
    ASSERT_TRUE(clickRow(page->lenderList(), 0));
    // 10,000 at 2.0 % less 0.03 for 6 months, and 400 for the two months overdue.
    const int due = 10000 + static_cast<int>((2.0f - 0.03f) * 100.f * 6.f) + 400;
    EXPECT_EQ(page->detailText(5), std::to_string(due));
    EXPECT_EQ(page->detailText(3), "1.90%");
    EXPECT_EQ(page->detailText(4), pagetext::formatTextPlain(91, 190) + pagetext::formatTextPlain(92, 7));

    city(1)->setMoney(due - 1);
    page->onLenderSelected(npc);
    EXPECT_FALSE(confirmEnabled()) << "short of the due";
    city(1)->setMoney(due);
    page->onLenderSelected(npc);
    ASSERT_TRUE(confirmEnabled());
    confirm();
    EXPECT_EQ(city(1)->getMoney(), 0);
    EXPECT_EQ(camps()->lmnpcid, -1);
    EXPECT_EQ(camps()->lmm, 1);
    EXPECT_EQ(npc->intimacy, 50);
    EXPECT_EQ(illustrations.shown, std::vector<int>{CLoanUI::kFirstIllustration + CLoanUI::kRepayMoney});
    EXPECT_EQ(page->lenderList()->getItemCount(), 0);
}

class LoanShopPage : public LoanPage {
protected:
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
    int held(const CGameItem* item) const
    {
        int n = 0;
        for (const CampItemEntry& e : camp(0)->getItemList())
            n += e.item == item ? e.count : 0;
        return n;
    }
    void TearDown() override
    {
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
    leader(0)->setTotalPrestige(5000);
    city(1)->setMoney(1000);
    openMarket();
    clickTab(CLoanUI::kShop);
    EXPECT_TRUE(page->shopPanel()->isVisible());
    EXPECT_FALSE(page->detailPanel()->isVisible());
    CItemListVertical* list = page->shopList();
    ASSERT_EQ(list->getItemCount(), 3);
    EXPECT_EQ(page->totalText(0), "---");
    EXPECT_FALSE(confirmEnabled());
    for (int i = 0; i < list->getItemCount(); ++i) {
        const bool cheap = static_cast<TItemHolderRecord*>(list->getItem(i))->item != c;
        std::vector<RichTextSegment> row;
        page->writeShopRow(list->getItem(i), 0, row);
        ASSERT_EQ(row.size(), 1u);
        EXPECT_NE(row[0].text.find(cheap ? ">90  <" : ">450  <"), std::string::npos) << row[0].text;
    }

    // The rows of a and b, wherever the list sorted them.
    for (int i = 0; i < list->getItemCount(); ++i) {
        if (static_cast<TItemHolderRecord*>(list->getItem(i))->item != c) {
            ASSERT_TRUE(clickRow(list, i));
        }
    }
    EXPECT_EQ(page->totalText(0), "-181/1000");
    ASSERT_TRUE(confirmEnabled());
    confirm();
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_TRUE(box && box->hasResultCallback());
    box->pressButton(CQueryMissionUI::kCancelTag);
    EXPECT_EQ(city(1)->getMoney(), 1000) << "declining changes nothing";
    EXPECT_EQ(camps()->counters.shopItems.size(), 3u);

    for (int i = 0; i < list->getItemCount(); ++i) {
        if (static_cast<TItemHolderRecord*>(list->getItem(i))->item != c && !list->isIndexSelected(i)) {
            ASSERT_TRUE(clickRow(list, i));
        }
    }
    confirm();
    box->pressButton(CQueryMissionUI::kOkTag);
    EXPECT_EQ(city(1)->getMoney(), 819);
    EXPECT_EQ(held(a), 1);
    EXPECT_EQ(held(b), 1);
    EXPECT_EQ(held(c), 0);
    ASSERT_EQ(camps()->counters.shopItems.size(), 1u);
    EXPECT_EQ(camps()->counters.shopItems[0].item, c);
    EXPECT_EQ(list->getItemCount(), 1) << "the list is rebuilt";
}

} // namespace
