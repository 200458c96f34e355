#pragma once

#include "2d/CCNode.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/pages/TabPages.h"

class CComboProtocol;

// What every page singleton shares: its getter for the frames, its registration by page kind, and letting
// it go (tests that load another world).

// The page class's singleton as the frames' screen and page interface (null and null when it cannot be made).
template <class Page> void tabPageGetter(cocos2d::Node*& page, CComboProtocol*& pageInterface)
{
    Page* made = Page::getInstance();
    page = made;
    pageInterface = made;
}

// Registers the page class's getter for its kind, or with false takes it back.
template <class Page> void registerTabPage(bool on)
{
    registerTabPageGetter(Page::kPageKind, on ? &tabPageGetter<Page> : nullptr);
}

// Takes the singleton off the open-screen stack and out of its parent, lets it go and empties the slot.
template <class Screen> void dropScreenSingleton(Screen*& slot)
{
    if (slot == nullptr)
        return;
    removeOpenScreen(slot);
    slot->removeFromParent();
    slot->release();
    slot = nullptr;
}
