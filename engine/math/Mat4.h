/*
 * Defines the 4x4 matrix used for 3D transforms and projections. The static create functions
 * overwrite a destination matrix, while the member functions change the current one in place by
 * multiplying on the right, so the step added last acts on a point first. The short overloads and
 * operators all funnel into one static multiply and two transformVector functions in the .cpp,
 * which tolerate a destination that is also an input.
 */
#pragma once

#include "math/Vec3.h"
#include "math/Vec4.h"

namespace cocos2d {

// A forward declaration is enough because the header only takes quaternions by reference.
class Quaternion;

// A 4x4 matrix in column-major order (m[12], m[13], m[14] hold the translation), as OpenGL expects.
// Points are column vectors: a * b applies b first.
class Mat4 {
public:
    // Element (row, col) is m[col * 4 + row].
    float m[16];

    // Starts as the identity, not as zeros.
    Mat4();
    Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24, float m31, float m32,
         float m33, float m34, float m41, float m42, float m43, float m44);
    // Takes 16 floats in column-major order.
    explicit Mat4(const float* mat);

    static void createOrthographic(float width, float height, float zNear, float zFar, Mat4* dst);
    static void createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar,
                                            Mat4* dst);
    // fieldOfView in degrees.
    static void createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar, Mat4* dst);
    // Builds a view matrix that takes world points into the eye's space, which makes it the
    // inverse of the eye's own placement.
    static void createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat4* dst);
    static void createScale(float x, float y, float z, Mat4* dst);
    static void createRotation(const Quaternion& q, Mat4* dst);
    static void createRotation(const Vec3& axis, float angle, Mat4* dst);
    // The angle is in radians, unlike fieldOfView above.
    static void createRotationZ(float angle, Mat4* dst);
    static void createTranslation(float x, float y, float z, Mat4* dst);
    static void createTranslation(const Vec3& t, Mat4* dst) { createTranslation(t.x, t.y, t.z, dst); }

    void set(const float* mat);
    void setIdentity();
    void setZero();
    // An exact test: a matrix that has picked up rounding errors does not pass.
    bool isIdentity() const;
    float determinant() const;
    // Returns false (and leaves the matrix alone) when it cannot be inverted.
    bool inverse();
    Mat4 getInversed() const
    {
        Mat4 r(*this);
        // The result of inverse() is dropped, so a matrix that cannot be inverted comes back as a
        // plain copy. Call inverse() itself when that case matters.
        r.inverse();
        return r;
    }
    void transpose();
    // This matrix is both the left operand and the destination, which works because the static
    // version fills a temporary first.
    void multiply(const Mat4& mat) { multiply(*this, mat, this); }
    static void multiply(const Mat4& a, const Mat4& b, Mat4* dst);

    void translate(float x, float y, float z);
    void translate(const Vec3& t) { translate(t.x, t.y, t.z); }
    void scale(float x, float y, float z);
    void scale(float s) { scale(s, s, s); }
    void rotate(const Quaternion& q);
    void rotateZ(float angle);

    // Transforms a point (w = 1): translation applies.
    void transformPoint(Vec3* point) const { transformVector(point->x, point->y, point->z, 1.f, point); }
    // The output w is discarded, so a perspective matrix gets no divide here.
    void transformPoint(const Vec3& point, Vec3* dst) const { transformVector(point.x, point.y, point.z, 1.f, dst); }
    // Transforms a direction (w = 0): translation does not apply.
    void transformVector(Vec3* vector) const { transformVector(vector->x, vector->y, vector->z, 0.f, vector); }
    void transformVector(const Vec3& vector, Vec3* dst) const
    {
        transformVector(vector.x, vector.y, vector.z, 0.f, dst);
    }
    void transformVector(float x, float y, float z, float w, Vec3* dst) const;
    void transformVector(Vec4* vector) const { transformVector(*vector, vector); }
    void transformVector(const Vec4& vector, Vec4* dst) const;

    Mat4 operator*(const Mat4& mat) const
    {
        Mat4 r;
        multiply(*this, mat, &r);
        return r;
    }
    Mat4& operator*=(const Mat4& mat)
    {
        multiply(mat);
        return *this;
    }
    // Treats v as a direction (w = 0), so the translation is ignored. Use transformPoint for
    // positions, or the Vec4 operator with w = 1.
    Vec3 operator*(const Vec3& v) const
    {
        Vec3 r;
        transformVector(v, &r);
        return r;
    }
    Vec4 operator*(const Vec4& v) const
    {
        Vec4 r;
        transformVector(v, &r);
        return r;
    }
    // Compares element by element with no tolerance.
    bool operator==(const Mat4& mat) const;
    bool operator!=(const Mat4& mat) const { return !(*this == mat); }

    static const Mat4 ZERO;
    static const Mat4 IDENTITY;
};

} // namespace cocos2d
