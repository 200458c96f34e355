/*
 * Checks how an NPC picks its monthly task and with which numbers that task is set up. Tests put
 * an NPC into a city, usually narrow its taskList to the wanted task, call pickMonthlyTask and
 * then read currentTask, the values array, the loan fields or the task's publish flag. The goods
 * tests instead replace the goods table and call drawCaravanGoods directly. Where chance decides,
 * a result is checked as a member of a set of allowed numbers or counted over thousands of seeded
 * rounds. NPCs keep their state between picks, so tests reset the fields they are about to check.
 */
#include "NpcFixture.h"

#include "common/GameRandom.h"
#include "general/CGeneralManager.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include <algorithm>
#include <set>

namespace {

class NpcChoice : public NpcFixture {
protected:
    // Camp 1 (cities 3 and 4) holds the food and money.
    void holdings(int food, int money)
    {
        // City 4 is emptied so that the camp's totals equal what city 3 is given.
        city(3)->setFood(food);
        city(3)->setMoney(money);
        city(4)->setFood(0);
        city(4)->setMoney(0);
    }

    // n goods entries of the type, items from first on.
    static void addGoods(std::vector<TCaravanGoods>& goods, int type, int n, int first)
    {
        // The first field numbers the entries from 1 on across calls: size is read before the
        // push, so with four special goods in the list the first common one gets 5.
        for (int i = 0; i < n; ++i)
            goods.push_back({static_cast<int>(goods.size()) + 1, first + i, type});
    }
};

TEST_F(NpcChoice, CaravansPriceByFoodMoneyMonthAndKind)
{
    struct Case {
        const char* name;
        int kind;
        int month;
        int food;
        int money;
        int rate; // values[17]
    };
    // In May with kind 0 the rate is 100 times the factor: 3000 / 3 = 1000 equals the money and
    // gives 4, no money gives 6 and no food 2. Month and kind scale that: the same factor 4
    // becomes 600 in July for kind 5, which is 1.5 times as much, and the capped 6 becomes 675 for
    // kind 3, 1.125 times.
    const Case cases[] = {
        {"food / 3 equals money, May, kind 0", 0, 5, 3000, 1000, 400},
        {"food / 3 equals money, July, kind 5", 5, 7, 3000, 1000, 600},
        {"no money: factor 6", 0, 5, 3000, 0, 600},
        {"no food: factor 2", 0, 5, 0, 1000, 200},
        {"much food: capped at 6", 3, 5, 300000, 10, 675},
    };
    for (const Case& c : cases) {
        holdings(c.food, c.money);
        ASSERT_EQ(camp(1)->getTotalFood(), c.food);
        ASSERT_EQ(camp(1)->getTotalMoney(), c.money);
        campaignInPlay().month = c.month;
        CNpcInfo* caravan = placed(c.kind, city(3));
        caravan->taskList = {c.kind};
        caravan->pickMonthlyTask();
        EXPECT_EQ(caravan->currentTask, c.kind) << c.name;
        EXPECT_EQ(task(c.kind)->publish, 1) << c.name;
        EXPECT_EQ(caravan->values[17], c.rate) << c.name;
    }
    EXPECT_EQ(npc(0)->values[18], 50000);
    EXPECT_EQ(npc(0)->values[19], 80000);
    EXPECT_EQ(npc(5)->values[18], 65000);

    CNpcInfo* caravan = placed(0, addExtraCity(110, 3, 3));
    caravan->taskList = {0};
    caravan->pickMonthlyTask();
    EXPECT_EQ(caravan->values[17], 100) << "a city without an owner trades at par";
}

TEST_F(NpcChoice, AMoneyLoanFreezesTheLendersMoneyOfferOnly)
{
    CCampManager* camps = CCampManager::getInstance();
    const std::set<int> moneyOffers{10000, 20000, 30000, 50000};
    const std::set<int> foodOffers{30000, 50000, 80000, 120000};
    CNpcInfo* caravan = placed(2, city(3));
    caravan->taskList = {2};
    // 777 is in neither offer set, so it shows whether a field was drawn anew or left alone.
    caravan->loanMoney = caravan->loanFood = 777;
    camps->lmnpcid = caravan->generalId;
    caravan->pickMonthlyTask();
    EXPECT_EQ(caravan->loanMoney, 777);
    EXPECT_TRUE(foodOffers.count(caravan->loanFood)) << caravan->loanFood;

    // The money loan is cleared first, so only the food loan is in force for the second pick.
    camps->lmnpcid = -1;
    camps->lfnpcid = caravan->generalId;
    caravan->loanFood = 777;
    caravan->pickMonthlyTask();
    EXPECT_TRUE(moneyOffers.count(caravan->loanMoney)) << caravan->loanMoney;
    EXPECT_EQ(caravan->loanFood, 777);
    const int months = caravan->loanMoneyTime;
    EXPECT_TRUE(months == 6 || months == 12 || months == 18 || months == 24) << months;
}

TEST_F(NpcChoice, GoodsComeFromTheKindsSpecialPoolAndTheOthersAndMissingOnesStayZero)
{
    struct Case {
        const char* name;
        int special; // entries of kind 0's special type 1
        int common;
        int specialDrawn;
        int commonDrawn;
    };
    const Case cases[] = {
        {"exactly four special entries", 4, 16, 4, 16},
        {"a special pool of three", 3, 16, 3, 16},
        {"a general pool of ten", 4, 10, 4, 10},
        {"no goods at all", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<TCaravanGoods> goods;
        addGoods(goods, 1, c.special, 100);
        addGoods(goods, 0, c.common, 200);
        npcs()->setCaravanGoods(goods);
        CNpcInfo* caravan = placed(0, city(3));
        // A slot the draw left out would keep -1, which is neither 0 nor an item of the table and
        // fails the range checks.
        caravan->values.fill(-1);
        caravan->drawCaravanGoods();
        std::set<int> special;
        std::set<int> common;
        int zeros = 0;
        // Slots 0 to 3 take special goods; 4 to 16 and 20 to 22 take common ones, 13 + 3 = 16.
        // Slots 17 to 19 are left out because they hold no goods.
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22}) {
            const int item = caravan->values[static_cast<std::size_t>(i)];
            if (item == 0)
                ++zeros;
            else
                (i <= 3 ? special : common).insert(item);
            if (i <= 3 && item != 0) {
                EXPECT_TRUE(item >= 100 && item < 200) << c.name;
            }
            if (i > 3 && item != 0) {
                EXPECT_GE(item, 200) << c.name;
            }
        }
        // A set drops repeats, so its size reaches the expected count only if no item was drawn
        // twice.
        EXPECT_EQ(static_cast<int>(special.size()), c.specialDrawn) << c.name << ": each drawn once";
        EXPECT_EQ(static_cast<int>(common.size()), c.commonDrawn) << c.name;
        EXPECT_EQ(zeros, 20 - c.specialDrawn - c.commonDrawn) << c.name;
        EXPECT_EQ(caravan->values[17], -1) << "the rate is not a goods slot";
    }
    // A pool of three fills the first three special slots; the fourth stays 0.
    EXPECT_EQ(npc(0)->values[3], 0);
}

