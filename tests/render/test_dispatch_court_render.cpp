// The seat of government's dispatch and court pages drawn in their frame on the sample stage: the dispatch
// overview with two troops out of three unlocked slots, an area's task with a troop chosen, and the court's
// office tab.
#include <gtest/gtest.h>

#include "RenderHarness.h"
#include "common/LanguageManager.h"
#include "SampleSceneTest.h"
#include "general/CGameItemManager.h"
#include "general/CGeneral.h"
#include "general/CGeneralManager.h"
#include "general/DispatchTables.h"
#include "gui/diplomacy/CTributaryuiUI.h"
#include "gui/elements/CGameElementList.h"
#include "gui/elements/CGameListVertical3.h"
#include "gui/officers/CGeneralDispatchUI.h"
#include "gui/pages/TabFrameMenus.h"
#include "gui/pages/TabPages.h"
#include "platform/CCImage.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// The row picks the menu of the seat of government in openBaseFrame2Menu, and the two tabs below
// pick the page inside its frame.
constexpr int kSeatRow = 12;
constexpr int kTributaryTab = 1;
constexpr int kDispatchTab = 5;

class DispatchCourtRender : public SampleSceneTest {
protected:
    // As a member, the window is made before SetUp runs and undone after TearDown, so every step
    // of a test sees the same window size.
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        camps = CCampManager::getInstance();
        player = camps->getPlayerCamp();
        ASSERT_NE(player, nullptr);
        capital = player->getCapital();
        ASSERT_NE(capital, nullptr);
        camps->setDlcBit(5, true);
        CGameItemManager::getInstance()->loadEquipmentTables();
        // Both pages are registered for each test, because the frame builds its tabs from the
        // registered pages.
        CGeneralDispatchUI::registerPage();
        CTributaryuiUI::registerPage();
    }
    void TearDown() override
    {
        // The frames go first, while the pages they hold still exist; only then are the pages
        // unregistered and destroyed.
        destroyTabFrames();
        resetTabPageDescriptors();
        CTributaryuiUI::unregisterPage();
        CGeneralDispatchUI::unregisterPage();
        CTributaryuiUI::destroyInstance();
        CGeneralDispatchUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
    void render(const char* name)
    {
        Image* shot = renderharness::renderScene(scene, name);
        ASSERT_NE(shot, nullptr);
        EXPECT_GT(renderharness::drawnOverCorner(shot), shot->getWidth() * shot->getHeight() / 40)
            << "the page drew almost nothing";
        shot->release();
    }
    // The boards of the areas where the camp holds a city, drawn as the month's redraw leaves them; the first
    // such area.
    int drawBoards()
    {
        const TDispatchTables& tables = CGameItemManager::getInstance()->getDispatchTables();
        int first = -1;
        for (int a = 0; a < CGeneralDispatchUI::kAreas; ++a) {
            // Boards are keyed from 1 while areas count from 0, so area 0 looks up key 1. An area
            // without a board, or without a city of the player, is left as it was.
            auto board = tables.dispatchBoards.find(a + 1);
            if (board == tables.dispatchBoards.end() || !CCityManager::getInstance()->areaHasPlayerCity(a))
                continue;
            // At most ten tasks of a board are copied: a board with 14 ids fills all ten places,
            // and one with 3 fills the first three and leaves the others untouched.
            for (std::size_t k = 0; k < board->second.taskIds.size() && k < 10; ++k)
                camps->counters.dispatchAreaTasks[a][k] = board->second.taskIds[k];
            if (first < 0)
                first = a;
        }
        // Stays -1 when no area qualifies, which the tests check before using it as an index.
        return first;
    }
    // The open tasks of an area, in place order.
    std::vector<int> openTasks(int area) const
    {
        std::vector<int> ids;
        CGameItemManager* items = CGameItemManager::getInstance();
        // A 0 marks an empty place. The task is looked up before it is asked whether it is open,
        // so an id without a table entry is dropped.
        for (int id : camps->counters.dispatchAreaTasks[area])
            if (id != 0 && items->findDispatchTask(id) && items->isDispatchTaskOpen(id))
                ids.push_back(id);
        return ids;
    }
    std::vector<CGeneral*> idleOfficers() const
    {
        // Gathers the officers of the whole camp, not just the capital's, and keeps their order.
        std::vector<CGeneral*> officers;
        player->appendOfficers(officers);
        std::vector<CGeneral*> idle;
        for (CGeneral* g : officers)
            if (g && g->isIdle())
                idle.push_back(g);
        return idle;
    }

    CCampManager* camps = nullptr;
    CCamp* player = nullptr;
    CCity* capital = nullptr;
};

std::string slotTaskText(Node* row)
{
    // Follows tag 0 three levels down from the row. The steps are not checked for null, so the row
    // must be fully built; a last node that is not a text gives an empty string.
    auto* text = dynamic_cast<ui::Text*>(row->getChildByTag(0)->getChildByTag(0)->getChildByTag(0));
    return text ? text->getString() : "";
}

