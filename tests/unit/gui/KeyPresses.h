#pragma once

#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventKeyboard.h"

// Keyboard events sent through the director's dispatcher, as the window layer sends them.
namespace keypresses {

using Key = cocos2d::EventKeyboard::KeyCode;

inline void send(Key key, bool pressed)
{
    cocos2d::EventKeyboard event(key, pressed);
    cocos2d::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}
inline void press(Key key) { send(key, true); }
inline void release(Key key) { send(key, false); }
// Ctrl+V: the paste shortcut of the text dialogs.
inline void ctrlV()
{
    press(Key::KEY_CTRL);
    press(Key::KEY_V);
    release(Key::KEY_CTRL);
}

} // namespace keypresses
