#pragma once

#include <vector>

namespace cocos2d {
class Node;
namespace ui {
class ScrollView;
}
} // namespace cocos2d

// The ability and skill pages the general editors share: rows cloned from a template row of a scroll view
// and shown by group.
namespace editorrows {

// The ability group tabs' captions and their abilities, in shown order (an ability may sit in two groups).
inline constexpr int kAbilityGroupTexts[6] = {38459, 8082, 8083, 1712, 6181, 5601};
extern const std::vector<int> kAbilityGroups[6];

// The rows' holder of a page's scroll view: the view's first child.
cocos2d::Node* rowsOf(cocos2d::ui::ScrollView* view);
// Clones the template row (tag 0 of the holder) for each tag given.
void cloneRows(cocos2d::Node* holder, const std::vector<int>& tags);
// Lists the rows in order from the top of the view and sizes its inner container to them.
void listRows(cocos2d::ui::ScrollView* view, const std::vector<cocos2d::Node*>& rows);

} // namespace editorrows
