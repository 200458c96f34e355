// The visitors of the capital as a player meets them in a new game: the market plate's caravan tab with the
// caravans the sample world seats in the capital, and the palace plate's calling tab, two scholars called one
// after the other and listed on their way.
// Every step keeps its screenshot.
#include "CampaignSteps.h"
#include "JourneyHarness.h"

#include "general/CGameItem.h"
#include "general/CGeneral.h"
#include "gui/pages/CBaseLayerUI2.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/ElementRecords.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/visitors/CCallNpcUI.h"
#include "gui/visitors/CCaravanVisitUI.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The market plate's frame with the caravan tab after the first month, when the two caravans the sample world
// seats in the capital have shown themselves with their month's trade: food bought through the number pad, a
// caravan's goods bought from the list, both answered yes in the caravan's question; the bought goods are still
// in the storehouse after the next month.
TEST(Journey, TheMarketTradesFoodAndGoodsWithTheCaravansOfTheCapital)
{
    journey::Journey j("visitors_caravan");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    // No NPC shows himself in the campaign's first month.
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "first month"));
    CCity* capital = CCampManager::getInstance()->getPlayerCamp()->getCapital();
    ASSERT_NE(capital, nullptr);
    std::vector<CNpcInfo*> caravans;
    CNpcInfoManager::getInstance()->getMarketNpcs(caravans, capital);
    ASSERT_EQ(caravans.size(), 2u) << "the capital's two caravans do not trade in the second month";

    ASSERT_TRUE(j.pressPath("plate2008", "market plate"));
    CBaseLayerUI2* frame = CBaseLayerUI2::getInstance();
    ASSERT_TRUE(frame && frame->isVisible());
    ASSERT_TRUE(frame->tab(CCaravanVisitUI::kMarketTab)->isEnabled()) << "caravans stay in the capital";
    ASSERT_TRUE(j.press(frame->tab(CCaravanVisitUI::kMarketTab), "caravan tab"));
    CCaravanVisitUI* page = CCaravanVisitUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    ASSERT_EQ(page->caravans().size(), 2u);
    EXPECT_EQ(page->mode(), CCaravanVisitUI::kBuyFood);
    ASSERT_TRUE(j.press(page->caravanTab(1), "second caravan"));
    EXPECT_EQ(page->caravan(), caravans[1]);

    // Food: 5,000 asked on the pad, held to what the caravan sells and the capital can pay.
    const int food = capital->getFood();
    const int money = capital->getMoney();
    ASSERT_TRUE(j.press(page->amountButton(), "amount pad"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/5", "pad 5"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/1000", "pad x1000"));
    ASSERT_TRUE(j.pressPath("CNumberInputdlgUI/10004", "pad OK"));
    const int amount = page->amount();
    ASSERT_GT(amount, 0);
    j.shot("caravan food mode");
    ASSERT_TRUE(j.press(getFrameButton(0), "buy food"));
    ASSERT_EQ(j.topScreenName(), "CQueryMissionUI");
    ASSERT_TRUE(j.pressPath("CQueryMissionUI/" + std::to_string(CQueryMissionUI::kOkTag), "food question yes"));
    EXPECT_EQ(capital->getFood(), food + amount);
    EXPECT_LT(capital->getMoney(), money);

    // Goods: the first row of the caravan's list.
    ASSERT_TRUE(j.press(page->modeBox(CCaravanVisitUI::kBuyGoods), "buy goods box"));
    EXPECT_EQ(page->mode(), CCaravanVisitUI::kBuyGoods);
    ASSERT_GT(page->goodsList()->getItemCount(), 0);
    auto* first = static_cast<TItemHolderRecord*>(page->goodsList()->getItem(0));
    char name[256] = "";
    ASSERT_TRUE(j.press(j.findText(first->item->getName(name, sizeof name), page->goodsList()), "goods row"));
    ASSERT_EQ(page->selection().size(), 1u);
    j.shot("caravan goods mode");
    const int price = page->getTotalPrice();
    const int before = capital->getMoney();
    CCamp* camp = CCampManager::getInstance()->getPlayerCamp();
    const int goods = first->item->id;
    const int stored = camp->getItemCount(goods);
    ASSERT_TRUE(j.press(getFrameButton(0), "buy goods"));
    ASSERT_TRUE(j.pressPath("CQueryMissionUI/" + std::to_string(CQueryMissionUI::kOkTag), "goods question yes"));
    EXPECT_EQ(capital->getMoney(), before - price);
    EXPECT_EQ(camp->getItemCount(goods), stored + 1);
    j.shot("caravan goods bought");
    journey::backToTheDesk(j, "leave the market");
    ASSERT_EQ(j.topScreenName(), "CMainUI");

    // The bought goods stay in the storehouse past the month's end.
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the trade"));
    EXPECT_EQ(camp->getItemCount(goods), stored + 1) << "the bought goods went";
    EXPECT_EQ(j.missingTexts(), 0u);
}

