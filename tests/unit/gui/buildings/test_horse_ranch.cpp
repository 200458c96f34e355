// The horse ranch and its breeding: experience bought from the capital opens stalls, two horses of the
// storehouse breed a foal by their grades, and the foal reaches the storehouse after 24 months.
#include "../PageFixture.h"

#include "common/GameRandom.h"
#include "general/CGameItem.h"
#include "general/CGameItemManager.h"
#include "general/CItemManager.h"
#include "general/ItemStoreLinks.h"
#include "gui/buildings/CBreedingHourse.h"
#include "gui/buildings/CHorseRanchUI.h"
#include "gui/dialogs/CNumberInputdlgUI.h"
#include "gui/dialogs/CQueryMissionUI.h"
#include "gui/dialogs/CQueryMissionUI2.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CampaignCounters.h"
#include "world/StoreItemLinks.h"

#include <array>
#include <map>

namespace {

// Answers the open horse table with the element alone selected.
void pickHorse(const void* chosen)
{
    // Works on the same item table as the ranch's breeding screen. The rows are compared with the
    // chosen pointer directly, and a pointer that is not among them confirms an empty selection.
    CGameElementList* table = CGameElementList::getEquipList();
    ASSERT_TRUE(table && table->isOpen());
    CGameListVertical3* rows = table->getInnerList();
    rows->clearSelection();
    for (int i = 0; i < rows->getItemCount(); ++i)
        if (rows->getItem(i) == chosen)
            rows->addToSelection(i);
    table->confirm(false);
}

// Gives id and modeid the same number, so that the model of a foal can be traced back to its
// parent.
void makeHorse(CGameItem& item, int id, int level)
{
    item.id = item.modeid = id;
    item.level = level;
}

// Opens the ranch for city 1 with empty stalls and 50000 money, from which the tests count what is
// spent. Experience and stalls are kept in the campaign counters and outlive the page, so the
// teardown resets them itself.
class HorseRanch : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // Returns the links in use so far, which are kept for the teardown, and the item store's
        // own links are then installed in their place.
        previousLinks = setStoreItemLinks(nullptr);
        installItemStoreLinks();
        CCampaignCounters& counters = CCampManager::getInstance()->counters;
        savedExperience = counters.curexp;
        for (int k = 0; k < CHorseRanchUI::kStalls; ++k)
            counters.horses[k] = BreedingHorse{};
        city(1)->setMoney(50000);
        page = CHorseRanchUI::getInstance();
        ASSERT_NE(page, nullptr);
        CHorseRanchUI::registerPage();
        openMapFrameMenu(kRow, city(1), 0);
    }
    void TearDown() override
    {
        // A test may leave a question or the number pad open, so they are closed before the page
        // that opened them is destroyed.
        if (CQueryMissionUI* box = CQueryMissionUI::getInstance())
            box->closeQuery();
        if (CQueryMissionUI2* box = CQueryMissionUI2::getInstance())
            box->hide();
        if (CNumberInputdlgUI* pad = CNumberInputdlgUI::getInstance())
            pad->hide();
        CBreedingHourse::destroyInstance();
        CHorseRanchUI::unregisterPage();
        CHorseRanchUI::destroyInstance();
        CCampaignCounters& counters = CCampManager::getInstance()->counters;
        counters.curexp = savedExperience;
        for (int k = 0; k < CHorseRanchUI::kStalls; ++k)
            counters.horses[k] = BreedingHorse{};
        camp(0)->getItemList().clear();
        setStoreItemLinks(previousLinks);
        PageTest::TearDown();
    }
    // Writing the counter does not reach the page, so it is refreshed to bring its stalls and
    // buttons up to date.
    void setExperience(int value)
    {
        CCampManager::getInstance()->counters.curexp = value;
        page->refresh();
    }

    static constexpr int kRow = 19;
    CHorseRanchUI* page = nullptr;
    IStoreItemLinks* previousLinks = nullptr;
    int savedExperience = 0;
};

