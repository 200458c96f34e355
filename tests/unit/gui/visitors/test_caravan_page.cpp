// The market's caravan page over the small world: caravan 0 staying in the capital (city 1) with its task
// open, food traded by amount, slider and number answers, goods bought and stored items sold through the
// lists, and the question answered in the query box. The page is built from the shipped screen file and texts.
#include "../PageFixture.h"

#include "common/XMLDocment.h"
#include "game/CaravanTrade.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CItemManager.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/elements/ElementRecords.h"
#include "gui/lists/CItemListVertical.h"
#include "gui/lists/CSellItemList.h"
#include "gui/pages/CComboProtocol.h"
#include "gui/visitors/CCallNpcUI.h"
#include "gui/visitors/CCaravanVisitUI.h"
#include "platform/CPlatformSdk.h"
#include "story/CNpcInfo.h"
#include "story/CNpcInfoManager.h"
#include "story/CNpcTaskManager.h"
#include "story/TMissionInfo.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UISlider.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The records differ where a test needs it: 4 is the only unique item, 5 the only one of class 11,
// and 650 the only id from 644 to 662.
constexpr const char* kItems = R"({"items": [
  {"ID": 1, "Name": 77001, "Class": 1, "Type": 19, "Level": 1, "Unique": 0},
  {"ID": 2, "Name": 77002, "Class": 1, "Type": 19, "Level": 1, "Unique": 0},
  {"ID": 3, "Name": 77003, "Class": 2, "Type": 20, "Level": 1, "Unique": 0},
  {"ID": 4, "Name": 77004, "Class": 1, "Type": 19, "Level": 1, "Unique": 1},
  {"ID": 5, "Name": 77005, "Class": 11, "Type": 47, "Level": 1, "Unique": 0},
  {"ID": 6, "Name": 77006, "Class": 1, "Type": 19, "Level": 1, "Unique": 0},
  {"ID": 650, "Name": 77650, "Class": 1, "Type": 19, "Level": 1, "Unique": 0},
  {"ID": 663, "Name": 77663, "Class": 1, "Type": 19, "Level": 1, "Unique": 0}
]})";

// Keeps the reported milestone numbers in order, so a test sees both which were reported and how
// often.
class MilestonePlatform : public CPlatformSdk {
public:
    std::vector<int> milestones;
    void reportMilestone(int number) override { milestones.push_back(number); }
};

CGameItemManager* items()
{
    return CGameItemManager::getInstance();
}