TEST_F(DispatchCourtRender, TheOverviewWithTwoTroopsOutOfThreeSlots)
{
    // State 1 unlocks a slot, so slots 0 to 2 are open and 3 to 5 stay locked.
    for (int slot = 0; slot < 3; ++slot)
        camps->counters.dispatchtroopsstate[slot] = 1;
    const int area = drawBoards();
    ASSERT_GE(area, 0);
    const std::vector<int> tasks = openTasks(area);
    // Two different tasks and two idle officers are needed, as each troop takes one of each.
    ASSERT_GE(tasks.size(), 2u);
    std::vector<CGeneral*> idle = idleOfficers();
    ASSERT_GE(idle.size(), 2u);
    // Each officer forms a troop of one: the list of members holds just his own id. The first
    // officer takes the first open task and the second takes the next.
    for (int k = 0; k < 2; ++k)
        idle[static_cast<std::size_t>(k)]->startDispatchTaskWork(area, tasks[static_cast<std::size_t>(k)],
                                                                 {idle[static_cast<std::size_t>(k)]->getId()});
    // The page opens after the work has started, so its rows are filled with the two troops.
    openBaseFrame2Menu(kSeatRow, capital, 0, kDispatchTab);
    CGeneralDispatchUI* page = CGeneralDispatchUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    // The count sets the troops that are out against all six slots, locked ones included.
    EXPECT_EQ(page->countText(), "2/6");
    EXPECT_NE(slotTaskText(page->slotRow(0)), "---");
    EXPECT_NE(slotTaskText(page->slotRow(1)), "---");
    // An unlocked slot without a troop shows dashes in place of a task name.
    EXPECT_EQ(slotTaskText(page->slotRow(2)), "---") << "the third slot is free";
    // A troop's time left counts the months its task lasts, in the words the task list gives a task's length.
    const std::string monthWord = CLanguageManager::getInstance()->getText(71104);
    for (int slot : {0, 1}) {
        // Tag 2 leads to the time text, beside the task name under tag 0.
        auto* left = dynamic_cast<cocos2d::ui::Text*>(
            page->slotRow(slot)->getChildByTag(0)->getChildByTag(2)->getChildByTag(0));
        ASSERT_NE(left, nullptr);
        EXPECT_NE(left->getString().find(monthWord), std::string::npos) << "slot " << slot + 1 << ": " << left->getString();
    }
    // The child with tag 1 holds the text of a locked slot, so it must be visible on the last
    // three rows.
    for (int slot : {3, 4, 5})
        EXPECT_TRUE(page->slotRow(slot)->getChildByTag(1)->isVisible()) << "slot " << slot << " shows its unlock text";
    render("dispatch_overview");
}

TEST_F(DispatchCourtRender, ATaskWithItsTroopChosen)
{
    // One open slot is enough, since this test sends out a single troop.
    camps->counters.dispatchtroopsstate[0] = 1;
    const int area = drawBoards();
    ASSERT_GE(area, 0);
    openBaseFrame2Menu(kSeatRow, capital, 0, kDispatchTab);
    CGeneralDispatchUI* page = CGeneralDispatchUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    page->onAreaClicked(area);
    int chosen = 0;
    // Keeps the first open task whose troop has at least two officers: with sizes 1, 3 and 2 the
    // second task is chosen. Without such a task, chosen stays 0 and the check below stops the
    // test.
    for (int id : openTasks(area))
        if (CGeneralDispatchUI::troopSizeOf(*CGameItemManager::getInstance()->findDispatchTask(id)) >= 2)
            chosen = chosen ? chosen : id;
    ASSERT_GT(chosen, 0) << "no open task of the area asks for a troop";
    page->onTaskClicked(chosen);
    // Clicking the troop's head opens the shared officer table, which is then fetched through
    // getMain().
    page->onTroopHeadClicked();
    CGameElementList* table = CGameElementList::getMain();
    ASSERT_TRUE(table && table->isOpen());
    CGameListVertical3* rows = table->getInnerList();
    const int size = CGeneralDispatchUI::troopSizeOf(*CGameItemManager::getInstance()->findDispatchTask(chosen));
    // Clicks as many rows as the troop has places, or fewer if the table is shorter: a size of 3
    // with 5 rows clicks rows 0, 1 and 2, and with 2 rows just 0 and 1.
    for (int i = 0; i < size && i < rows->getItemCount(); ++i)
        rows->onItemClicked(rows->obtainRow(i), i);
    // Closes the table so that it does not cover the page in the picture. The officers clicked
    // must remain chosen, as the next check demands.
    table->cancel();
    ASSERT_FALSE(page->chosenGenerals().empty());
    render("dispatch_task");
}

TEST_F(DispatchCourtRender, TheCourtsOfficeTab)
{
    CGeneralManager* generals = CGeneralManager::getInstance();
    CGeneral* emperor = generals->getPooledGeneral(CGeneralManager::kFigureheadId);
    // The reset comes before the camp and city are set, so it cannot overwrite them. The emperor
    // belongs to no camp and lives in the player's capital.
    emperor->reset();
    emperor->camp = nullptr;
    emperor->city = capital;
    // The pooled officer is also entered in the slot of his own id, so lookups through the slots
    // find him. This happens before the court page opens.
    generals->getSlots()[CGeneralManager::kFigureheadId] = emperor;
    openBaseFrame2Menu(kSeatRow, capital, 0, kTributaryTab);
    CTributaryuiUI* page = CTributaryuiUI::getInstance();
    ASSERT_TRUE(page && page->isVisible());
    // The tab is chosen once the page is up, so the picture does not depend on which tab the court
    // opens with.
    page->selectTab(CTributaryuiUI::kOffice);
    render("court_office");
}

} // namespace
