/*
 * Plays a user's keys, wheel, touches and right button into a bare battle layer and checks the
 * camera, the controller's command and the layer's chosen tile or unit. Key events merely set
 * flags, which the next layer update turns into camera moves. Touches pass through the layer,
 * which tells pans from taps, to the controller, whose mode decides what a tap means. Camera and
 * controller are shared by the whole process, so the fixture starts each test with fresh ones and
 * puts the camera back afterwards.
 */
#include <gtest/gtest.h>

#include "BattleFrameDoubles.h"
#include "BattleLayerFixtures.h"
#include "base/CCDirector.h"
#include "base/CCEventKeyboard.h"
#include "map/BattleCamera.h"
#include "map/CBattleInputController.h"
#include "map/CBattleMap.h"
#include "system/SetInfo.h"

#include "2d/CCNode.h"

using cocos2d::EventKeyboard;

namespace {

// KeyCode is a scoped enum, while the layer's key handlers and the key settings use plain ints.
int key(EventKeyboard::KeyCode code)
{
    return static_cast<int>(code);
}

// A bare layer over a 24 x 24 grid with derived corners, the camera at the map's middle, a fresh controller.
class BattleInputTest : public BattleLayerTest {
protected:
    void SetUp() override
    {
        BattleLayerTest::SetUp();
        savedCamera = battleCamera();
        battleCamera() = TBattleCamera{};
        battleCamera().y = 800;
        // The tile centres come from this call; over() reads them to aim its taps.
        grid->DeriveTileGeometry();
        // Destroying the controller first drops the mode, command and marked unit of an earlier
        // test, and InitController then ties the new one to this test's layer.
        DestroyInputController();
        controller = GetInputController();
        controller->InitController(layer);
    }
    void TearDown() override
    {
        DestroyInputController();
        // The pointer stays null unless openMenu() was called. The release matches the retain made
        // there, and the layer's pointer to the node is cleared before the base class takes the
        // layer down.
        if (menu)
            menu->release();
        layer->m_menuPanel = nullptr;
        battleCamera() = savedCamera;
        BattleLayerTest::TearDown();
    }
    // The command menu shown over the map.
    void openMenu()
    {
        menu = cocos2d::Node::create();
        // create() returns an autoreleased node, so it must be retained to outlive the current
        // pool.
        menu->retain();
        menu->setVisible(true);
        layer->m_menuPanel = menu;
    }
    // The screen point (y from the bottom) over a tile's centre.
    TMapPoint over(int column, int row) const
    {
        // The result depends on the camera of the moment. A point worked out before a pan or zoom
        // no longer lies over the same tile.
        const CMapTile* tile = grid->GetTile(column, row);
        const TScreenPoint p = MapToScreen(tile->centerX, tile->centerY);
        return {static_cast<float>(p.x), static_cast<float>(p.y)};
    }
    // A tap: press and release at one point.
    void tap(TMapPoint at)
    {
        layer->OnTouchesBegan({at});
        layer->OnTouchesEnded({at});
    }

