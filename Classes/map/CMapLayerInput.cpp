// The battle layer's keyboard, touch and mouse handlers: camera keys, pans, pinches and wheel zoom, and taps
// that the input controller turns into the player's picks.

#include "base/CCDirector.h"
#include "base/CCEventKeyboard.h"
#include "common/SoundManager.h"
#include "common/StaticGameTables.h"
#include "map/CBattleInputController.h"
#include "map/CBattleMap.h"
#include "map/CMapLayer.h"
#include "map/CMapTile.h"
#include "map/IBattleHud.h"
#include "platform/CCDevice.h"
#include "platform/CCGLView.h"
#include "system/SetInfo.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"

#include <cmath>

using namespace cocos2d;

namespace {

// Turns the engine's key enum into the plain int that the settings and OnKeyPressed work with, so
// both kinds of key can be compared in one test.
int keyCode(EventKeyboard::KeyCode code)
{
    return static_cast<int>(code);
}

// The held-key flag a key sets; -1 for keys the map ignores. The settings' keys and the arrows share flags.
int keyFlagOf(int code)
{
    const SetInfo& settings = theSetInfo();
    // The tests run in a fixed order, so a code bound to two directions in the settings sets just
    // the first match: left, then right, up, down.
    if (code == settings.keyLeft || code == keyCode(EventKeyboard::KeyCode::KEY_LEFT_ARROW))
        return CMapLayer::kKeyLeft;
    if (code == settings.keyRight || code == keyCode(EventKeyboard::KeyCode::KEY_RIGHT_ARROW))
        return CMapLayer::kKeyRight;
    if (code == settings.keyUp || code == keyCode(EventKeyboard::KeyCode::KEY_UP_ARROW))
        return CMapLayer::kKeyUp;
    if (code == settings.keyDown || code == keyCode(EventKeyboard::KeyCode::KEY_DOWN_ARROW))
        return CMapLayer::kKeyDown;
    // Zoom has no key in the settings; only the keypad's plus and minus reach these two flags.
    if (code == keyCode(EventKeyboard::KeyCode::KEY_KP_PLUS))
        return CMapLayer::kKeyZoomIn;
    if (code == keyCode(EventKeyboard::KeyCode::KEY_KP_MINUS))
        return CMapLayer::kKeyZoomOut;
    // Both key handlers test for this value before they index m_keyFlags, so an ignored key never
    // touches the array.
    return -1;
}

float distance(TMapPoint a, TMapPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

bool menuShown(const Node* panel)
{
    return panel != nullptr && panel->isVisible();
}

} // namespace

// Scales a length by the mean of the view's two scale factors, then divides by the screen's dots
// per inch. 48 pixels at scale 2 and 96 dpi give 1 inch. Without a view the scale is 1, and a dpi
// of 0 or less is replaced by 96, which avoids a division by zero.
float CMapLayer::PixelsToInches(float pixels)
{
    GLView* view = Director::getInstance()->getOpenGLView();
    const float scale = view ? (view->getScaleX() + view->getScaleY()) / 2 : 1.0f;
    const int dpi = Device::getDPI();
    return pixels * scale / static_cast<float>(dpi > 0 ? dpi : 96);
}

// Callers clamp the camera first, so the minimap is told of a position that is already within
// bounds.
void CMapLayer::CameraMoved()
{
    if (CBattleMap* minimap = CBattleMap::current())
        minimap->OnViewMoved();
}

// Only records that the key is down. Update reads the flags every frame and moves the camera for
// as long as they stay set and the menu is hidden.
void CMapLayer::OnKeyPressed(int code)
{
    const int flag = keyFlagOf(code);
    if (flag >= 0)
        m_keyFlags[flag] = 1;
}

void CMapLayer::OnKeyReleased(int code)
{
    const int flag = keyFlagOf(code);
    if (flag >= 0)
        m_keyFlags[flag] = 0;
}

// Forgets the last gesture's distances, so that a new pinch is not measured against an old one.
// One finger starts a press; two or more start a pinch from the distance between the first two.
void CMapLayer::OnTouchesBegan(const std::vector<TMapPoint>& touches)
{
    m_pinchBase = 0;
    m_pinchLast = 0;
    if (touches.size() == 1) {
        m_pinching = 0;
        OnTouch(touches[0], touches[0], 0);
    } else if (touches.size() >= 2) {
        m_pinching = 1;
        m_pinchBase = distance(touches[0], touches[1]);
    }
}

void CMapLayer::OnTouchesMoved(const std::vector<TMapPoint>& touches)
{
    // The finger left over from a pinch does not pan: m_pinching stays set until a touch ends, is
    // cancelled or begins alone.
    if (touches.size() == 1 && !m_pinching) {
        OnTouch(touches[0], m_pressStart, 1);
        return;
    }
    if (touches.size() < 2)
        return;
    m_pinching = 1;
    TBattleCamera& camera = battleCamera();
    const float d = distance(touches[0], touches[1]);
    // A base whose whole part is 0 counts as not set. This move then only supplies the base, and
    // zooming waits for the next one.
    if (static_cast<int>(m_pinchBase) == 0) {
        m_pinchBase = d / camera.zoom;
        return;
    }
    // The first move of a pinch is compared with the base, later ones with the previous distance.
    // Only the direction counts: from 200 to 220 the ratio is 1.1, and zoom drops by the fixed
    // step.
    const float ratio = static_cast<int>(m_pinchLast) == 0 ? d / m_pinchBase : d / m_pinchLast;
    // Fingers apart bring the map closer.
    camera.zoom += ratio > 1 ? -0.007f : 0.007f;
    ClampCamera();
    CameraMoved();
    m_pinchLast = d;
    m_pinchBase = (d - m_pinchBase) / camera.zoom;
}

void CMapLayer::OnTouchesEnded(const std::vector<TMapPoint>& touches)
{
    if (touches.size() == 1)
        OnTouch(touches[0], m_pressStart, 2);
    m_pinching = 0;
}

void CMapLayer::OnTouchesCancelled()
{
    m_pinching = 0;
}

// Phase 0 is the press, 1 a move, and any other value the release. m_pressStart stays at the press
// and decides whether it is still a tap, while m_pressPosition follows the finger as the map is
// panned. The start argument is read only in phase 0.
void CMapLayer::OnTouch(TMapPoint at, TMapPoint start, int phase)
{
    CBattleInputController* controller = GetInputController();
    if (phase == 0) {
        // A second press before the release keeps the first one's start point.
        if (!m_dragging) {
            m_pressPosition = start;
            m_pressStart = start;
        }
        m_dragging = 1;
        if (!m_delayActive) {
            m_delayActive = 1;
            m_delayStart = 0;
        }
        return;
    }
    // The limit is in inches, so a tap allows the same finger movement on a dense screen as on a
    // coarse one.
    const bool withinTap = PixelsToInches(distance(at, m_pressStart)) <= kTapInches;
    if (phase == 1) {
        if (withinTap || !m_dragging || controller->IsMode(CBattleInputController::kPickCommand))
            return;
        TBattleCamera& camera = battleCamera();
        // Screen distance times zoom gives map distance: 30 pixels to the right at zoom 1.5 move
        // camera.x by -45. The y sign is reversed because camera.y grows downwards while touch y
        // grows upwards.
        camera.x += (m_pressPosition.x - at.x) * camera.zoom;
        camera.y -= (m_pressPosition.y - at.y) * camera.zoom;
        ClampCamera();
        CameraMoved();
        // The next move is measured from here; otherwise the whole drag would be added again each
        // time.
        m_pressPosition = at;
        return;
    }
    m_dragging = 0;
    m_delayActive = 0;
    if (!withinTap)
        return;
    // The area test takes y from the top, so the height is flipped for it; OnMapTap below gets the
    // unflipped point.
    const float height = Director::getInstance()->getWinSize().height;
    const TMapPoint press = m_pressPosition;
    // As with the right button: a destination tap on the map ends the pick, a target tap on the HUD cancels.
    if (insideBattleMapArea(press.x, height - press.y)) {
        if (controller->IsMode(CBattleInputController::kPickDestination))
            controller->SetCommand(0);
    } else if (controller->IsMode(CBattleInputController::kPickTarget)) {
        controller->SetCommand(CBattleInputController::kCommandCancel);
    }
    controller->OnMapTap(press.x, press.y);
}

void CMapLayer::OnRightMouseDown()
{
    CBattleInputController* controller = GetInputController();
    if (controller->IsMode(CBattleInputController::kPickDestination))
        controller->SetCommand(0);
    else if (controller->IsMode(CBattleInputController::kPickCommand) ||
             controller->IsMode(CBattleInputController::kPickTarget))
        controller->SetCommand(CBattleInputController::kCommandCancel);
    if (IBattleHud* hud = CurrentBattleHud(); hud && hud->MenuOpen()) {
        hud->SetMenuOpen(false);
        OnMenuBack();
    }
}

void CMapLayer::OnMouseScroll(float amount, TMapPoint pointer)
{
    // With the menu panel visible the wheel does not zoom, just as Update ignores the camera keys
    // then.
    if (menuShown(m_menuPanel))
        return;
    const Size window = Director::getInstance()->getWinSize();
    if (m_menuLayoutHolder && m_menuLayout) {
        // The log pane at the right edge scrolls its own text.
        const float h1 = m_menuLayoutHolder->getContentSize().height * window.height / 2160;
        // Sizes are scaled from a 1920 by 2160 layout to the window. In a window 1080 high, a
        // holder 800 high and a menu layout 600 high give a band from y 240 up to 940: 300 below
        // the middle and 400 above it.
        const bool overLog =
            pointer.x > window.width - m_menuLayoutHolder->getContentSize().width * window.width / 1920 &&
            pointer.y > window.height / 2 - h1 && pointer.y < window.height / 2 + h1 &&
            pointer.y >= window.height / 2 - m_menuLayout->getContentSize().height * window.height / 2160;
        if (overLog)
            return;
    }
    battleCamera().zoom += 0.007f * amount;
    ClampCamera();
    CameraMoved();
}

void CMapLayer::CenterOnCommander()
{
    SoundManager::getInstance()->playUISound(0);
    CMapSprite* unit = FindPlayerCommander();
    // Without the commander on the map the view goes to the first unit of the player's side, else stays.
    for (auto it = m_unitSprites.begin(); unit == nullptr && it != m_unitSprites.end(); ++it)
        if ((*it)->m_side == kSideFirst)
            unit = *it;
    if (unit == nullptr || unit->m_tile == nullptr)
        return;
    const Size window = Director::getInstance()->getWinSize();
    TBattleCamera& camera = battleCamera();
    // The offsets are shares of the window: at 1920 by 1080 a tile centred on (1000, 2000) puts
    // the camera at (1096, 1352). Zoom is reset before the clamp, so the bounds are worked out for
    // the final zoom.
    camera.x = unit->m_tile->centerX + 0.05f * window.width;
    camera.y = unit->m_tile->centerY - 0.6f * window.height;
    camera.zoom = 1.0f;
    ClampCamera();
    CameraMoved();
}
