// The dispatch page over the test world (camp 0 the player's, capital city 1, in area 0) with dispatch tasks of
// its own: the troop slots, whom a troop may take, when the confirm button allows a dispatch and what the
// dispatch starts; built from the shipped screen file and texts.
#include "../PageFixture.h"

#include "general/CWork.h"
#include "general/works/DispatchWorkData.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/DispatchTables.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/framework/PageMarkup.h"
#include "gui/officers/CGeneralDispatchUI.h"
#include "gui/pages/TabPages.h"
#include "gui/widgets/CGeneralHead.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIListView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include <string>
#include <vector>

namespace {

constexpr int kCountTask = 901;  // a troop of four, the capital's money and food
constexpr int kStoresTask = 902; // only the capital's money and food
constexpr int kHugeTask = 903;   // a first requirement of 180, and level 7

// Each test runs against tables and counters that live in singletons, so SetUp writes them from
// scratch and TearDown empties them again; a change made in a test, such as an added reward or an
// unlocked slot, does not reach the next one.
class DispatchPage : public pagetest::PageTest {
protected:
    // The page is made last, once the tables, counters, city and officers are in place, so
    // anything it reads while being built is the test's own data. If the assertion at the end
    // fails, gtest skips the test body but still runs TearDown.
    void SetUp() override
    {
        PageTest::SetUp();
        TDispatchTables& t = CGameItemManager::getInstance()->getDispatchTables();
        t.clear();
        // All six boards carry the same three tasks, so a test may open area 0 and find whichever
        // task it needs.
        for (int id = 1; id <= 6; ++id)
            t.dispatchBoards[id] = TDispatchInfo{id, 0, 3, 3, {kCountTask, kStoresTask, kHugeTask}};
        // The first requirement's parameter also sets the troop size, here 4. The entries of kind
        // 4 and 5 are the money and food the troop takes along, which the leader's work later
        // shows as 1000 each.
        t.dispatchTasks[kCountTask] = task(kCountTask, 5, {{3, 4, 0}, {4, 1000, 0}, {5, 1000, 0}});
        t.dispatchTasks[kStoresTask] = task(kStoresTask, 1, {{4, 100, 0}, {5, 100, 0}});
        t.dispatchTasks[kHugeTask] = task(kHugeTask, 7, {{1, 180, 0}});
        // The table is keyed from 1 while the slots in the counters count from 0: slot 0 gets key
        // 1 with the value 100, slot 5 gets key 6 with 600.
        for (int slot = 0; slot < 6; ++slot)
            t.dispatchTroops[slot + 1] = TDispatchTroopInfo{slot + 1, {{4, 100 * (slot + 1), 0}}};
        auto& c = CCampManager::getInstance()->counters;
        // State 0 leaves a slot locked, so a test that dispatches has to call unlock() first. Each
        // area has ten task places but a board names three tasks; the test on k keeps the index
        // inside taskIds and fills the other seven with 0.
        for (int a = 0; a < 6; ++a) {
            c.dispatchtroopsstate[a] = 0;
            for (int k = 0; k < 10; ++k)
                c.dispatchAreaTasks[a][k] = k < 3 ? t.dispatchBoards[1].taskIds[static_cast<std::size_t>(k)] : 0;
        }
        // Enough for the count task and the stores task together (1100 of each), so a refused
        // dispatch in these tests is not caused by empty stores.
        city(1)->setMoney(20000);
        city(1)->setFood(20000);
        for (int id : {21, 22, 23, 24}) {
            CGeneral* g = general(id);
            g->camp = camp(0);
            city(1)->addOfficer(g);
        }
        CGeneralDispatchUI::registerPage();
        page = CGeneralDispatchUI::getInstance();
        ASSERT_NE(page, nullptr);
    }
    // The page goes before the tables it was built from, and the base class comes last because the
    // steps above still use its world.
    void TearDown() override
    {
        CGeneralDispatchUI::destroyInstance();
        CGeneralDispatchUI::unregisterPage();
        CGameItemManager::getInstance()->getDispatchTables().clear();
        auto& c = CCampManager::getInstance()->counters;
        for (int a = 0; a < 6; ++a) {
            c.dispatchtroopsstate[a] = 0;
            for (int& id : c.dispatchAreaTasks[a])
                id = 0;
        }
        PageTest::TearDown();
    }
    // The duration is 3 for every task made here, and the reward lists stay as the struct leaves
    // them; a test that needs rewards adds them to the table afterwards.
    static TDispatchTaskInfo task(int id, int level, TDispatchList requirements)
    {
        TDispatchTaskInfo t;
        t.id = id;
        t.level = level;
        t.duration = 3;
        t.requirements = std::move(requirements);
        return t;
    }
    static void unlock(std::initializer_list<int> slots)
    {
        // Slots count from 0 to 5 and index the counters directly, without a range check.
        for (int slot : slots)
            CCampManager::getInstance()->counters.dispatchtroopsstate[slot] = 1;
    }
    // The troop picked in the pick table, in order, and the table closed.
    void pickTroop(std::initializer_list<CGeneral*> troop)
    {
        // The rows are clicked as a player would click them, and the order of the clicks matters:
        // the first general becomes the leader. Selection is cleared beforehand, so an empty list
        // really means nobody. A general who is not offered is passed over silently, which is why
        // a test may check the size of chosenGenerals() afterwards.
        page->onTroopHeadClicked();
        CGameElementList* table = CGameElementList::getMain();
        ASSERT_TRUE(table && table->isOpen());
        CGameListVertical3* rows = table->getInnerList();
        rows->clearSelection();
        for (CGeneral* g : troop)
            for (int i = 0; i < rows->getItemCount(); ++i)
                if (rows->getItem(i) == g)
                    rows->onItemClicked(rows->obtainRow(i), i);
        table->cancel();
    }
    // The order follows the page's own path: the page is shown, then area 0 is entered, whose task
    // places SetUp filled, and then a task in it is picked.
    void openTask(int id)
    {
        page->showPage(0);
        page->onAreaClicked(0);
        page->onTaskClicked(id);
    }
    // Walks from the row's child 0 down two more levels to the task's label. An unfilled slot
    // reads "---"; a node of another type gives an empty string.
    static std::string slotTaskText(cocos2d::Node* row)
    {
        auto* text = dynamic_cast<cocos2d::ui::Text*>(row->getChildByTag(0)->getChildByTag(0)->getChildByTag(0));
        return text ? text->getString() : "";
    }
    // The officers added in SetUp (general() would make them anew).
    static CGeneral* member(int id) { return CGeneralManager::getInstance()->getGeneral(id); }
    // Child 1 covers a locked row, while child 0 holds the troop's part that slotTaskText() reads.
    static bool slotLocked(cocos2d::Node* row) { return row->getChildByTag(1)->isVisible(); }

