#pragma once

// Numbers drawn over battle units without engine labels: each character a quad of the 32-pixel glyph atlas
// (common/CCharTextureManager32.h) with a one-pixel shadow quad under it, in a geometry of the battle map's
// registry. Glyphs are pooled by the map object pool; a unit owns three labels (troops, skill, countdown).

#include <string>
#include <vector>

class CEffectGeometry;
class CEffectShader;
struct TCharGlyph;

// One character: a shadow quad and the character quad, 12 vertices.
class CMapGlyph {
public:
    CMapGlyph() = default;
    ~CMapGlyph();
    CMapGlyph(const CMapGlyph&) = delete;
    CMapGlyph& operator=(const CMapGlyph&) = delete;

    // Builds both quads at (left, top, depth) for the character in the colour at size s.
    void Build(float left, float top, float z, unsigned code, const float colour[4], int size);
    // Rewrites the vertex colours: the shadow (0, 0, 0, a), the character (r, g, b, a).
    void SetColour(const float colour[4]);
    void Draw(CEffectShader* shader) const;
    bool Wide() const;
    const CEffectGeometry* Geometry() const { return m_geometry; }

    const TCharGlyph* m_cell = nullptr;
    CEffectGeometry* m_geometry = nullptr;
    bool m_inPool = false;
};

// A line of glyphs taken from the pool.
class CMapTextLine {
public:
    CMapTextLine() = default;
    ~CMapTextLine() { Clear(); }
    CMapTextLine(const CMapTextLine&) = delete;
    CMapTextLine& operator=(const CMapTextLine&) = delete;

    // Alignment 0 left, 1 centre, 2 right of x.
    void Build(const std::string& utf8, float x, float y, float z, const float colour[4], int alignment, int size);
    // Lays the glyphs out again from x - alignOffset.
    void Place(float x, float y, float z);
    void SetColour(const float colour[4]);
    void Draw(CEffectShader* shader) const;
    // The glyphs go back to the pool.
    void Clear();

    std::vector<CMapGlyph*> m_glyphs;
    std::u16string m_text;
    float m_alignOffset = 0;
    int m_width = 0;
    int m_size = 0;
    float m_colour[4] = {1, 1, 1, 1};
};

class CNumberLabel {
public:
    // The number that shows "****".
    static constexpr int kHiddenNumber = -999999;

    explicit CNumberLabel(int size = 20) : m_size(size) {}
    ~CNumberLabel() { Clear(); }
    CNumberLabel(const CNumberLabel&) = delete;
    CNumberLabel& operator=(const CNumberLabel&) = delete;

    // Nothing when the number is already shown; otherwise a new centred line.
    void SetNumber(int n);
    void SetPosition(float x, float y, float z);
    void SetColour(float r, float g, float b, float a);
    void Draw(CEffectShader* shader) const;
    void Clear();

    const CMapTextLine* Line() const { return m_line; }
    int ShownNumber() const { return m_shownNumber; }

private:
    CMapTextLine* m_line = nullptr;
    float m_x = -1, m_y = -1, m_z = -1;
    float m_colour[4] = {1, 1, 1, 1};
    int m_shownNumber = -1;
    int m_size;
};
