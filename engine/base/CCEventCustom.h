#pragma once

#include <string>

#include "base/CCEvent.h"

namespace cocos2d {

// An event identified by name, carrying an untyped pointer the sender and listeners agree on.
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName);

    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    const std::string& getEventName() const { return _eventName; }

protected:
    void* _userData = nullptr;
    std::string _eventName;
};

} // namespace cocos2d