    CGeneralDispatchUI* page = nullptr;
};

// Comparing addresses shows that the frame receives the existing instance and not a second page.
TEST_F(DispatchPage, ThePageIsTheFramesKind63)
{
    cocos2d::Node* made = nullptr;
    CComboProtocol* combo = nullptr;
    createTabPage(CGeneralDispatchUI::kPageKind, made, combo);
    EXPECT_EQ(made, page);
}

TEST_F(DispatchPage, TheTroopSizeIsTheFirstRequirementWithinFivePlaces)
{
    struct Case {
        int param;
        int size;
    };
    // The parameter is held between 0 and 5: -3 gives 0 and 180 gives 5. The kind plays no part in
    // the cases here, as they all use kind 1.
    for (const Case& c : {Case{-3, 0}, Case{0, 0}, Case{4, 4}, Case{5, 5}, Case{180, 5}}) {
        TDispatchTaskInfo t = task(1, 1, {{1, c.param, 0}});
        EXPECT_EQ(CGeneralDispatchUI::troopSizeOf(t), c.size) << c.param;
    }
    EXPECT_EQ(CGeneralDispatchUI::troopSizeOf(task(1, 1, {})), 0);
    // The huge task asks for 180, which is cut to 5, so all five heads must show.
    openTask(kHugeTask);
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(page->troopHead(k)->isVisible()) << k;
}

TEST_F(DispatchPage, ATroopOfFourStartsTheLeadersAndTheFollowersWorks)
{
    unlock({0, 1, 2});
    openTask(kCountTask);
    cocos2d::Node* entry = page->taskEntry(kCountTask);
    ASSERT_NE(entry, nullptr);
    // Tags from 100 and from 200 are two rows of marks in the task's entry. For this task, level 5
    // with a troop of four, all five of the first row and all four of the second are visible.
    int first = 0, second = 0;
    for (int k = 0; k < 5; ++k)
        first += entry->getChildByTag(100 + k)->isVisible() ? 1 : 0;
    for (int k = 0; k < 4; ++k)
        second += entry->getChildByTag(200 + k)->isVisible() ? 1 : 0;
    EXPECT_EQ(first, 5);
    EXPECT_EQ(second, 4);

    pickTroop({officer(1), member(21), member(22), member(23)});
    ASSERT_EQ(page->chosenGenerals().size(), 4u);
    EXPECT_TRUE(page->confirmAllowed());
    // A larger troop is named by its first two members, followed by text 81108 with the full head
    // count, here 4.
    const std::string names = pagetext::fullName(officer(1)) + ", " + pagetext::fullName(member(21));
    EXPECT_EQ(page->dispatchText(), pagetext::formatTextPlain(81062, names + pagetext::formatTextPlain(81108, 4)));
    page->confirmPage(0);
    // The first general picked carries the task: his work holds the task id and the 1000 money and
    // 1000 food from the requirements. The other three get works of type 39.
    ASSERT_EQ(officer(1)->getWork()->type, CGeneralDispatchUI::kLeaderWork);
    const auto* d = officer(1)->getWork()->data<TDispatchData>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->taskid, kCountTask);
    EXPECT_EQ(officer(1)->getWork()->money, 1000);
    EXPECT_EQ(officer(1)->getWork()->food, 1000);
    for (int id : {21, 22, 23})
        EXPECT_EQ(member(id)->getWork()->type, 39) << id;
    EXPECT_EQ(page->selectedTask(), 0) << "a dispatch forgets the task";
    EXPECT_TRUE(page->taskEntry(kCountTask)->getChildByTag(3)->isVisible()) << "the task shows its troop";
}

