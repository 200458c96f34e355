#pragma once

#include <vector>

#include "2d/CCNode.h"

namespace cocos2d {
class EventListenerMouse;
class EventMouse;
namespace ui {
class ScrollView;
class Widget;
} // namespace ui
} // namespace cocos2d

// Receives the engine's mouse events and drives the hover looks, the enter and leave hooks, the wheel and the
// right button of the screen on top of the open-screen stack. Never added to a scene; one instance for the run.
class CMouseEventManager : public cocos2d::Node {
public:
    // Event kinds as the manager numbers them.
    enum Kind { kDown = 0, kUp = 1, kMove = 2, kWheel = 3 };
    // Pixels a scroll view moves per wheel notch, whatever the notch's size.
    static constexpr float kWheelStep = 40.f;

    static CMouseEventManager* getInstance();
    // Drops the instance and its listener; the next getInstance builds a fresh one (tests, program end).
    static void destroyInstance();

    void onMouseDown(cocos2d::EventMouse* event);
    void onMouseUp(cocos2d::EventMouse* event);
    void onMouseMove(cocos2d::EventMouse* event);
    void onMouseScroll(cocos2d::EventMouse* event);

    void dispatchMouseEvent(cocos2d::EventMouse* event, int kind);
    // The widgets under the cursor below node, in pre-order; each is retained and the caller releases it.
    static void collectHoverWidgets(std::vector<cocos2d::ui::Widget*>& out, cocos2d::Node* node,
                                    cocos2d::EventMouse* event);
    // Switches every hover look off; while an event is dispatched the set is emptied when it ends.
    void clearHover();
    bool isDispatching() const { return _dispatching; }
    void endDispatch();

    // The widgets that show their hover look now.
    const std::vector<cocos2d::ui::Widget*>& hoverWidgets() const { return _hover; }

    // One wheel notch on a scroll view: 40 pixels, clamped at 0 and 100 %.
    static void scrollByWheel(cocos2d::ui::ScrollView* view, cocos2d::EventMouse* event);

private:
    CMouseEventManager() = default;
    ~CMouseEventManager() override;
    bool initManager();
    void runEvent(cocos2d::EventMouse* event, int kind);
    void releaseHover();

    cocos2d::EventListenerMouse* _listener = nullptr;
    bool _dispatching = false;
    bool _clearPending = false;
    std::vector<cocos2d::ui::Widget*> _hover;
};
