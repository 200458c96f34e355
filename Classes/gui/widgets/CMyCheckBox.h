#pragma once

#include <functional>

#include "ui/UIWidget.h"

namespace cocos2d {
class Label;
namespace ui {
class CheckBox;
class ImageView;
} // namespace ui
} // namespace cocos2d

// A check box with its text: a click anywhere on the box or the text toggles it and tells the owner.
class CMyCheckBox : public cocos2d::ui::Widget {
public:
    using ToggleCallback = std::function<void(cocos2d::ui::CheckBox*)>;
    static constexpr int kHitAreaTag = 99;

    static CMyCheckBox* create(int textId);

    virtual bool initWithText(int textId);
    virtual int getGap() const { return _gap; }
    virtual void setGap(int gap) { _gap = gap; }

    void setEnabled(bool enabled) override;
    void setCallback(const ToggleCallback& callback) { _onToggled = callback; }
    // Does not call the toggle callback.
    void setSelected(bool selected);
    bool isSelected() const;
    void setText(const char* text);
    // Id 0 shows a single blank, so the label keeps its height.
    void setTextId(int textId);
    void setTextStyle(int style);
    void setLabelWidth(int width);
    void setBoxVisible(bool visible);

    cocos2d::ui::CheckBox* getBox() const { return _box; }
    cocos2d::ui::ImageView* getHitArea() const { return _hitArea; }
    cocos2d::Label* getLabel() const { return _label; }

protected:
    CMyCheckBox() = default;

private:
    void layoutBox();
    void toggle();

    ToggleCallback _onToggled;
    cocos2d::ui::ImageView* _hitArea = nullptr;
    cocos2d::ui::CheckBox* _box = nullptr;
    cocos2d::Label* _label = nullptr;
    int _textId = 0;
    int _gap = 14;
};
