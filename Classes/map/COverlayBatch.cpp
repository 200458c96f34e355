/*
 * Builds quads into a preallocated vertex array that is filled, handed over and reset over and
 * over. A reset picks the colour for the quads that follow, the add calls turn tiles or the stored
 * rectangle into four corners, and one shared routine appends them. A reset also restores the full
 * size after the buffer was destroyed; until then, adding is refused.
 */
#include "map/COverlayBatch.h"

#include "map/CMapTile.h"

#include <algorithm>

void COverlayBatch::InitBatch()
{
    m_vertices.assign(kVertexCapacity, TEffectVertex{});
    ResetBatch();
}

void COverlayBatch::ResetBatchWithColour(float red, float green, float blue, float alpha)
{
    if (m_vertices.size() != static_cast<std::size_t>(kVertexCapacity))
        m_vertices.resize(kVertexCapacity);
    // Runs before m_count is zeroed, because the old count tells which vertices were in use.
    std::fill(m_vertices.begin(), m_vertices.begin() + m_count, TEffectVertex{});
    m_colour[0] = red;
    m_colour[1] = green;
    m_colour[2] = blue;
    m_colour[3] = alpha;
    m_count = 0;
    m_rect = {};
}

bool COverlayBatch::AddQuad(const float (&corners)[4][3], const TexRect& tex)
{
    // The size test refuses quads while the vector is empty, before the first reset or after
    // DestroyBatch. 682 quads fill 4092 vertices; one more would need 4098 and is refused whole.
    if (m_count + 6 > kVertexCapacity || m_vertices.size() < static_cast<std::size_t>(kVertexCapacity))
        return false;
    const float uv[4][2] = {{tex.left, tex.top}, {tex.right, tex.top}, {tex.right, tex.bottom}, {tex.left, tex.bottom}};
    for (int corner : {0, 1, 2, 2, 3, 0}) {
        TEffectVertex& v = m_vertices[static_cast<std::size_t>(m_count++)];
        v = {corners[corner][0], corners[corner][1], corners[corner][2], m_colour[0],  m_colour[1],
             m_colour[2],        m_colour[3],        uv[corner][0],      uv[corner][1]};
    }
    return true;
}

bool COverlayBatch::AddTileQuad(const CMapTile& tile, const TexRect& tex, float scale, float offsetX, float offsetY)
{
    float corners[4][3];
    for (int i = 0; i < 4; ++i) {
        corners[i][0] = static_cast<float>(tile.corners[i].x) * scale + offsetX;
        corners[i][1] = static_cast<float>(tile.corners[i].y) * scale + offsetY;
        corners[i][2] = 0;
    }
    return AddQuad(corners, tex);
}

bool COverlayBatch::AddAreaQuad(const CMapTile* const tiles[4], const TexRect& tex)
{
    float corners[4][3];
    for (int i = 0; i < 4; ++i) {
        if (!tiles[i])
            return false;
        corners[i][0] = static_cast<float>(tiles[i]->corners[i].x);
        corners[i][1] = static_cast<float>(tiles[i]->corners[i].y);
        corners[i][2] = 0;
    }
    return AddQuad(corners, tex);
}

bool COverlayBatch::AddRectQuad(const TexRect& tex, float z)
{
    const float corners[4][3] = {
        {m_rect.x0, m_rect.y0, z}, {m_rect.x1, m_rect.y0, z}, {m_rect.x1, m_rect.y1, z}, {m_rect.x0, m_rect.y1, z}};
    return AddQuad(corners, tex);
}

void COverlayBatch::CopyTo(CEffectGeometry* geometry) const
{
    // An empty batch leaves the geometry with the vertices it already had.
    if (geometry && m_count > 0)
        geometry->setVertices(m_vertices.data(), m_count);
}

void COverlayBatch::DestroyBatch()
{
    m_vertices.clear();
    m_vertices.shrink_to_fit();
    m_count = 0;
}
