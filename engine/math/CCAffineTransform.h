/*
 * Declares the 2D affine transform as six plain floats, with free functions that build, combine
 * and apply it. Transforms are passed by reference and returned by value, so calls can be nested
 * without shared state. The last two functions convert to and from the 16-float column-major
 * layout that Mat4 uses.
 */
#pragma once

#include "math/CCGeometry.h"
#include "math/Mat4.h"

namespace cocos2d {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // (a, b) is where the x axis lands and (c, d) is where the y axis lands.
    float a, b, c, d;
    float tx, ty;

    static const AffineTransform IDENTITY;
};

AffineTransform __CCAffineTransformMake(float a, float b, float c, float d, float tx, float ty);
// Being a macro, this ignores namespaces: any later use of the plain name in an including file
// turns into the prefixed one.
#define AffineTransformMake __CCAffineTransformMake

Vec2 __CCPointApplyAffineTransform(const Vec2& point, const AffineTransform& t);
#define PointApplyAffineTransform __CCPointApplyAffineTransform

Size __CCSizeApplyAffineTransform(const Size& size, const AffineTransform& t);
#define SizeApplyAffineTransform __CCSizeApplyAffineTransform

AffineTransform AffineTransformMakeIdentity();
// The bounding box of the transformed rectangle.
Rect RectApplyAffineTransform(const Rect& rect, const AffineTransform& anAffineTransform);
Rect RectApplyTransform(const Rect& rect, const Mat4& transform);
Vec2 PointApplyTransform(const Vec2& point, const Mat4& transform);

AffineTransform AffineTransformTranslate(const AffineTransform& t, float tx, float ty);
AffineTransform AffineTransformRotate(const AffineTransform& aTransform, float anAngle);
AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy);
// t1 applied first, then t2.
AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2);
bool AffineTransformEqualToTransform(const AffineTransform& t1, const AffineTransform& t2);
// A transform with a zero determinant comes back unchanged, so callers can't tell failure from the
// result alone.
AffineTransform AffineTransformInvert(const AffineTransform& t);

void CGAffineToGL(const AffineTransform& t, float* m);
void GLToCGAffine(const float* m, AffineTransform* t);

} // namespace cocos2d
