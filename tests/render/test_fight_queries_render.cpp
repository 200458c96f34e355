// The questions before a fight drawn on the sample stage: the attack alert with three answers (a city that
// is not its owner's capital, a march going past) and with two (the capital under siege), and the formation
// screen in format 3.
#include <gtest/gtest.h>

#include <functional>

#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "SampleSceneTest.h"
#include "base/CCDirector.h"
#include "gui/framework/CPublicLayer.h"
#include "general/CWork.h"
#include "general/CGeneral.h"
#include "general/CTroops.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "gui/battle/CFightAlertNotifyUI.h"
#include "gui/battle/CFormationUI.h"
#include "gui/battle/CFormationUI1.h"
#include "gui/military/CAutoBattleMenuUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "2d/CCLabel.h"
#include "gui/military/CAutoBattleSelectList.h"
#include "ui/UIText.h"
#include "launch/StageGame.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"
#include "world/CCityManager.h"

using namespace cocos2d;

namespace {

using renderharness::worldBox;

// Allows half a unit of overhang on every side, so that rounding in the layout does not fail a
// test: with an outer left edge at 10, an inner one at 9.5 passes and one at 9.4 does not.
bool inside(const Rect& inner, const Rect& outer)
{
    return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
           inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
}

// The casts cut off the fraction, so a box that sticks out by less than one unit can print the
// same edge as the box around it.
std::string describeBox(const Rect& r)
{
    return "(" + std::to_string(int(r.getMinX())) + ".." + std::to_string(int(r.getMaxX())) + ", " +
           std::to_string(int(r.getMinY())) + ".." + std::to_string(int(r.getMaxY())) + ")";
}

// Picks the cities and builds the two marches that the tests share. The marches belong to generals
// of the sample game; the fixture only borrows and refills them, and resets them in TearDown.
class FightQueriesRender : public SampleSceneTest {
protected:
    // Shot at the player's window size, so that the message's wrap and the tokens' frames can be checked.
    renderharness::GameSizedWindow window;
    void SetUp() override
    {
        SampleSceneTest::SetUp();
        // A failed assertion in the base SetUp returns from that function alone, so without this
        // check the code below would go on without a sample stage.
        if (HasFatalFailure())
            return;
        player = CCampManager::getInstance()->getPlayerCamp();
        ASSERT_NE(player, nullptr);
        capital = player->getCapital();
        // Walks the ids upwards and keeps the first match for each role, since a pointer that is
        // already set is not replaced. Cities without an owner are passed over.
        for (int id = 1; id <= 107; ++id) {
            CCity* city = CCityManager::getInstance()->findCity(id);
            if (!CCity::isValid(city) || !city->getCityOwner())
                continue;
            if (city->getCityOwner() == player && city != capital && !other)
                other = city;
            // The officer list must not be empty, because its first general leads the march below.
            if (city->getCityOwner() != player && !enemyCity && !city->getOfficerList().empty())
                enemyCity = city;
        }
        ASSERT_TRUE(capital && other && enemyCity);
        march = marchOf(enemyCity->getOfficerList().front(), 5200);
        mine = marchOf(capital->getOfficerList().front(), 3000);
    }
    void TearDown() override
    {
        // TearDown also runs after SetUp failed, when either march may still be null.
        for (CWork* w : {march, mine})
            if (w)
                w->reset();
        CFightAlertNotifyUI::destroyInstance();
        CFormationUI::destroyInstance();
        SampleSceneTest::TearDown();
    }
    // Refills the general's own work as a march of three units and returns it. The old troops are
    // cleared first, so that units from the sample game do not mix with the new ones.
    static CWork* marchOf(CGeneral* g, int soldiers)
    {
        CWork* work = g->getWork();
        work->setType(6);
        work->troops.reset();
        work->troops.leader = g;
        const int types[] = {1, 2, 3};
        for (int type : types) {
            CArmyUnit unit;
            // Only the first unit is led by the general; the other two have none.
            unit.setGeneral(type == 1 ? g : nullptr);
            unit.armyType = type;
            // Whole-number division drops the remainder: 5200 gives three units of 1733, 5199 in
            // all, while 3000 gives exactly 1000 each.
            unit.soldiers = soldiers / 3;
            work->troops.addArmy(unit);
        }
        work->troops.money = 3000;
        work->troops.food = 40000;
        return work;
    }
    CCamp* player = nullptr;
    CCity* capital = nullptr;
    // A city of the player's that is not the capital, needed for the alert with three answers.
    CCity* other = nullptr;
    CCity* enemyCity = nullptr;
    // The enemy general's march; the tests pass it as attacker or defender as they need.
    CWork* march = nullptr;
    CWork* mine = nullptr;
};

TEST_F(FightQueriesRender, TheAlertInItsTwoLayouts)
{
    CFightAlertNotifyUI* alert = CFightAlertNotifyUI::getInstance();
    ASSERT_NE(alert, nullptr);
    // One round of the test: the picture's name, the city and kind of fight to ask about, and
    // whether the abandon button should show.
    struct Case {
        const char* name;
        CCity* city;
        int kind;
        bool three;
    };
    for (const Case& c : {Case{"fight_alert_three", other, 0, true}, Case{"fight_alert_two", capital, 1, false}}) {
        SCOPED_TRACE(c.name);
        alert->setFight(c.city, march, c.kind);
        alert->showAlert();
        Image* shot = renderharness::renderScene(scene, c.name);
        ASSERT_NE(shot, nullptr);
        EXPECT_GT(renderharness::drawnOverCorner(shot), 3000) << "the panel, its picture and buttons are drawn";
        // Both rounds use the same alert, so the second also proves that the button is hidden
        // again after the first has shown it.
        EXPECT_EQ(alert->button(CFightAlertNotifyUI::kAbandon)->isVisible(), c.three);
        EXPECT_FALSE(alert->messageText().empty());
        // The message wraps inside its box: no row's letters run past its edges (a wrapped row's blank before
        // its first word is set left of the margin, not drawn).
        const Rect box = worldBox(alert->message());
        const auto rows = alert->message()->visibleRowLabels();
        // At least two rows prove that the message did wrap; with a single short row the check of
        // the edges would say little.
        EXPECT_GE(rows.size(), 2u);
        for (Label* row : rows) {
            const Rect local = row->getLetterBounds();
            // The letter bounds are in the label's own coordinates. Both corners are converted, so
            // that any scale on the way up is part of the box compared.
            const Vec2 low = row->convertToWorldSpace(local.origin);
            const Vec2 high = row->convertToWorldSpace(Vec2(local.getMaxX(), local.getMaxY()));
            const Rect letters(low.x, low.y, high.x - low.x, high.y - low.y);
            EXPECT_TRUE(inside(letters, box)) << row->getString() << " " << describeBox(letters) << " box "
                                              << describeBox(box);
        }
        shot->release();
        alert->hideAlert();
    }
}

TEST_F(FightQueriesRender, TheFormationScreenInFormatThree)
{
    CFormationUI* screen = CFormationUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->open(mine, march, 0);
    // The format is applied after open, so it replaces whatever format the screen chose for
    // itself.
    screen->applyFormat(3);
    Image* shot = renderharness::renderScene(scene, "formation_format3");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), 3000) << "the grid, the tokens and the panels are drawn";
    EXPECT_EQ(screen->playerFormat(), 3);
    // Every one of the six places must show its token; the index is printed to tell which one does
    // not.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(screen->playerSlot(i).token->isVisible()) << i;
    shot->release();
    screen->close();
}

