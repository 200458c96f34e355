/*
 * Drives the big map's side list through the screen's own handlers and checks the rows, the map
 * centre and the open or closed state that result. The fixture gives the player's camp cities and
 * marches, opens the map and then the list, and reads back the visible rows. City mode and army
 * mode share one pool of row buttons, so several tests compare the whole pool with its visible
 * part. Camps and alerts live in singletons, so a test that changes the player camp has to put it
 * back.
 */
#include "BigMapScreenFixture.h"
#include "TestMarches.h"

#include "general/CWork.h"
#include "general/CGeneral.h"
#include "gui/framework/OpenScreenStack.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"

#include <string>
#include <vector>

namespace {

using namespace cocos2d;

class BigMapSideListTest : public BigMapScreenTest {
protected:
    // Extra cities for the player's camp until it holds count.
    void giveCities(size_t count)
    {
        // The loop stops on the camp's city count, not on a number of additions, so cities it
        // already holds count too: starting from two, a count of 9 adds ids 108 to 114 with second
        // arguments 10 to 16. From id 128 on, those arguments repeat.
        for (int id = 108; camp(0)->getCities().size() < count; ++id)
            camp(0)->addCity(addExtraCity(id, 2 + id % 20, 8));
    }
    CWork* march(CGeneral* g, float x, float y) { return m_marches.start(g, x, y); }
    std::vector<ui::Button*> shownRows() const
    {
        // Hidden buttons stay in the pool, so its size does not tell how many rows are on view.
        // Pool order is kept.
        std::vector<ui::Button*> shown;
        for (ui::Button* row : screen->sideListRows())
            if (row->isVisible())
                shown.push_back(row);
        return shown;
    }
    static std::string label(ui::Button* row)
    {
        // A missing child and a child of another type both end as null here; the placeholder text
        // then fails the comparison without a crash.
        auto* text = dynamic_cast<ui::Text*>(row->getChildByTag(0));
        return text ? text->getString() : "<no label>";
    }
    static std::string nameOf(CGeneral* g)
    {
        char name[128];
        return g->getFullName(name, sizeof name);
    }
    void openList()
    {
        screen->openMapUI();
        screen->onOpenSideList(screen);
    }

    TestMarches m_marches;
};

TEST_F(BigMapSideListTest, NineCitiesFillFourColumnsOfThreeRows)
{
    giveCities(9);
    openList();
    EXPECT_TRUE(screen->sidePanel()->isVisible());
    EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kMenuOpen) << "the open list holds the days";
    EXPECT_FALSE(screen->infoMenuButton()->isEnabled());
    EXPECT_FALSE(screen->systemMenuButton()->isEnabled());
    EXPECT_TRUE(screen->cityModeBox()->isSelected());
    EXPECT_EQ(topOpenScreen()->screen, screen->sidePanel());
    EXPECT_EQ(screen->centreText()->getString(), city(1)->getName());

    const std::vector<ui::Button*> rows = shownRows();
    ASSERT_EQ(rows.size(), 9u);
    for (int j = 0; j < 9; ++j) {
        ui::Button* row = rows[static_cast<size_t>(j)];
        EXPECT_EQ(row->getTag(), j);
        // The remainder picks the column and the integer division the row: j = 5 gives column 1,
        // row 1, so (400, -120).
        EXPECT_EQ(row->getPosition(), Vec2((j % 4) * 200.f + 200, -50.f - (j / 4) * 70.f)) << "row " << j;
        EXPECT_EQ(row->getContentSize(), Size(190, 66));
        EXPECT_EQ(label(row), camp(0)->getCities()[static_cast<size_t>(j)]->getName());
    }
    EXPECT_EQ(rows[8]->getPosition(), Vec2(200, -190));

    // A row centres the map on its city.
    screen->onSideListRow(rows[1]);
    // The second row stands for city(2). The drawer's centre is in scaled units, so map
    // coordinates are multiplied by its scale.
    const auto [x, y] = city(2)->getMapPosition();
    EXPECT_FLOAT_EQ(drawer->centreX(), x * drawer->scale());
    EXPECT_FLOAT_EQ(drawer->centreY(), y * drawer->scale());
}

TEST_F(BigMapSideListTest, ArmyModeReusesTheFirstRowsAndHidesTheRest)
{
    giveCities(12);
    march(leader(0), 400, 300);
    march(officer(1), 500, 300);
    march(officer(2), 600, 300);
    march(leader(1), 700, 300); // another camp's march is not listed
    openList();
    ASSERT_EQ(shownRows().size(), 12u);
    // The pointers are copied before the switch, so the later comparison proves that the same
    // button objects serve both modes.
    const std::vector<ui::Button*> first(screen->sideListRows().begin(), screen->sideListRows().begin() + 3);

    screen->onArmyModeBox(screen->armyModeBox());
    EXPECT_EQ(screen->sideListMode(), CBigMapUI::kArmyMode);
    EXPECT_TRUE(screen->armyModeBox()->isSelected());
    EXPECT_FALSE(screen->cityModeBox()->isSelected());
    // The pool keeps its 12 buttons: three are refilled with marches and nine are hidden.
    EXPECT_EQ(screen->sideListRows().size(), 12u) << "no new buttons";
    const std::vector<ui::Button*> rows = shownRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows, first);
    ASSERT_EQ(screen->sideListMarches().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(label(rows[i]), nameOf(screen->sideListMarches()[i]->getGeneral()));
    EXPECT_EQ(screen->centreText()->getString(), nameOf(leader(0)));

    screen->onSideListRow(rows[2]);
    EXPECT_FLOAT_EQ(drawer->centreX(), screen->sideListMarches()[2]->curposx * drawer->scale());
}

