// The task removal screen: the comparison that sorts its table, the class tabs, a removal that keeps the
// sort and refunds a work not yet under way, and the end of the turn opening it in the game's window.
#include "../PageFixture.h"

#include "general/CWork.h"
#include "game/TurnServices.h"
#include "general/CGeneral.h"
#include "gui/lists/CTaskSelectList.h"
#include "gui/officers/CRemoveTaskUI.h"
#include "launch/CampaignWindowScreens.h"
#include "world/CCity.h"

#include <string>
#include <vector>

namespace {

TEST(TaskSelectList, TheComparisonPutsLengthFirstThenBytesThenIds)
{
    struct Case {
        const char* a;
        int idA;
        const char* b;
        int idB;
        bool descending;
        bool before;
    };
    const Case cases[] = {
        {"100", 1, "99", 2, true, true},   {"100", 1, "99", 2, false, false}, // the longer first, descending
        {"-50", 1, "10", 2, true, true},   {"-50", 1, "10", 2, false, false}, // a sign counts as length
        {"abd", 1, "abc", 2, true, true},  {"abd", 1, "abc", 2, false, false},
        {"\xc3\xa9", 1, "zz", 2, true, true}, // bytes compare unsigned
        {"same", 7, "same", 3, true, true}, {"same", 7, "same", 3, false, false},
        {"same", 3, "same", 3, true, false}, {"same", 3, "same", 3, false, false}, // never before itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b + (c.descending ? " descending" : " ascending"));
        EXPECT_EQ(CTaskSelectList::sortsBefore(c.a, c.idA, c.b, c.idB, c.descending), c.before);
    }
}

class RemoveTaskScreen : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        for (int id : {20, 21, 22}) {
            workers.push_back(general(id));
            home()->addOfficer(workers.back());
        }
        home()->money = 10000;
        home()->setSoldiers(5000);
        screen = CRemoveTaskUI::getInstance();
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        for (CGeneral* g : home()->getOfficerList())
            g->getWork()->reset();
        CRemoveTaskUI::destroyInstance();
        PageTest::TearDown();
    }
    CCity* home() const { return city(1); }
    // A conscription of men for the money: a work that has not set out.
    void conscript(CGeneral* g, int men, int money, int workClass)
    {
        g->startConscriptWork(1, men, money, 0, 0);
        g->getWork()->workClass = workClass;
    }
    std::vector<int> shownIds() const
    {
        std::vector<int> ids;
        for (const CGeneral* g : screen->taskList()->shownGenerals())
            ids.push_back(g->id);
        return ids;
    }

    CRemoveTaskUI* screen = nullptr;
    // General n of the city's three workers (ids 20, 21, 22); asking general() again would make him anew.
    CGeneral* worker(int id) const { return workers[static_cast<std::size_t>(id - 20)]; }
    std::vector<CGeneral*> workers;
};

TEST_F(RemoveTaskScreen, TabsFilterAndTheSortHoldsThroughTabsAndRemovals)
{
    conscript(worker(20), 100, 300, 3);
    conscript(worker(21), 100, 1200, 3);
    conscript(worker(22), 100, 50, 2);
    EXPECT_EQ(home()->money, 10000 - 1550) << "the works took their money";
    screen->showForCity(home());
    EXPECT_EQ(shownIds().size(), 3u);
    EXPECT_EQ(screen->summaryText(0), "3");
    EXPECT_EQ(screen->summaryText(1), "1550");
    screen->sortBy(5);
    EXPECT_TRUE(screen->sortDescending());
    EXPECT_EQ(shownIds(), (std::vector<int>{21, 20, 22}));
    screen->sortBy(5);
    EXPECT_FALSE(screen->sortDescending());
    EXPECT_EQ(shownIds(), (std::vector<int>{22, 20, 21}));
    screen->selectTab(3);
    EXPECT_EQ(shownIds(), (std::vector<int>{20, 21})) << "class 3 only, still by money ascending";
    const int moneyBefore = home()->money;
    screen->removeTask(worker(20));
    EXPECT_TRUE(worker(20)->isIdle());
    EXPECT_EQ(home()->money, moneyBefore + 300) << "a work not under way is refunded at once";
    EXPECT_EQ(shownIds(), (std::vector<int>{21}));
    EXPECT_EQ(screen->sortColumn(), 5);
    EXPECT_FALSE(screen->sortDescending());
    // Opening again starts from the first tab and the first column.
    screen->showForCity(home());
    EXPECT_EQ(screen->currentTab(), 0);
    EXPECT_EQ(screen->sortColumn(), 0);
}

TEST_F(RemoveTaskScreen, AnIdleCityShowsNothingAgainstItsTreasury)
{
    screen->showForCity(home());
    EXPECT_TRUE(shownIds().empty());
    EXPECT_EQ(screen->summaryText(0), "0");
    EXPECT_EQ(screen->summaryText(1), "0");
    EXPECT_EQ(screen->summaryText(2), "/" + std::to_string(home()->getEffectiveMoney()));
    EXPECT_EQ(screen->summaryText(4), "/" + std::to_string(home()->getEffectiveFood()));
}

TEST_F(RemoveTaskScreen, TheGamesWindowOpensItAtTheEndOfTheTurnsCheck)
{
    installCampaignWindowScreens();
    turnservices::screens()->showRemoveTask(home());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->city(), home());
    screen->close();
    EXPECT_FALSE(screen->isVisible());
    removeCampaignWindowScreens();
}

} // namespace
