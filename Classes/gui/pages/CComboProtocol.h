#pragma once

class CCity;

namespace cocos2d {
class Ref;
}

// The page interface of a tab page: the frames of the tab, building and single-page kinds tell the page when
// it is put into a frame, shown, hidden, confirmed, closed and reset. Every operation does nothing by default.
class CComboProtocol {
public:
    virtual ~CComboProtocol() = default;
    virtual void spareHook() {}
    // Before the page is added to the frame's content: the frame value (the menu row), the city of the
    // command (may be null) and the opener's second value.
    virtual void attachPage(int frameValue, CCity* city, int value2) {}
    // Each time the page becomes the visible page.
    virtual void showPage(int tabIndex) {}
    // Another tab was chosen while the page was visible.
    virtual void hidePage() {}
    // The frame closes.
    virtual void resetPage() {}
    virtual void confirmPage(int tabIndex) {}
    // Before the frame closes: the close button (or null for the right button) and the tab index.
    virtual void closePage(cocos2d::Ref* sender, int tabIndex) {}
};