TEST_F(DispatchPage, ATroopOfOneIsNamedAlone)
{
    unlock({0});
    openTask(kStoresTask);
    pickTroop({officer(1)});
    // With one member there is neither a comma nor the head count of text 81108.
    EXPECT_EQ(page->dispatchText(), pagetext::formatTextPlain(81062, pagetext::fullName(officer(1))));
}

TEST_F(DispatchPage, StoresAloneSendNobodyAndBusySlotsKeepConfirmOff)
{
    unlock({0});
    openTask(kStoresTask);
    // Both requirements of this task concern the capital's stores and are met without a troop, so
    // the refusal can come only from the empty choice.
    pickTroop({});
    EXPECT_TRUE(page->chosenGenerals().empty());
    EXPECT_FALSE(page->confirmAllowed()) << "the capital's stores suffice but nobody goes";
    pickTroop({officer(1)});
    EXPECT_TRUE(page->confirmAllowed());
    page->confirmPage(0);

    // The one unlocked slot is busy now: another troop may not go.
    openTask(kCountTask);
    // Four officers meet the count requirement and the stores still hold far more than 1000, which
    // leaves the occupied slot as the reason for the refusal.
    pickTroop({member(21), member(22), member(23), member(24)});
    EXPECT_FALSE(page->confirmAllowed());
}

