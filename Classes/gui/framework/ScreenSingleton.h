#pragma once

namespace cocos2d {
class Node;
}

// Builds a dialog once: make gives a new screen holding one reference, init sets it up. A failed set-up lets
// the screen go and leaves the slot empty, so the next call tries again.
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
