/*
 * Sets up the two kinds of touch listener and checks that they have the callbacks they need. Both
 * register with a null base listener function, so their public callbacks are the only way a touch
 * reaches them. Each kind has its own listener id and type, which keeps the two apart.
 */
#include "base/CCEventListenerTouch.h"

#include <new>

#include "base/ccMacros.h"

namespace cocos2d {

const std::string EventListenerTouchOneByOne::LISTENER_ID = "__cc_touch_one_by_one";
const std::string EventListenerTouchAllAtOnce::LISTENER_ID = "__cc_touch_all_at_once";


// ---- one by one -------------------------------------------------------------------------------------------

EventListenerTouchOneByOne::EventListenerTouchOneByOne() = default;

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() = default;

bool EventListenerTouchOneByOne::init()
{
    // The dispatcher calls the touch callbacks itself, touch by touch.
    return EventListener::init(Type::TOUCH_ONE_BY_ONE, LISTENER_ID, nullptr);
}

bool EventListenerTouchOneByOne::checkAvailable()
{
    // Without onTouchBegan no touch could ever be claimed.
    if (!onTouchBegan) {
        CCLOG("EventListenerTouchOneByOne: onTouchBegan is not set");
        return false;
    }
    return true;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone()
{
    // _claimedTouches is left out on purpose of the copy: the clone has claimed no touch yet, so
    // it starts with an empty list. The swallow setting is configuration and does go along.
    auto* ret = create();
    if (ret) {
        ret->onTouchBegan = onTouchBegan;
        ret->onTouchMoved = onTouchMoved;
        ret->onTouchEnded = onTouchEnded;
        ret->onTouchCancelled = onTouchCancelled;
        ret->_needSwallow = _needSwallow;
    }
    return ret;
}

// ---- all at once ------------------------------------------------------------------------------------------

EventListenerTouchAllAtOnce::EventListenerTouchAllAtOnce() = default;

EventListenerTouchAllAtOnce::~EventListenerTouchAllAtOnce() = default;

bool EventListenerTouchAllAtOnce::init()
{
    // As with the one-by-one listener, there is no single function to call; the handler depends on
    // the event code.
    return EventListener::init(Type::TOUCH_ALL_AT_ONCE, LISTENER_ID, nullptr);
}

bool EventListenerTouchAllAtOnce::checkAvailable()
{
    // One callback of the four is enough, so a listener that only wants onTouchesEnded passes.
    if (!onTouchesBegan && !onTouchesMoved && !onTouchesEnded && !onTouchesCancelled) {
        CCLOG("EventListenerTouchAllAtOnce: no callback is set");
        return false;
    }
    return true;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone()
{
    // This class adds no state besides the callbacks, so copying these four completes the clone.
    auto* ret = create();
    if (ret) {
        ret->onTouchesBegan = onTouchesBegan;
        ret->onTouchesMoved = onTouchesMoved;
        ret->onTouchesEnded = onTouchesEnded;
        ret->onTouchesCancelled = onTouchesCancelled;
    }
    return ret;
}

} // namespace cocos2d
