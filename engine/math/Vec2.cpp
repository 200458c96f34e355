/*
 * Holds the shared Vec2 constants and the longer operations: scaling to unit length, the signed
 * angle between two vectors and rotation about a pivot.
 */
#include "math/Vec2.h"

namespace cocos2d {

// The constexpr constructor makes these constant-initialised, so static initialisers in other
// files can already read them.
const Vec2 Vec2::ZERO(0.f, 0.f);
const Vec2 Vec2::ONE(1.f, 1.f);
const Vec2 Vec2::UNIT_X(1.f, 0.f);
const Vec2 Vec2::UNIT_Y(0.f, 1.f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.f, 0.f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.f, 1.f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.f, 0.f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.f, 1.f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1.f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0.f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1.f);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0.f);

void Vec2::normalize()
{
    float n = x * x + y * y;
    if (n == 1.f || n < MATH_TOLERANCE) return;
    n = 1.f / std::sqrt(n);
    x *= n;
    y *= n;
}

Vec2 Vec2::getNormalized() const
{
    Vec2 v(*this);
    v.normalize();
    return v;
}

float Vec2::getAngle(const Vec2& other) const
{
    Vec2 a = getNormalized();
    Vec2 b = other.getNormalized();
    // From (1, 0) to (0, 1) the cross product is 1 and the dot product 0, so the angle is +pi/2;
    // the other way round it is -pi/2.
    float angle = std::atan2(a.cross(b), a.dot(b));
    if (std::fabs(angle) < MATH_FLOAT_SMALL) return 0.f;
    return angle;
}

Vec2 Vec2::rotateByAngle(const Vec2& pivot, float angle) const
{
    // With pivot (1, 1), point (2, 1) and pi/2, the offset (1, 0) turns into (0, 1) and the result
    // is (1, 2).
    return pivot + (*this - pivot).rotate(Vec2::forAngle(angle));
}

} // namespace cocos2d
