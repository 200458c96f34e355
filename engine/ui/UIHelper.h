#pragma once

#include <string>

namespace cocos2d::ui {
class Widget;

// Depth-first searches through a widget tree (the root itself included).
class Helper {
public:
    static Widget* seekWidgetByTag(Widget* root, int tag);
    static Widget* seekWidgetByName(Widget* root, const std::string& name);
};

} // namespace cocos2d::ui
