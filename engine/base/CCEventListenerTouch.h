#pragma once

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "base/CCEventListener.h"
#include "base/ccMacros.h"

namespace cocos2d {

class Touch;

// Receives touches one at a time. A touch belongs to this listener only when onTouchBegan returned true;
// moves, ends and cancels of that touch then come here. A swallowing listener keeps its claimed touches from
// every listener after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static const std::string LISTENER_ID;

    CREATE_FUNC(EventListenerTouchOneByOne);

    ~EventListenerTouchOneByOne() override;

    void setSwallowTouches(bool needSwallow) { _needSwallow = needSwallow; }
    bool isSwallowTouches() const { return _needSwallow; }

    EventListenerTouchOneByOne* clone() override;
    bool checkAvailable() override;

    using ccTouchBeganCallback = std::function<bool(Touch*, Event*)>;
    using ccTouchCallback = std::function<void(Touch*, Event*)>;

    ccTouchBeganCallback onTouchBegan;
    ccTouchCallback onTouchMoved;
    ccTouchCallback onTouchEnded;
    ccTouchCallback onTouchCancelled;

protected:
    EventListenerTouchOneByOne();
    bool init();

private:
    std::vector<Touch*> _claimedTouches;
    bool _needSwallow = false;

    friend class EventDispatcher;
};

// Receives every touch of an event together, after the one-by-one listeners took theirs.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static const std::string LISTENER_ID;

    CREATE_FUNC(EventListenerTouchAllAtOnce);

    ~EventListenerTouchAllAtOnce() override;

    EventListenerTouchAllAtOnce* clone() override;
    bool checkAvailable() override;

    using ccTouchesCallback = std::function<void(const std::vector<Touch*>&, Event*)>;

    ccTouchesCallback onTouchesBegan;
    ccTouchesCallback onTouchesMoved;
    ccTouchesCallback onTouchesEnded;
    ccTouchesCallback onTouchesCancelled;

protected:
    EventListenerTouchAllAtOnce();
    bool init();

    friend class EventDispatcher;
};

} // namespace cocos2d
