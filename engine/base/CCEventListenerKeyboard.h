/*
 * Declares a listener that is created without callbacks; they are assigned afterwards and read
 * when an event arrives.
 */
#pragma once

#include <functional>
#include <new>
#include <string>

#include "base/CCEventKeyboard.h"
#include "base/CCEventListener.h"
#include "base/ccMacros.h"

namespace cocos2d {

// Receives key presses and releases.
class EventListenerKeyboard : public EventListener {
public:
    static const std::string LISTENER_ID;

    CREATE_FUNC(EventListenerKeyboard);

    EventListenerKeyboard* clone() override;
    bool checkAvailable() override;

    // KeyCode is nested in EventKeyboard, so this header needs that class's full definition and
    // not a forward declaration.
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

protected:
    EventListenerKeyboard();
    bool init();
};

} // namespace cocos2d