// Without children in the game a draw that falls on position 581 of the common pool throws that entry away: from a
// pool of 582 the first common draw never gives the last entry, with children it may.
TEST_F(NpcChoice, TheCommonPoolsPosition581IsForGamesWithChildren)
{
    std::vector<TCaravanGoods> goods;
    addGoods(goods, 0, 582, 1000);
    npcs()->setCaravanGoods(goods);
    CNpcInfo* caravan = placed(0, city(3));
    // The items run from 1000 to 1581, so position 581, counted from 0, is the last entry.
    const int last = 1000 + 581;
    seedRandom(581);
    for (int children : {0, 1}) {
        CCampManager::getInstance()->setSetting(kHaveChild, children);
        int drawn = 0;
        // With an even chance per entry, 3000 draws give the last one about 3000 / 582, roughly 5
        // times.
        for (int i = 0; i < 3000; ++i) {
            caravan->drawCaravanGoods();
            // Slot 4 is the first common draw, the one made while the pool still has all 582
            // entries.
            drawn += caravan->values[4] == last ? 1 : 0;
        }
        if (children)
            EXPECT_GT(drawn, 0);
        else
            EXPECT_EQ(drawn, 0);
    }
}

TEST_F(NpcChoice, RuleChosenKindsAndUnofferedTasks)
{
    // The healer of kind 20 offers 43 while the city's officers are well, 42 once one falls ill.
    CNpcInfo* healer = placed(20, city(3));
    healer->pickMonthlyTask();
    EXPECT_EQ(healer->currentTask, 43);
    EXPECT_TRUE(healer->hasOpenTask());
    officer(3)->worsenHealth(2);
    // The first pick published task 43; without this reset the check for 0 below would see that
    // old flag.
    tasks()->resetFlags();
    healer->pickMonthlyTask();
    EXPECT_EQ(healer->currentTask, 42);
    EXPECT_EQ(task(43)->publish, 0);

    // Tasks 11, 29 and 32 are chosen but never offered.
    for (int t : {11, 29, 32}) {
        CNpcInfo* wanderer = placed(13, city(3));
        wanderer->taskList = {t};
        wanderer->pickMonthlyTask();
        EXPECT_EQ(wanderer->currentTask, t);
        EXPECT_FALSE(wanderer->hasOpenTask()) << t;
    }

    // An empty task list keeps the current task; a task list names the tasks in its order.
    CNpcInfo* scholar = placed(8, city(3), 14);
    scholar->pickMonthlyTask();
    EXPECT_EQ(scholar->currentTask, 14);
}

