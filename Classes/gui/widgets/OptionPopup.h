#pragma once

#include <new>
#include "gui/framework/ScreenSingleton.h"

#include "gui/framework/CMouseProtocol.h"
#include "gui/widgets/OptionBoxes.h"
#include "ui/UIWidget.h"

// What the two option pop-ups share: the option screen file with its OK and close buttons, the group grid,
// showing on top and closing, and their lives as shared singletons.
class OptionPopup : public cocos2d::ui::Widget, public CMouseProtocol {
public:
    virtual void onOk(cocos2d::Ref* sender) = 0;
    virtual void onClose(cocos2d::Ref* sender) = 0;
    void onMouseRightUp(cocos2d::EventMouse* event, int kind) override { onClose(nullptr); }

    cocos2d::Node* getBoxHolder() const { return _n.boxHolder; }
    cocos2d::ui::Text* getSummary(int n) const { return n == 0 ? _n.summary1 : _n.summary2; }
    cocos2d::Node* getBackdrop() const { return _n.backdrop; }

protected:
    // Loads the screen file; false when it or one of its nodes is missing.
    bool initPopup(const char* file);
    // Removes the option boxes and hides the summaries.
    void clearOptions();
    // The pop-up's first summary line's bottom edge, where the first group starts.
    float summaryBottom(int n) const;
    void showOnTop();
    void hideAndLeave();

    // The shared instance in slot, created on first use; null when it cannot be built.
    template <typename T> static T* sharedInstance(T*& slot)
    {
        return screenSingleton(
            slot, [] { return new (std::nothrow) T(); }, [](T* popup) { return popup->init(); });
    }
    template <typename T> static void dropInstance(T*& slot)
    {
        dropPopup(slot);
        slot = nullptr;
    }
    static void dropPopup(OptionPopup* popup);

    OptionScreenNodes _n;
};
