#pragma once

#include "render/CEffectGeometry.h"

#include <vector>

class CMapTile;

// Collects the battle map's highlight quads (ranges, paths, targets, placement previews, the set-up grid, the
// minimap's marks) as coloured, textured vertices in one fixed buffer; the caller copies them into one of its
// geometries and draws that. The batch draws nothing itself. A quad is two triangles, six vertices.
class COverlayBatch {
public:
    static constexpr int kVertexCapacity = 4096;
    static constexpr int kQuadCapacity = kVertexCapacity / 6; // 682

    // A texture rectangle: corner 0 takes (left, top), 1 (right, top), 2 (right, bottom), 3 (left, bottom).
    struct TexRect {
        float left = 0, top = 0, right = 1, bottom = 1;
    };
    struct Rect {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    void InitBatch();
    void ResetBatch() { ResetBatchWithColour(1, 1, 1, 1); }
    void ResetBatchWithColour(float red, float green, float blue, float alpha);
    void SetRed(float value) { m_colour[0] = value; }
    void SetGreen(float value) { m_colour[1] = value; }
    void SetBlue(float value) { m_colour[2] = value; }
    void SetAlpha(float value) { m_colour[3] = value; }
    void SetRect(float x0, float x1, float y0, float y1) { m_rect = {x0, y0, x1, y1}; }
    void CopyRect(const Rect& rect) { m_rect = rect; }

    // Each returns false (adding nothing) when the quad would not fit.
    bool AddTileQuad(const CMapTile& tile, const TexRect& tex, float scale, float offsetX, float offsetY);
    bool AddAreaQuad(const CMapTile* const tiles[4], const TexRect& tex);
    bool AddRectQuad(const TexRect& tex, float z);

    int GetCount() const { return m_count; }
    const TEffectVertex* GetVertices() const { return m_vertices.data(); }
    // Gives the collected vertices to the geometry (replacing its own) when there are any.
    void CopyTo(CEffectGeometry* geometry) const;
    void DestroyBatch();

private:
    bool AddQuad(const float (&corners)[4][3], const TexRect& tex);

    std::vector<TEffectVertex> m_vertices;
    float m_colour[4] = {1, 1, 1, 1};
    int m_count = 0;
    Rect m_rect;
};
