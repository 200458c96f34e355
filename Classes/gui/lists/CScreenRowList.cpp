/*
 * Forwards row filling to rowFill, skipping an empty one because calling it would throw.
 */
#include "gui/lists/CScreenRowList.h"

void CScreenRowList::fillItemRow(void* element, cocos2d::Node* row, const cocos2d::Vector<cocos2d::Node*>& children)
{
    if (rowFill)
        rowFill(element, row, children);
}
