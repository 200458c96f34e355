/*
 * Turns a keyboard event into a call to onKeyPressed or onKeyReleased, chosen by the event's
 * pressed flag when it arrives.
 */
#include "base/CCEventListenerKeyboard.h"

#include <new>

#include "base/ccMacros.h"

namespace cocos2d {

const std::string EventListenerKeyboard::LISTENER_ID = "__cc_keyboard";

EventListenerKeyboard::EventListenerKeyboard() = default;

bool EventListenerKeyboard::init()
{
    auto listener = [this](Event* event) {
        auto* keyboardEvent = static_cast<EventKeyboard*>(event);
        // A press with no onKeyPressed set ends here; it never falls through to onKeyReleased.
        if (keyboardEvent->_isPressed) {
            if (onKeyPressed) {
                onKeyPressed(keyboardEvent->_keyCode, event);
            }
        } else if (onKeyReleased) {
            onKeyReleased(keyboardEvent->_keyCode, event);
        }
    };
    return EventListener::init(Type::KEYBOARD, LISTENER_ID, listener);
}

bool EventListenerKeyboard::checkAvailable()
{
    if (!onKeyPressed && !onKeyReleased) {
        CCLOG("EventListenerKeyboard: neither onKeyPressed nor onKeyReleased is set");
        return false;
    }
    return true;
}

EventListenerKeyboard* EventListenerKeyboard::clone()
{
    // create runs init, which binds the lambda to the new object, so only the two public callbacks
    // need copying.
    auto* ret = create();
    if (ret) {
        ret->onKeyPressed = onKeyPressed;
        ret->onKeyReleased = onKeyReleased;
    }
    return ret;
}

} // namespace cocos2d
