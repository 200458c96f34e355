#include <gtest/gtest.h>

#include <cmath>

#include "base/ccTypes.h"
#include "math/CCMath.h"

using namespace cocos2d;

namespace {

constexpr float kEps = 1e-4f;

void expectNear(const Vec2& a, const Vec2& b)
{
    EXPECT_NEAR(a.x, b.x, kEps);
    EXPECT_NEAR(a.y, b.y, kEps);
}

TEST(Vec2, ArithmeticAndLengths)
{
    Vec2 a(3.f, 4.f);
    EXPECT_FLOAT_EQ(a.length(), 5.f);
    EXPECT_FLOAT_EQ(a.dot(Vec2(1.f, 2.f)), 11.f);
    EXPECT_FLOAT_EQ(a.cross(Vec2(1.f, 2.f)), 2.f);
    EXPECT_EQ(a + Vec2(1.f, 1.f), Vec2(4.f, 5.f));
    EXPECT_EQ(a * 2.f, Vec2(6.f, 8.f));
    expectNear(a.getNormalized(), Vec2(0.6f, 0.8f));
    // A zero vector stays zero instead of turning into NaN.
    EXPECT_EQ(Vec2::ZERO.getNormalized(), Vec2::ZERO);
    expectNear(Vec2(1.f, 0.f).rotateByAngle(Vec2::ZERO, static_cast<float>(M_PI / 2)), Vec2(0.f, 1.f));
    EXPECT_NEAR(Vec2(1.f, 0.f).getAngle(Vec2(0.f, 1.f)), M_PI / 2, kEps);
}

TEST(Rect, ContainsIntersectsAndUnion)
{
    Rect r(10.f, 20.f, 30.f, 40.f);
    struct Case {
        Vec2 p;
        bool inside;
    } cases[] = {{{10.f, 20.f}, true}, {{40.f, 60.f}, true}, {{25.f, 40.f}, true},
                 {{9.9f, 30.f}, false}, {{20.f, 60.1f}, false}};
    for (const auto& c : cases) EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_TRUE(r.intersectsRect(Rect(40.f, 60.f, 5.f, 5.f)));
    EXPECT_FALSE(r.intersectsRect(Rect(41.f, 0.f, 5.f, 5.f)));
    EXPECT_EQ(r.unionWithRect(Rect(0.f, 0.f, 5.f, 5.f)), Rect(0.f, 0.f, 40.f, 60.f));
    EXPECT_FLOAT_EQ(r.getMidX(), 25.f);
    EXPECT_FLOAT_EQ(r.getMaxY(), 60.f);
}

TEST(Mat4, OrthographicMapsDesignRectToClipSpace)
{
    Mat4 ortho;
    Mat4::createOrthographicOffCenter(0.f, 800.f, 0.f, 600.f, -1024.f, 1024.f, &ortho);
    struct Case {
        Vec3 in;
        Vec3 out;
    } cases[] = {{{0.f, 0.f, 0.f}, {-1.f, -1.f, 0.f}},
                 {{800.f, 600.f, 0.f}, {1.f, 1.f, 0.f}},
                 {{400.f, 300.f, 0.f}, {0.f, 0.f, 0.f}}};
    for (const auto& c : cases) {
        Vec3 v = c.in;
        ortho.transformPoint(&v);
        EXPECT_NEAR(v.x, c.out.x, kEps);
        EXPECT_NEAR(v.y, c.out.y, kEps);
        EXPECT_NEAR(v.z, c.out.z, kEps);
    }
}

TEST(Mat4, RotationFromQuaternionTranslationAndInverse)
{
    Mat4 rot;
    Mat4::createRotation(Quaternion(Vec3::UNIT_Z, static_cast<float>(M_PI / 2)), &rot);
    Vec3 v(1.f, 0.f, 0.f);
    rot.transformVector(&v);
    EXPECT_NEAR(v.x, 0.f, kEps);
    EXPECT_NEAR(v.y, 1.f, kEps);

    Mat4 move;
    Mat4::createTranslation(5.f, -2.f, 0.f, &move);
    Mat4 both = move * rot; // rotate first, then move
    Vec3 p(1.f, 0.f, 0.f);
    both.transformPoint(&p);
    EXPECT_NEAR(p.x, 5.f, kEps);
    EXPECT_NEAR(p.y, -1.f, kEps);
    // Directions ignore the translation.
    Vec3 d(1.f, 0.f, 0.f);
    both.transformVector(&d);
    EXPECT_NEAR(d.x, 0.f, kEps);

    Mat4 inv = both.getInversed();
    inv.transformPoint(&p);
    EXPECT_NEAR(p.x, 1.f, kEps);
    EXPECT_NEAR(p.y, 0.f, kEps);
    Mat4 product = both * inv;
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], Mat4::IDENTITY.m[i], kEps) << i;

    // A singular matrix is left alone rather than filled with infinities.
    Mat4 flat = Mat4::ZERO;
    EXPECT_FALSE(flat.inverse());
    EXPECT_EQ(flat, Mat4::ZERO);
}

TEST(AffineTransform, ConcatInvertAndRectBounds)
{
    AffineTransform t = AffineTransformTranslate(AffineTransform::IDENTITY, 10.f, 0.f);
    t = AffineTransformScale(t, 2.f, 3.f);
    expectNear(PointApplyAffineTransform(Vec2(1.f, 1.f), t), Vec2(12.f, 3.f));
    expectNear(PointApplyAffineTransform(Vec2(12.f, 3.f), AffineTransformInvert(t)), Vec2(1.f, 1.f));
    AffineTransform rotate = AffineTransformRotate(AffineTransform::IDENTITY, static_cast<float>(M_PI / 2));
    AffineTransform both = AffineTransformConcat(rotate, AffineTransformTranslate(AffineTransform::IDENTITY, 1, 1));
    expectNear(PointApplyAffineTransform(Vec2(1.f, 0.f), both), Vec2(1.f, 2.f));
    Rect bounds = RectApplyAffineTransform(Rect(0.f, 0.f, 2.f, 1.f), rotate);
    EXPECT_NEAR(bounds.size.width, 1.f, kEps);
    EXPECT_NEAR(bounds.size.height, 2.f, kEps);
    EXPECT_NEAR(bounds.origin.x, -1.f, kEps);
}

TEST(Color, ConversionsClampAndRoundTrip)
{
    EXPECT_EQ(Color3B(Color4F(1.5f, -0.5f, 0.5f, 1.f)), Color3B(255, 0, 127));
    EXPECT_EQ(Color4B(Color3B::ORANGE, 10), Color4B(255, 127, 0, 10));
    Color4F f(Color4B(255, 0, 51, 255));
    EXPECT_FLOAT_EQ(f.b, 0.2f);
    EXPECT_EQ(Color4B(f), Color4B(255, 0, 51, 255));
}

} // namespace