TEST_F(DispatchPage, TroopsFillOnlyUnlockedSlots)
{
    // Slot 1 stays locked between two unlocked ones, so the second troop has to skip it and land
    // in slot 2.
    unlock({0, 2});
    openTask(kStoresTask);
    pickTroop({officer(1)});
    page->confirmPage(0);
    openTask(kCountTask);
    pickTroop({member(21), member(22), member(23), member(24)});
    page->confirmPage(0);
    page->showPage(0);
    // The first number counts troops that are out, not unlocked slots; it falls when a troop is
    // collected.
    EXPECT_EQ(page->countText(), "2/6");
    ASSERT_NE(page->slotRow(1), nullptr);
    EXPECT_TRUE(slotLocked(page->slotRow(1))) << "slot 2 is locked and holds no troop";
    EXPECT_FALSE(slotLocked(page->slotRow(0)));
    EXPECT_FALSE(slotLocked(page->slotRow(2)));
    EXPECT_NE(slotTaskText(page->slotRow(0)), "---");
    EXPECT_NE(slotTaskText(page->slotRow(2)), "---") << "the second troop sits in the next unlocked slot";
    for (int slot : {3, 4, 5})
        EXPECT_TRUE(slotLocked(page->slotRow(slot))) << slot;
}

TEST_F(DispatchPage, ATroopAtZeroDaysIsCollectedAndComesHome)
{
    unlock({0, 1, 2});
    openTask(kStoresTask);
    pickTroop({officer(1)});
    page->confirmPage(0);
    // Setting the remaining time to 0 stands for the days passing. The page has to be shown again
    // afterwards, because the row's buttons are checked as drawn from that value.
    officer(1)->getWork()->data<TDispatchData>()->remaindtime = 0;
    page->showPage(0);
    cocos2d::Node* busy = page->slotRow(0)->getChildByTag(0);
    EXPECT_TRUE(busy->getChildByTag(1)->isVisible()) << "the collect button";
    EXPECT_FALSE(busy->getChildByTag(2)->isVisible());
    // Collecting is addressed by task id, not by slot. The troop stops counting as out at once,
    // while the reward panel stays up until it is clicked.
    page->onCollectRewards(kStoresTask);
    EXPECT_TRUE(page->rewardPanel()->isVisible());
    EXPECT_EQ(page->countText(), "0/6");
    page->onRewardPanelClicked();
    EXPECT_FALSE(page->rewardPanel()->isVisible());
}

TEST_F(DispatchPage, AGeneralAtWorkInHisCityIsOfferedAndHisWorkCalledOff)
{
    unlock({0});
    // Read before the farm work starts, so the final comparison covers both the refund and the new
    // cost: 20000 at the start, 19900 after the dispatch.
    const int money = city(1)->getMoney();
    officer(1)->startAgricultureWork(1, 0);
    ASSERT_FALSE(officer(1)->isIdle());
    ASSERT_FALSE(officer(1)->isAwayOnWork());
    // The farm work makes him busy but not away, and being away is what would keep him off the
    // list.
    const std::vector<CGeneral*> candidates = page->troopCandidates();
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), officer(1)), candidates.end());
    openTask(kStoresTask);
    pickTroop({officer(1)});
    page->confirmPage(0);
    EXPECT_EQ(officer(1)->getWork()->type, CGeneralDispatchUI::kLeaderWork);
    EXPECT_EQ(city(1)->getMoney(), money - 100) << "the farm work's money came back before the troop took its own";
}

TEST_F(DispatchPage, EveryEmptyUnlockedSlotShowsDashes)
{
    unlock({0, 1, 2});
    page->showPage(0);
    // All three are checked, since an unlocked slot without a troop must look the same wherever it
    // stands in the list.
    for (int slot : {0, 1, 2}) {
        ASSERT_NE(page->slotRow(slot), nullptr) << slot;
        EXPECT_FALSE(slotLocked(page->slotRow(slot))) << slot;
        EXPECT_EQ(slotTaskText(page->slotRow(slot)), "---") << slot;
    }
}