TEST_F(BigMapSideListTest, TheCentreButtonGoesToTheCapitalOrTheMarchingLeader)
{
    openList();
    screen->onArmyModeBox(screen->armyModeBox());
    const auto [cx, cy] = city(1)->getMapPosition();
    screen->onCentreButton(screen);
    EXPECT_FLOAT_EQ(drawer->centreX(), cx * drawer->scale()) << "an idle leader: the capital";
    EXPECT_FLOAT_EQ(drawer->centreY(), cy * drawer->scale());
    // The same button now follows the leader's march, which takes precedence over the capital.
    march(leader(0), 1234, 567);
    screen->onCentreButton(screen);
    EXPECT_FLOAT_EQ(drawer->centreX(), 1234 * drawer->scale());
    EXPECT_FLOAT_EQ(drawer->centreY(), 567 * drawer->scale());
}

TEST_F(BigMapSideListTest, ClosingTheScreenEmptiesThePoolAndTheNextRebuildMakesNewButtons)
{
    openList();
    ASSERT_EQ(screen->sideListRows().size(), 2u);
    screen->closeMapUI();
    EXPECT_TRUE(screen->sideListRows().empty());
    EXPECT_EQ(screen->sideListContent()->getChildrenCount(), 0);
    EXPECT_FALSE(screen->sidePanel()->isVisible());
    EXPECT_FALSE(screen->sideListShown());
    // A rebuild works while the list is closed too: the emptied pool gets one new button for each
    // of the two cities.
    screen->refreshSideList();
    EXPECT_EQ(screen->sideListRows().size(), 2u);
}

TEST_F(BigMapSideListTest, TheCloseButtonAndTheRightButtonCloseTheList)
{
    // The second pass opens the list again on the same screen, so it also shows that the first way
    // of closing left it fit to reopen.
    for (bool rightButton : {false, true}) {
        openList();
        if (rightButton)
            screen->onMouseRightUp(nullptr, 1);
        else
            screen->closeSideList(screen);
        EXPECT_FALSE(screen->sidePanel()->isVisible());
        EXPECT_FALSE(screen->sideListShown());
        EXPECT_EQ(drawer->pendingAction(), CBigMapDrawer::kClosed);
        EXPECT_TRUE(screen->infoMenuButton()->isEnabled());
        // The stack of open screens may be empty after closing, so its top is checked before it is
        // read.
        EXPECT_NE(topOpenScreen() ? topOpenScreen()->screen : nullptr, screen->sidePanel());
    }
}

TEST_F(BigMapSideListTest, ACampWithoutACapitalListsItsCitiesWithNowhereToCentre)
{
    camp(0)->setCapital(nullptr);
    openList();
    ASSERT_TRUE(screen->sidePanel()->isVisible());
    EXPECT_EQ(shownRows().size(), 2u);
    EXPECT_EQ(screen->centreText()->getString(), "");
    EXPECT_FALSE(screen->centreButton()->isEnabled());
    // The handler is called directly although the button is disabled, so it must cope with having
    // no target itself; 777 makes an unwanted move visible.
    drawer->setCentre(777, 888);
    screen->onCentreButton(screen);
    EXPECT_FLOAT_EQ(drawer->centreX(), 777);
    march(officer(2), 100, 100);
    screen->onArmyModeBox(screen->armyModeBox());
    EXPECT_EQ(shownRows().size(), 1u);
}

TEST_F(BigMapSideListTest, WithoutAPlayerCampTheListNeitherOpensNorShowsRows)
{
    openList();
    ASSERT_EQ(shownRows().size(), 2u);
    screen->closeSideList(nullptr);
    screen->refreshSideList();
    CCampManager::getInstance()->setPlayerCamp(-1, false);
    screen->refreshSideList();
    EXPECT_TRUE(shownRows().empty());
    screen->closeMapUI();
    screen->openMapUI();
    screen->onOpenSideList(screen);
    EXPECT_FALSE(screen->sidePanel()->isVisible());
    // The manager outlives the test, so the player camp is restored. The checks after the change
    // are EXPECTs, which let a failing run still reach this line.
    CCampManager::getInstance()->setPlayerCamp(0, false);
}

TEST_F(BigMapSideListTest, AFightAlertAddedOrRemovedRebuildsTheList)
{
    openList();
    screen->onArmyModeBox(screen->armyModeBox());
    EXPECT_TRUE(shownRows().empty());
    CWork* work = march(officer(1), 300, 300);
    CTurnBased::getInstance()->addFightAlert(work);
    EXPECT_EQ(shownRows().size(), 1u);
    // The work goes idle before its alert is removed, because removing the alert rebuilds the list
    // from the marches as they stand then.
    work->type = CWork::kIdle;
    work->noteTypeChanged();
    CTurnBased::getInstance()->removeFightAlert(work);
    EXPECT_TRUE(shownRows().empty());
}

} // namespace
