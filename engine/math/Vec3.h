/*
 * Supplies 3D float arithmetic as a header-only value type: compound operators change the object,
 * the plain ones return new vectors, and getNormalized() runs normalize() on a copy.
 */
#pragma once

#include <cmath>

#include "math/CCMathBase.h"

namespace cocos2d {

class Vec3 {
public:
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vec3() = default;
    constexpr Vec3(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}

    void set(float xx, float yy, float zz)
    {
        x = xx;
        y = yy;
        z = zz;
    }
    bool isZero() const { return x == 0.f && y == 0.f && z == 0.f; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float lengthSquared() const { return x * x + y * y + z * z; }
    float dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
    // Order matters: UNIT_X cross UNIT_Y is UNIT_Z, and the swapped call gives its negative.
    // Parallel vectors have no common normal and give zero.
    Vec3 cross(const Vec3& v) const { return Vec3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x); }
    void normalize()
    {
        float n = lengthSquared();
        // n is still the squared length here. A vector already at length 1 needs no work, and a
        // very short one is left as it is rather than divided by almost nothing, so the result may
        // not have length 1. (0, 3, 4) has n 25, is scaled by 0.2 and becomes (0, 0.6, 0.8).
        if (n == 1.f || n < MATH_TOLERANCE) return;
        n = 1.f / std::sqrt(n);
        x *= n;
        y *= n;
        z *= n;
    }
    Vec3 getNormalized() const
    {
        Vec3 v(*this);
        v.normalize();
        return v;
    }

    Vec3 operator+(const Vec3& v) const { return Vec3(x + v.x, y + v.y, z + v.z); }
    Vec3 operator-(const Vec3& v) const { return Vec3(x - v.x, y - v.y, z - v.z); }
    Vec3 operator-() const { return Vec3(-x, -y, -z); }
    Vec3 operator*(float s) const { return Vec3(x * s, y * s, z * s); }
    Vec3 operator/(float s) const { return Vec3(x / s, y / s, z / s); }
    Vec3& operator+=(const Vec3& v)
    {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    Vec3& operator-=(const Vec3& v)
    {
        x -= v.x;
        y -= v.y;
        z -= v.z;
        return *this;
    }
    Vec3& operator*=(float s)
    {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    // Exact comparison: results that differ only by rounding are unequal.
    bool operator==(const Vec3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const Vec3& v) const { return !(*this == v); }

    static const Vec3 ZERO;
    static const Vec3 ONE;
    static const Vec3 UNIT_X;
    static const Vec3 UNIT_Y;
    static const Vec3 UNIT_Z;
};

// Defined out here because Vec3 is incomplete inside its own body; inline lets each including file
// share one definition.
inline constexpr Vec3 Vec3::ZERO{0.f, 0.f, 0.f};
inline constexpr Vec3 Vec3::ONE{1.f, 1.f, 1.f};
inline constexpr Vec3 Vec3::UNIT_X{1.f, 0.f, 0.f};
inline constexpr Vec3 Vec3::UNIT_Y{0.f, 1.f, 0.f};
inline constexpr Vec3 Vec3::UNIT_Z{0.f, 0.f, 1.f};

} // namespace cocos2d
