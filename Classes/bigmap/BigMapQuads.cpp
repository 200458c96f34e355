/*
 * Fills the caller's vertex arrays for one textured rectangle, as a four-vertex strip or as two
 * separate triangles, taking each vertex from one shared corner helper.
 */
#include "bigmap/BigMapQuads.h"

namespace {

TEffectVertex corner(float x, float y, float u, float v, float alpha)
{
    TEffectVertex p;
    p.x = x;
    p.y = y;
    p.a = alpha;
    p.u = u;
    p.v = v;
    return p;
}

} // namespace

void makeBigMapQuad(TEffectVertex out[4], const BigMapRect& at, const BigMapRect& tex, float alpha)
{
    out[0] = corner(at.left, at.top, tex.left, tex.top, alpha);
    out[1] = corner(at.right, at.top, tex.right, tex.top, alpha);
    // Left-bottom must precede right-bottom: the strip's second triangle is vertices 1, 2 and 3,
    // and swapping these two would leave part of the rectangle uncovered.
    out[2] = corner(at.left, at.bottom, tex.left, tex.bottom, alpha);
    out[3] = corner(at.right, at.bottom, tex.right, tex.bottom, alpha);
}

void makeBigMapRectangle(TEffectVertex out[6], const BigMapRect& at, const BigMapRect& tex, float alpha)
{
    const TEffectVertex lt = corner(at.left, at.top, tex.left, tex.top, alpha);
    const TEffectVertex rt = corner(at.right, at.top, tex.right, tex.top, alpha);
    const TEffectVertex rb = corner(at.right, at.bottom, tex.right, tex.bottom, alpha);
    const TEffectVertex lb = corner(at.left, at.bottom, tex.left, tex.bottom, alpha);
    out[0] = lt;
    out[1] = rt;
    out[2] = rb;
    // Both triangles share the diagonal, so its two corners are written twice.
    out[3] = rb;
    out[4] = lb;
    out[5] = lt;
}