// The palace plate's calling tab in a new game, whose camp brings two summons of each visitor kind: two scholars
// called one after the other spend the scholars' summons, pay their fee and are listed on their way; after the
// month they are still bound for the capital, the summons spent.
TEST(Journey, ThePalaceCallsTwoScholarsWithTokensAndListsThemOnTheirWay)
{
    journey::Journey j("visitors_call");
    ASSERT_TRUE(j.started());
    ASSERT_TRUE(j.startNewGame());
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);
    CCampManager* camps = CCampManager::getInstance();
    ASSERT_EQ(camps->calltype[1], 2) << "a new game gives the camp no scholars' summons";

    ASSERT_TRUE(j.pressPath("plate2001", "palace plate"));
    j.settle();
    ASSERT_TRUE(j.pressText("Summon", "calling tab"));
    CCallNpcUI* page = CCallNpcUI::getInstance();
    ASSERT_TRUE(page && page->isVisible()) << "top " << j.topScreenName();
    EXPECT_EQ(page->kind(), CCallNpcUI::kOpeningKind);
    EXPECT_NE(page->visitorName(), "---") << "no wanderer stays away from the capital";
    EXPECT_TRUE(getFrameButton(0)->isEnabled()) << "the wanderers' summons";

    const int money = capital->getMoney();
    int spent = 0;
    std::vector<CNpcInfo*> called;
    for (int call = 0; call < 2; ++call) {
        ASSERT_TRUE(j.press(page->kindBox(1), "scholars box " + std::to_string(call)));
        EXPECT_EQ(page->kind(), 1);
        const std::string name = page->visitorName();
        CNpcInfo* scholar = nullptr;
        for (int slot = 7; slot <= 12; ++slot) {
            CNpcInfo* npc = CNpcInfoManager::getInstance()->getNpc(slot);
            if (npc->getGeneral() && journey::fullNameOf(npc->getGeneral()) == name)
                scholar = npc;
        }
        ASSERT_NE(scholar, nullptr) << name;
        ASSERT_TRUE(getFrameButton(0)->isEnabled());
        ASSERT_TRUE(j.press(getFrameButton(0), "call " + name));
        spent += scholar->callMoney;
        EXPECT_EQ(camps->calltokenstate[scholar->id], 1);
        EXPECT_EQ(scholar->city, capital);
        EXPECT_EQ(scholar->getGeneral()->getWork()->getType(), 32);
        called.push_back(scholar);
    }
    EXPECT_EQ(camps->calltype[1], 0);
    EXPECT_EQ(capital->getMoney(), money - spent);
    EXPECT_EQ(page->logLines().size(), 2u);
    EXPECT_FALSE(getFrameButton(0)->isEnabled()) << "the tokens are spent";
    j.shot("calling page with two on their way");
    journey::backToTheDesk(j, "leave the palace");
    EXPECT_EQ(j.topScreenName(), "CMainUI");

    // A month on, both are bound for the capital and the summons stay spent.
    ASSERT_TRUE(journey::endMonthFromTheDesk(j, "month after the calls"));
    for (CNpcInfo* scholar : called)
        EXPECT_EQ(scholar->city, capital) << journey::fullNameOf(scholar->getGeneral());
    EXPECT_EQ(camps->calltype[1], 0);
    EXPECT_EQ(j.missingTexts(), 0u);
}

