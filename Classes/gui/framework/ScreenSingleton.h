#pragma once

#include "gui/framework/OpenScreenStack.h"

#include <new>

namespace cocos2d {
class Node;
}

// The one way a screen or dialog is made once: make gives a new screen holding one reference (a nothrow new),
// init sets it up. A failed set-up lets the screen go and leaves the slot empty, so the next call tries again.
template <class T, class Make, class Init> T* screenSingleton(T*& slot, Make make, Init init)
{
    if (slot == nullptr) {
        T* screen = make();
        if (screen == nullptr)
            return nullptr;
        if (!init(screen)) {
            screen->release();
            return nullptr;
        }
        slot = screen;
    }
    return slot;
}

// Loads the dialog's screen file into it and fits the backdrop (by its tag) over the window and the panel
// into it; false when the file or either node is missing.
bool loadDialogLayout(cocos2d::Node* screen, const char* fileName, int backdropTag, cocos2d::Node*& backdrop,
                      cocos2d::Node*& panel);
// The same for a file whose panel has another tag.
bool loadDialogLayout(cocos2d::Node* screen, const char* fileName, int backdropTag, int panelTag,
                      cocos2d::Node*& backdrop, cocos2d::Node*& panel);

// Takes the singleton off the open-screen stack and out of its parent, lets it go and empties the slot (the
// end of the campaign, tests that load another world).
template <class Screen> void dropScreenSingleton(Screen*& slot)
{
    if (slot == nullptr)
        return;
    removeOpenScreen(slot);
    slot->removeFromParent();
    slot->release();
    slot = nullptr;
}
