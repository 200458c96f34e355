/*
 * Builds check boxes and turns a finished click into a state change followed by a callback.
 * releaseUpEvent runs the base widget's handling, flips the state and passes the result to
 * dispatchSelectChangedEvent, which calls the stored listener if one is set. A clone starts as a
 * plain box from createCloneInstance and takes its listener in copySpecialProperties.
 */
#include "ui/UICheckBox.h"

namespace cocos2d::ui {

CheckBox* CheckBox::create()
{
    auto* box = new (std::nothrow) CheckBox();
    if (box != nullptr && box->init()) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& backGroundSelected,
                           const std::string& cross, const std::string& backGroundDisabled,
                           const std::string& frontCrossDisabled, TextureResType texType)
{
    auto* box = new (std::nothrow) CheckBox();
    if (box != nullptr &&
        box->init(backGround, backGroundSelected, cross, backGroundDisabled, frontCrossDisabled, texType)) {
        box->autorelease();
        return box;
    }
    delete box;
    return nullptr;
}

CheckBox* CheckBox::create(const std::string& backGround, const std::string& cross, TextureResType texType)
{
    return create(backGround, "", cross, "", "", texType);
}

void CheckBox::releaseUpEvent()
{
    // A listener may take the box off its screen; it lives until the toggle and its event are done.
    retain();
    Widget::releaseUpEvent();
    // The flip comes before the event, so the listener hears the new state: clicking an unselected
    // box reports SELECTED.
    setSelected(!_isSelected);
    dispatchSelectChangedEvent(_isSelected);
    release();
}

void CheckBox::dispatchSelectChangedEvent(bool selected)
{
    retain();
    if (_checkBoxEventCallback) _checkBoxEventCallback(this, selected ? EventType::SELECTED : EventType::UNSELECTED);
    release();
}

Widget* CheckBox::createCloneInstance()
{
    return CheckBox::create();
}

void CheckBox::copySpecialProperties(Widget* model)
{
    AbstractCheckButton::copySpecialProperties(model);
    // The std::function is copied with its captures, so clicks on a clone reach whatever the
    // model's listener captured.
    if (auto* box = dynamic_cast<CheckBox*>(model)) _checkBoxEventCallback = box->_checkBoxEventCallback;
}

} // namespace cocos2d::ui
