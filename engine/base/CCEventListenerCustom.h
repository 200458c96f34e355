#pragma once

#include <functional>
#include <string>

#include "base/CCEventListener.h"

namespace cocos2d {

class EventCustom;

// Listens for custom events of one name; the name is the listener id.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName,
                                       const std::function<void(EventCustom*)>& callback);

    bool checkAvailable() override;
    EventListenerCustom* clone() override;

protected:
    EventListenerCustom();
    bool init(const ListenerID& listenerId, const std::function<void(EventCustom*)>& callback);

    std::function<void(EventCustom*)> _onCustomEvent;

    friend class EventDispatcher;
};

} // namespace cocos2d
