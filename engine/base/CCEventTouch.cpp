/*
 * Reserves room so that setting up to MAX_TOUCHES touches needs no reallocation.
 */
#include "base/CCEventTouch.h"

namespace cocos2d {

EventTouch::EventTouch() : Event(Type::TOUCH)
{
    _touches.reserve(MAX_TOUCHES);
}

} // namespace cocos2d
