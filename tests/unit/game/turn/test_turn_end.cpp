/*
 * Ends the player's turn by the routes open to him and checks what lets it close. A press reaches
 * CManualAffairs, which leaves the work to a task; when the task runs, the game's end and the
 * capital's stores are looked at, then the autosave is tried, and only a save that succeeds marks
 * the affairs done. The driver stays in state 1 until then and through the deputy's second. The
 * fixture stops each test at the player's turn.
 */
#include "TurnFixture.h"

#include "common/TaskManager.h"
#include "game/CCampTurnController.h"
#include "game/CManualAffairs.h"
#include "game/CTurnBased.h"
#include "world/CCamp.h"
#include "world/CCity.h"

#include "2d/CCNode.h"
#include "base/CCTouch.h"
#include "ui/UIButton.h"

namespace {

class TurnEndTest : public TurnFixture {
protected:
    void SetUp() override
    {
        TurnFixture::SetUp();
        doubles.traceSteps = false;
        camp(0)->setIm(officer(1));
        ASSERT_TRUE(runToPlayerTurn());
        // The month start and the player's own campTurn line are dropped, so a test sees only what
        // its press causes.
        doubles.trace.clear();
    }
};

} // namespace

TEST_F(TurnEndTest, NegativeStoresInTheCapitalKeepTheTurnOpen)
{
    struct Case {
        int money, food, soldiers;
    };
    // One store at a time is below zero, so each of the three must be enough by itself.
    for (Case c : {Case{-1, 0, 0}, Case{0, -1, 0}, Case{0, 0, -1}}) {
        doubles.trace.clear();
        city(1)->getMoneyRef() = c.money;
        city(1)->getFoodRef() = c.food;
        city(1)->setSoldiers(c.soldiers);
        endTurn();
        EXPECT_EQ(saveCalls, 0);
        EXPECT_EQ(doubles.trace, (Trace{"talk 7086 by 11", "removeTask city 1"}));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(frame(), CTurnBased::kWaiting);
        EXPECT_EQ(turn()->m_state, 1);
    }
}

TEST_F(TurnEndTest, EndingTheTurnSavesPlaysTheSoundAndLetsTheComputerCampsAct)
{
    // Zero is the edge: stores of exactly nothing let the turn end, while -1 does not.
    city(1)->getMoneyRef() = 0;
    city(1)->getFoodRef() = 0;
    city(1)->setSoldiers(0);
    endTurn();
    EXPECT_EQ(saveCalls, 1);
    EXPECT_EQ(doubles.trace,
              (Trace{"inputBlocker on", "autosave", "effect sound/menu/turnbase.ogg", "turnButton off"}));
    // The deputy's second of the player's turn, then both computer camps once each.
    int guard = 0;
    while (turn()->m_state != 14 && guard++ < 10000)
        frame(0.05f);
    // Only the computer camps are counted, since the player's line came before the trace was
    // cleared.
    EXPECT_EQ(doubles.only("campTurn").size(), 2u);
    EXPECT_EQ(saveCalls, 1);
}

TEST_F(TurnEndTest, AFailedAutosaveKeepsTheTurnOpenUntilASaveSucceeds)
{
    saveResult = 14;
    endTurn();
    EXPECT_EQ(saveCalls, 1);
    // The blocker goes on before the save and must come off after a failure, or the player could
    // not press again; the sound and the button's switching off are not reached.
    EXPECT_EQ(doubles.trace, (Trace{"inputBlocker on", "autosave", "inputBlocker off"}));
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(turn()->m_state, 1);
    EXPECT_EQ(CManualAffairs::getCurrent()->isDone(), 0);

    saveResult = 0;
    endTurn();
    EXPECT_EQ(saveCalls, 2);
    EXPECT_EQ(CManualAffairs::getCurrent()->isDone(), 1);
}

TEST_F(TurnEndTest, TwoPressesBeforeTheTaskRunsSaveOnce)
{
    CManualAffairs::getCurrent()->onEndTurnClicked();
    CManualAffairs::getCurrent()->onEndTurnClicked();
    // Both presses are waiting when the tasks run, and together they give one save and one sound.
    CTaskManager::getInstance()->updateTasks(0);
    EXPECT_EQ(saveCalls, 1);
    EXPECT_EQ(doubles.only("effect").size(), 1u);
}

TEST_F(TurnEndTest, AtTheGamesEndTheButtonShowsTheEndScreenInsteadOfSaving)
{
    camp(0)->active = 0;
    endTurn();
    EXPECT_EQ(saveCalls, 0);
    EXPECT_EQ(doubles.only("gameEnd"), Trace{"gameEnd 1"});
    EXPECT_EQ(CManualAffairs::getCurrent()->isDone(), 0);
}

// The player's turn waits for him; his deputy then runs its second before the computer camps.
TEST_F(TurnEndTest, ThePlayersDeputyRunsAfterHisOwnAffairs)
{
    CCampTurnController* player = turn()->playerController;
    // Fifty seconds pass without a press, so no time limit ends the player's turn.
    for (int i = 0; i < 50; ++i)
        frame(1.0f);
    EXPECT_EQ(player->state, 1);
    endTurn();
    frame(0.5f);
    EXPECT_EQ(player->state, 2);
    EXPECT_EQ(turn()->m_state, 1);
    // The two frames add up to 1.1 seconds: at 0.5 the deputy is still at it, and now his second
    // is over.
    frame(0.6f);
    EXPECT_EQ(player->state, 0);
    EXPECT_NE(turn()->m_state, 1);
}

// The panel's "turnbased" button ends the turn through the player's affairs.
TEST_F(TurnEndTest, ThePanelsTurnButtonEndsTheTurn)
{
    cocos2d::Node* panel = cocos2d::Node::create();
    // create() hands out an autoreleased node, so the test holds its own reference until the
    // release at the end; the button belongs to the panel as its child.
    panel->retain();
    cocos2d::ui::Button* button = cocos2d::ui::Button::create();
    button->setName("turnbased");
    button->setContentSize(cocos2d::Size(100, 40));
    button->setAnchorPoint(cocos2d::Vec2(0, 0));
    button->setPosition(cocos2d::Vec2(0, 0));
    panel->addChild(button);
    turn()->bindEndTurnButton(panel);

    cocos2d::Touch touch;
    touch.setTouchInfo(0, 0, 0);
    // A cocos2d widget takes the end of a touch as a click only while it is highlighted; otherwise
    // it counts as cancelled.
    button->setHighlighted(true);
    button->onTouchEnded(&touch, nullptr);
    CTaskManager::getInstance()->updateTasks(0);
    EXPECT_EQ(saveCalls, 1);
    EXPECT_EQ(CManualAffairs::getCurrent()->isDone(), 1);
    panel->release();
}
