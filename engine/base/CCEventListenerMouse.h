/*
 * Declares a mouse listener with one optional callback for each kind of mouse action, to be
 * assigned after create returns.
 */
#pragma once

#include <functional>
#include <new>
#include <string>

#include "base/CCEventListener.h"
#include "base/ccMacros.h"

namespace cocos2d {

// A forward declaration is enough here, since the callbacks take EventMouse only by pointer; the
// source file includes the full type.
class EventMouse;

// Receives mouse presses, releases, moves and wheel turns.
class EventListenerMouse : public EventListener {
public:
    static const std::string LISTENER_ID;

    CREATE_FUNC(EventListenerMouse);

    EventListenerMouse* clone() override;
    bool checkAvailable() override;

    std::function<void(EventMouse* event)> onMouseDown;
    std::function<void(EventMouse* event)> onMouseUp;
    std::function<void(EventMouse* event)> onMouseMove;
    std::function<void(EventMouse* event)> onMouseScroll;

protected:
    EventListenerMouse();
    bool init();
};

} // namespace cocos2d