TEST_F(HorseRanch, TheExperienceOpensOneStallALevel)
{
    cocos2d::Node* made = nullptr;
    CComboProtocol* made2 = nullptr;
    createTabPage(CHorseRanchUI::kPageKind, made, made2);
    EXPECT_EQ(made, page);
    struct Case {
        int experience;
        int level;
    };
    // Each border is tried one point below and exactly on it: 3000, 6000 and 10000 open the
    // second, third and fourth stall.
    for (const Case c : {Case{0, 1}, Case{2999, 1}, Case{3000, 2}, Case{5999, 2}, Case{6000, 3}, Case{9999, 3},
                         Case{10000, 4}}) {
        setExperience(c.experience);
        EXPECT_EQ(CHorseRanchUI::ranchLevel(c.experience), c.level);
        // Stalls count from 0, so at level 2 the stalls 0 and 1 are open and stall 2 is the first
        // locked one.
        for (int k = 0; k < CHorseRanchUI::kStalls; ++k)
            EXPECT_EQ(page->stallLocked(k), k >= c.level) << c.experience << " stall " << k;
        EXPECT_EQ(page->button(CHorseRanchUI::kBuyHundredTag)->isEnabled(), c.experience < 10000);
    }
}

TEST_F(HorseRanch, AHundredPointsNearTheTopBuyWhatIsLeftAtTheRisingPrice)
{
    // Only 50 points are left to the top of 10000, so the hundred is cut to 50. The cost is
    // (10000^2 - 9950^2) x 0.00505 / 2 = 2518.69, which becomes 2519.
    setExperience(9950);
    page->onInvestClicked(CHorseRanchUI::kBuyHundredTag);
    EXPECT_EQ(page->pendingGain(), 50);
    EXPECT_EQ(page->pendingCost(), 2519);
    page->onInvestAnswer(1);
    EXPECT_EQ(CHorseRanchUI::ranchExperience(), 10000);
    EXPECT_EQ(city(1)->getMoney(), 50000 - 2519);
    EXPECT_FALSE(page->button(CHorseRanchUI::kInvestTag)->isEnabled()) << "a full ranch buys nothing";

    // Money buys experience up to sqrt(e^2 + m x 2 / 0.00505); the pad offers at most the cost to the top.
    setExperience(0);
    page->onInvestClicked(CHorseRanchUI::kInvestTag);
    // From 0 points, 396 money give sqrt(396 x 2 / 0.00505) = 396.02, which is rounded up to 397.
    page->onAmountEntered(nullptr, 396);
    EXPECT_EQ(page->pendingGain(), 397);
    // The answer 1 accepts the purchase and 0 declines it.
    page->onInvestAnswer(0);
    EXPECT_EQ(CHorseRanchUI::ranchExperience(), 0) << "no buys nothing";
}

TEST(HorseBreeding, TheGradesOfTheParentsWeighTheFoalsQuality)
{
    EXPECT_EQ(CBreedingHourse::horseGrade(7), 4);
    EXPECT_EQ(CBreedingHourse::horseGrade(2), 1) << "a level outside 1, 3, 5, 7 counts as grade 1";
    // Two different horses of grade 4 and one of grade 1; the different numbers show that a foal
    // may take its model from either parent.
    CGameItem best, other, plain;
    makeHorse(best, 699, 7);
    makeHorse(other, 698, 7);
    makeHorse(plain, 696, 1);
    seedRandom(11);
    std::map<int, int> qualities;
    for (int n = 0; n < 2000; ++n) {
        BreedingHorse foal;
        CBreedingHourse::rollFoal(best, other, foal);
        ++qualities[foal.lvl];
        // The model is the parent's number plus an offset that depends on the quality: parent 699
        // gives 100094 for quality 10 and 100075 for a lower one.
        if (foal.lvl == 10) {
            EXPECT_EQ(foal.namefrontid, 0) << "the best foals carry no prefix";
            EXPECT_TRUE(foal.modeid == 699 + 99395 || foal.modeid == 698 + 99395);
        } else {
            EXPECT_TRUE(foal.modeid == 699 + 99376 || foal.modeid == 698 + 99376);
            EXPECT_GE(foal.namefrontid, 70024);
        }
        EXPECT_TRUE(foal.type >= 1 && foal.type <= 3);
    }
    // Checked before the counts are read, since reading a missing key of a map would add it. The
    // expected shares of the 2000 foals are 15, 35 and 50 percent, with some room for chance.
    EXPECT_EQ(qualities.size(), 3u);
    EXPECT_NEAR(qualities[10], 300, 60);
    EXPECT_NEAR(qualities[9], 700, 80);
    EXPECT_NEAR(qualities[8], 1000, 90);
    for (int n = 0; n < 500; ++n) {
        BreedingHorse foal;
        CBreedingHourse::rollFoal(plain, plain, foal);
        EXPECT_LE(foal.lvl, 7) << "two grade-1 parents";
        EXPECT_GE(foal.lvl, 4);
    }
}

