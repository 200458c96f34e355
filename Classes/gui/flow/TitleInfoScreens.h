#pragma once

namespace cocos2d {
class Node;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace cocos2d

// The nodes the title's tabbed information screens (the notice board, the contact page) share: the layout's
// backdrop (1000) and panel (2000), and on the panel the close button (5), the tab column (100) and the
// caption (200).
struct TitleInfoNodes {
    cocos2d::Node* root = nullptr;
    cocos2d::Node* backdrop = nullptr;
    cocos2d::Node* panel = nullptr;
    cocos2d::ui::Button* close = nullptr;
    cocos2d::Node* tabs = nullptr;
    cocos2d::ui::Text* caption = nullptr;
};

// Loads the layout under the screen and finds the shared nodes; the panel's picture 1120 keeps its own size.
// False when one is missing.
bool loadTitleInfoScreen(cocos2d::Node* screen, const char* fileName, TitleInfoNodes& out);
// Copies the column's template tab (its child tag 0) for the tabs 1 to count - 1, each tagged one more and
// placed the copy's height and the gap below the one before. False without a template.
bool cloneTabColumn(cocos2d::Node* column, int count, float gap);
