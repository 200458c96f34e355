#pragma once

#include "math/Vec3.h"

namespace cocos2d {
class Mat4;
}

// The battle projectiles' view: an orthographic projection (width 1, height 2/3, near -2000, far 2000)
// times the rotation of 45 degrees about Z followed by 60 degrees about X.
void projectileViewMatrix(cocos2d::Mat4* out);
// A direction through that view, scaled to the battle map: (x / 2, y x 2/3 / 2, z).
cocos2d::Vec3 projectDirection(const cocos2d::Mat4& view, const cocos2d::Vec3& direction);
// The parabola y = a x^2 + b x + c through (0, 0), (|d| / 2, k d) and (d, 0); for d > 0 that is a = -4k/d,
// b = 4k, c = 0. A distance of 0 gives the flat line (all zero).
void parabolaCoefficients(float distance, float heightFactor, float* a, float* b, float* c);