TEST_F(NpcChoice, TheChallengerCallsOutOnlyFromAComputerCityAndNeverAfterWandering)
{
    CCampManager::getInstance()->setSetting(kAiChuzhengRate, 5);
    seedRandom(82);
    CNpcInfo* challenger = npc(28);
    constexpr int kTries = 20000;
    int chosen = 0;
    for (int i = 0; i < kTries; ++i) {
        challenger->city = city(3);
        challenger->currentTask = 53;
        challenger->pickMonthlyTask();
        chosen += challenger->currentTask == 56 ? 1 : 0;
    }
    // For a chance of 0.03 the share over 20000 tries spreads by about sqrt(0.03 * 0.97 / 20000) =
    // 0.0012, so the margin of 0.006 is five times that.
    EXPECT_NEAR(static_cast<double>(chosen) / kTries, 0.03, 0.006);
    for (int i = 0; i < 2000; ++i) {
        challenger->city = city(3);
        challenger->currentTask = 55;
        challenger->pickMonthlyTask();
        ASSERT_NE(challenger->currentTask, 56) << "not right after wandering";
        challenger->city = city(1);
        challenger->currentTask = 53;
        challenger->pickMonthlyTask();
        ASSERT_NE(challenger->currentTask, 56) << "not in the player's city";
    }
    CCampManager::getInstance()->setSetting(kAiChuzhengRate, 6);
    for (int i = 0; i < 2000; ++i) {
        challenger->city = city(3);
        challenger->currentTask = 53;
        challenger->pickMonthlyTask();
        ASSERT_NE(challenger->currentTask, 56) << "setting 6 has no chance";
    }
}

