/*
 * Builds listeners whose stored callback is reached through a lambda that init hands to the base
 * class; create and clone both go through init and return an autoreleased object, or nullptr on
 * failure.
 */
#include "base/CCEventListenerCustom.h"

#include <new>

#include "base/CCEventCustom.h"

namespace cocos2d {

EventListenerCustom::EventListenerCustom() = default;

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback)
{
    auto* ret = new (std::nothrow) EventListenerCustom();
    if (ret && ret->init(eventName, callback)) {
        ret->autorelease();
        return ret;
    }
    delete ret;
    return nullptr;
}

bool EventListenerCustom::init(const ListenerID& listenerId, const std::function<void(EventCustom*)>& callback)
{
    _onCustomEvent = callback;
    // The stored member is read at call time, so a callback replaced later still takes effect.
    auto listener = [this](Event* event) {
        if (_onCustomEvent) {
            _onCustomEvent(static_cast<EventCustom*>(event));
        }
    };
    return EventListener::init(Type::CUSTOM, listenerId, listener);
}

bool EventListenerCustom::checkAvailable()
{
    // A listener made with an empty callback is reported as unavailable here, not refused by
    // create.
    return static_cast<bool>(_onCustomEvent);
}

EventListenerCustom* EventListenerCustom::clone()
{
    // The clone runs its own init because the lambda captures this; a copied lambda would call
    // back into the source listener.
    auto* ret = new (std::nothrow) EventListenerCustom();
    if (ret && ret->init(_listenerID, _onCustomEvent)) {
        ret->autorelease();
        return ret;
    }
    delete ret;
    return nullptr;
}

} // namespace cocos2d