class CaravanPage : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        // The item, task and caravan managers are shared singletons, so each is emptied or
        // reloaded here before the caravan is set up.
        PageTest::SetUp();
        CItemManager::getInstance();
        items()->releaseAll();
        ASSERT_TRUE(CItemManager::getInstance()->loadItemsFromText(kItems, R"({"s": []})", R"({"c": []})"));
        std::string xml = "<gameiteminfo>";
        const int prices[][2] = {{1, 101}, {2, 100}, {3, 1000}, {4, 500}, {5, 60}, {6, 999}, {650, 200}, {663, 300}};
        for (const auto& [id, price] : prices)
            xml += "<gameitem id=\"" + std::to_string(id) + "\" modeid=\"" + std::to_string(id) + "\" price=\"" +
                   std::to_string(price) + "\"/>";
        // Has its own id but the model of item 2, which gives the selling test an item that is not
        // identical to its model.
        xml += "<gameitem id=\"100001\" modeid=\"2\" price=\"100\"/></gameiteminfo>";
        CXMLDocment doc(xml.c_str());
        items()->loadItems(doc.rootElement());
        ASSERT_NE(items()->findItem(100001), nullptr);
        // Writing the prices after the load fixes them at the table's values, whatever loadItems
        // made of the attribute.
        for (const auto& [id, price] : prices)
            items()->findItem(id)->price = price;
        items()->findItem(100001)->price = 100;

        std::string list = "<tasklist>";
        // The list is filled with kTaskCount empty tasks, so task 0 exists and can be opened by
        // hand below.
        for (int t = 0; t < CNpcTaskManager::kTaskCount; ++t)
            list += "<task/>";
        ASSERT_TRUE(CNpcTaskManager::getInstance()->loadTaskListText(list + "</tasklist>"));
        TMissionInfo* trade = CNpcTaskManager::getInstance()->getTask(0);
        trade->publish = 1;
        trade->complate = 0;
        CNpcInfoManager::getInstance()->reset();
        caravan = CNpcInfoManager::getInstance()->getNpc(0);
        caravan->id = 0;
        caravan->city = city(1);
        caravan->currentTask = 0;
        caravan->generalId = general(9038)->getId();
        caravan->intimacy = 20;
        // Clears the slots before a few are filled: the item slots used here hold an item id, 0
        // offers nothing, and -1 marks a slot that was sold.
        caravan->values.fill(0);
        caravan->values[caravantrade::kPriceSlot] = 80;
        caravan->values[caravantrade::kFoodForSaleSlot] = 1000;
        caravan->values[caravantrade::kFoodWantedSlot] = 1000;
        caravan->values[0] = 1;  // a specialty
        caravan->values[4] = 2;
        caravan->values[5] = 3;
        caravan->values[6] = 4;  // a unique item a general wears
        caravan->values[20] = 6;
        CCampManager* camps = CCampManager::getInstance();
        camps->lm = camps->lf = 0;
        camps->lmc = camps->lfc = 0;
        camps->counters.marketnum = 0;
        wearer = officer(1);
        // The owner is what keeps item 4 from being offered, although the caravan carries it in
        // slot 6.
        items()->findItem(4)->setOwner(wearer);
        city(1)->setMoney(10000);
        city(1)->setFood(5000);
        // The fixture owns this platform object, so the earlier one is kept and put back before
        // the fixture is destroyed.
        platformWas = CPlatformSdk::setInstance(&platform);
        // createTabPage can make the page by its kind only while it is registered.
        CCaravanVisitUI::registerPage();
    }
    void TearDown() override
    {
        // The page goes first, while the caravan, tasks and items it refers to are still there.
        CCaravanVisitUI::destroyInstance();
        CCaravanVisitUI::unregisterPage();
        CPlatformSdk::setInstance(platformWas);
        CCampManager* camps = CCampManager::getInstance();
        camps->lm = camps->lf = camps->lmc = camps->lfc = -1;
        camps->counters.marketnum = 0;
        CNpcInfoManager::getInstance()->reset();
        CNpcTaskManager::getInstance()->loadTaskListText("<tasklist/>");
        items()->releaseAll();
        PageTest::TearDown();
    }

    // Makes the page by its kind, as the tab frame would, and shows it. A failure is only recorded
    // here because the function returns a value, so callers must check for null.
    CCaravanVisitUI* openedPage()
    {
        cocos2d::Node* node = nullptr;
        CComboProtocol* page = nullptr;
        createTabPage(CCaravanVisitUI::kPageKind, node, page);
        EXPECT_NE(page, nullptr);
        if (page)
            page->showPage(0);
        return dynamic_cast<CCaravanVisitUI*>(node);
    }
    // A missing frame button counts as disabled, so a true result proves that it exists too.
    static bool confirmOn() { return getFrameButton(0) && getFrameButton(0)->isEnabled(); }
    // The frame's confirm, then the query box's button.
    static void confirmAndAnswer(CCaravanVisitUI* page, int button)
    {
        // Nothing is traded by this call alone; it opens the question, and the pressed button
        // decides. The assertion below leaves only this helper, not the test that called it.
        page->confirmPage(0);
        CQueryMissionUI* box = CQueryMissionUI::getInstance();
        ASSERT_NE(box, nullptr);
        box->pressButton(button);
    }
    // The list holds records that wrap the items. They come out in list order, so a caller that
    // does not care about order sorts them.
    static std::vector<CGameItem*> listedItems(CCaravanVisitUI* page)
    {
        std::vector<CGameItem*> out;
        for (int i = 0; i < page->goodsList()->getItemCount(); ++i)
            out.push_back(static_cast<TItemHolderRecord*>(page->goodsList()->getItem(i))->item);
        return out;
    }
    // An item that is not stored gives 0, the same as an empty stack, and entries without an item
    // are passed over.
    static int storedCount(const CCamp* camp, int id)
    {
        for (const CampItemEntry& entry : camp->getItemList())
            if (entry.item && entry.item->id == id)
                return entry.count;
        return 0;
    }

    CNpcInfo* caravan = nullptr;
    CGeneral* wearer = nullptr;
    MilestonePlatform platform;
    CPlatformSdk* platformWas = nullptr;
};

