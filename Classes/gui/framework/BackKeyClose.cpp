/*
 * Turns a released back key into whatever closes the top screen. closeTopOnBackKey runs the
 * registered action of a box without a mouse interface; for other screens it sends a right release
 * and reads the unheard flag of CMouseProtocol to learn whether the screen ignored it. If so,
 * closeControlOf searches that screen for its close button, and clickOn presses it with synthetic
 * mouse and touch events.
 */
#include "gui/framework/BackKeyClose.h"

#include "gui/framework/CMouseProtocol.h"
#include "gui/framework/OpenScreenStack.h"

#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventMouse.h"
#include "base/CCEventTouch.h"
#include "base/CCTouch.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"

#include <functional>
#include <map>

using namespace cocos2d;

namespace {

bool shownWithAncestors(const Node* node)
{
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

// List views are scroll views too, and a clipping layout counts as a list frame as well;
// closeControlOf skips the whole subtree of either.
bool holdsRows(const Node* node)
{
    if (dynamic_cast<const ui::ScrollView*>(node))
        return true;
    const auto* layout = dynamic_cast<const ui::Layout*>(node);
    return layout && layout->isClippingEnabled();
}

// A left press and release at the middle of the control, through the same events a click sends: the
// control's own listeners and the screen's mouse interface hear it as they hear the player.
void clickOn(ui::Widget* control)
{
    Director* director = Director::getInstance();
    EventDispatcher* dispatcher = director->getEventDispatcher();
    if (!dispatcher)
        return;
    // A listener may remove the control during the press, so it is held until the release has been
    // sent too.
    control->retain();
    const Size size = control->getContentSize();
    const Vec2 world = control->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    const Vec2 view = director->convertToUI(world);
    // Press and release share this one Touch, because the dispatcher matches an ended touch by
    // object to the listeners that claimed it.
    auto* touch = new Touch();
    touch->setTouchInfo(0, view.x, view.y);
    for (auto [mouseType, touchCode] : {std::pair{EventMouse::MouseEventType::MOUSE_DOWN, EventTouch::EventCode::BEGAN},
                                        std::pair{EventMouse::MouseEventType::MOUSE_UP, EventTouch::EventCode::ENDED}}) {
        EventMouse mouse(mouseType);
        mouse.setCursorPosition(world.x, world.y);
        mouse.setMouseButton(EventMouse::MouseButton::BUTTON_LEFT);
        dispatcher->dispatchEvent(&mouse);
        EventTouch press;
        press.setEventCode(touchCode);
        press.setTouches({touch});
        dispatcher->dispatchEvent(&press);
    }
    touch->release();
    control->release();
}

// Keyed by address without retaining the box: an entry has to be cleared before its node dies, or
// a later node at that address would inherit the action.
std::map<const Node*, std::function<void()>>& backKeyCloses()
{
    static std::map<const Node*, std::function<void()>> closes;
    return closes;
}

} // namespace

void setBackKeyClose(const Node* box, std::function<void()> action)
{
    if (action)
        backKeyCloses()[box] = std::move(action);
    else
        backKeyCloses().erase(box);
}

ui::Widget* closeControlOf(Node* screen)
{
    if (!screen || !shownWithAncestors(screen))
        return nullptr;
    ui::Widget* found = nullptr;
    std::function<void(Node*)> walk = [&](Node* node) {
        // The row test spares the screen itself, which may be a clipping layout and still has to
        // be searched.
        if (found || !node->isVisible() || (node != screen && holdsRows(node)))
            return;
        auto* button = dynamic_cast<ui::Button*>(node);
        if (button && button->getName() == "close" && button->isEnabled() && button->isTouchEnabled()) {
            found = button;
            return;
        }
        for (Node* child : node->getChildren())
            walk(child);
    };
    walk(screen);
    return found;
}

void closeTopOnBackKey()
{
    const OpenScreenEntry* top = topOpenScreen();
    if (top && !top->mouse) {
        const auto close = backKeyCloses().find(top->screen);
        if (close != backKeyCloses().end())
            close->second();
        return;
    }
    Node* screen = top && top->mouse ? top->screen : nullptr;
    // Clears a flag left by an earlier right click, so that the second read reflects this release
    // alone.
    CMouseProtocol::takeRightUpUnheard();
    forwardRightUpToTop(nullptr, 1);
    if (!CMouseProtocol::takeRightUpUnheard() || !screen)
        return;
    // The right release may have changed the stack, so the saved screen pointer is used only if it
    // is still on top.
    const OpenScreenEntry* after = topOpenScreen();
    if (after && after->screen == screen)
        if (ui::Widget* control = closeControlOf(screen))
            clickOn(control);
}
