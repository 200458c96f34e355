// The market's loan page drawn on the sample stage in its frame at the player's window size: the borrow-money
// tab with a lender chosen, the repay tab of an overdue loan, and the shop tab with two rows chosen.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "gui/buildings/CLoanUI.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/lists/CNpcListVertical.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "platform/CCImage.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignCounters.h"

namespace {

class LoanPageRender : public SampleSceneTest {
protected:
    // As a member, the window gets its size before SetUp builds the stage and gives it up only
    // after TearDown has finished.
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
        ASSERT_NE(capital, nullptr);
        CLoanUI::registerPage();
        // Two of the capital's lenders with offers of 6 and 12 months.
        CNpcInfoManager* npcs = CNpcInfoManager::getInstance();
        int offered = 0;
        // The array entry only tells whether the slot is taken; the person is looked up by the
        // slot's index. The search ends after two lenders. The first offers 20000 for 12 months
        // and the second 10000 for 6, so lenders[0] is the larger loan.
        for (int slot = 0; slot < 10 && offered < 2; ++slot)
            if (capital->LoanNpc[slot] != 0) {
                CNpcInfo* npc = npcs->getNpc(slot);
                npc->loanMoney = offered == 0 ? 20000 : 10000;
                npc->loanMoneyTime = offered == 0 ? 12 : 6;
                npc->loanFood = 50000;
                npc->loanFoodTime = 6;
                npc->intimacy = 60;
                lenders.push_back(npc);
                ++offered;
            }
        // A fatal failure here makes the test body be skipped, so the tests may use lenders[0]
        // without a check. TearDown still runs.
        ASSERT_EQ(lenders.size(), 2u) << "the capital names too few lenders";
    }
    void TearDown() override
    {
        // The frames go first because they hold the page. Its descriptors and registration follow,
        // then the page itself, and the stage with the capital comes last.
        destroyTabFrames();
        resetTabPageDescriptors();
        CLoanUI::unregisterPage();
        CLoanUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
    CLoanUI* openPage()
    {
        // The page is opened through its frame's menu, as registered in SetUp, and not shown
        // directly. The check below is an EXPECT because ASSERT cannot be used in a function that
        // returns a value, so callers test the pointer themselves.
        openBaseFrame2Menu(CLoanUI::kMenuRow, capital, 0, CLoanUI::kMenuTab);
        CLoanUI* page = CLoanUI::getInstance();
        EXPECT_TRUE(page && page->isVisible());
        return page;
    }
    void render(const char* name) { renderharness::expectPageDrawn(scene, name); }
    CCity* capital = nullptr;
    std::vector<CNpcInfo*> lenders;
};

TEST_F(LoanPageRender, TheBorrowMoneyTabWithALenderChosen)
{
    CLoanUI* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_GE(page->lenderList()->getItemCount(), 2);
    // The details stay at their dashes until a lender is chosen, so the row is clicked before the
    // selection and the text are checked.
    ASSERT_TRUE(renderharness::clickShownRow(page->lenderList(), 0));
    ASSERT_NE(page->selectedNpc(), nullptr);
    EXPECT_NE(page->detailText(5), "---");
    render("loan_borrow_money");
}

TEST_F(LoanPageRender, TheRepayTabOfAnOverdueLoan)
{
    CCampManager* camps = CCampManager::getInstance();
    // The loan is written straight into the camp manager, before the page opens and reads it. The
    // lender is named by his generalId, not by his slot, and the sum is the 20000 from SetUp.
    camps->lmnpcid = lenders[0]->generalId;
    camps->lm = lenders[0]->loanMoney;
    camps->lmbc = 12;
    camps->lmc = -2;
    camps->lmy = 189;
    camps->lmm = 3;
    camps->lmr = 2.38f;
    CLoanUI* page = openPage();
    ASSERT_NE(page, nullptr);
    page->onTabClicked(CLoanUI::kRepayMoney, false);
    // One loan stands, so the repay tab lists its lender alone, although the capital has at least
    // two lenders with offers.
    ASSERT_EQ(page->lenderList()->getItemCount(), 1);
    ASSERT_TRUE(renderharness::clickShownRow(page->lenderList(), 0));
    render("loan_repay_overdue");
    camps->lmnpcid = -1;
    camps->lm = camps->lmc = 0;
}

TEST_F(LoanPageRender, TheShopTabWithTwoRowsChosen)
{
    // This is a reference to the campaign's live offers. The test replaces their content and puts
    // the copy back at the end.
    std::vector<ShopOffer>& shop = CCampManager::getInstance()->counters.shopItems;
    const std::vector<ShopOffer> kept = shop;
    shop.clear();
    CGameItemManager* items = CGameItemManager::getInstance();
    for (int id : {642, 5, 27, 663, 61})
        if (CGameItem* item = items->getItem(id))
            shop.push_back(ShopOffer{item});
    // Ids the item manager does not know were skipped above, so the list may be shorter than five.
    // At least three offers are needed because the row with index 2 is clicked below.
    ASSERT_GE(shop.size(), 3u);
    CLoanUI* page = openPage();
    ASSERT_NE(page, nullptr);
    page->onTabClicked(CLoanUI::kShop, false);
    ASSERT_EQ(page->shopList()->getItemCount(), static_cast<int>(shop.size()));
    // Rows 0 and 2 are chosen and row 1 is left out, so the picture shows an unchosen row between
    // two chosen ones.
    ASSERT_TRUE(renderharness::clickShownRow(page->shopList(), 0));
    ASSERT_TRUE(renderharness::clickShownRow(page->shopList(), 2));
    EXPECT_NE(page->totalText(0), "---");
    render("loan_shop_two_rows");
    shop = kept;
}

} // namespace