TEST_F(HorseRanch, ABreedingFillsTheFirstFreeStallAndTheFoalArrivesAfter24Months)
{
    // The item definitions must be loaded before horses can be created from them.
    CItemManager::getInstance()->loadItems();
    CGameItem* mare = CGameItemManager::getInstance()->createItemFromDefinition(698);
    CGameItem* stallion = CGameItemManager::getInstance()->createItemFromDefinition(699);
    ASSERT_TRUE(mare && stallion) << "the sample world's breeding horses";
    camp(0)->addItem(mare, 1);
    camp(0)->addItem(stallion, 1);
    // 3000 points open stalls 0 and 1. Stall 0 is then filled, which leaves stall 1 as the first
    // free one.
    setExperience(3000);
    CHorseRanchUI::stall(0).modeid = 100072;
    page->refreshStalls();
    char grown[128] = "";
    EXPECT_EQ(page->stallText(0, 2)->getString(), std::string(itemNameById(0, 100072, grown, sizeof grown)));

    page->onStallClicked(1);
    CBreedingHourse* screen = CBreedingHourse::getInstance();
    ASSERT_TRUE(screen && screen->isVisible());
    screen->onParentSlotClicked(1);
    pickHorse(mare);
    screen->onParentSlotClicked(2);
    CGameListVertical3* rows = CGameElementList::getEquipList()->getInnerList();
    std::vector<void*> offered;
    rows->getAllItems(offered);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), mare), 0) << "a horse held once is not both parents";
    CGameElementList::getEquipList()->cancel();
    screen->onParentSlotClicked(2);
    pickHorse(stallion);
    // The slots are clicked as 1 and 2 but parent() counts from 0, so parent(1) is the horse of
    // the second slot.
    ASSERT_EQ(screen->parent(1), stallion);

    seedRandom(3);
    screen->breed();
    EXPECT_EQ(screen->targetStall(), 1) << "stall 0 is taken";
    EXPECT_TRUE(camp(0)->getItemList().empty()) << "the parents are used up";
    // The smallest model these parents can give: the lower number, 698, with the lower offset.
    EXPECT_GE(CHorseRanchUI::stall(1).modeid, 698 + 99376);
    // Accepting the care costs 10000, marks the stall with 2 and closes the screen.
    screen->onCareAnswer(1);
    EXPECT_EQ(CHorseRanchUI::stall(1).texunindex, 2);
    EXPECT_EQ(city(1)->getMoney(), 40000);
    EXPECT_FALSE(screen->isVisible());

    // The foal's model is kept now because the stall is cleared on arrival. Stall 0 is emptied so
    // that this foal is the only one that can reach the store.
    const int foalId = CHorseRanchUI::stall(1).modeid;
    CHorseRanchUI::stall(0) = BreedingHorse{};
    // After 23 months the foal is still in its stall; the next call is the one that delivers it.
    for (int month = 0; month < 23; ++month)
        CCampManager::getInstance()->advanceHorseBreeding();
    EXPECT_EQ(CHorseRanchUI::stall(1).time, 23);
    CCampManager::getInstance()->advanceHorseBreeding();
    EXPECT_EQ(CHorseRanchUI::stall(1).modeid, 0) << "the stall clears";
    // A fatal check, because front() on an empty list is undefined.
    ASSERT_EQ(camp(0)->getItemList().size(), 1u);
    EXPECT_EQ(camp(0)->getItemList().front().item->modeid, foalId);
}

TEST_F(HorseRanch, WithoutAFreeUsableStallTheParentsAreNotOffered)
{
    // With no experience stall 0 is the only open one, and it is taken, so the free stalls behind
    // it are locked and do not help.
    setExperience(0);
    CHorseRanchUI::stall(0).modeid = 100072;
    CBreedingHourse* screen = CBreedingHourse::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->show();
    screen->onParentSlotClicked(1);
    EXPECT_FALSE(CGameElementList::getEquipList()->isOpen());
    EXPECT_EQ(talkShown(), "shown");
    screen->breed();
    // -1 means that no stall was found.
    EXPECT_EQ(screen->targetStall(), -1);
    screen->close();
}

} // namespace
