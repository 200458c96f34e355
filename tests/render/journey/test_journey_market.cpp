// The market's loan page as a player reaches it: the market plate's frame on its "Loans" tab, its lenders as a
// table and sorted by the amount lent, a money loan taken from one of the capital's lenders where his row is
// drawn, the repay tab naming him, the shop tab with two items bought after the question; each month ended
// brings the loan a month nearer its term, and when it falls due the repay tab pays it back, which the report
// log tells.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "common/ReportLog.h"

#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/elements/CGameElementList.h"
#include "gui/buildings/CLoanUI.h"
#include "gui/dialogs/CCommonTalkUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/ElementRecords.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/lists/CNpcListVertical.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/reports/CReportLogScreen.h"
#include "gui/reports/ReportLogPages.h"
#include "gui/widgets/CFliterSortList.h"
#include "launch/CommandPageOpener.h"
#include "story/CNpcInfo.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignCounters.h"

#include "2d/CCNode.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The drawn row of the list's item index, or null when it is not shown.
cocos2d::Node* drawnRow(CGameListVertical2* list, int index)
{
    for (cocos2d::Node* row : list->getRowPool())
        if (row->isVisible() && row->getTag() == index)
            return row;
    return nullptr;
}

int heldCount(const CCamp* camp, const CGameItem* item)
{
    int n = 0;
    for (const CampItemEntry& e : camp->getItemList())
        n += e.item == item ? e.count : 0;
    return n;
}

} // namespace

