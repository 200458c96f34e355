#pragma once

#include "math/Vec3.h"

namespace cocos2d {

// A rotation as a unit quaternion (x, y, z imaginary, w real).
class Quaternion {
public:
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 1.f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}
    // Rotation of angle radians around axis (any length but zero).
    Quaternion(const Vec3& axis, float angle);

    static const Quaternion& identity();
    static void createFromAxisAngle(const Vec3& axis, float angle, Quaternion* dst);

    bool isIdentity() const { return x == 0.f && y == 0.f && z == 0.f && w == 1.f; }
    void normalize();
    void multiply(const Quaternion& q);
    Quaternion operator*(const Quaternion& q) const
    {
        Quaternion r(*this);
        r.multiply(q);
        return r;
    }
    bool operator==(const Quaternion& q) const { return x == q.x && y == q.y && z == q.z && w == q.w; }
    bool operator!=(const Quaternion& q) const { return !(*this == q); }
};

} // namespace cocos2d
