/*
 * Provides the value types for 2D extents and axis-aligned rectangles. A rectangle stores an
 * origin and a size, and its far edges and middle are computed from them on each call, so there is
 * nothing to keep in step when either field changes. The containment and overlap tests are built
 * on those edges and expect a non-negative size.
 */
#pragma once

#include <algorithm>

#include "math/Vec2.h"

namespace cocos2d {

class Size {
public:
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    // Explicit, while the conversion to Vec2 below is implicit: a size can be passed where a
    // vector is wanted, but not the other way round.
    explicit Size(const Vec2& point) : width(point.x), height(point.y) {}

    operator Vec2() const { return Vec2(width, height); }

    void setSize(float w, float h)
    {
        width = w;
        height = h;
    }
    bool equals(const Size& target) const;
    Size operator+(const Size& s) const { return Size(width + s.width, height + s.height); }
    Size operator-(const Size& s) const { return Size(width - s.width, height - s.height); }
    Size operator*(float a) const { return Size(width * a, height * a); }
    Size operator/(float a) const { return Size(width / a, height / a); }
    // Exact, unlike equals(), which allows a tiny difference per dimension.
    bool operator==(const Size& s) const { return width == s.width && height == s.height; }
    bool operator!=(const Size& s) const { return !(*this == s); }

    // Only declared here, since Size is still incomplete at this point; the definition is in the
    // .cpp.
    static const Size ZERO;
};

// An axis-aligned rectangle: origin is the bottom-left corner.
class Rect {
public:
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    Rect(const Vec2& pos, const Size& dimension) : origin(pos), size(dimension) {}

    void setRect(float x, float y, float width, float height)
    {
        origin.set(x, y);
        size.setSize(width, height);
    }
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.f; }
    // Adding a small width to a very large origin can round away, making both edges equal.
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.f; }
    float getMaxY() const { return origin.y + size.height; }
    bool equals(const Rect& rect) const { return origin.equals(rect.origin) && size.equals(rect.size); }
    // Edges count as inside.
    bool containsPoint(const Vec2& point) const
    {
        return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
    }
    bool intersectsRect(const Rect& rect) const
    {
        // Two rectangles miss each other only if one lies wholly to one side of the other. The
        // strict comparisons make shared edges count: (0, 0, 10, 10) and (10, 0, 5, 5) intersect.
        return !(getMaxX() < rect.getMinX() || rect.getMaxX() < getMinX() || getMaxY() < rect.getMinY() ||
                 rect.getMaxY() < getMinY());
    }
    bool intersectsCircle(const Vec2& center, float radius) const;
    Rect unionWithRect(const Rect& rect) const;
    // The union is built in full before it is assigned, so rect may be this very object.
    void merge(const Rect& rect) { *this = unionWithRect(rect); }
    bool operator==(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator!=(const Rect& r) const { return !(*this == r); }

    static const Rect ZERO;
};

} // namespace cocos2d