    TBattleCamera savedCamera;
    CBattleInputController* controller = nullptr;
    cocos2d::Node* menu = nullptr;
};

TEST_F(BattleInputTest, ALongFrameAdvancesEverythingByATenthOfASecond)
{
    auto* unit = new RecordingUnit(grid);
    layer->AddUnitSprite(unit);
    auto* buff = new RecordingBuff;
    layer->AddTileBuff(buff);
    auto* skill = new RecordingSkill;
    layer->AddSpecialSkill(skill);
    auto* effect = new RecordingEffect(0);
    layer->AddEffectSprite(effect, nullptr);
    // The weather and the rounds are locals of this test, so both pointers are taken back from the
    // layer and the global before the test ends.
    RecordingWeather weather;
    layer->m_weather = &weather;
    RecordingRounds rounds;
    IBattleRounds* previous = setBattleRounds(&rounds);

    // A new minimap carries no refresh request from an earlier test, so the one seen below comes
    // from these frames.
    CBattleMap::destroyBattleMap();
    CBattleMap* minimap = CBattleMap::getInstance();
    // 0.25 is cut to 0.1 and the 0.05 of the next frame passes unchanged, which gives the expected
    // pair for each recorder.
    layer->update(0.25f);
    layer->update(0.05f);
    EXPECT_TRUE(minimap->RefreshRequested()) << "the frame asks the minimap for a refresh";
    CBattleMap::destroyBattleMap();

    setBattleRounds(previous);
    layer->m_weather = nullptr;
    const std::vector<float> expected{0.1f, 0.05f};
    EXPECT_EQ(rounds.steps, expected);
    EXPECT_EQ(unit->steps, expected);
    EXPECT_EQ(buff->steps, expected);
    EXPECT_EQ(skill->steps, expected);
    EXPECT_EQ(effect->steps, expected);
    EXPECT_EQ(weather.steps, expected);
}

TEST_F(BattleInputTest, HeldKeysMoveTheCameraOncePerFrame)
{
    const SetInfo& settings = theSetInfo();
    // The left arrow and the settings' left key share one flag: 20 a frame, not 40.
    layer->OnKeyPressed(key(EventKeyboard::KeyCode::KEY_LEFT_ARROW));
    layer->OnKeyPressed(settings.keyLeft);
    layer->update(0.016f);
    EXPECT_FLOAT_EQ(battleCamera().x, -20);
    // Releasing the settings key clears the flag it shares with the arrow, so the camera stops
    // although the arrow was never released.
    layer->OnKeyReleased(settings.keyLeft);
    layer->OnKeyPressed(settings.keyDown);
    layer->OnKeyPressed(key(EventKeyboard::KeyCode::KEY_KP_MINUS));
    layer->update(0.016f);
    EXPECT_FLOAT_EQ(battleCamera().x, -20);
    // One frame with the down key takes y from 800 to 820, and the keypad minus raises the zoom by
    // 0.01 in the same frame.
    EXPECT_FLOAT_EQ(battleCamera().y, 820);
    EXPECT_FLOAT_EQ(battleCamera().zoom, 1.01f);
    // An unknown key is ignored.
    layer->OnKeyPressed(key(EventKeyboard::KeyCode::KEY_F1));
    // The two flags left are those of the down key and the keypad minus, which are still held; F1
    // has added none.
    EXPECT_EQ(layer->m_keyFlags, (std::array<int, 6>{0, 0, 0, 1, 0, 1}));
}

TEST_F(BattleInputTest, WithTheMenuOpenKeysAndWheelDoNothing)
{
    openMenu();
    layer->OnKeyPressed(key(EventKeyboard::KeyCode::KEY_RIGHT_ARROW));
    // The key press is accepted while the menu is open; it is the frame that skips the camera
    // move.
    layer->update(0.016f);
    layer->OnMouseScroll(3, {500, 500});
    EXPECT_FLOAT_EQ(battleCamera().x, 0);
    EXPECT_FLOAT_EQ(battleCamera().zoom, 1.0f);
    // The key stays held: the camera moves once the menu closes.
    menu->setVisible(false);
    layer->update(0.016f);
    EXPECT_FLOAT_EQ(battleCamera().x, 20);
    layer->OnMouseScroll(10, {500, 500});
    EXPECT_FLOAT_EQ(battleCamera().zoom, 1.07f);
}

TEST_F(BattleInputTest, TwoFingersApartZoomInByASmallStepPerMove)
{
    layer->OnTouchesBegan({{100, 100}, {200, 100}});
    // The fingers go from 100 to 120 apart and the zoom falls by 0.007. It is the direction that
    // counts, not the distance: closing by 10 further down gives the same 0.007 back.
    layer->OnTouchesMoved({{90, 100}, {210, 100}});
    EXPECT_FLOAT_EQ(battleCamera().zoom, 0.993f);
    layer->OnTouchesMoved({{80, 100}, {220, 100}});
    EXPECT_FLOAT_EQ(battleCamera().zoom, 0.986f);
    // Fingers closing again step back out.
    layer->OnTouchesMoved({{85, 100}, {215, 100}});
    EXPECT_FLOAT_EQ(battleCamera().zoom, 0.993f);
    // Sixty steps of 0.007 would take 0.42 off 0.993 and end at 0.573, so the result shows the
    // stop at 0.75.
    for (int i = 0; i < 60; ++i)
        layer->OnTouchesMoved({{70.0f - i, 100}, {230.0f + i, 100}});
    EXPECT_FLOAT_EQ(battleCamera().zoom, 0.75f);
}

TEST_F(BattleInputTest, ADragWithinTheThresholdIsATapAndDoesNotPan)
{
    // Turns PixelsToInches around to get the pixels in an inch, so the test holds at any screen
    // density. The threshold lies somewhere between the two drags used, 0.04 and 0.2 inch.
    const float inch = 1.0f / CMapLayer::PixelsToInches(1.0f);
    const TMapPoint start = over(12, 12);
    const TMapPoint moved{start.x + 0.04f * inch, start.y};
    // In this mode a tap leaves its trace in m_cursorTile, which is how the test tells a tap from
    // a drag.
    controller->SetMode(CBattleInputController::kPickDestination);
    layer->OnTouchesBegan({start});
    layer->OnTouchesMoved({moved});
    EXPECT_FLOAT_EQ(battleCamera().x, 0) << "no pan";
    layer->OnTouchesEnded({moved});
    EXPECT_EQ(layer->m_cursorTile, grid->GetTile(12, 12)) << "the release counts as a tap";

    // A longer drag pans by the pointer's move and is no tap.
    layer->m_cursorTile = nullptr;
    const TMapPoint far{start.x + 0.2f * inch, start.y};
    layer->OnTouchesBegan({start});
    layer->OnTouchesMoved({far});
    // The camera moves against the pointer: a drag to the right gives a negative x.
    EXPECT_FLOAT_EQ(battleCamera().x, start.x - far.x);
    layer->OnTouchesEnded({far});
    EXPECT_EQ(layer->m_cursorTile, nullptr);
}

TEST_F(BattleInputTest, ATapOnTheHudKeepsTheDestinationPickButReachesTheController)
{
    const float height = cocos2d::Director::getInstance()->getWinSize().height;
    controller->SetMode(CBattleInputController::kPickDestination);
    // Both positions tried here share one height, and just the x differs: 1700 lies on the HUD and
    // 900 on the map.
    tap({1700, height - 500});
    EXPECT_TRUE(controller->IsMode(CBattleInputController::kPickDestination));
    EXPECT_EQ(controller->GetCommand(), CBattleInputController::kNoCommand);
    EXPECT_FLOAT_EQ(layer->m_lastMouse.x, 1700);
    EXPECT_FLOAT_EQ(layer->m_lastMouse.y, height - 500);
    // On the map the same tap ends the pick.
    tap({900, height - 500});
    EXPECT_EQ(controller->GetCommand(), 0);
    // Picking a target, a tap on the HUD cancels.
    controller->SetMode(CBattleInputController::kPickTarget);
    tap({1700, height - 500});
    EXPECT_EQ(controller->GetCommand(), CBattleInputController::kCommandCancel);
}

TEST_F(BattleInputTest, TheRightButtonEndsOrCancelsThePick)
{
    struct Case {
        int mode, command;
    };
    for (const Case c : {Case{CBattleInputController::kPickDestination, 0},
                         Case{CBattleInputController::kPickCommand, CBattleInputController::kCommandCancel},
                         Case{CBattleInputController::kPickTarget, CBattleInputController::kCommandCancel},
                         Case{CBattleInputController::kPickUnit, CBattleInputController::kNoCommand}}) {
        // The cases share one controller, so the command of the case before must be wiped, or the
        // last case could not show that nothing was commanded.
        controller->SetCommand(CBattleInputController::kNoCommand);
        controller->SetMode(c.mode);
        layer->OnRightMouseDown();
        EXPECT_EQ(controller->GetCommand(), c.command) << c.mode;
    }
}

TEST_F(BattleInputTest, OnHoldOnlyTheReleaseIsTaken)
{
    controller->SetMode(CBattleInputController::kHold);
    // Hold refuses the change to busy. Once kReleased has been accepted, busy is accepted again.
    controller->SetMode(CBattleInputController::kBusy);
    EXPECT_TRUE(controller->IsMode(CBattleInputController::kHold));
    controller->SetMode(CBattleInputController::kReleased);
    EXPECT_TRUE(controller->IsMode(CBattleInputController::kReleased));
    controller->SetMode(CBattleInputController::kBusy);
    EXPECT_TRUE(controller->IsMode(CBattleInputController::kBusy));
}

TEST_F(BattleInputTest, GoingBusyLetsTheMarkedUnitGo)
{
    CBattleUnit* unit = addUnit(kSideFirst, 1, 1, 3, 3);
    controller->SetMarkedUnit(unit);
    controller->SetMode(CBattleInputController::kPickUnit);
    // The mark survives the change to picking a unit, so its loss below is due to the busy mode.
    EXPECT_EQ(controller->MarkedUnit(), unit);
    controller->SetMode(CBattleInputController::kBusy);
    EXPECT_EQ(controller->MarkedUnit(), nullptr);
}

TEST_F(BattleInputTest, ATargetTapOnAWallTopPicksItsListedPassage)
{
    CMapTile* passage = grid->GetTile(5, 6);
    passage->kind = kTileKindPassage;
    // The passage and the wall top carry the same p1, which ties them together. Only the passage
    // is in the target list.
    passage->p1 = 2;
    CMapTile* wallTop = grid->GetTile(5, 4);
    wallTop->kind = kTileKindPassageEnd;
    wallTop->p1 = 2;
    CBattleUnit* enemy = addUnit(kSideSecond, 1, 2, 5, 4);
    // Targets are stored by action kind, so SetActionKind must name the same 3 for this list to be
    // used.
    layer->m_actionTargets[3] = {grid->GetTile(9, 9), passage};
    controller->SetActionKind(3);
    controller->SetMode(CBattleInputController::kPickTarget);
    controller->OnMapTap(over(12, 12).x, over(12, 12).y);
    EXPECT_EQ(layer->m_targetTile, nullptr) << "a tile that is no target changes nothing";
    const TMapPoint p = over(5, 4);
    controller->OnMapTap(p.x, p.y);
    EXPECT_EQ(layer->m_targetTile, passage);
    // The tile is swapped for the listed passage, but the unit is still the one standing on the
    // tapped wall top.
    EXPECT_EQ(layer->m_targetUnit, enemy);
}

TEST_F(BattleInputTest, AUnitPickTakesOnlyAPlayersUnitThatMayAct)
{
    CBattleUnit* ready = addUnit(kSideFirst, 1, 1, 2, 2);
    CBattleUnit* acted = addUnit(kSideFirst, 1, 2, 4, 2);
    acted->m_acted = 1;
    CBattleUnit* enemy = addUnit(kSideSecond, 1, 3, 6, 2);
    // Army type 45 is refused even though the unit is the player's and has not acted.
    CBattleUnit* banner = addUnit(kSideFirst, 1, 4, 8, 2, 45);
    controller->SetMode(CBattleInputController::kPickUnit);
    for (CBattleUnit* unit : {acted, enemy, banner}) {
        const TMapPoint p = over(unit->m_column, unit->m_row);
        controller->OnMapTap(p.x, p.y);
        EXPECT_EQ(layer->SelectedUnit(), nullptr) << unit->m_armyType;
    }
    // An appointed unit is picked again after it acted.
    acted->AddBuff(new CBuffer(kBuffAppoint));
    const TMapPoint p = over(4, 2);
    controller->OnMapTap(p.x, p.y);
    EXPECT_EQ(layer->SelectedUnit(), acted);
    // The mode still allows picking after a successful pick, so a tap on another ready unit
    // replaces the selection.
    controller->OnMapTap(over(2, 2).x, over(2, 2).y);
    EXPECT_EQ(layer->SelectedUnit(), ready);
}

TEST_F(BattleInputTest, CentringWithoutTheCommanderGoesToThePlayersFirstUnit)
{
    // No unit at all: the view stays.
    layer->CenterOnCommander();
    EXPECT_FLOAT_EQ(battleCamera().x, 0);
    // The enemy is added first, so the camera must look for the player's side and not just take
    // the first unit in the list.
    addUnit(kSideSecond, 1, 1, 20, 20);
    CBattleUnit* first = addUnit(kSideFirst, 1, 2, 3, 12);
    layer->CenterOnCommander();
    const cocos2d::Size window = cocos2d::Director::getInstance()->getWinSize();
    TBattleCamera expected;
    expected.x = first->m_tile->centerX + 0.05f * window.width;
    expected.y = first->m_tile->centerY - 0.6f * window.height;
    const TBattleCamera before = battleCamera();
    battleCamera() = expected;
    // The expected position goes through the same ClampCamera as the layer's own, with the view
    // size and scale the layer left. Comparing the raw offsets would fail wherever the map's edge
    // limits the view.
    battleCamera().visibleWidth = before.visibleWidth;
    battleCamera().visibleHeight = before.visibleHeight;
    battleCamera().scale = before.scale;
    ClampCamera();
    EXPECT_FLOAT_EQ(before.x, battleCamera().x);
    EXPECT_FLOAT_EQ(before.y, battleCamera().y);
}

} // namespace