TEST(Journey, TheMarketsLoanTabLendsMoneyAndItsShopSellsTwoItems)
{
    journey::Journey j("market_loans");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    CCity* capital = camp->getCapital();
    CCampManager* camps = CCampManager::getInstance();
    ASSERT_EQ(camps->lmnpcid, -1) << "a new game runs no loan";

    ASSERT_TRUE(j.pressPath("plate2008", "market plate"));
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_TRUE(frame && frame->isVisible()) << "top " << j.topScreenName();
    ASSERT_TRUE(j.press(frame->tab(CLoanUI::kMenuTab), "loans tab"));
    CLoanUI* page = CLoanUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "the loans tab shows no page";
    EXPECT_EQ(page->getMode(), CLoanUI::kBorrowMoney);

    // The lenders as a table, by the list's expand button: each lender's name and offer drawn in his row.
    CNpcListVertical* lenders = page->lenderList();
    ASSERT_GT(lenders->getItemCount(), 0) << "the capital names no lender with an offer";
    ASSERT_TRUE(j.press(lenders->getExpandButton(), "lenders table"));
    auto* table = dynamic_cast<CGameElementList*>(j.topScreen());
    ASSERT_NE(table, nullptr) << "the top screen is " << j.topScreenName();
    EXPECT_EQ(journey::Journey::textOf(table->getHeaderButton(2)), "Rate");
    const CNpcInfo* first = lenders->npcOf(lenders->getItem(0));
    char name[128] = "";
    ASSERT_NE(first->getGeneral(), nullptr);
    EXPECT_NE(j.findText(first->getGeneral()->getFullName(name, sizeof name), table), nullptr);
    EXPECT_NE(j.findText(std::to_string(first->loanMoney), table), nullptr);
    j.shot("lenders table");
    ASSERT_TRUE(j.press(table->getCancelButton(), "close lenders table"));
    ASSERT_EQ(j.topScreen(), CBaseLayerUI2::getInstance()) << "the top screen is " << j.topScreenName();

    // A sort the player picks in the options' pop-up: by the amount lent, low first.
    ASSERT_TRUE(j.press(lenders->getFilterButton(), "lenders sort options"));
    CFliterSortList* options = CFliterSortList::getInstance();
    ASSERT_TRUE(options && options->isVisible()) << "the top screen is " << j.topScreenName();
    ASSERT_TRUE(j.press(options->getBoxHolder()->getChildByTag(CFliterSortList::kSortTagBase + 1), "by gold"));
    ASSERT_TRUE(j.press(options->getBoxHolder()->getChildByTag(CFliterSortList::kDirectionTagBase), "low first"));
    ASSERT_TRUE(j.press(j.findText("OK", options), "sort OK"));
    for (int i = 1; i < lenders->getItemCount(); ++i)
        EXPECT_LE(lenders->npcOf(lenders->getItem(i - 1))->loanMoney, lenders->npcOf(lenders->getItem(i))->loanMoney)
            << "row " << i;

    // Of the lenders who lend, the one whose term is shortest, pressed where his row is drawn.
    int chosen = -1;
    for (int i = 0; i < lenders->getItemCount(); ++i)
        if (!lenders->isIndexMarked(i) && (chosen < 0 || lenders->npcOf(lenders->getItem(i))->loanMoneyTime <
                                                             lenders->npcOf(lenders->getItem(chosen))->loanMoneyTime))
            chosen = i;
    ASSERT_GE(chosen, 0) << "every lender refuses the leader";
    ASSERT_TRUE(j.press(drawnRow(lenders, chosen), "lender row"));
    CNpcInfo* lender = page->selectedNpc();
    ASSERT_NE(lender, nullptr);
    EXPECT_NE(page->detailText(5), "---");
    j.shot("lender chosen");
    const int money = capital->getMoney();
    const int lent = lender->loanMoney;
    ASSERT_TRUE(j.press(getFrameButton(0), "borrow OK"));
    journey::clickThroughIllustration(j);
    EXPECT_EQ(capital->getMoney(), money + lent);
    EXPECT_EQ(journey::deskPanelNumber(j, "money"), capital->getEffectiveMoney()) << "the desk missed the loan";
    EXPECT_EQ(camps->lmnpcid, lender->generalId);
    EXPECT_EQ(camps->lm, lent);

    ASSERT_TRUE(j.press(page->tab(CLoanUI::kRepayMoney), "repay money tab"));
    ASSERT_EQ(page->lenderList()->getItemCount(), 1);
    ASSERT_TRUE(j.press(drawnRow(page->lenderList(), 0), "creditor row"));
    EXPECT_EQ(page->selectedNpc(), lender);
    j.shot("the loan to repay");

    // The shop: two rows chosen where they are drawn, bought after the question.
    std::vector<ShopOffer>& shop = camps->counters.shopItems;
    ASSERT_TRUE(j.press(page->tab(CLoanUI::kShop), "shop tab"));
    CItemListVertical* goods = page->shopList();
    ASSERT_GE(goods->getItemCount(), 2) << "the shop sells fewer than two items";
    const std::size_t offered = shop.size();
    std::vector<CGameItem*> bought;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(j.press(drawnRow(goods, i), "shop row " + std::to_string(i)));
        bought.push_back(static_cast<TItemHolderRecord*>(goods->getItem(i))->item);
    }
    EXPECT_NE(page->totalText(0), "---");
    j.shot("two items chosen");
    ASSERT_TRUE(getFrameButton(0)->isEnabled()) << "the capital cannot pay " << page->totalText(0);
    const int before = capital->getMoney();
    ASSERT_TRUE(j.press(getFrameButton(0), "shop OK"));
    CQueryMissionUI* box = CQueryMissionUI::getInstance();
    ASSERT_TRUE(box && box->isVisible()) << "no purchase question; top " << j.topScreenName();
    ASSERT_TRUE(j.press(box->button(CQueryMissionUI::kOkTag), "purchase question OK"));
    EXPECT_LT(capital->getMoney(), before);
    EXPECT_EQ(shop.size(), offered - 2);
    for (CGameItem* item : bought) {
        if (item->id != 642 && item->id != 643 && item->id != 663 && item->id != 692) {
            EXPECT_GE(heldCount(camp, item), 1) << item->id;
        }
    }
    j.shot("two items bought");
    journey::backToTheDesk(j, "leave the market");
    ASSERT_EQ(j.topScreenName(), "CMainUI");
    // The desk's loan command asks the game's opener, which opens the same page.
    EXPECT_TRUE(gamePageOpenerHandles("CLoanUI::open"));

    // Each month ended from the desk brings the loan a month nearer its term, until it falls due; as the term
    // comes near, the herald reminds the player at his turn's start, and is read and clicked away.
    const int term = camps->lmc;
    ASSERT_EQ(term, lender->loanMoneyTime);
    const std::string reminder = "A loan of ours falls due within two months. Remember to repay it.";
    int reminded = 0;
    for (int month = 1; month <= term; ++month) {
        const std::string tag = "loan month " + std::to_string(month);
        ASSERT_TRUE(journey::endMonthFromTheDesk(j, tag));
        EXPECT_EQ(camps->lmc, term - month);
        EXPECT_EQ(camps->lmnpcid, lender->generalId) << "the loan is still owed to its lender";
        if (j.topScreenName() == "CCommonTalkUI") {
            reminded += j.findText(reminder, j.topScreen()) != nullptr;
            ASSERT_TRUE(j.press(CCommonTalkUI::getInstance()->backdrop(), tag + " talk read"));
        }
        ASSERT_EQ(j.topScreenName(), "CMainUI") << tag;
    }
    EXPECT_GT(reminded, 0) << "nobody reminded the player of the loan's term";

    // Due, it is repaid on the repay tab: the capital pays what it owes, the lender's record is cleared, and the
    // report log tells of the repayment.
    ASSERT_TRUE(j.pressPath("plate2008", "market plate at the term"));
    ASSERT_TRUE(j.press(CBaseLayerUI2::getInstance()->tab(CLoanUI::kMenuTab), "loans tab at the term"));
    ASSERT_TRUE(j.press(page->tab(CLoanUI::kRepayMoney), "repay money tab at the term"));
    ASSERT_EQ(page->lenderList()->getItemCount(), 1);
    ASSERT_TRUE(j.press(drawnRow(page->lenderList(), 0), "creditor row at the term"));
    ASSERT_EQ(page->selectedNpc(), lender);
    j.shot("the loan due");
    ASSERT_TRUE(getFrameButton(0)->isEnabled()) << "the capital cannot repay";
    const int beforeRepaying = capital->getMoney();
    ASSERT_TRUE(j.press(getFrameButton(0), "repay OK"));
    journey::clickThroughIllustration(j);
    const int repaid = beforeRepaying - capital->getMoney();
    EXPECT_GT(repaid, lent) << "the loan was repaid without its interest";
    EXPECT_EQ(camps->lmnpcid, -1) << "the loan is still owed";
    EXPECT_EQ(camps->lm, 0);
    EXPECT_GE(lender->intimacy, 50) << "the lender's goodwill was not lifted";
    EXPECT_EQ(page->lenderList()->getItemCount(), 0) << "the repay tab still lists a creditor";
    j.shot("the loan repaid");
    journey::backToTheDesk(j, "leave the market after repaying");
    ASSERT_EQ(j.topScreenName(), "CMainUI");
    EXPECT_EQ(journey::deskPanelNumber(j, "money"), capital->getEffectiveMoney()) << "the desk missed the repayment";
    const std::string report =
        journey::fullNameOf(lender->getGeneral()) + " was repaid " + std::to_string(repaid) + " money.";
    EXPECT_EQ(CReportLog::getInstance()->lines().back().text, report);
    ASSERT_TRUE(j.pressText("Events", "events for the report log"));
    ASSERT_TRUE(j.pressPath("qingbao_ui2/report", "report log"));
    CReportLogScreen* log = ReportLogPages::getInstance()->screen();
    ASSERT_TRUE(log && log->isVisible()) << "top " << j.topScreenName();
    constexpr int kEconomyTab = 1;
    ASSERT_TRUE(j.press(log->tabButton(kEconomyTab), "report log economy tab"));
    EXPECT_NE(j.findText(report, log->page(kEconomyTab)), nullptr)
        << "the economy tab does not show \"" << report << "\"";
    j.shot("the repayment in the report log");
    ASSERT_TRUE(j.pressText("X", "report log closed"));
    EXPECT_EQ(j.missingTexts(), 0u);
}