TEST_F(CaravanPage, FoodTradesAtTheCaravansRateAndAYesPaysTheTrade)
{
    struct Case {
        const char* what;
        int factor;
        int money;
        // 0 buys food from the caravan and 1 sells food to it.
        int mode;
        int amount;
        bool allowed;
        int moneyAfter;
        int foodAfter;
    };
    // Buying 100 food costs 100 / 2 = 50 at rate 2 and 100 / 2.5 = 40 at rate 2.5. One food at 2.5
    // would be 0.4, yet 1 is taken. Selling 100 at rate 2 brings 41, less than the 50 paid for
    // buying the same amount.
    const Case cases[] = {
        {"factor 80 trades at rate 2", 80, 10000, 0, 100, true, 9950, 5100},
        {"factor 250 at rate 2.5", 250, 10000, 0, 100, true, 9960, 5100},
        {"one food at 2.5 still costs one", 250, 10000, 0, 1, true, 9999, 5001},
        {"no money, no purchase", 250, 0, 0, 1, false, 0, 5000},
        {"selling 100 at rate 2 yields 41", 80, 10000, 1, 100, true, 10041, 4900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        caravan->values[caravantrade::kPriceSlot] = c.factor;
        // Set again for each case, because a finished trade leaves 100. From 95, ten more would be
        // 105, so the upper bound is tested as well.
        caravan->intimacy = 95;
        city(1)->setMoney(c.money);
        city(1)->setFood(5000);
        // Opened after the factor and the city's stock are set, so the page works with this case's
        // numbers.
        CCaravanVisitUI* page = openedPage();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->caravan(), caravan);
        page->onModeClicked(c.mode);
        page->onAmountEntered(c.amount);
        ASSERT_EQ(page->amount(), c.allowed ? c.amount : 0) << "the pad never gives more than the maximum";
        // Without money the maximum is 0, so entering the amount once more still must not enable
        // the confirm button.
        if (!c.allowed) {
            page->onAmountEntered(c.amount);
            EXPECT_FALSE(confirmOn());
            continue;
        }
        if (c.mode == 0 && c.amount == 1) {
            // The shown line drops the fraction of 0.4 and reads 0, while the trade below still
            // takes 1.
            EXPECT_NE(page->lineWords(1).find("-0 "), std::string::npos) << page->lineWords(1);
        }
        EXPECT_TRUE(confirmOn());
        confirmAndAnswer(page, CQueryMissionUI::kOkTag);
        EXPECT_EQ(city(1)->getMoney(), c.moneyAfter);
        EXPECT_EQ(city(1)->getFood(), c.foodAfter);
        EXPECT_EQ(caravan->intimacy, 100) << "10 more, never above 100";
        EXPECT_EQ(page->amount(), 0);
    }
}

TEST_F(CaravanPage, TheSliderAndANoAnswerKeepToTheLimits)
{
    caravan->values[caravantrade::kPriceSlot] = 250;
    city(1)->setMoney(100);
    CCaravanVisitUI* page = openedPage();
    ASSERT_NE(page, nullptr);
    // 100 money buys 250 food at most: half the slider is 125.
    page->slider()->setPercent(50);
    // Called by hand so that the page takes over the percentage just set.
    page->onSliderChanged();
    EXPECT_EQ(page->amount(), 125);
    EXPECT_EQ(page->amountText(), "125");
    // A no resets the chosen amount but must leave the city's money and the caravan's stock as
    // they were.
    confirmAndAnswer(page, CQueryMissionUI::kCancelTag);
    EXPECT_EQ(page->amount(), 0);
    EXPECT_EQ(city(1)->getMoney(), 100);
    EXPECT_EQ(caravan->values[caravantrade::kFoodForSaleSlot], 1000);
    // Clicking the chosen box again keeps it and starts the amount afresh.
    page->onAmountEntered(40);
    page->onModeClicked(0);
    EXPECT_EQ(page->mode(), 0);
    EXPECT_EQ(page->amount(), 0);
}