// Either side's tokens stand on the grid, clear of the side buttons below it, and the title's lines stand above
// the grid and beside the unit list, whichever side the player holds.
TEST_F(FightQueriesRender, TheTokensStandOnTheGridAndTheTitleAboveIt)
{
    CFormationUI* screen = CFormationUI::getInstance();
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* name;
        CWork* attacker;
        CWork* defender;
    };
    // The same two marches with the sides swapped, so the player attacks in the first round and
    // defends in the second.
    for (const Case& c : {Case{"formation_attacking", mine, march}, Case{"formation_defending", march, mine}}) {
        SCOPED_TRACE(c.name);
        screen->open(c.attacker, c.defender, 0);
        Image* shot = renderharness::renderScene(scene, c.name);
        ASSERT_NE(shot, nullptr);
        // The picture is not measured here: the checks below read the boxes of the nodes once the
        // screen has been drawn.
        shot->release();
        // The tokens' parent also holds the grid and the node with the side buttons, so everything
        // compared below is reached from it.
        Node* tokens = screen->playerSlot(0).token->getParent();
        const Node* gridNode = tokens->getChildByTag(3000);
        ASSERT_NE(gridNode, nullptr);
        const Rect grid = worldBox(gridNode);
        std::vector<Rect> buttons;
        for (Node* side : {screen->sideNode(true), screen->sideNode(false)})
            buttons.push_back(worldBox(side));
        // These two buttons are optional: one that is not there is left out of the comparison.
        for (int tag : {0, 1})
            if (Node* button = tokens->getChildByTag(1003)->getChildByTag(tag))
                buttons.push_back(worldBox(button));
        int shown = 0;
        for (Node* child : tokens->getChildren()) {
            // Tokens are recognised by name, since the parent has other children as well. Hidden
            // ones take up no place and are skipped.
            if (!child->isVisible() || (child->getName() != "token" && child->getName() != "enemy"))
                continue;
            ++shown;
            const Rect box = worldBox(child);
            EXPECT_TRUE(inside(box, grid)) << child->getName() << " " << describeBox(box) << " grid " << describeBox(grid);
            for (const Rect& button : buttons)
                EXPECT_FALSE(box.intersectsRect(button)) << describeBox(box) << " over " << describeBox(button);
        }
        // Guards the loop above: if the names stopped matching, it would check nothing and still
        // pass.
        EXPECT_GE(shown, 6) << "the player's places and the enemy's";
        // Only the panels in use count, because a hidden one cannot be covered by the title.
        std::vector<Rect> rows;
        for (int i = 0; i < CFormationUI::kSlots; ++i)
            if (screen->unitPanel(i)->isVisible())
                rows.push_back(worldBox(screen->unitPanel(i)));
        for (int tag : {0, 2}) {
            const Node* line = screen->titleNode()->getChildByTag(tag);
            ASSERT_NE(line, nullptr);
            const Rect box = worldBox(line);
            // The y axis points up, so the title's lower edge has to be at or over the grid's
            // upper edge.
            EXPECT_GE(box.getMinY(), grid.getMaxY()) << tag << " " << describeBox(box);
            for (const Rect& row : rows)
                EXPECT_FALSE(box.intersectsRect(row)) << tag << " " << describeBox(box) << " over " << describeBox(row);
        }
        // Closed at the end of each round, so that the next open starts with the sides swapped on
        // a closed screen.
        screen->close();
    }
}

