#pragma once

namespace cocos2d {

// An action's create() hands out a new action already placed in the current autorelease pool.
template <class T> T* autoreleased(T* action)
{
    action->autorelease();
    return action;
}

} // namespace cocos2d
