/*
 * Implements the 4x4 matrix: building projections, views and basic transforms, then multiplying,
 * inverting and applying them. The create functions fill a caller's matrix, and translate, scale
 * and rotate each build such a matrix and multiply it onto the right of the current one. Element
 * (row, col) sits at m[col * 4 + row] throughout, which every formula here depends on. Results
 * that could overwrite their own inputs are gathered in locals first.
 */
#include "math/Mat4.h"

#include <cmath>
#include <cstring>

#include "math/Quaternion.h"

namespace cocos2d {

namespace {
// Reads the same by rows or by columns. It is constant data, so the default constructor can copy
// it even while other statics are being initialised.
const float kIdentity[16] = {1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f, 0.f, 1.f};
const float kZero[16] = {};
} // namespace

const Mat4 Mat4::ZERO(kZero);
const Mat4 Mat4::IDENTITY(kIdentity);

Mat4::Mat4() { std::memcpy(m, kIdentity, sizeof(m)); }

Mat4::Mat4(float m11, float m12, float m13, float m14, float m21, float m22, float m23, float m24, float m31,
           float m32, float m33, float m34, float m41, float m42, float m43, float m44)
{
    // Arguments are given row by row; storage is column by column.
    m[0] = m11;
    m[1] = m21;
    m[2] = m31;
    m[3] = m41;
    m[4] = m12;
    m[5] = m22;
    m[6] = m32;
    m[7] = m42;
    m[8] = m13;
    m[9] = m23;
    m[10] = m33;
    m[11] = m43;
    m[12] = m14;
    m[13] = m24;
    m[14] = m34;
    m[15] = m44;
}

Mat4::Mat4(const float* mat) { set(mat); }

// mat must point to 16 floats and must not overlap m, as memcpy requires.
void Mat4::set(const float* mat) { std::memcpy(m, mat, sizeof(m)); }
void Mat4::setIdentity() { std::memcpy(m, kIdentity, sizeof(m)); }
void Mat4::setZero() { std::memset(m, 0, sizeof(m)); }
// Compares bytes, so a matrix holding -0.0 in place of 0.0 is not the identity here, although
// operator== would call them equal.
bool Mat4::isIdentity() const { return std::memcmp(m, kIdentity, sizeof(m)) == 0; }
bool Mat4::operator==(const Mat4& mat) const
{
    for (int i = 0; i < 16; ++i) {
        if (m[i] != mat.m[i]) return false;
    }
    return true;
}

void Mat4::createOrthographic(float width, float height, float zNear, float zFar, Mat4* dst)
{
    float halfWidth = width / 2.f;
    float halfHeight = height / 2.f;
    createOrthographicOffCenter(-halfWidth, halfWidth, -halfHeight, halfHeight, zNear, zFar, dst);
}

void Mat4::createOrthographicOffCenter(float left, float right, float bottom, float top, float zNear, float zFar,
                                       Mat4* dst)
{
    dst->setZero();
    // Maps the box to -1..1 on each axis, so no pair of bounds may be equal. With left 0 and right
    // 800, m[0] is 0.0025 and m[12] is -1, so x = 800 gives 2 - 1 = 1.
    dst->m[0] = 2.f / (right - left);
    dst->m[5] = 2.f / (top - bottom);
    // The view looks down negative z: z = -zNear maps to -1 and z = -zFar to 1.
    dst->m[10] = 2.f / (zNear - zFar);
    dst->m[12] = (left + right) / (left - right);
    dst->m[13] = (top + bottom) / (bottom - top);
    dst->m[14] = (zNear + zFar) / (zNear - zFar);
    dst->m[15] = 1.f;
}

void Mat4::createPerspective(float fieldOfView, float aspectRatio, float zNear, float zFar, Mat4* dst)
{
    float f_n = 1.f / (zFar - zNear);
    // Half the angle is used because the view opens equally above and below the axis. At 90
    // degrees the tangent is 1, so factor is 1 and y is not scaled.
    float theta = MATH_DEG_TO_RAD(fieldOfView) * 0.5f;
    float divisor = std::tan(theta);
    float factor = 1.f / divisor;
    dst->setZero();
    dst->m[0] = (1.f / aspectRatio) * factor;
    dst->m[5] = factor;
    dst->m[10] = (-(zFar + zNear)) * f_n;
    // Copies -z into w, so the later divide by w shrinks distant things. m[15] has to stay 0 for
    // that, which setZero has seen to.
    dst->m[11] = -1.f;
    dst->m[14] = -2.f * zFar * zNear * f_n;
}

void Mat4::createLookAt(const Vec3& eye, const Vec3& target, const Vec3& up, Mat4* dst)
{
    // The z axis points from the target back to the eye, so eye and target must differ.
    Vec3 zaxis = (eye - target).getNormalized();
    // up must not be parallel to the viewing direction, or this cross product is zero and gives no
    // x axis.
    Vec3 xaxis = up.cross(zaxis).getNormalized();
    Vec3 yaxis = zaxis.cross(xaxis).getNormalized();
    dst->m[0] = xaxis.x;
    dst->m[1] = yaxis.x;
    dst->m[2] = zaxis.x;
    dst->m[3] = 0.f;
    dst->m[4] = xaxis.y;
    dst->m[5] = yaxis.y;
    dst->m[6] = zaxis.y;
    dst->m[7] = 0.f;
    dst->m[8] = xaxis.z;
    dst->m[9] = yaxis.z;
    dst->m[10] = zaxis.z;
    dst->m[11] = 0.f;
    // Moves the eye to the origin, measured along the new axes.
    dst->m[12] = -xaxis.dot(eye);
    dst->m[13] = -yaxis.dot(eye);
    dst->m[14] = -zaxis.dot(eye);
    dst->m[15] = 1.f;
}

void Mat4::createScale(float x, float y, float z, Mat4* dst)
{
    dst->setIdentity();
    dst->m[0] = x;
    dst->m[5] = y;
    dst->m[10] = z;
}

void Mat4::createRotation(const Quaternion& q, Mat4* dst)
{
    // Expects a unit quaternion; any other length would mix scaling into the result. For (0, 0,
    // 0.7071, 0.7071), zz2 and wz2 are both about 1, so m[0] is 0, m[1] is 1 and m[4] is -1: a
    // quarter turn about z.
    float x2 = q.x + q.x;
    float y2 = q.y + q.y;
    float z2 = q.z + q.z;
    float xx2 = q.x * x2;
    float yy2 = q.y * y2;
    float zz2 = q.z * z2;
    float xy2 = q.x * y2;
    float xz2 = q.x * z2;
    float yz2 = q.y * z2;
    float wx2 = q.w * x2;
    float wy2 = q.w * y2;
    float wz2 = q.w * z2;
    dst->m[0] = 1.f - yy2 - zz2;
    dst->m[1] = xy2 + wz2;
    dst->m[2] = xz2 - wy2;
    dst->m[3] = 0.f;
    dst->m[4] = xy2 - wz2;
    dst->m[5] = 1.f - xx2 - zz2;
    dst->m[6] = yz2 + wx2;
    dst->m[7] = 0.f;
    dst->m[8] = xz2 + wy2;
    dst->m[9] = yz2 - wx2;
    dst->m[10] = 1.f - xx2 - yy2;
    dst->m[11] = 0.f;
    dst->m[12] = 0.f;
    dst->m[13] = 0.f;
    dst->m[14] = 0.f;
    dst->m[15] = 1.f;
}

void Mat4::createRotation(const Vec3& axis, float angle, Mat4* dst)
{
    createRotation(Quaternion(axis, angle), dst);
}

void Mat4::createRotationZ(float angle, Mat4* dst)
{
    dst->setIdentity();
    float c = std::cos(angle);
    float s = std::sin(angle);
    // The first column is where the x axis lands, (c, s), so a positive angle in radians turns x
    // towards y.
    dst->m[0] = c;
    dst->m[1] = s;
    dst->m[4] = -s;
    dst->m[5] = c;
}

void Mat4::createTranslation(float x, float y, float z, Mat4* dst)
{
    dst->setIdentity();
    dst->m[12] = x;
    dst->m[13] = y;
    dst->m[14] = z;
}

namespace {
// The 2x2 minors of the top two and bottom two rows, shared by the determinant and the inverse.
struct Minors {
    // The a values come from m[0..7] and the b values from m[8..15]. Both run through the index
    // pairs 01, 02, 03, 12, 13, 23, and the formulas below rely on that order.
    float a0, a1, a2, a3, a4, a5;
    float b0, b1, b2, b3, b4, b5;
    explicit Minors(const float* m)
        : a0(m[0] * m[5] - m[1] * m[4]), a1(m[0] * m[6] - m[2] * m[4]), a2(m[0] * m[7] - m[3] * m[4]),
          a3(m[1] * m[6] - m[2] * m[5]), a4(m[1] * m[7] - m[3] * m[5]), a5(m[2] * m[7] - m[3] * m[6]),
          b0(m[8] * m[13] - m[9] * m[12]), b1(m[8] * m[14] - m[10] * m[12]), b2(m[8] * m[15] - m[11] * m[12]),
          b3(m[9] * m[14] - m[10] * m[13]), b4(m[9] * m[15] - m[11] * m[13]), b5(m[10] * m[15] - m[11] * m[14])
    {
    }
    // Each a minor is paired with the b minor of the two remaining indices, so a0 (01) goes with
    // b5 (23).
    float determinant() const { return a0 * b5 - a1 * b4 + a2 * b3 + a3 * b2 - a4 * b1 + a5 * b0; }
};
} // namespace

float Mat4::determinant() const { return Minors(m).determinant(); }

bool Mat4::inverse()
{
    const Minors k(m);
    const float a0 = k.a0, a1 = k.a1, a2 = k.a2, a3 = k.a3, a4 = k.a4, a5 = k.a5;
    const float b0 = k.b0, b1 = k.b1, b2 = k.b2, b3 = k.b3, b4 = k.b4, b5 = k.b5;
    float det = k.determinant();
    // Tests the determinant, not the shape, so very small scales are refused too: a uniform 1e-13
    // gives about 1e-39.
    if (std::fabs(det) <= MATH_TOLERANCE) return false;

    // Collects the adjugate apart from m, because later entries still read the original elements.
    Mat4 inv;
    inv.m[0] = m[5] * b5 - m[6] * b4 + m[7] * b3;
    inv.m[1] = -m[1] * b5 + m[2] * b4 - m[3] * b3;
    inv.m[2] = m[13] * a5 - m[14] * a4 + m[15] * a3;
    inv.m[3] = -m[9] * a5 + m[10] * a4 - m[11] * a3;
    inv.m[4] = -m[4] * b5 + m[6] * b2 - m[7] * b1;
    inv.m[5] = m[0] * b5 - m[2] * b2 + m[3] * b1;
    inv.m[6] = -m[12] * a5 + m[14] * a2 - m[15] * a1;
    inv.m[7] = m[8] * a5 - m[10] * a2 + m[11] * a1;
    inv.m[8] = m[4] * b4 - m[5] * b2 + m[7] * b0;
    inv.m[9] = -m[0] * b4 + m[1] * b2 - m[3] * b0;
    inv.m[10] = m[12] * a4 - m[13] * a2 + m[15] * a0;
    inv.m[11] = -m[8] * a4 + m[9] * a2 - m[11] * a0;
    inv.m[12] = -m[4] * b3 + m[5] * b1 - m[6] * b0;
    inv.m[13] = m[0] * b3 - m[1] * b1 + m[2] * b0;
    inv.m[14] = -m[12] * a3 + m[13] * a1 - m[14] * a0;
    inv.m[15] = m[8] * a3 - m[9] * a1 + m[10] * a0;
    // Dividing the adjugate by the determinant gives the inverse.
    float s = 1.f / det;
    for (float& v : inv.m) v *= s;
    *this = inv;
    return true;
}

void Mat4::transpose()
{
    // The constructor takes its arguments by rows, so handing it the elements in storage order
    // swaps rows and columns.
    Mat4 t(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8], m[9], m[10], m[11], m[12], m[13], m[14], m[15]);
    *this = t;
}

