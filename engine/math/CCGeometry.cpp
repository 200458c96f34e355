/*
 * Holds the size and rectangle operations that are too long for the header, along with the shared
 * zero constants.
 */
#include "math/CCGeometry.h"

#include <cmath>

namespace cocos2d {

const Size Size::ZERO(0.f, 0.f);
const Rect Rect::ZERO(0.f, 0.f, 0.f, 0.f);

bool Size::equals(const Size& target) const
{
    // The tolerance is absolute and tiny: 100 and 100.00001 already count as different.
    return std::fabs(width - target.width) < 1.192092896e-07F && std::fabs(height - target.height) < 1.192092896e-07F;
}

bool Rect::intersectsCircle(const Vec2& center, float radius) const
{
    // Clamping the centre to the rectangle gives its nearest point, which needs a non-negative
    // width and height. For a 10x10 rectangle at the origin, centre (13, 14) clamps to (10, 10);
    // the squared distance 9 + 16 = 25 just touches radius 5.
    float cx = std::clamp(center.x, getMinX(), getMaxX());
    float cy = std::clamp(center.y, getMinY(), getMaxY());
    return Vec2(cx, cy).distanceSquared(center) <= radius * radius;
}

Rect Rect::unionWithRect(const Rect& rect) const
{
    // An empty rectangle still counts through its origin: Rect::ZERO joined with (5, 5, 1, 1)
    // gives (0, 0, 6, 6).
    float left = std::min(getMinX(), rect.getMinX());
    float right = std::max(getMaxX(), rect.getMaxX());
    float bottom = std::min(getMinY(), rect.getMinY());
    float top = std::max(getMaxY(), rect.getMaxY());
    return Rect(left, bottom, right - left, top - bottom);
}

} // namespace cocos2d
