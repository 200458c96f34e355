#pragma once

#include <functional>

namespace cocos2d {
class Node;
namespace ui {
class CheckBox;
class Text;
} // namespace ui
} // namespace cocos2d

// The settings screen's radio groups: a group node whose children with tags 2, 3, ... are check boxes, each
// with a Text child 1 as its label. The selected label takes text style 5, the others style 4.

// The child by tag; a scroll view's children are looked up in its inner container.
cocos2d::Node* settingsChild(const cocos2d::Node* parent, int tag);
cocos2d::ui::Text* settingsText(const cocos2d::Node* parent, int tag);
cocos2d::ui::CheckBox* radioBox(const cocos2d::Node* group, int tag);
// Every check box of the group (tags 2 and up, in tag order).
void forEachRadioBox(const cocos2d::Node* group, const std::function<void(cocos2d::ui::CheckBox*)>& visit);
// Selects box tag (none when no box has it), enables and makes touchable every box.
void showRadioBox(const cocos2d::Node* group, int tag);
// On/off groups: box 2 is 1 (on), box 3 is 0 (off).
inline int onOffBox(int value)
{
    return value != 0 ? 2 : 3;
}
// Gives the label of the box style 5 when selected, else style 4.
void styleRadioLabel(cocos2d::ui::CheckBox* box, bool selected);
// The box's group tag: the tag of its parent, -1 without one.
int groupTagOf(const cocos2d::Node* control);
