#pragma once

#include <functional>
#include <list>
#include <vector>

namespace cocos2d {
class EventMouse;
class Ref;
} // namespace cocos2d

// The mouse hooks of a screen: the second base of every screen, after its engine node class. The mouse manager
// calls them for the screen on top of the open-screen stack only.
class CMouseProtocol {
public:
    using WidgetCallback = std::function<void(cocos2d::Ref*, cocos2d::EventMouse*)>;

    CMouseProtocol() = default;
    virtual ~CMouseProtocol();
    CMouseProtocol(const CMouseProtocol&) = delete;
    CMouseProtocol& operator=(const CMouseProtocol&) = delete;

    virtual void onMouseDown() {}
    virtual void onMouseUp() {}
    virtual void spareHook() {}
    // A widget came under the cursor.
    virtual void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) {}
    // A widget left the cursor.
    virtual void onMouseLeave(cocos2d::Ref* widget, cocos2d::EventMouse* event) {}
    virtual void onMouseScroll(cocos2d::Ref* widget, cocos2d::EventMouse* event) {}
    // The right button was released: a screen's cancel or close. kind is always 1. A screen that does nothing
    // with it keeps this one, which says so to the back key (BackKeyClose.h).
    virtual void onMouseRightUp(cocos2d::EventMouse* event, int kind) { s_rightUpUnheard = true; }
    // Whether a right button release reached a screen that does nothing with it since the last call; clears it.
    static bool takeRightUpUnheard()
    {
        const bool unheard = s_rightUpUnheard;
        s_rightUpUnheard = false;
        return unheard;
    }

    // Drops the widgets from the registered list; while the manager dispatches, they wait (retained) until the
    // next flush.
    void removeMouseWidgets(const std::vector<cocos2d::Ref*>& widgets);
    // Drops the listed widgets (null: none) and releases every waiting one.
    void flushMouseWidgets(const std::vector<cocos2d::Ref*>* widgets);
    void removeAllMouseWidgets();
    // Sets the highlighted state of a button; other widgets are left alone.
    static void highlightButton(cocos2d::Ref* widget, bool on);

    int registeredWidgetCount() const { return static_cast<int>(_registered.size()); }
    int pendingWidgetCount() const { return static_cast<int>(_pending.size()); }

private:
    static inline bool s_rightUpUnheard = false;

    struct Registration {
        cocos2d::Ref* widget = nullptr;
        WidgetCallback callback;
        unsigned char flags = 0;
    };

    // Nothing registers widgets yet; the removal operations still search the list.
    std::list<Registration> _registered;
    std::list<cocos2d::Ref*> _pending;
};
