#include "common/ProjectileMath.h"

#include "math/Mat4.h"
#include "math/Quaternion.h"

#include <cmath>

namespace {
constexpr float kViewHeight = 0.6666667f;
}

void projectileViewMatrix(cocos2d::Mat4* out)
{
    cocos2d::Mat4 ortho;
    cocos2d::Mat4::createOrthographic(1.0f, kViewHeight, -2000.0f, 2000.0f, &ortho);
    cocos2d::Mat4 rotation;
    cocos2d::Mat4::createRotation(cocos2d::Quaternion(0.4619398f, -0.1913417f, 0.3314136f, 0.8001032f), &rotation);
    cocos2d::Mat4::multiply(ortho, rotation, out);
}

cocos2d::Vec3 projectDirection(const cocos2d::Mat4& view, const cocos2d::Vec3& direction)
{
    cocos2d::Vec3 v;
    view.transformVector(direction, &v);
    return cocos2d::Vec3(v.x * 0.5f, v.y * kViewHeight * 0.5f, v.z);
}

void parabolaCoefficients(float distance, float heightFactor, float* a, float* b, float* c)
{
    *a = 0.0f;
    *b = 0.0f;
    *c = 0.0f;
    float d = distance;
    float h = std::fabs(d) * 0.5f;
    float denominator = h * (h - d);
    if (d == 0.0f || denominator == 0.0f) {
        return; // no flight: a flat line instead of a division by zero
    }
    // Through (0, 0): c = 0; through (d, 0): b = -a d; through (h, k d): a (h^2 - d h) = k d.
    *a = heightFactor * d / denominator;
    *b = -*a * d;
}
