/*
 * Builds, moves and draws the textured quads of the auto battle, six vertices to a quad. Quads are
 * laid out in plain vertex arrays and then handed to a geometry; later changes copy the vertices
 * out, edit them and set them again. The number functions work on a vertex list alone and leave it
 * to the caller to put it into a geometry. Geometries come from one registry and must go back to
 * it through releaseAutoBattleGeometry.
 */
#include "autobattle/ABQuads.h"

#include "autobattle/CABAtlasTable.h"
#include "render/CEffectMaterial.h"
#include "render/CEffectShader.h"
#include "render/CGeometryRegistry.h"

#include <cstdio>
#include <cstring>

namespace kiwa::mebattle {

void rectQuad(float left, float top, float right, float bottom, float z, const float (&colour)[4],
              const PlistFrame* frame, TEffectVertex out[6])
{
    TEffectQuad q{left, top, right, bottom, z, colour[0], colour[1], colour[2], colour[3], 0, 0, 0, 0};
    if (frame) {
        q.uLeft = frame->texLeft;
        q.vTop = frame->texTop;
        q.uRight = frame->texRight;
        q.vBottom = frame->texBottom;
    }
    buildEffectQuad(q, out);
}

void effectQuad(float x, float y, const PlistFrame* frame, TEffectVertex out[6])
{
    static constexpr float kWhite[4] = {1, 1, 1, 1};
    // The frame's full width and height serve as half extents: a 40 x 30 frame at (100, 100)
    // covers 60 to 140 across and 70 to 130 down. Without a frame the quad shrinks to the point
    // itself.
    const float w = frame ? frame->w : 0;
    const float h = frame ? frame->h : 0;
    rectQuad(x - w, y - h, x + w, y + h, 0, kWhite, frame, out);
}

void shiftGeometry(CEffectGeometry& geometry, float dx, float dy)
{
    const int n = geometry.vertexCount();
    if (n <= 0)
        return;
    // Small lists (a quad, a few digits): a copy on the stack spares the heap.
    TEffectVertex moved[64];
    // 64 vertices hold ten whole quads (60); an eleventh makes 66 and takes the heap path.
    if (n > static_cast<int>(std::size(moved))) {
        std::vector<TEffectVertex> copy(geometry.vertices().begin(), geometry.vertices().begin() + n);
        for (TEffectVertex& v : copy) {
            v.x += dx;
            v.y += dy;
        }
        geometry.setVertices(copy.data(), n);
        return;
    }
    std::memcpy(moved, geometry.vertices().data(), sizeof(TEffectVertex) * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        moved[i].x += dx;
        moved[i].y += dy;
    }
    geometry.setVertices(moved, n);
}

void retextureQuad(CEffectGeometry& geometry, const PlistFrame& frame)
{
    // Place, depth and colour are read back from the first quad, so a geometry without six
    // vertices has nothing to keep. One with more would be cut down to a single quad by the call
    // below.
    if (geometry.vertexCount() < 6)
        return;
    TEffectVertex v[6];
    std::memcpy(v, geometry.vertices().data(), sizeof v);
    // Vertex 0 is the top-left corner and vertex 2 the bottom-right, which relies on the corner
    // order of buildEffectQuad.
    const float left = v[0].x, top = v[0].y, right = v[2].x, bottom = v[2].y;
    const float colour[4] = {v[0].r, v[0].g, v[0].b, v[0].a};
    rectQuad(left, top, right, bottom, v[0].z, colour, &frame, v);
    geometry.setVertices(v, 6);
}

void buildNumberQuads(float x, float y, float w, float h, int lossStyle, int n, std::vector<TEffectVertex>& out)
{
    char text[16];
    // The longest int text, -2147483648, has 11 characters and fits the buffer with its
    // terminator.
    const int length = std::snprintf(text, sizeof text, "%d", n);
    out.resize(static_cast<std::size_t>(length) * 6);
    CABAtlasTable* atlas = CABAtlasTable::getInstance();
    const unsigned flag = atlas->Register(kFlagAtlas);
    // Centres the row on x: for 250 with w = 10 and x = 100 the left edge is 100 - 15 = 85, and
    // the digits start at 85, 95 and 105.
    float left = x - static_cast<float>(length) * w / 2;
    const float top = y - h / 2;
    for (int i = 0; i < length; ++i) {
        const int digit = text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : 0;
        // A 7 takes frame 7, or frame 27 in the loss style.
        rectQuad(left, top, left + w, top + h, 0, kDigitColour, atlas->GetFrame(flag, digit + (lossStyle ? 20 : 0)),
                 &out[static_cast<std::size_t>(i) * 6]);
        left += w;
    }
}

void placeNumberQuads(float x, float y, float w, float h, std::vector<TEffectVertex>& vertices)
{
    // The quad count comes from the list, not from a number, so a changed number needs
    // buildNumberQuads first. Depth and colour are left as they are too.
    const std::size_t quads = vertices.size() / 6;
    float left = x - static_cast<float>(quads) * w / 2;
    const float top = y - h / 2;
    for (std::size_t i = 0; i < quads; ++i) {
        TEffectVertex* v = &vertices[i * 6];
        // Corners in the order of buildEffectQuad: top-left, top-right, bottom-right, bottom-right, bottom-left,
        // top-left.
        const float xs[6] = {left, left + w, left + w, left + w, left, left};
        const float ys[6] = {top, top, top + h, top + h, top + h, top};
        for (int k = 0; k < 6; ++k) {
            v[k].x = xs[k];
            v[k].y = ys[k];
        }
        left += w;
    }
}

namespace {

// Both pointers must be non-null, and the texture must already be set on the shader; the two
// drawGeometry overloads see to that.
void drawBound(CEffectShader* shader, const CEffectGeometry* geometry)
{
    shader->applyUniforms();
    // A nonzero result means the attributes were not bound, so both the draw and its endDraw are
    // skipped.
    if (geometry->bindAttributes(shader) != 0)
        return;
    geometry->draw(CEffectGeometry::kTriangles);
    geometry->endDraw();
}

} // namespace

void drawGeometry(CEffectMaterial* material, const CEffectTexture* texture, const CEffectGeometry* geometry)
{
    CEffectShader* shader = material ? material->shader() : nullptr;
    if (!shader || !geometry)
        return;
    shader->setMainEffectTexture(texture);
    drawBound(shader, geometry);
}

void drawGeometry(CEffectMaterial* material, cocos2d::Texture2D* texture, const CEffectGeometry* geometry)
{
    CEffectShader* shader = material ? material->shader() : nullptr;
    if (!shader || !geometry)
        return;
    // Differs from the overload above only in the texture setter, as this one takes a cocos2d
    // texture.
    shader->setMainTexture(texture);
    drawBound(shader, geometry);
}

CEffectGeometry* newAutoBattleGeometry()
{
    return createRegisteredGeometry(getAutoBattleGeometries());
}

void releaseAutoBattleGeometry(CEffectGeometry*& geometry)
{
    if (geometry)
        CGeometryRegistry::release(getAutoBattleGeometries(), geometry);
    // The caller's own pointer is cleared through the reference, so a second release does nothing.
    geometry = nullptr;
}

} // namespace kiwa::mebattle
