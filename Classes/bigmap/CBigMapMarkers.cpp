/*
 * Draws fixed pictures from the icon atlas at set places on the map. build() turns the place table
 * into map rectangles and textured quads, and draw() then submits the quads whose rectangle meets
 * the view. The rectangles live in a table shared through a static accessor, apart from the
 * geometries that the instance holds, so release() gives back the geometries but leaves the
 * rectangles as they were.
 */
#include "bigmap/CBigMapMarkers.h"

#include "bigmap/BigMapView.h"
#include "bigmap/CBigMapDrawer.h"
#include "render/CBigMapShader.h"
#include "render/CEffectTexture.h"
#include "render/CGeometryRegistry.h"

namespace {

struct MarkerPlace {
    float x, y;   // centre, map pixels
    float ax, ay; // atlas left-top, pixels of the 1024 x 1024 icon atlas
};

// Where each marker stands and the top-left of its 55 x 95 picture in the atlas.
constexpr MarkerPlace kPlaces[CBigMapMarkers::kCount] = {
    {7883, 3494, 818, 92},  {6396, 2203, 893, 92},  {5163, 4415, 670, 470}, {1478, 2752, 529, 390},
    {1658, 3747, 815, 552}, {7603, 552, 890, 552},  {5916, 5027, 250, 448}, {7922, 2996, 400, 448},
    {4415, 2616, 325, 448}, {7844, 4162, 475, 505}, {6007, 4448, 818, 207}, {6941, 4213, 893, 207},
    {9734, 4091, 670, 240}, {1262, 3360, 670, 355}, {8736, 3813, 815, 322}, {7303, 2213, 890, 322},
    {6763, 1005, 815, 437}, {7811, 5013, 890, 437},
};

// All rectangles are zero until build() has filled them.
std::array<BigMapRect, CBigMapMarkers::kCount>& extents()
{
    static std::array<BigMapRect, CBigMapMarkers::kCount> table{};
    return table;
}

} // namespace

CBigMapMarkers* CBigMapMarkers::getInstance()
{
    static CBigMapMarkers* instance = new CBigMapMarkers();
    return instance;
}

// The index is not range-checked; it must lie in 0 to kCount - 1.
const BigMapRect& CBigMapMarkers::extent(int i)
{
    return extents()[static_cast<std::size_t>(i)];
}

void CBigMapMarkers::build()
{
    for (int i = 0; i < kCount; ++i) {
        CEffectGeometry*& geometry = m_geometries[static_cast<std::size_t>(i)];
        // Building again reuses an existing geometry and only rewrites its vertices.
        if (!geometry)
            geometry = createRegisteredGeometry(getBigMapGeometries());
        const MarkerPlace& p = kPlaces[i];
        const BigMapRect at{p.x - kWidth / 2, p.y - kHeight / 2, p.x + kWidth / 2, p.y + kHeight / 2};
        extents()[static_cast<std::size_t>(i)] = at;
        TEffectVertex quad[4];
        // The place is a centre on the map but a corner in the atlas: the first marker's picture
        // spans 818 to 873 across and 92 to 187 down.
        makeBigMapQuad(quad, at, atlasRect(p.ax, p.ay, p.ax + kWidth, p.ay + kHeight));
        if (geometry)
            geometry->setVertices(quad, 4);
    }
}

// Returns how many markers were submitted, which is 0 without a shader.
int CBigMapMarkers::draw(CBigMapShader* shader) const
{
    if (!shader)
        return 0;
    CEffectTexture* atlas = CBigMapDrawer::mapIconAtlas();
    int drawn = 0;
    for (int i = 0; i < kCount; ++i) {
        const CEffectGeometry* geometry = m_geometries[static_cast<std::size_t>(i)];
        const BigMapRect& at = extent(i);
        if (!geometry || !isRectInBigMapView(at.left, at.top, at.right, at.bottom))
            continue;
        // Without a loaded atlas the quad is still drawn and counted, with a null texture set.
        shader->setTexture(atlas ? atlas->texture() : nullptr);
        shader->use();
        geometry->bindAttributes(shader);
        geometry->draw(CEffectGeometry::kTriangleStrip);
        geometry->endDraw();
        ++drawn;
    }
    return drawn;
}

void CBigMapMarkers::release()
{
    for (CEffectGeometry*& geometry : m_geometries) {
        CGeometryRegistry::release(getBigMapGeometries(), geometry);
        // A null entry makes draw() skip the marker and build() create its geometry afresh.
        geometry = nullptr;
    }
}
