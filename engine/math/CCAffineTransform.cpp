/*
 * Does the arithmetic behind 2D affine transforms: applying them, chaining them, inverting them
 * and copying them to and from 4x4 matrices. Every operation returns a new value or writes through
 * a pointer, so the inputs stay as they were. Translate, scale and rotate put the new step before
 * the existing transform, while concat runs its second argument last. Both rectangle functions
 * send four corners through a point function and then box the results.
 */
#include "math/CCAffineTransform.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {

const AffineTransform AffineTransform::IDENTITY = {1.f, 0.f, 0.f, 1.f, 0.f, 0.f};

AffineTransform __CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty)
{
    return AffineTransform{a, b, c, d, tx, ty};
}

Vec2 __CCPointApplyAffineTransform(const Vec2& point, const AffineTransform& t)
{
    return Vec2(t.a * point.x + t.c * point.y + t.tx, t.b * point.x + t.d * point.y + t.ty);
}

Size __CCSizeApplyAffineTransform(const Size& size, const AffineTransform& t)
{
    // The translation is left out because a size has no position. Results can be negative: a
    // quarter turn (a=0, b=1, c=-1, d=0) takes 10x20 to -20x10.
    return Size(t.a * size.width + t.c * size.height, t.b * size.width + t.d * size.height);
}

AffineTransform AffineTransformMakeIdentity() { return AffineTransform::IDENTITY; }

namespace {
Rect boundsOf(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3)
{
    float minX = std::min({p0.x, p1.x, p2.x, p3.x});
    float maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    float minY = std::min({p0.y, p1.y, p2.y, p3.y});
    float maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    return Rect(minX, minY, maxX - minX, maxY - minY);
}
} // namespace

Rect RectApplyAffineTransform(const Rect& rect, const AffineTransform& t)
{
    // All four corners are needed. A unit square turned by 45 degrees sends (0,0) and (1,1) to
    // points with the same x, so those two alone would give a box of no width.
    float top = rect.getMinY();
    float left = rect.getMinX();
    float right = rect.getMaxX();
    float bottom = rect.getMaxY();
    return boundsOf(PointApplyAffineTransform(Vec2(left, top), t), PointApplyAffineTransform(Vec2(right, top), t),
                    PointApplyAffineTransform(Vec2(left, bottom), t),
                    PointApplyAffineTransform(Vec2(right, bottom), t));
}

Vec2 PointApplyTransform(const Vec2& point, const Mat4& transform)
{
    // The point is placed at z = 0 and the resulting z is dropped, so only the matrix's x and y
    // output counts.
    Vec3 v(point.x, point.y, 0.f);
    transform.transformPoint(&v);
    return Vec2(v.x, v.y);
}

Rect RectApplyTransform(const Rect& rect, const Mat4& transform)
{
    return boundsOf(PointApplyTransform(Vec2(rect.getMinX(), rect.getMinY()), transform),
                    PointApplyTransform(Vec2(rect.getMaxX(), rect.getMinY()), transform),
                    PointApplyTransform(Vec2(rect.getMinX(), rect.getMaxY()), transform),
                    PointApplyTransform(Vec2(rect.getMaxX(), rect.getMaxY()), transform));
}

AffineTransform AffineTransformTranslate(const AffineTransform& t, float tx, float ty)
{
    // The move is measured in t's own axes: if t scales by 2, translating by (5, 0) adds 10 to tx.
    return AffineTransformMake(t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty);
}

AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy)
{
    // tx and ty stay unscaled because the scale acts on the point before t does.
    return AffineTransformMake(t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty);
}

AffineTransform AffineTransformRotate(const AffineTransform& t, float anAngle)
{
    // The angle is in radians, and a positive one turns the x axis towards the y axis.
    float s = std::sin(anAngle);
    float c = std::cos(anAngle);
    return AffineTransformMake(t.a * c + t.c * s, t.b * c + t.d * s, t.c * c - t.a * s, t.d * c - t.b * s, t.tx,
                               t.ty);
}

AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2)
{
    // Order matters: a move by 10 followed by a scale of 2 gives tx = 20, the reverse gives 10.
    return AffineTransformMake(t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d, t1.c * t2.a + t1.d * t2.c,
                               t1.c * t2.b + t1.d * t2.d, t1.tx * t2.a + t1.ty * t2.c + t2.tx,
                               t1.tx * t2.b + t1.ty * t2.d + t2.ty);
}

bool AffineTransformEqualToTransform(const AffineTransform& t1, const AffineTransform& t2)
{
    // Exact comparison, so transforms that differ only by rounding are unequal.
    return t1.a == t2.a && t1.b == t2.b && t1.c == t2.c && t1.d == t2.d && t1.tx == t2.tx && t1.ty == t2.ty;
}

AffineTransform AffineTransformInvert(const AffineTransform& t)
{
    float det = t.a * t.d - t.b * t.c;
    if (det == 0.f) return t; // singular: nothing sensible to return, keep the input
    float determinant = 1.f / det;
    // For a scale of 2 with tx = 10, det is 4 and the new tx is 0.25 * (0 - 2 * 10) = -5, which
    // undoes x' = 2x + 10.
    return AffineTransformMake(determinant * t.d, -determinant * t.b, -determinant * t.c, determinant * t.a,
                               determinant * (t.c * t.ty - t.d * t.tx), determinant * (t.b * t.tx - t.a * t.ty));
}

void CGAffineToGL(const AffineTransform& t, float* m)
{
    // m must have room for 16 floats in column-major order. The z row and column are those of the
    // identity, so z passes through unchanged.
    m[2] = m[3] = m[6] = m[7] = m[8] = m[9] = m[11] = m[14] = 0.f;
    m[10] = m[15] = 1.f;
    m[0] = t.a;
    m[4] = t.c;
    m[12] = t.tx;
    m[1] = t.b;
    m[5] = t.d;
    m[13] = t.ty;
}

void GLToCGAffine(const float* m, AffineTransform* t)
{
    // Reads just the 2D part; whatever the matrix does with z or w is lost.
    t->a = m[0];
    t->c = m[4];
    t->tx = m[12];
    t->b = m[1];
    t->d = m[5];
    t->ty = m[13];
}

} // namespace cocos2d
