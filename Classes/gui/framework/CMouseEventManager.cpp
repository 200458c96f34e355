/*
 * Turns engine mouse events into hover changes and hook calls for the top open screen. The
 * listener callbacks go through runEvent, which marks the dispatch, and on to dispatchMouseEvent,
 * which compares the widgets under the cursor with the _hover set of the last event; the
 * difference becomes enter and leave calls. _hover owns one reference per widget. A hook may call
 * clearHover in the middle of this, so the emptying then waits until the outermost event reaches
 * endDispatch.
 */
#include "gui/framework/CMouseEventManager.h"

#include <algorithm>
#include <cmath>

#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventListenerMouse.h"
#include "base/CCEventMouse.h"
#include "gui/framework/CMouseProtocol.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"

using cocos2d::EventMouse;
using cocos2d::Node;
using cocos2d::ui::Widget;

namespace {

CMouseEventManager* instance = nullptr;

bool isHoverKind(Widget* widget)
{
    return dynamic_cast<cocos2d::ui::Button*>(widget) != nullptr ||
           dynamic_cast<cocos2d::ui::CheckBox*>(widget) != nullptr ||
           dynamic_cast<cocos2d::ui::ScrollView*>(widget) != nullptr ||
           dynamic_cast<cocos2d::ui::ImageView*>(widget) != nullptr;
}

bool contains(const std::vector<Widget*>& list, const Widget* widget)
{
    return std::find(list.begin(), list.end(), widget) != list.end();
}

void releaseAll(std::vector<Widget*>& list)
{
    for (Widget* w : list)
        w->release();
    list.clear();
}

} // namespace

CMouseEventManager* CMouseEventManager::getInstance()
{
    if (instance == nullptr) {
        instance = new CMouseEventManager();
        instance->initManager();
    }
    return instance;
}

void CMouseEventManager::destroyInstance()
{
    if (instance == nullptr)
        return;
    CMouseEventManager* old = instance;
    // Cleared before the release, so that a getInstance call during destruction does not return
    // the dying object.
    instance = nullptr;
    old->release();
}

bool CMouseEventManager::initManager()
{
    Node::init();
    _listener = cocos2d::EventListenerMouse::create();
    _listener->onMouseDown = [this](EventMouse* e) { onMouseDown(e); };
    _listener->onMouseUp = [this](EventMouse* e) { onMouseUp(e); };
    _listener->onMouseMove = [this](EventMouse* e) { onMouseMove(e); };
    _listener->onMouseScroll = [this](EventMouse* e) { onMouseScroll(e); };
    _listener->retain();
    // This node never enters a scene, and a scene graph listener of such a node stays paused,
    // hence the fixed priority. A positive value runs after the scene graph listeners.
    cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_listener, 1);
    return true;
}

CMouseEventManager::~CMouseEventManager()
{
    if (_listener != nullptr) {
        cocos2d::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        _listener->release();
    }
    releaseAll(_hover);
}

void CMouseEventManager::onMouseDown(EventMouse* event)
{
    runEvent(event, kDown);
}

void CMouseEventManager::onMouseUp(EventMouse* event)
{
    runEvent(event, kUp);
}

void CMouseEventManager::onMouseMove(EventMouse* event)
{
    runEvent(event, kMove);
}

void CMouseEventManager::onMouseScroll(EventMouse* event)
{
    runEvent(event, kWheel);
}

void CMouseEventManager::runEvent(EventMouse* event, int kind)
{
    // A callback may deliver another event (a synthetic right release); the outer one ends the dispatch.
    bool outer = !_dispatching;
    _dispatching = true;
    // A hook may call destroyInstance; this reference keeps the members valid through endDispatch.
    retain();
    dispatchMouseEvent(event, kind);
    if (outer)
        endDispatch();
    release();
}

