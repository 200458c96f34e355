// The caravan page and the calling page drawn on the sample stage in their frames at the player's window
// size: the caravan page buying food and buying goods with a row chosen, the calling page with two scholars
// on their way.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "general/CGeneral.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "gui/visitors/CCallNpcUI.h"
#include "gui/visitors/CCaravanVisitUI.h"
#include "platform/CCImage.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/TMissionInfo.h"
#include "story/VisitorCalls.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

namespace {

// Fixture for both visitor pages. The caravan tests run stageCaravans before openCaravans, then
// drive the page through its own handlers and check its state before rendering, so a wrong setup
// is reported apart from a wrong picture.
class VisitorPagesRender : public SampleSceneTest {
protected:
    // As a member it is built before SetUp and destroyed after TearDown, so it outlives the stage
    // and the pages.
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
        ASSERT_NE(capital, nullptr);
        capital->setMoney(40000);
        CCaravanVisitUI::registerPage();
        CCallNpcUI::registerPage();
    }
    void TearDown() override
    {
        // The pages are singletons, so what they hold would otherwise carry over into the next
        // test. The frames go first, then each page, and the base's stage last.
        destroyTabFrames();
        resetTabPageDescriptors();
        CCallNpcUI::unregisterPage();
        CCallNpcUI::destroyInstance();
        CCaravanVisitUI::unregisterPage();
        CCaravanVisitUI::destroyInstance();
        // Undoes what the calling page's test sets; harmless repetition after the caravan tests.
        CCampManager::getInstance()->clearCallTokens();
        CCampManager::getInstance()->setCallType(1, 0);
        SampleSceneTest::TearDown();
    }
    // Returns void because ASSERT macros need it. A failure here leaves only this helper, and the
    // calling test runs on.
    void stageCaravans()
    {
        for (int slot = 0; slot < 3; ++slot) {
            CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(slot);
            ASSERT_NE(npc->getGeneral(), nullptr);
            npc->city = capital;
            // Visitor and task share the index: visitor 2 gets task 2, which is marked published
            // and not complete before the trade is offered.
            npc->currentTask = slot;
            TMissionInfo* task = CNpcTaskManager::getInstance()->getTask(slot);
            ASSERT_NE(task, nullptr);
            task->publish = 1;
            task->complate = 0;
            npc->offerCaravanTrade();
        }
    }
    // Returns a pointer, so it can only use EXPECT; callers must check for null themselves.
    CCaravanVisitUI* openCaravans()
    {
        openBaseFrame2Menu(CCaravanVisitUI::kMarketRow, capital, 0, CCaravanVisitUI::kMarketTab);
        CCaravanVisitUI* page = CCaravanVisitUI::getInstance();
        EXPECT_TRUE(page && page->isVisible());
        return page;
    }
    void render(const char* name) { renderharness::expectPageDrawn(scene, name); }
    CCity* capital = nullptr;
};

TEST_F(VisitorPagesRender, TheCaravanPageBuyingFood)
{
    stageCaravans();
    CCaravanVisitUI* page = openCaravans();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->caravans().size(), 3u);
    page->onAmountEntered(3000);
    // Asks only for a positive amount, not for the 3000 entered.
    ASSERT_GT(page->amount(), 0);
    render("caravan_buy_food");
}

TEST_F(VisitorPagesRender, TheCaravanPageBuyingGoodsWithARowChosen)
{
    stageCaravans();
    CCaravanVisitUI* page = openCaravans();
    ASSERT_NE(page, nullptr);
    page->onModeClicked(CCaravanVisitUI::kBuyGoods);
    // Row 1 is the second row, counted from zero, so at least two are needed.
    ASSERT_GT(page->goodsList()->getItemCount(), 1);
    ASSERT_TRUE(renderharness::clickShownRow(page->goodsList(), 1));
    EXPECT_EQ(page->selection().size(), 1u);
    render("caravan_buy_goods");
}

TEST_F(VisitorPagesRender, TheCaravanPageSellingTwoStoredItems)
{
    stageCaravans();
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    // The goods are stored before the page opens, giving the selling list rows to show.
    for (int id : {1, 5, 21})
        player->addItemById(id, 3);
    CCaravanVisitUI* page = openCaravans();
    ASSERT_NE(page, nullptr);
    page->onModeClicked(CCaravanVisitUI::kSellGoods);
    ASSERT_GE(page->goodsList()->getItemCount(), 2);
    ASSERT_TRUE(renderharness::clickShownRow(page->goodsList(), 0));
    ASSERT_TRUE(renderharness::clickShownRow(page->goodsList(), 1));
    // The second click must add to the selection, not replace it.
    EXPECT_EQ(page->selection().size(), 2u);
    render("caravan_sell_goods");
}

TEST_F(VisitorPagesRender, TheCallingPageWithTwoVisitorsOnTheirWay)
{
    CCampManager* camps = CCampManager::getInstance();
    camps->clearCallTokens();
    camps->setCallType(1, 2);
    CCityManager* cities = CCityManager::getInstance();
    int placed = 0;
    for (int id = 1; id <= 66 && placed < 3; ++id) {
        CCity* city = cities->findCity(id);
        // The postfix count gives visitors 7, 8 and 9 the first three cities that exist, are not
        // the capital and have a positive PosX. Three are placed though only two are called.
        if (city && city != capital && city->PosX > 0)
            CNpcInfoManager::getInstance()->getNpc(7 + placed++)->city = city;
    }
    ASSERT_NE(visitorcalls::callNearestVisitor(1, capital), nullptr);
    ASSERT_NE(visitorcalls::callNearestVisitor(1, capital), nullptr);
    openBaseFrame2Menu(12, capital, 0, 3);
    CCallNpcUI* page = CCallNpcUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    page->onKindClicked(1);
    // One line is expected for each of the two calls above, which used the same kind 1.
    EXPECT_EQ(page->logLines().size(), 2u);
    render("calling_two_on_their_way");
}

} // namespace