TEST_F(DispatchPage, EachRequirementKindAndExtraPointIsCheckedAgainstTheTroopOrTheCapital)
{
    unlock({0});
    CGeneral* g = officer(1);
    g->setAbilityTotal(8, 70);
    g->setAbilityTotal(14, 40);
    openTask(kStoresTask);
    pickTroop({g});
    // The values are read back after the troop is chosen instead of assuming 70 and 40, so the
    // limits below match what the page will see.
    const int leading = g->getAbility(8);
    const int fourteenth = g->getAbility(14);
    const int money = city(1)->getEffectiveMoney();
    const int food = city(1)->getEffectiveFood();
    struct Case {
        int kind;
        int param;
        bool met;
    };
    // Each limit is inclusive: the exact value passes and one more fails. Kind 1 compares ability
    // 8, kind 2 a general's id, kind 3 the head count (1 here), kinds 4 and 5 the capital's
    // effective money and food, kind 6 ability 14. Kinds outside 1 to 6, such as 0 and 12, are not
    // met.
    const Case cases[] = {
        {1, leading, true},     {1, leading + 1, false},   {2, g->getId(), true}, {2, 21, false},
        {3, 1, true},           {3, 2, false},             {4, money, true},      {4, money + 1, false},
        {5, food, true},        {5, food + 1, false},      {6, fourteenth, true}, {6, fourteenth + 1, false},
        {0, 0, false},          {12, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(page->isRequirementMet(c.kind, c.param), c.met) << c.kind << " " << c.param;
    // Extra points number their kinds separately from requirements: 1, 2 and 3 are asked here with
    // a general's id, and pass for the member of the troop but not for 21, who stayed behind.
    for (int kind : {1, 2, 3}) {
        EXPECT_TRUE(page->isExtraPointMet(kind, g->getId())) << kind;
        EXPECT_FALSE(page->isExtraPointMet(kind, 21)) << kind;
    }
    EXPECT_FALSE(page->isExtraPointMet(6, g->getId()));
}

TEST_F(DispatchPage, CollectedMoneyAndFoodAreListedWithTheirIconsAndNames)
{
    TDispatchTables& t = CGameItemManager::getInstance()->getDispatchTables();
    // Added before the dispatch, so the task already carries its rewards when the troop is
    // collected.
    t.dispatchTasks[kStoresTask].currencyRewards = {{1, 1500, 0}, {2, 600, 0}};
    unlock({0, 1});
    openTask(kStoresTask);
    pickTroop({officer(1)});
    page->confirmPage(0);
    openTask(kCountTask);
    pickTroop({member(21), member(22), member(23), member(24)});
    page->confirmPage(0);
    // Only the first troop's time is up; the second stays out, so collecting must lower the count
    // from 2 to 1 and not to 0.
    officer(1)->getWork()->data<TDispatchData>()->remaindtime = 0;
    page->showPage(0);
    EXPECT_EQ(page->countText(), "2/6");
    page->onCollectRewards(kStoresTask);
    EXPECT_EQ(page->countText(), "1/6") << "the collected troop is no longer out";
    cocos2d::ui::ListView* currencies = page->rewardList(2);
    ASSERT_EQ(currencies->getItems().size(), 2u);
    struct Row {
        const char* icon;
        int name;
        int low, high;
    };
    // The amounts vary by up to 15 per cent either way, whole numbers only.
    const Row rows[] = {{"res/itemicon/2048.jpg", 5626, 1275, 1725}, {"res/itemicon/2050.jpg", 5629, 510, 690}};
    for (std::size_t k = 0; k < 2; ++k) {
        cocos2d::Node* entry = currencies->getItems().at(static_cast<ssize_t>(k));
        auto* icon = dynamic_cast<cocos2d::ui::ImageView*>(entry->getChildByTag(0));
        auto* count = dynamic_cast<cocos2d::ui::Text*>(entry->getChildByTag(1));
        auto* name = dynamic_cast<cocos2d::ui::Text*>(entry->getChildByTag(2));
        ASSERT_TRUE(icon && count && name) << k;
        EXPECT_EQ(icon->getTextureFile(), rows[k].icon) << k;
        EXPECT_EQ(name->getString(), pagetext::text(rows[k].name)) << k;
        const std::string shown = count->getString();
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[0], 'x');
        // The label reads like "x1500"; dropping the first character leaves the number.
        const int amount = std::stoi(shown.substr(1));
        EXPECT_GE(amount, rows[k].low) << k;
        EXPECT_LE(amount, rows[k].high) << k;
    }
}

} // namespace
