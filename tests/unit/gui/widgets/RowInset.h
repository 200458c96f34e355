#pragma once

#include "2d/CCLabel.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "math/CCGeometry.h"

// How far the first row shown by a text view stands from the left and the upper edge of the box the view lies
// in (its parent: a framed strip, a sunken well), in the box's units; negative when it stands over the edge.
// The view must show a row.
inline cocos2d::Vec2 firstRowInset(MyRichScrollView2* view)
{
    view->updateRows();
    const auto rows = view->visibleRowLabels();
    if (rows.empty())
        return {-1000.f, -1000.f};
    const cocos2d::Node* box = view->getParent();
    const cocos2d::Label* row = rows.front();
    const cocos2d::Size size = row->getContentSize();
    const cocos2d::Vec2 topLeft = box->convertToNodeSpace(row->convertToWorldSpace(cocos2d::Vec2(0.f, size.height)));
    return {topLeft.x, box->getContentSize().height - topLeft.y};
}
