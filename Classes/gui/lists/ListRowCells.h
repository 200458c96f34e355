#pragma once

#include <string>

#include "base/ccTypes.h"

namespace cocos2d {
class Node;
namespace ui {
class ImageView;
}
} // namespace cocos2d

class CGameListVertical4;
class MyRichText;

// What the concrete element lists do to the cells of their row templates and rows.

// Puts a rich text (tag 0) of the cell's size into a template cell: font size 24, the given default colour,
// anchored at its lower left corner, aligned horizontally 0 left / 2 right and vertically 1 middle.
MyRichText* addCellRichText(cocos2d::Node* cell, int horizontal, int vertical);
MyRichText* addCellRichText(cocos2d::Node* cell, int horizontal, int vertical, const cocos2d::Color4B& colour);
// Asks the list's row text provider for the cell's rich text (its tag-0 child); nothing without a provider.
void fillCellFromProvider(CGameListVertical4* list, void* element, int kind, cocos2d::Node* cell);
// A text cell, or a cell whose tag-0 child is a text: shows the text.
void setCellText(cocos2d::Node* cell, const std::string& text);
// The cell's text, for the same two shapes; empty when it has none.
std::string getCellText(cocos2d::Node* cell);
// An image cell: a sheet frame (an empty name leaves the picture as it was).
void setCellFrame(cocos2d::Node* cell, const std::string& frame);
// An image cell: a picture file.
void setCellPicture(cocos2d::Node* cell, const std::string& file);
// Replaces %s in a picture name with the current language code.
std::string withLanguageCode(const char* pattern);
