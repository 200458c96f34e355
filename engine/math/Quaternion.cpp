/*
 * Builds rotations from an axis and an angle, scales them back to unit length after rounding drift
 * and composes them with the Hamilton product.
 */
#include "math/Quaternion.h"

#include <cmath>

namespace cocos2d {

Quaternion::Quaternion(const Vec3& axis, float angle) { createFromAxisAngle(axis, angle, this); }

const Quaternion& Quaternion::identity()
{
    static const Quaternion value(0.f, 0.f, 0.f, 1.f);
    return value;
}

void Quaternion::createFromAxisAngle(const Vec3& axis, float angle, Quaternion* dst)
{
    // A rotation stores half its angle: half a turn about z has sine 1 and cosine 0, which gives
    // (0, 0, 1, 0).
    float half = angle * 0.5f;
    float s = std::sin(half);
    Vec3 n = axis.getNormalized();
    dst->x = n.x * s;
    dst->y = n.y * s;
    dst->z = n.z * s;
    dst->w = std::cos(half);
}

void Quaternion::normalize()
{
    float n = x * x + y * y + z * z + w * w;
    if (n == 1.f || n < MATH_TOLERANCE) return;
    n = 1.f / std::sqrt(n);
    x *= n;
    y *= n;
    z *= n;
    w *= n;
}

void Quaternion::multiply(const Quaternion& q)
{
    // All four results are computed before any member is written, because each one reads the old
    // x, y, z and w. This also lets q be *this.
    float nx = w * q.x + x * q.w + y * q.z - z * q.y;
    float ny = w * q.y - x * q.z + y * q.w + z * q.x;
    float nz = w * q.z + x * q.y - y * q.x + z * q.w;
    float nw = w * q.w - x * q.x - y * q.y - z * q.z;
    x = nx;
    y = ny;
    z = nz;
    w = nw;
}

} // namespace cocos2d
