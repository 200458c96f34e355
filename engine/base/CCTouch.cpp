#include "base/CCTouch.h"

#include "base/CCDirector.h"

namespace cocos2d {

namespace {

Vec2 toScene(const Vec2& viewPoint)
{
    return Director::getInstance()->convertToGL(viewPoint);
}

} // namespace

Touch::Touch() = default;

Vec2 Touch::getLocation() const
{
    return toScene(_point);
}

Vec2 Touch::getPreviousLocation() const
{
    return toScene(_prevPoint);
}

Vec2 Touch::getStartLocation() const
{
    return toScene(_startPoint);
}

Vec2 Touch::getDelta() const
{
    return getLocation() - getPreviousLocation();
}

void Touch::setTouchInfo(int id, float x, float y)
{
    // A new id is a new finger: its first point is also its start and previous point.
    if (!_startPointCaptured || id != _id) {
        _startPoint = Vec2(x, y);
        _prevPoint = _startPoint;
        _startPointCaptured = true;
    } else {
        _prevPoint = _point;
    }
    _id = id;
    _point = Vec2(x, y);
}

void Touch::setTouchInfo(int id, float x, float y, float force, float maxForce)
{
    setTouchInfo(id, x, y);
    _curForce = force;
    _maxForce = maxForce;
}

} // namespace cocos2d
