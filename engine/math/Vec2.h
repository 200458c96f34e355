/*
 * Supplies 2D float arithmetic as a small value type. The named mutators and compound operators
 * change the object in place, while the binary operators and the get methods return new values.
 * Angles are in radians, and a direction can be carried as a unit vector instead: forAngle() makes
 * one and rotate() applies it without further trigonometry.
 */
#pragma once

#include <cmath>

#include "math/CCMathBase.h"

namespace cocos2d {

// A 2D point or vector (y grows upwards in node space).
class Vec2 {
public:
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}

    bool isZero() const { return x == 0.f && y == 0.f; }
    bool isOne() const { return x == 1.f && y == 1.f; }
    void set(float xx, float yy)
    {
        x = xx;
        y = yy;
    }
    void setZero() { x = y = 0.f; }
    void add(const Vec2& v)
    {
        x += v.x;
        y += v.y;
    }
    void subtract(const Vec2& v)
    {
        x -= v.x;
        y -= v.y;
    }
    // s comes by value, so v.scale(v.x) multiplies both components by the old x.
    void scale(float s)
    {
        x *= s;
        y *= s;
    }
    void negate()
    {
        x = -x;
        y = -y;
    }

    float length() const { return std::sqrt(x * x + y * y); }
    // Needs no square root, which suits comparisons; the limit must then be squared too, so 5
    // units become 25.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& v) const { return (*this - v).length(); }
    float distanceSquared(const Vec2& v) const { return (*this - v).lengthSquared(); }
    float dot(const Vec2& v) const { return x * v.x + y * v.y; }
    // The z part of the 3D cross product: positive when v lies counter-clockwise of this vector,
    // negative when clockwise, 0 when they are parallel. (1, 0) with (0, 1) gives 1.
    float cross(const Vec2& v) const { return x * v.y - y * v.x; }
    // Leaves a zero vector unchanged.
    void normalize();
    Vec2 getNormalized() const;
    // Angle of the vector in radians, counter-clockwise from the x axis.
    float getAngle() const { return std::atan2(y, x); }
    // Signed angle from this vector to other, in radians.
    float getAngle(const Vec2& other) const;
    // A quarter turn counter-clockwise, (1, 0) to (0, 1); getRPerp() turns clockwise, to (0, -1).
    // The length stays the same.
    Vec2 getPerp() const { return Vec2(-y, x); }
    Vec2 getRPerp() const { return Vec2(y, -x); }
    Vec2 getMidpoint(const Vec2& other) const { return Vec2((x + other.x) / 2.f, (y + other.y) / 2.f); }
    // alpha is not clamped: 0 gives this vector, 1 gives target, and 1.5 from (0, 0) towards (10,
    // 0) overshoots to (15, 0).
    Vec2 lerp(const Vec2& target, float alpha) const { return *this * (1.f - alpha) + target * alpha; }
    // Rotates by the angle of other (a complex multiplication).
    Vec2 rotate(const Vec2& other) const { return Vec2(x * other.x - y * other.y, x * other.y + y * other.x); }
    // Rotates by angle radians around pivot.
    Vec2 rotateByAngle(const Vec2& pivot, float angle) const;
    // The result has length 1, so passing it to rotate() turns a vector without scaling it; any
    // other length would multiply in.
    static Vec2 forAngle(float a) { return Vec2(std::cos(a), std::sin(a)); }
    bool equals(const Vec2& v) const { return std::fabs(x - v.x) < MATH_FLOAT_SMALL && std::fabs(y - v.y) < MATH_FLOAT_SMALL; }
    bool fuzzyEquals(const Vec2& b, float var) const
    {
        // Both ends count: with x 3 and var 1, b.x may be 2 to 4. A negative var matches nothing.
        return x - var <= b.x && b.x <= x + var && y - var <= b.y && b.y <= y + var;
    }

    Vec2 operator+(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
    Vec2 operator-(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& v)
    {
        add(v);
        return *this;
    }
    Vec2& operator-=(const Vec2& v)
    {
        subtract(v);
        return *this;
    }
    Vec2& operator*=(float s)
    {
        scale(s);
        return *this;
    }
    Vec2& operator/=(float s)
    {
        // A zero s is not caught: float division then gives infinity or NaN.
        x /= s;
        y /= s;
        return *this;
    }
    bool operator==(const Vec2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vec2& v) const { return !(*this == v); }
    // Orders by x and then by y, which fits ordered containers: (1, 5) comes before (2, 0). It
    // agrees with the exact operator==, not with equals(). A NaN component breaks the ordering.
    bool operator<(const Vec2& v) const { return x < v.x || (x == v.x && y < v.y); }

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 UNIT_X;
    static const Vec2 UNIT_Y;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

using Point = Vec2;

} // namespace cocos2d
