#pragma once

#include "2d/CCNode.h"
#include "ui/UIText.h"

// What the battle screen and its panels read their nodes and values with.
namespace battlepanel {

// The child with the tag, null also for a missing parent.
inline cocos2d::Node* childAt(cocos2d::Node* parent, int tag)
{
    return parent ? parent->getChildByTag(tag) : nullptr;
}

inline cocos2d::ui::Text* textAt(cocos2d::Node* parent, int tag)
{
    return dynamic_cast<cocos2d::ui::Text*>(childAt(parent, tag));
}

// A combat value as the panel shows it: the fraction dropped.
inline int floorOf(float v)
{
    return static_cast<int>(v);
}

} // namespace battlepanel
