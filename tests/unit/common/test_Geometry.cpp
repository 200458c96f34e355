/*
 * Checks the plane geometry and integer helpers against literal results, mostly at boundaries:
 * axis directions, a point on an edge, the extreme ints.
 */
#include <gtest/gtest.h>

#include "common/Geometry.h"

#include <climits>
#include <cmath>

namespace {

TEST(Geometry, Angles)
{
    struct Case {
        float x2, y2, degrees;
    };
    // Angles run upwards from 0 and never turn negative: (0, -1) gives 270, not -90. Two equal
    // points give 0.
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {1, -1, 315}};
    for (const Case& c : cases) {
        EXPECT_NEAR(angleDegrees(0, 0, c.x2, c.y2), c.degrees, 1e-3) << c.x2 << "," << c.y2;
    }
    EXPECT_NEAR(angleRadians(0, 0, 0, 1), 1.5707963f, 1e-6);
}

TEST(Geometry, PointInPolygon)
{
    const float square[] = {0, 0, 4, 0, 4, 4, 0, 4};
    struct Case {
        float x, y;
        bool inside;
    };
    // The point (0, 2) lies on the left edge and counts as outside.
    const Case cases[] = {{2, 2, true}, {5, 2, false}, {-1, 2, false}, {0, 2, false}, {2, 5, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(pointInPolygon(c.x, c.y, square, 4), c.inside) << c.x << "," << c.y;
    }
    EXPECT_FALSE(pointInPolygon(1, 1, square, 0));
}

TEST(Geometry, SmallHelpers)
{
    EXPECT_EQ(absInt(-5), 5);
    EXPECT_EQ(absInt(INT_MIN), INT_MIN); // no overflow trap
    EXPECT_EQ(signOf(-9), -1);
    EXPECT_EQ(signOf(0), 0);
    EXPECT_EQ(floatToInt(-2.9f), -2);
    // Values beyond the int range are clamped, where a plain cast would be undefined.
    EXPECT_EQ(floatToInt(1e20f), INT_MAX);
    EXPECT_FLOAT_EQ(pointDistance(0, 0, 3, 4), 5.0f);
    float x = 0, y = 0;
    // The centre comes first: (2, 1) turns a quarter about (1, 1) to (1, 2).
    rotatePoint(1, 1, 2, 1, 3.14159265f / 2, &x, &y);
    EXPECT_NEAR(x, 1.0f, 1e-5);
    EXPECT_NEAR(y, 2.0f, 1e-5);
    int v[] = {3, INT_MIN, INT_MAX, -1, 0};
    sortInts(v, 5, 0); // extreme values order correctly (no difference overflow)
    EXPECT_EQ(v[0], INT_MIN);
    EXPECT_EQ(v[4], INT_MAX);
    // The last argument keeps only its low byte, so 0x1FF ends as FF without disturbing the 07
    // beside it.
    EXPECT_EQ(packBytesToUInt64(1, 2, 3, 4, 5, 6, 7, 0x1FF), 0x01020304050607FFull);
}

} // namespace