void CMouseEventManager::dispatchMouseEvent(EventMouse* event, int kind)
{
    OpenScreenEntry* top = topOpenScreen();
    if (top == nullptr || event == nullptr)
        return;
    Node* screen = top->screen;
    CMouseProtocol* mouse = top->mouse;
    // A hook may close the screen. Since the mouse interface is a base of the same object, holding
    // the screen keeps mouse usable too.
    screen->retain();
    // A right release goes to the hook alone and leaves the hover set as it is, so one sent from
    // inside an enter or leave hook does not disturb the loops below.
    if (kind == kUp && event->getMouseButton() == EventMouse::MouseButton::BUTTON_RIGHT) {
        if (mouse != nullptr)
            mouse->onMouseRightUp(event, 1);
        screen->release();
        return;
    }
    std::vector<Widget*> hits;
    collectHoverWidgets(hits, screen, event);
    // Enter before leave: a move from one button onto its neighbour lights the new one first.
    for (Widget* w : hits) {
        if (contains(_hover, w))
            continue;
        setWidgetHover(w, true);
        if (mouse != nullptr)
            mouse->onMouseEnter(w, event);
    }
    for (Widget* w : _hover) {
        if (contains(hits, w))
            continue;
        setWidgetHover(w, false);
        if (mouse != nullptr)
            mouse->onMouseLeave(w, event);
    }
    // hits still holds its own references here, so a widget present in both sets survives the
    // exchange.
    releaseAll(_hover);
    for (Widget* w : hits) {
        w->retain();
        _hover.push_back(w);
    }
    if (kind == kWheel) {
        for (Widget* w : hits) {
            if (auto* view = dynamic_cast<cocos2d::ui::ScrollView*>(w))
                scrollByWheel(view, event);
        }
    }
    releaseAll(hits);
    screen->release();
}

void CMouseEventManager::collectHoverWidgets(std::vector<Widget*>& out, Node* node, EventMouse* event)
{
    // A hidden node cuts off its whole subtree, while a disabled or untouchable widget drops out
    // alone and its children are still searched.
    if (node == nullptr || !node->isVisible())
        return;
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget != nullptr && widget->isEnabled() && widget->isTouchEnabled() && isHoverKind(widget)) {
        cocos2d::Vec2 pt = event->getLocation();
        // The clipping test keeps out rows scrolled beyond the visible part of their list, which
        // hitTest alone would accept.
        if (widget->hitTest(pt) && widget->isClippingParentContainsPoint(pt)) {
            widget->retain();
            out.push_back(widget);
        }
    }
    for (Node* child : node->getChildren())
        collectHoverWidgets(out, child, event);
}

void CMouseEventManager::scrollByWheel(cocos2d::ui::ScrollView* view, EventMouse* event)
{
    // The container's y runs from -range at the top (0 %) to 0 at the bottom (100 %). With content
    // 600 high in a view of 200, range is 400; from y -400 a step of +40 gives 40 / 400 = 10 %.
    // The minimum of 1 avoids a division by zero when the content just fits.
    float range = std::max(1.f, view->getInnerContainerSize().height - view->getContentSize().height);
    float step = event->getScrollY() > 0.f ? kWheelStep : -kWheelStep;
    float y = std::trunc(view->getInnerContainerPosition().y);
    float percent = std::clamp((y + step + range) / range * 100.f, 0.f, 100.f);
    view->scrollToPercentVertical(percent, 0.01f, false);
}

void CMouseEventManager::clearHover()
{
    for (Widget* w : _hover)
        setWidgetHover(w, false);
    // The running dispatch may be walking _hover, so only the looks change now and the list keeps
    // its entries.
    if (_dispatching) {
        _clearPending = true;
        return;
    }
    releaseHover();
}

void CMouseEventManager::releaseHover()
{
    releaseAll(_hover);
    _clearPending = false;
}

void CMouseEventManager::endDispatch()
{
    _dispatching = false;
    if (!_clearPending)
        return;
    // The dispatch may have refilled _hover with newly lit widgets after clearHover ran, so the
    // looks are switched off once more.
    for (Widget* w : _hover)
        setWidgetHover(w, false);
    releaseHover();
}
