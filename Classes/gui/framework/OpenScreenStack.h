#pragma once

#include <cstdint>

namespace cocos2d {
class EventMouse;
class Node;
} // namespace cocos2d

class CMouseProtocol;

// One shown screen. Entries do not own (no retain): a screen lives until the program ends.
struct OpenScreenEntry {
    cocos2d::Node* screen = nullptr;
    // Null for a screen that wants no mouse callbacks.
    CMouseProtocol* mouse = nullptr;
};

// The screens shown and not closed since, most recently shown first. At most one entry per screen.

// Moves or puts the screen at the top (with the new mouse interface); clears the hover looks first.
void pushOpenScreen(cocos2d::Node* screen, CMouseProtocol* mouse);
// Takes the screen off the stack; nothing happens when it is not there (the hover looks are still cleared).
void removeOpenScreen(cocos2d::Node* screen);
// The topmost entry whose screen is shown, or null. A screen hidden without its close keeps its entry (callers
// show it again by visibility alone) but gets no mouse input while it is hidden.
OpenScreenEntry* topOpenScreen();
// Sends onMouseRightUp to the top screen's mouse interface, when it has one; returns that entry or null.
OpenScreenEntry* forwardRightUpToTop(cocos2d::EventMouse* event, int kind);
// Entries, hidden screens included.
int openScreenCount();
// The entry at position index from the top (hidden screens included), or null.
const OpenScreenEntry* openScreenAt(int index);
// Hides and takes off the stack every screen shown below the node (the pop-ups of a page or a box that is
// closed or taken away), the node itself excepted.
void closeOpenScreensBelow(cocos2d::Node* owner);
// Forgets every entry; for the end of the program and for tests that start from an empty stack.
void resetOpenScreenStack();

// The local z order of the next shown screen: the counter's value, which then grows by one. It never goes down.
std::uint32_t takeScreenZOrder();
std::uint32_t peekScreenZOrder();