TEST_F(CaravanPage, GoodsPricesFollowTheSpecialtyAndAnOverdueLoan)
{
    CCaravanVisitUI* page = openedPage();
    ASSERT_NE(page, nullptr);
    // Item 1 lies in the specialty slot: 101 x 0.8 is 80.8, cut to 80. Item 2 lies in an ordinary
    // slot and costs its full price.
    EXPECT_EQ(page->getItemPrice(*items()->findItem(1)), 80) << "101 x 0.8";
    EXPECT_EQ(page->getItemPrice(*items()->findItem(2)), 100);
    CCampManager* camps = CCampManager::getInstance();
    camps->lm = 5000;
    camps->lmc = -1;
    camps->lmbc = 12;
    // Opened again so that the prices are worked out under the changed loan values.
    page = openedPage();
    // The loan replaces the discount and is not combined with it: 101 x 1.3 is 131.3, cut to 131.
    EXPECT_EQ(page->getItemPrice(*items()->findItem(1)), 131) << "101 x 1.3, no discount";
    EXPECT_EQ(page->getItemPrice(*items()->findItem(2)), 130);
    // Selling uses the plain price of 100 even now. The count is multiplied before the division by
    // six: 500 / 6 gives 83, while five single sales at 16 would give only 80.
    EXPECT_EQ(caravantrade::saleValue(*items()->findItem(2), 5), 83);
    EXPECT_EQ(caravantrade::saleValue(*items()->findItem(2), 1), 16);
}

TEST_F(CaravanPage, BuyingGoodsRaisesIntimacyByPriceMarksTheSlotsAndCountsTowardsTheMilestone)
{
    // Two goods are bought below, so the counter goes from 198 to exactly 200, and milestone 8 is
    // expected once.
    CCampManager::getInstance()->counters.marketnum = 198;
    CCaravanVisitUI* page = openedPage();
    ASSERT_NE(page, nullptr);
    page->onModeClicked(2);
    std::vector<CGameItem*> listed = listedItems(page);
    std::vector<CGameItem*> offered = {items()->findItem(1), items()->findItem(2), items()->findItem(3),
                                       items()->findItem(6)};
    // Both lists are sorted by address, so the comparison covers which items are offered and not
    // their order.
    std::sort(listed.begin(), listed.end());
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(listed, offered) << "the worn unique item is not offered";
    EXPECT_EQ(items()->findItem(4)->getOwner(), wearer) << "listing leaves the owner";
    page->onRowClicked(page->rowOf(items()->findItem(3)));
    page->onRowClicked(page->rowOf(items()->findItem(6)));
    // Neither item lies in the specialty slot, so the full prices add up: 1000 + 999.
    EXPECT_EQ(page->getTotalPrice(), 1999);
    ASSERT_TRUE(confirmOn());
    confirmAndAnswer(page, CQueryMissionUI::kOkTag);
    EXPECT_NE(page->lastQuestion().find("1999"), std::string::npos) << page->lastQuestion();
    EXPECT_EQ(city(1)->getMoney(), 10000 - 1999);
    EXPECT_EQ(caravan->intimacy, 20 + 10 + 1) << "1000 / 1000 for one, 999 / 1000 for the other";
    // Slots 5 and 20 held items 3 and 6. Marking them as sold leaves only items 1 and 2 on offer.
    EXPECT_EQ(caravan->values[5], -1);
    EXPECT_EQ(caravan->values[20], -1);
    EXPECT_EQ(storedCount(camp(0), 3), 1);
    EXPECT_EQ(CCampManager::getInstance()->counters.marketnum, 200);
    EXPECT_EQ(platform.milestones, std::vector<int>{8});
    EXPECT_EQ(listedItems(page).size(), 2u) << "sold slots are not offered again";
}

TEST_F(CaravanPage, ALuckyDrawGivesAnItemThatExistsAndSellsItsSlot)
{
    // Buying item 663 gives a drawn item in its place. With a single existing id in the range, the
    // result is the same on each run.
    caravan->values[7] = 663;
    CCaravanVisitUI* page = openedPage();
    ASSERT_NE(page, nullptr);
    page->onModeClicked(2);
    page->onRowClicked(page->rowOf(items()->findItem(663)));
    confirmAndAnswer(page, CQueryMissionUI::kOkTag);
    EXPECT_EQ(storedCount(camp(0), 650), 1) << "of 644..662 only 650 exists";
    EXPECT_EQ(storedCount(camp(0), 663), 0);
    EXPECT_EQ(caravan->values[7], -1);
    // The price paid is that of item 663, 300, and not the 200 of the item received.
    EXPECT_EQ(city(1)->getMoney(), 10000 - 300);
}