TEST_F(NpcChoice, TheChallengeMovesOnlyTheChallengerToThePlayersGeneral)
{
    CCampManager::getInstance()->setSetting(kAiChuzhengRate, 5);
    for (int id : {1, 11, 12})
        ASSERT_EQ(CGeneralManager::getInstance()->getGeneral(id)->getCamp(), camp(0));
    CNpcInfo* other = placed(27, city(4));
    CNpcInfo* challenger = npc(28);
    seedRandom(5);
    bool found = false;
    // The loop leaves right after the hit, so the checks below see the state that this pick left
    // behind. At a chance near 0.03, 5000 tries are ample.
    for (int i = 0; i < 5000 && !found; ++i) {
        challenger->city = city(3);
        challenger->currentTask = 53;
        challenger->challengeTarget = 0;
        challenger->pickMonthlyTask();
        found = challenger->currentTask == 56;
    }
    ASSERT_TRUE(found);
    const CGeneral* target = CGeneralManager::getInstance()->getGeneral(challenger->getChallengeTarget());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getCamp(), camp(0));
    EXPECT_EQ(challenger->city, target->getCity());
    EXPECT_TRUE(challenger->getGeneral()->isBusy()) << "he travels there";
    EXPECT_EQ(task(56)->publish, 0) << "the challenge is not offered";
    EXPECT_EQ(other->city, city(4));
    EXPECT_EQ(other->getChallengeTarget(), 0);
}

TEST_F(NpcChoice, TaskSetUpsFillTheirValues)
{
    struct Case {
        int kind;
        int task;
        std::vector<int> expected; // values 0.. (-1: any)
    };
    // Kind 7 appears twice, and the row of task 7 must come after that of task 10: the ability
    // check after the loop reads what the last pick left in npc(7).
    const Case cases[] = {
        {7, 10, {3, 3}},  // the city and the kind's amount
        {12, 24, {3, 2}}, // kind 12
        {26, 51, {600, 300, 300}}, {29, 54, {300, 150, 150}}, {13, 55, {10000}},
        {7, 7, {-1, 400}},         {8, 8, {-1, 25}},          {10, 18, {1, -1}}, // the owner's id
        {23, 48, {-1, 1, 3}},
    };
    for (const Case& c : cases) {
        CNpcInfo* n = placed(c.kind, city(3));
        n->taskList = {c.task};
        // No expected number is -7, so a value the set-up did not write cannot pass as written.
        n->values.fill(-7);
        n->pickMonthlyTask();
        ASSERT_EQ(n->currentTask, c.task);
        EXPECT_TRUE(n->hasOpenTask()) << c.task;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            if (c.expected[i] >= 0) {
                EXPECT_EQ(n->values[i], c.expected[i]) << "task " << c.task << " value " << i;
            }
    }
    const std::set<int> abilities{15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    EXPECT_TRUE(abilities.count(npc(7)->values[0])) << "task 7 trains an ability of its list";
    EXPECT_TRUE(npc(8)->values[0] >= 7 && npc(8)->values[0] <= 16) << "task 8 a skill of 7..16";
    const std::set<int> gifts{3, 4, 5, 6, 8, 10, 11};
    EXPECT_TRUE(gifts.count(npc(10)->values[1]));
}

TEST_F(NpcChoice, AnOwnerWithoutOfficersLeavesTheLifespanTaskEmpty)
{
    // Both cities of the camp are emptied, since the task also looks for officers outside the city
    // the NPC stands in, as the second half shows.
    city(3)->getOfficerList().clear();
    city(4)->getOfficerList().clear();
    CNpcInfo* n = placed(9, city(3));
    n->taskList = {15};
    n->values.fill(-7);
    n->pickMonthlyTask();
    EXPECT_EQ(n->values[0], 0);
    EXPECT_EQ(n->values[1], -7) << "nothing else is set up";

    city(5)->getOfficerList().clear();
    city(6)->getOfficerList().clear();
    city(6)->addOfficer(officer(6));
    // The NPC stands in city 5 while the sole officer is in city 6, so he can only be found
    // through the owner.
    n->city = city(5);
    n->pickMonthlyTask();
    EXPECT_EQ(n->values[0], officer(6)->getId());
    // A lifespan of 120 would be stored as 99, one of 70 as 70.
    EXPECT_EQ(n->values[5], std::min(officer(6)->getLifespan(), 99));
}

} // namespace
