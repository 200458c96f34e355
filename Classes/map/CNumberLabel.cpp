/*
 * Turns numbers and short texts into coloured, shadowed glyph quads. A label builds a new line
 * when its number changes, the line takes one pooled glyph per UTF-16 unit, and each glyph fills
 * its own geometry. Moving lays the same glyphs out again, while recolouring only rewrites vertex
 * colours. Clearing a line gives its glyphs back to the pool, so label and line may be rebuilt
 * often without creating geometries each time.
 */
#include "map/CNumberLabel.h"

#include "common/CCharTextureManager32.h"
#include "common/TextConvert.h"
#include "map/BattleTextures.h"
#include "map/CMapObjectPool.h"
#include "render/CBattleShader.h"
#include "render/CEffectGeometry.h"
#include "render/CGeometryRegistry.h"

#include <cstdio>

namespace {

// Writes six vertices. Without an atlas cell all texture coordinates are 0.
void quad(TEffectVertex* out, float l, float t, float r, float b, float z, const float colour[4],
          const TCharGlyph* cell)
{
    const float ul = cell ? cell->uLeft : 0, ur = cell ? cell->uRight : 0;
    const float vt = cell ? cell->vTop : 0, vb = cell ? cell->vBottom : 0;
    buildEffectQuad({l, t, r, b, z, colour[0], colour[1], colour[2], colour[3], ul, vt, ur, vb}, out);
}

// Width the line counts for a character: half the size below 129, the whole size above.
int advanceOf(char16_t c, int size)
{
    return c < 129 ? size / 2 : size;
}

} // namespace

CMapGlyph::~CMapGlyph()
{
    if (m_geometry)
        CGeometryRegistry::release(getBattleMapGeometries(), m_geometry);
}

bool CMapGlyph::Wide() const
{
    return m_cell && m_cell->wide;
}

void CMapGlyph::Build(float left, float top, float z, unsigned code, const float colour[4], int size)
{
    m_cell = CCharTextureManager32::getInstance()->getGlyph(code, code > 127);
    // Created once and kept while the glyph rests in the pool, so a reused glyph only gets new
    // vertices.
    if (m_geometry == nullptr)
        m_geometry = createRegisteredGeometry(getBattleMapGeometries());
    const float s = static_cast<float>(size);
    const float w = code > 127 ? s : static_cast<float>(size / 2);
    const float shadow[4] = {0, 0, 0, colour[3]};
    TEffectVertex v[12];
    // The shadow takes vertices 0 to 5 and the character 6 to 11. Both share one depth, so this
    // order puts the character on top, and SetColour relies on the same split.
    quad(v, left + 1, top + 1, left + 1 + w, top + 1 + s, z, shadow, m_cell);
    quad(v + 6, left, top, left + w, top + s, z, colour, m_cell);
    m_geometry->setVertices(v, 12);
}

void CMapGlyph::SetColour(const float colour[4])
{
    // A glyph that has not been built has no vertices to recolour.
    if (m_geometry == nullptr || m_geometry->vertexCount() != 12)
        return;
    std::vector<TEffectVertex> v = m_geometry->vertices();
    for (int i = 0; i < 12; ++i) {
        TEffectVertex& p = v[static_cast<std::size_t>(i)];
        p.r = i < 6 ? 0.0f : colour[0];
        p.g = i < 6 ? 0.0f : colour[1];
        p.b = i < 6 ? 0.0f : colour[2];
        p.a = colour[3];
    }
    m_geometry->setVertices(v.data(), 12);
}

void CMapGlyph::Draw(CEffectShader* shader) const
{
    if (shader == nullptr || m_geometry == nullptr)
        return;
    shader->setMainTexture(m_cell ? m_cell->texture : nullptr);
    shader->applyUniforms();
    m_geometry->bindAttributes(shader);
    m_geometry->draw(CEffectGeometry::kTriangles);
}

