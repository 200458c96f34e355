/*
 * Routes a mouse event to one of four optional callbacks according to its type, reading the
 * callback members when the event arrives.
 */
#include "base/CCEventListenerMouse.h"

#include <new>

#include "base/CCEventMouse.h"
#include "base/ccMacros.h"

namespace cocos2d {

const std::string EventListenerMouse::LISTENER_ID = "__cc_mouse";

EventListenerMouse::EventListenerMouse() = default;

bool EventListenerMouse::init()
{
    auto listener = [this](Event* event) {
        auto* mouseEvent = static_cast<EventMouse*>(event);
        // Points at the member, which avoids copying a std::function for each event. Every type
        // that gets past the switch must set it, because it is dereferenced below.
        const std::function<void(EventMouse*)>* callback = nullptr;
        switch (mouseEvent->getMouseEventType()) {
        case EventMouse::MouseEventType::MOUSE_DOWN:
            callback = &onMouseDown;
            break;
        case EventMouse::MouseEventType::MOUSE_UP:
            callback = &onMouseUp;
            break;
        case EventMouse::MouseEventType::MOUSE_MOVE:
            callback = &onMouseMove;
            break;
        case EventMouse::MouseEventType::MOUSE_SCROLL:
            callback = &onMouseScroll;
            break;
        case EventMouse::MouseEventType::MOUSE_NONE:
            return;
        }
        if (*callback) {
            (*callback)(mouseEvent);
        }
    };
    return EventListener::init(Type::MOUSE, LISTENER_ID, listener);
}

bool EventListenerMouse::checkAvailable()
{
    // A listener with no callbacks is accepted too; its events reach the empty check in the lambda
    // and are dropped.
    return true;
}

EventListenerMouse* EventListenerMouse::clone()
{
    // The new object has its own lambda from init, so the callbacks are all that is carried over.
    auto* ret = create();
    if (ret) {
        ret->onMouseDown = onMouseDown;
        ret->onMouseUp = onMouseUp;
        ret->onMouseMove = onMouseMove;
        ret->onMouseScroll = onMouseScroll;
    }
    return ret;
}

} // namespace cocos2d
