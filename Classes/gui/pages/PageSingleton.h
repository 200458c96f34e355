#pragma once

#include "2d/CCNode.h"
#include "gui/framework/ScreenSingleton.h"
#include "gui/pages/TabPages.h"

class CComboProtocol;

// What every page singleton shares: its getter for the frames and its registration by page kind; it is made
// and let go like every screen singleton (gui/framework/ScreenSingleton.h).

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