TEST_F(CaravanPage, SellingStoredItemsPaysASixthAndKeepsAStackStillStored)
{
    CCamp* player = camp(0);
    player->addItemById(2, 5);
    player->addItemById(5, 1);
    CGameItem* made = items()->findItem(100001);
    // Stored directly as this very object, so the pointer can be compared after the sale.
    player->getItemList().push_back({made, 3});
    CCaravanVisitUI* page = openedPage();
    ASSERT_NE(page, nullptr);
    page->onModeClicked(3);
    const std::vector<CGameItem*> listed = listedItems(page);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), items()->findItem(5)), 0) << "class 11 is never sold";
    void* stack = page->rowOf(items()->findItem(2));
    void* stored = page->rowOf(made);
    ASSERT_NE(stack, nullptr);
    ASSERT_NE(stored, nullptr);
    // A row is chosen first and then given its count, here all 5 of the stack but only 2 of the 3
    // made items.
    page->onRowClicked(stack);
    page->setSellCount(stack, 5);
    page->onRowClicked(stored);
    page->setSellCount(stored, 2);
    EXPECT_EQ(page->sellList()->getItemCount(), 2);
    // Five at 100 give 500 / 6 = 83 and two give 200 / 6 = 33, both cut to whole numbers, 116
    // together.
    EXPECT_EQ(page->sellTotal(), 83 + 33);
    // Lets the list run two frames before its rows are read.
    director.frames(2);
    bool counted = false;
    for (cocos2d::Node* row : page->sellList()->getRowPool())
        if (auto* count = dynamic_cast<cocos2d::ui::Text*>(row->getChildByTag(CSaleListBase::kCountCell)))
            counted = counted || count->getString() == "5";
    EXPECT_TRUE(counted) << "the sell rows show the chosen count";
    confirmAndAnswer(page, CQueryMissionUI::kOkTag);
    EXPECT_EQ(city(1)->getMoney(), 10000 + 116);
    EXPECT_EQ(storedCount(player, 2), 0);
    // One of three is left, so the item object must not be removed from the item manager; doing so
    // would leave the camp's entry pointing at nothing valid.
    EXPECT_EQ(storedCount(player, 100001), 1);
    EXPECT_EQ(items()->findItem(100001), made) << "still stored, so still in the world";
    EXPECT_TRUE(page->selection().empty());
}

TEST_F(CaravanPage, WithNoCaravanThePageShowsEmptyAndTradesNothing)
{
    // Moves the caravan out of the capital, so even naming it in openForMission must not make the
    // page use it.
    caravan->city = city(2);
    CCaravanVisitUI* page = CCaravanVisitUI::getInstance();
    ASSERT_NE(page, nullptr);
    page->openForMission(caravan);
    EXPECT_EQ(page->caravan(), nullptr);
    EXPECT_FALSE(page->caravanTab(0)->isVisible());
    for (int mode = 0; mode < 4; ++mode) {
        page->onModeClicked(mode);
        page->onAmountEntered(10);
        page->slider()->setPercent(50);
        page->onSliderChanged();
        EXPECT_FALSE(confirmOn()) << "mode " << mode;
        // Asks directly, going round the disabled button, so the page itself has to refuse the
        // trade in each of the four modes.
        page->askConfirm();
    }
    EXPECT_EQ(city(1)->getMoney(), 10000);
}

TEST_F(CaravanPage, BothPagesComeFromTheirKinds)
{
    cocos2d::Node* node = nullptr;
    CComboProtocol* page = nullptr;
    createTabPage(CCaravanVisitUI::kPageKind, node, page);
    EXPECT_NE(dynamic_cast<CCaravanVisitUI*>(node), nullptr);
    CCallNpcUI::registerPage();
    // Cleared so that the second check cannot pass on the node left by the first call.
    node = nullptr;
    page = nullptr;
    createTabPage(CCallNpcUI::kPageKind, node, page);
    EXPECT_NE(dynamic_cast<CCallNpcUI*>(node), nullptr);
    // TearDown cleans up only the caravan page, so this one is destroyed and unregistered here.
    CCallNpcUI::destroyInstance();
    CCallNpcUI::unregisterPage();
}

} // namespace
