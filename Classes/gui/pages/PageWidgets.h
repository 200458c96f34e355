#pragma once

#include "base/ccTypes.h"
#include "math/Vec2.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class CGameElementList;
class CGeneralListVertical;
class CMouseProtocol;

class MyRichText;

namespace cocos2d {
class Node;
namespace ui {
class Text;
}
} // namespace cocos2d

// A one-line rich text the size of its holder, added to it: alignment (0 left, 1 centre, 2 right; 0 top,
// 1 middle, 2 bottom), font size, default colour and anchor. Null without a holder.
MyRichText* addPageRichText(cocos2d::Node* holder, int horizontal, int vertical, int fontSize,
                            const cocos2d::Color4B& colour, const cocos2d::Vec2& anchor);
// Sets a Text widget's string (nothing without the widget).
void setPageText(cocos2d::ui::Text* text, const std::string& words);
// Markup onto a rich text (nothing without the widget).
void setPageMarkup(MyRichText* rich, const std::string& markup);
// The words a rich text shows, its runs joined ("" without the widget).
std::string richTextWords(const MyRichText* rich);
// A page's list of generals in the page list rectangle of the side (its height cut by heightCut) under the
// parent, the page its mouse owner, with one sort entry per column (the column's caption, the column as key)
// and the filter bar on "all". Null when the list cannot be made; the caller adds it to the parent.
CGeneralListVertical* createPageGeneralList(int side, int heightCut, CMouseProtocol* owner, cocos2d::Node* parent,
                                            std::initializer_list<int> sortColumns);
// A page's help: button root / 1755 shows the panel root / 2000 (hidden from the start), its button 1 hides
// it, and its image 2 holds a scroll view of its size with one line for each text id from first to last.
// False when a node is missing.
bool bindHelpPanel(cocos2d::Node* root, int firstText, int lastText);
// Gives the page the next global screen order.
void raisePage(cocos2d::Node* page);
// Opens the main pick table over the candidates, sorted by the column (ascending, or highest first), one of
// them to choose, the preselected ones ticked, confirm shown and select-all on; the answer goes to the page.
void openPagePickTable(std::vector<void*>& candidates, int tableLayout, int sortColumn, bool ascending,
                       const std::vector<void*>* preselected, int rowSound,
                       std::function<void(CGameElementList*, int, int*)> onAnswer);

// The node at a path of tags below root (null when a step is missing), and the same cast to a widget kind.
cocos2d::Node* pageNodeAt(cocos2d::Node* root, std::initializer_list<int> path);
template <class T> T* pageWidgetAt(cocos2d::Node* root, std::initializer_list<int> path)
{
    return dynamic_cast<T*>(pageNodeAt(root, path));
}