// The viewer of an automatic fight over the big map: both columns, the win chance and the two unit lists, each
// text inside the window and clear of the lists and of the other column.
TEST_F(FightQueriesRender, TheViewerShowsBothSidesClearOfEachOther)
{
    CAutoBattleMenuUI* viewer = CAutoBattleMenuUI::getInstance();
    ASSERT_NE(viewer, nullptr);
    viewer->showFight(march, mine, -1, nullptr, {});
    Image* shot = renderharness::renderScene(scene, "autobattle_viewer");
    ASSERT_NE(shot, nullptr);
    shot->release();
    const Rect window(0, 0, 1280, 720);
    std::vector<Rect> lists;
    for (int side = 0; side < 2; ++side)
        lists.push_back(worldBox(viewer->armyList(side)));
    // Every shown text of the panel, its own or in a group of it (a value and its caption).
    std::vector<std::pair<int, Rect>> texts;
    // A std::function, because the lambda calls itself. A hidden child ends the walk there, so
    // texts inside a hidden group are not collected.
    std::function<void(Node*)> collect = [&](Node* node) {
        for (Node* child : node->getChildren()) {
            if (!child->isVisible())
                continue;
            auto* text = dynamic_cast<ui::Text*>(child);
            // A text directly under the panel is listed by its own tag, a deeper one by its
            // parent's, so a failure names the group it belongs to.
            if (text && !text->getString().empty())
                texts.emplace_back(node == viewer->info() ? text->getTag() : node->getTag(), worldBox(text));
            collect(child);
        }
    };
    collect(viewer->info());
    // Makes sure the walk found the texts at all; an empty list would pass every check below.
    EXPECT_GE(texts.size(), 14u) << "names, soldiers, food and leader lines of both sides";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& [tag, box] = texts[i];
        EXPECT_TRUE(inside(box, window)) << tag << " " << describeBox(box);
        for (const Rect& list : lists)
            EXPECT_FALSE(box.intersectsRect(list)) << tag << " " << describeBox(box) << " over a list " << describeBox(list);
        // Starting at i + 1 compares each pair once and no text with itself: 14 texts make 91
        // pairs.
        for (std::size_t k = i + 1; k < texts.size(); ++k)
            EXPECT_FALSE(box.intersectsRect(texts[k].second))
                << tag << " " << describeBox(box) << " over " << texts[k].first << " " << describeBox(texts[k].second);
    }
    viewer->close();
    // The fixture's own TearDown destroys the alert and the formation screen, but not this viewer.
    CAutoBattleMenuUI::destroyInstance();
}

// The chooser over the formation screen, opened from its formation button, showing format 7.
TEST_F(FightQueriesRender, TheChooserOverTheFormationScreen)
{
    CFormationUI* screen = CFormationUI::getInstance();
    ASSERT_NE(screen, nullptr);
    screen->open(mine, march, 0);
    screen->applyFormat(7);
    screen->onFormationButton(screen->formationButton());
    // Asks for the existing chooser instead of a new one, so a null here means that the button did
    // not open it.
    CFormationUI1* chooser = CFormationUI1::existing();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    Image* shot = renderharness::renderScene(scene, "formation_chooser");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(renderharness::drawnOverCorner(shot), 3000);
    shot->release();
    // The chooser lies over the formation screen, so it goes first.
    CFormationUI1::destroyInstance();
    screen->close();
}

} // namespace
