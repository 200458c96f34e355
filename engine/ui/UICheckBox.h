/*
 * Declares a two-state button with a single listener that is told the state after each click. The
 * constructor is protected, so outside code gets its boxes from the create functions, which return
 * an autoreleased box or null.
 */
#pragma once

#include <functional>

#include "ui/UIAbstractCheckButton.h"

namespace cocos2d::ui {

// A check box: a click toggles it and then tells the listener the new state.
class CheckBox : public AbstractCheckButton {
public:
    enum class EventType { SELECTED, UNSELECTED };
    using ccCheckBoxCallback = std::function<void(Ref*, CheckBox::EventType)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& backGround, const std::string& backGroundSelected,
                            const std::string& cross, const std::string& backGroundDisabled,
                            const std::string& frontCrossDisabled, TextureResType texType = TextureResType::LOCAL);
    static CheckBox* create(const std::string& backGround, const std::string& cross,
                            TextureResType texType = TextureResType::LOCAL);

    // Replaces the earlier listener. An empty function turns notification off, because the
    // dispatch tests it before calling.
    void addEventListener(const ccCheckBoxCallback& callback) { _checkBoxEventCallback = callback; }

protected:
    CheckBox() = default;
    void releaseUpEvent() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    // Expects the state after the toggle and does not change it.
    void dispatchSelectChangedEvent(bool selected) override;

    ccCheckBoxCallback _checkBoxEventCallback;
};

} // namespace cocos2d::ui
