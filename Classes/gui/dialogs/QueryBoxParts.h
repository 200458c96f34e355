#pragma once

#include <functional>

namespace cocos2d {
class Node;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace cocos2d

class CGeneralHead;
class MyRichScrollView2;

// What the three question boxes share: the screen file's backdrop and panel, the portrait in the panel's node
// 10 and the message log in its node 11.
struct QueryBoxParts {
    cocos2d::Node* backdrop = nullptr;
    cocos2d::Node* panel = nullptr;
    CGeneralHead* portrait = nullptr;
    MyRichScrollView2* message = nullptr;
};

// Loads the screen file into the box and builds its portrait (of that head size) and message log; false when a
// part is missing.
bool buildQueryBox(cocos2d::Node* box, const char* fileName, QueryBoxParts& parts, int portraitSize = 4);
// The panel's button of that tag, bound to the handler with its tag; null when missing.
cocos2d::ui::Button* bindQueryButton(cocos2d::Node* panel, int tag, const std::function<void(int)>& handler);
// The caption (the text child of tag 0) of a button.
cocos2d::ui::Text* buttonCaption(cocos2d::ui::Button* button);
void showPlainMessage(MyRichScrollView2* message, const char* text);
void showMarkupMessage(MyRichScrollView2* message, const char* markup);
// Portrait of the general of that id (the widget's fallback when there is none) and, when a label is given,
// his full name in it.
void showQuerySpeaker(const QueryBoxParts& parts, cocos2d::ui::Text* name, int generalId, int mode);
