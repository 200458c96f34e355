#pragma once

#include <string>
#include <vector>

#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventTouch.h"
#include "base/CCTouch.h"

// What a test's widget listeners wrote down, in order.
using Events = std::vector<std::string>;

// Sends one finger's touches through the director's dispatcher, in scene coordinates (origin bottom left).
class UiFinger {
public:
    explicit UiFinger(float viewHeight) : _viewHeight(viewHeight) {}

    void down(float x, float y) { send(cocos2d::EventTouch::EventCode::BEGAN, x, y); }
    void move(float x, float y) { send(cocos2d::EventTouch::EventCode::MOVED, x, y); }
    void up(float x, float y) { send(cocos2d::EventTouch::EventCode::ENDED, x, y); }
    void cancel(float x, float y) { send(cocos2d::EventTouch::EventCode::CANCELLED, x, y); }
    void tap(float x, float y)
    {
        down(x, y);
        up(x, y);
    }

private:
    void send(cocos2d::EventTouch::EventCode code, float x, float y)
    {
        _touch.setTouchInfo(0, x, _viewHeight - y);
        cocos2d::EventTouch event;
        event.setEventCode(code);
        event.setTouches({&_touch});
        cocos2d::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
    }

    float _viewHeight;
    cocos2d::Touch _touch;
};
