/*
 * Tracks the cursor's start, previous and current points across calls to setCursorPosition, and
 * converts them to view coordinates on request.
 */
#include "base/CCEventMouse.h"

#include "base/CCDirector.h"

namespace cocos2d {

namespace {

Vec2 toView(const Vec2& scenePoint)
{
    return Director::getInstance()->convertToUI(scenePoint);
}

} // namespace

EventMouse::EventMouse(MouseEventType mouseEventCode) : Event(Type::MOUSE), _mouseEventType(mouseEventCode) {}

void EventMouse::setCursorPosition(float x, float y)
{
    // The first call sets all three points alike, so getDelta gives zero. Moving from (10, 10) to
    // (13, 14) next gives (3, 4).
    if (!_startPointCaptured) {
        _startPoint = Vec2(x, y);
        _prevPoint = _startPoint;
        _startPointCaptured = true;
    } else {
        _prevPoint = _point;
    }
    _point = Vec2(x, y);
}

Vec2 EventMouse::getDelta() const
{
    return _point - _prevPoint;
}

Vec2 EventMouse::getLocationInView() const
{
    return toView(_point);
}

Vec2 EventMouse::getPreviousLocationInView() const
{
    return toView(_prevPoint);
}

Vec2 EventMouse::getStartLocationInView() const
{
    return toView(_startPoint);
}

} // namespace cocos2d