void CMapTextLine::Build(const std::string& utf8, float x, float y, float z, const float colour[4], int alignment,
                         int size)
{
    // The old glyphs must go back before m_text and m_glyphs are refilled, since Place pairs the
    // two by index.
    Clear();
    m_text = utf8ToUtf16(utf8);
    m_size = size;
    for (int i = 0; i < 4; ++i)
        m_colour[i] = colour[i];
    m_width = 0;
    for (char16_t c : m_text)
        m_width += advanceOf(c, size);
    // Three digits at size 20 count 10 each, so the width is 30; centred, the line starts 15 left
    // of x, right-aligned 30 left of it.
    m_alignOffset = alignment == 1 ? static_cast<float>(m_width) / 2 : alignment == 2 ? static_cast<float>(m_width) : 0;
    CMapObjectPool* pool = CMapObjectPool::getInstance();
    for (std::size_t i = 0; i < m_text.size(); ++i)
        m_glyphs.push_back(pool->acquireGlyph());
    Place(x, y, z);
}

void CMapTextLine::Place(float x, float y, float z)
{
    float left = x - m_alignOffset;
    for (std::size_t i = 0; i < m_glyphs.size(); ++i) {
        CMapGlyph* glyph = m_glyphs[i];
        // Build comes before Wide, because Wide reads the cell that Build has just looked up.
        glyph->Build(left, y, z, m_text[i], m_colour, m_size);
        left += static_cast<float>(glyph->Wide() ? m_size : m_size / 2);
    }
}

void CMapTextLine::SetColour(const float colour[4])
{
    for (int i = 0; i < 4; ++i)
        m_colour[i] = colour[i];
    for (CMapGlyph* glyph : m_glyphs)
        glyph->SetColour(colour);
}

void CMapTextLine::Draw(CEffectShader* shader) const
{
    for (const CMapGlyph* glyph : m_glyphs)
        glyph->Draw(shader);
}

void CMapTextLine::Clear()
{
    // The pool is asked for only when there are glyphs to return; an empty line destroyed after
    // the tear-down would otherwise create a new pool.
    CMapObjectPool* pool = m_glyphs.empty() ? nullptr : CMapObjectPool::getInstance();
    for (CMapGlyph* glyph : m_glyphs)
        pool->releaseGlyph(glyph);
    m_glyphs.clear();
    m_text.clear();
    m_width = 0;
}

void CNumberLabel::SetNumber(int n)
{
    // The line is checked too, because m_shownNumber starts at -1 and survives Clear: without the
    // check, a first SetNumber(-1) or a repeat after Clear would show nothing.
    if (n == m_shownNumber && m_line)
        return;
    m_shownNumber = n;
    Clear();
    // Enough for the longest 32-bit value, -2147483648, which needs 11 characters and the
    // terminator.
    char text[16];
    if (n == kHiddenNumber)
        std::snprintf(text, sizeof text, "****");
    else
        std::snprintf(text, sizeof text, "%d", n);
    m_line = new CMapTextLine;
    m_line->Build(text, m_x, m_y, m_z, m_colour, 1, m_size);
}

void CNumberLabel::SetPosition(float x, float y, float z)
{
    if (x == m_x && y == m_y && z == m_z)
        return;
    // Stored even without a line, so that a later SetNumber builds at this position.
    m_x = x;
    m_y = y;
    m_z = z;
    if (m_line)
        m_line->Place(x, y, z);
}

void CNumberLabel::SetColour(float r, float g, float b, float a)
{
    if (r == m_colour[0] && g == m_colour[1] && b == m_colour[2] && a == m_colour[3])
        return;
    m_colour[0] = r;
    m_colour[1] = g;
    m_colour[2] = b;
    m_colour[3] = a;
    if (m_line)
        m_line->SetColour(m_colour);
}

void CNumberLabel::Draw(CEffectShader* shader) const
{
    if (m_line)
        m_line->Draw(shader);
}

void CNumberLabel::Clear()
{
    // The line's destructor returns its glyphs to the pool.
    delete m_line;
    m_line = nullptr;
}
