#include <gtest/gtest.h>

#include "common/ProjectileMath.h"
#include "math/Mat4.h"

namespace {

TEST(ProjectileMath, ParabolaPassesItsThreePoints)
{
    struct Case {
        float d, k;
    };
    const Case cases[] = {{100, 0.3f}, {36, 1}, {1, 0.01f}};
    for (const Case& c : cases) {
        float a, b, z;
        parabolaCoefficients(c.d, c.k, &a, &b, &z);
        EXPECT_NEAR(a, -4 * c.k / c.d, 1e-5) << c.d;
        EXPECT_NEAR(b, 4 * c.k, 1e-5) << c.d;
        EXPECT_EQ(z, 0.0f);
        auto y = [&](float x) { return a * x * x + b * x + z; };
        EXPECT_NEAR(y(c.d), 0.0f, 1e-3);
        EXPECT_NEAR(y(c.d / 2), c.k * c.d, 1e-3);
    }
    float a = 1, b = 1, z = 1;
    parabolaCoefficients(0, 2, &a, &b, &z);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
}

TEST(ProjectileMath, ViewIsTheOrthographicRotation)
{
    cocos2d::Mat4 view;
    projectileViewMatrix(&view);
    // The projection doubles x and triples y, which the map scaling halves and thirds again, so a direction
    // comes out as its rotated self in x and y.
    const float qx = 0.4619398f, qy = -0.1913417f, qz = 0.3314136f, qw = 0.8001032f;
    cocos2d::Vec3 east = projectDirection(view, cocos2d::Vec3(1, 0, 0));
    EXPECT_NEAR(east.x, 1 - 2 * (qy * qy + qz * qz), 1e-4);
    EXPECT_NEAR(east.y, 2 * (qx * qy + qz * qw), 1e-4);
    EXPECT_NEAR(east.z, -0.0005f * 2 * (qx * qz - qy * qw), 1e-6);
    cocos2d::Vec3 zero = projectDirection(view, cocos2d::Vec3(0, 0, 0));
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
}

} // namespace
