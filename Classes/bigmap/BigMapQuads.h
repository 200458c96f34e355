#pragma once

#include "render/CEffectGeometry.h"

// The big map's two vertex layouts. A quad is four vertices left-top, right-top, left-bottom, right-bottom,
// drawn as a strip; a rectangle is six, left-top, right-top, right-bottom, right-bottom, left-bottom,
// left-top, drawn as triangles. The texture's left and top coordinates go to the left-top corner.
struct BigMapRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The area two rectangles share; 0 when they only touch.
inline float overlapArea(const BigMapRect& a, const BigMapRect& b)
{
    const float w = (a.right < b.right ? a.right : b.right) - (a.left > b.left ? a.left : b.left);
    const float h = (a.bottom < b.bottom ? a.bottom : b.bottom) - (a.top > b.top ? a.top : b.top);
    return w > 0 && h > 0 ? w * h : 0.f;
}

// Pixels of a 1024 x 1024 atlas as texture coordinates.
inline BigMapRect atlasRect(float x0, float y0, float x1, float y1)
{
    return {x0 / 1024.f, y0 / 1024.f, x1 / 1024.f, y1 / 1024.f};
}

void makeBigMapQuad(TEffectVertex out[4], const BigMapRect& at, const BigMapRect& tex, float alpha = 1.f);
void makeBigMapRectangle(TEffectVertex out[6], const BigMapRect& at, const BigMapRect& tex, float alpha = 1.f);
