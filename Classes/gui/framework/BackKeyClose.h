#pragma once

#include <functional>

namespace cocos2d {
class Node;
namespace ui {
class Widget;
}
} // namespace cocos2d

// The back key closes every box alike. It acts first as a right click on the top screen; a box that does
// nothing with a right click, though it has a control that closes it, is then closed by that control, pressed
// as a click would press it. A question is not answered this way: its "cancel" is an answer, and the boxes on
// the stack without a mouse interface wait for theirs, unless the box closes as a talk line does (below).

// The shown, enabled control of the screen that closes it: the button its screen file names "close", outside
// any list's rows (a row may carry a button of that name); null when it has none.
cocos2d::ui::Widget* closeControlOf(cocos2d::Node* screen);

// A box on the stack without a mouse interface that the back key closes as its own close control does (a talk
// line, by a click on its backdrop); a question registers none and waits for its answer. An empty action
// takes the box's away.
void setBackKeyClose(const cocos2d::Node* box, std::function<void()> action);

// The back key released: the right click on the top screen, then its close control when that left it open.
void closeTopOnBackKey();