void Mat4::multiply(const Mat4& a, const Mat4& b, Mat4* dst)
{
    // A local result lets dst be a or b; the member multiply() passes this matrix as both a and
    // dst.
    float r[16];
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            // Each column of the product is the matching column of b transformed by a.
            r[col * 4 + row] = a.m[row] * b.m[col * 4] + a.m[4 + row] * b.m[col * 4 + 1] +
                               a.m[8 + row] * b.m[col * 4 + 2] + a.m[12 + row] * b.m[col * 4 + 3];
        }
    }
    std::memcpy(dst->m, r, sizeof(r));
}

void Mat4::translate(float x, float y, float z)
{
    Mat4 t;
    createTranslation(x, y, z, &t);
    // Multiplying on the right makes the move happen before the existing transform: after
    // scale(2), translate(5, 0, 0) adds 10 to m[12].
    multiply(t);
}

void Mat4::scale(float x, float y, float z)
{
    Mat4 s;
    createScale(x, y, z, &s);
    multiply(s);
}

void Mat4::rotate(const Quaternion& q)
{
    Mat4 r;
    createRotation(q, &r);
    multiply(r);
}

void Mat4::rotateZ(float angle)
{
    Mat4 r;
    createRotationZ(angle, &r);
    multiply(r);
}

void Mat4::transformVector(float x, float y, float z, float w, Vec3* dst) const
{
    // w only sets how much of the translation is added. The resulting w is not computed and no
    // divide takes place, so projecting a point needs the Vec4 overload.
    float rx = x * m[0] + y * m[4] + z * m[8] + w * m[12];
    float ry = x * m[1] + y * m[5] + z * m[9] + w * m[13];
    float rz = x * m[2] + y * m[6] + z * m[10] + w * m[14];
    dst->set(rx, ry, rz);
}

void Mat4::transformVector(const Vec4& v, Vec4* dst) const
{
    // v and dst can be the same vector, as in the one-argument overload, so all four sums are
    // finished before dst is written.
    float rx = v.x * m[0] + v.y * m[4] + v.z * m[8] + v.w * m[12];
    float ry = v.x * m[1] + v.y * m[5] + v.z * m[9] + v.w * m[13];
    float rz = v.x * m[2] + v.y * m[6] + v.z * m[10] + v.w * m[14];
    float rw = v.x * m[3] + v.y * m[7] + v.z * m[11] + v.w * m[15];
    dst->set(rx, ry, rz, rw);
}

} // namespace cocos2d
