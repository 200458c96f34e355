#pragma once

#include <functional>
#include <string>

#include "base/CCEventKeyboard.h"
#include "common/TextConvert.h" // cutTextToBytes, which the dialogs cut pastes with

namespace cocos2d {
class Node;
class EventListenerKeyboard;
} // namespace cocos2d

// What the single-line and the multi-line text dialogs do alike: clipboard, paste cutting and their own keys.

// Loads the dialog's screen file, fits its backdrop inside the window and lets its panel cover it (these dialogs,
// unlike the others, do so); the panel's frame of the tag, or null when any of them is missing.
cocos2d::Node* loadInputDialogFrame(cocos2d::Node* dialog, const char* fileName, int frameTag);

using TextClipboardReader = std::function<std::string()>;

// Where Ctrl+V reads the clipboard; an empty reader asks the window.
void setTextClipboardReader(TextClipboardReader reader);
std::string readTextClipboard();

// Whether the key is one of the two that paste while the left Ctrl key is held.
bool isPasteKey(cocos2d::EventKeyboard::KeyCode key);

using DialogKeyHandler = std::function<void(cocos2d::EventKeyboard::KeyCode)>;

// Replaces the dialog's keyboard listener in slot by a new one that passes keys on only while it is visible.
void registerDialogKeys(cocos2d::Node* dialog, cocos2d::EventListenerKeyboard*& slot, DialogKeyHandler pressed,
                        DialogKeyHandler released);
// The same, passing the keys to the dialog's onKeyPressed and onKeyReleased.
template <class Dialog> void registerDialogKeys(Dialog* dialog, cocos2d::EventListenerKeyboard*& slot)
{
    registerDialogKeys(
        dialog, slot, [dialog](cocos2d::EventKeyboard::KeyCode key) { dialog->onKeyPressed(key); },
        [dialog](cocos2d::EventKeyboard::KeyCode key) { dialog->onKeyReleased(key); });
}

// Removes only the dialog's own listener, so other screens keep their keys.
void removeDialogKeys(cocos2d::Node* dialog, cocos2d::EventListenerKeyboard*& slot);
