#pragma once

#include "base/CCRef.h"
#include "math/Vec2.h"

namespace cocos2d {

// One finger (or the mouse acting as one). Points are stored in view coordinates (origin top left, pixels of
// the frame) and turned into the scene's coordinates (origin bottom left, design units) on request.
class Touch : public Ref {
public:
    enum class DispatchMode { ALL_AT_ONCE, ONE_BY_ONE };

    Touch();

    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    // Movement since the previous report, in scene coordinates.
    Vec2 getDelta() const;

    Vec2 getLocationInView() const { return _point; }
    Vec2 getPreviousLocationInView() const { return _prevPoint; }
    Vec2 getStartLocationInView() const { return _startPoint; }

    // The first report for an id (or a new id) also sets the start point.
    void setTouchInfo(int id, float x, float y);
    void setTouchInfo(int id, float x, float y, float force, float maxForce);

    float getCurrentForce() const { return _curForce; }
    float getMaxForce() const { return _maxForce; }
    int getID() const { return _id; }

private:
    int _id = 0;
    bool _startPointCaptured = false;
    Vec2 _startPoint;
    Vec2 _point;
    Vec2 _prevPoint;
    float _curForce = 0.0f;
    float _maxForce = 0.0f;
};

} // namespace cocos2d
