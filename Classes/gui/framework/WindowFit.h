#pragma once

#include "common/WindowScale.h"
#include "math/CCGeometry.h"

namespace cocos2d {
class Node;
}

// Screens are laid out for a 1920 x 1080 design; these helpers scale and centre them for the actual window.
// All read the window frame size and the director's win size at the moment of the call.
// Scales the node uniformly by the cover or the fit ratio and puts it at the centre of the win size.
void centerOnScreen(cocos2d::Node* node, bool cover);
// Gives the node the design size with its anchor counting for positioning, then centres it.
void centerDesignSizedOnScreen(cocos2d::Node* node, bool cover);
// Scales every child by the fit ratio and moves it from design to window coordinates.
void fitChildrenToWindow(cocos2d::Node* node);
// A design point in window coordinates.
void designToWindow(cocos2d::Vec2& out, const cocos2d::Vec2& in);
