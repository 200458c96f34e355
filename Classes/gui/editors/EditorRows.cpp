/*
 * Clones ability and skill rows from a template and stacks chosen rows in a scroll view. All three
 * functions work on one holder node, the child tagged 0 of the view's inner container, and do
 * nothing when it is missing.
 */
#include "gui/editors/EditorRows.h"

#include "ui/UIScrollView.h"
#include "ui/UIWidget.h"

#include <algorithm>
#include <cstddef>

using namespace cocos2d;

namespace editorrows {

const std::vector<int> kAbilityGroups[6] = {
    {0, 1, 2, 3, 4, 5, 6, 7, 16, 14, 15, 17},
    {8, 9, 10, 11, 12},
    {13, 14, 15, 17, 26},
    {24, 25, 26, 29, 28},
    {17, 26, 27, 28, 29},
    {18, 19, 20, 21, 22, 23},
};

Node* rowsOf(ui::ScrollView* view)
{
    return view == nullptr ? nullptr : view->getInnerContainer()->getChildByTag(0);
}

void cloneRows(Node* holder, const std::vector<int>& tags)
{
    auto* row = holder == nullptr ? nullptr : dynamic_cast<ui::Widget*>(holder->getChildByTag(0));
    if (row == nullptr)
        return;
    for (int tag : tags) {
        ui::Widget* copy = row->clone();
        copy->setTag(tag);
        // Copies take no touches of their own.
        copy->setTouchEnabled(false);
        holder->addChild(copy);
    }
}

// Rows hang below the holder, whose y is the inner height. With two rows 40 high they sit at -45
// and -85, and the content height is 85, raised to the view's height if that is larger. Rows not
// in the list are not hidden here; the caller must do that.
void listRows(ui::ScrollView* view, const std::vector<Node*>& rows)
{
    Node* holder = rowsOf(view);
    if (holder == nullptr)
        return;
    const float h = rows.empty() ? 0.f : rows.front()->getContentSize().height;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        rows[k]->setVisible(true);
        rows[k]->setPosition(4.f, -static_cast<float>(k) * h - 5.f - h);
    }
    const float bottom = rows.empty() ? 0.f : static_cast<float>(rows.size()) * h + 5.f;
    const float height = std::max(view->getContentSize().height, bottom);
    holder->setPositionY(height);
    view->setInnerContainerSize(Size(view->getContentSize().width, height));
}

} // namespace editorrows
