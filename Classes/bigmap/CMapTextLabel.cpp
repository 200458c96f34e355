/*
 * Turns a string into a row of textured quads, one for each UTF-16 unit, and draws them. A new
 * text goes through layOut, which fetches the atlas cells and sums the widths, and then through
 * place, which computes the vertices; for an unchanged text only place runs, or nothing at all.
 * Glyph size and colour are read in those two steps, so they have to be set before the text they
 * are meant for. The geometries come from the big map registry and are kept from one text to the
 * next until release.
 */
#include "bigmap/CMapTextLabel.h"

#include "common/CCharTextureManager16.h"
#include "common/CCharTextureManager32.h"
#include "common/TextConvert.h"
#include "render/CBigMapShader.h"
#include "render/CGeometryRegistry.h"

#include <cmath>
#include <cstring>

// Codes outside the two letter ranges, digits included, add nothing. A small g is the seventh
// entry of the table and gets 6, a capital A gets 1.
int mapLabelBaseline(unsigned code)
{
    if (code >= 'A' && code <= 'Z')
        return code == 'Q' ? 3 : 1;
    if (code >= 'a' && code <= 'z') {
        static const int lower[26] = {3, 1, 3, 1, 2, 5, 6, 0, 1, 3, 3, 3, 3, 3, 3, 5, 5, 3, 3, 2, 3, 3, 3, 3, 6, 3};
        return lower[code - 'a'];
    }
    return 0;
}

CMapTextLabel::CMapTextLabel(int atlas) : m_atlas(atlas) {}

CMapTextLabel::~CMapTextLabel()
{
    release();
}

// Forgetting the last text matters as much as giving the geometries back: the same name set again
// then goes through layOut, which creates them anew.
void CMapTextLabel::release()
{
    for (Glyph& g : m_glyphs) {
        CGeometryRegistry::release(getBigMapGeometries(), g.geometry);
        g.geometry = nullptr;
    }
    m_count = 0;
    m_lastText[0] = '\0';
    m_text.clear();
    m_text.shrink_to_fit();
}

void CMapTextLabel::setGlyphSize(float width, float height)
{
    m_glyphWidth = width;
    m_glyphHeight = height;
}

void CMapTextLabel::setColour(float r, float g, float b, float a)
{
    m_colour[0] = r;
    m_colour[1] = g;
    m_colour[2] = b;
    m_colour[3] = a;
}

void CMapTextLabel::setText(float x, float y, const char* text)
{
    if (!text)
        text = "";
    if (std::strcmp(text, m_lastText) == 0) {
        // Positions are compared after truncation: going from 10.2 to 10.9 leaves the quads where
        // they are, going on to 11.0 moves them.
        const int ix = static_cast<int>(x);
        const int iy = static_cast<int>(y);
        if (ix == m_lastX && iy == m_lastY)
            return;
        m_lastX = ix;
        m_lastY = iy;
        place(x, y);
        ++m_moves;
        return;
    }
    layOut(x, y, text, m_atlas);
}

void CMapTextLabel::setTextAlways(float x, float y, const char* text)
{
    layOut(x, y, text ? text : "", 0);
}

void CMapTextLabel::layOut(float x, float y, const char* text, int atlas)
{
    ++m_layouts;
    m_count = 0;
    m_lastX = static_cast<int>(x);
    m_lastY = static_cast<int>(y);
    const std::size_t length = std::strlen(text);
    if (length > static_cast<std::size_t>(kMaxTextBytes)) {
        // Too long for the glyph store: shown empty rather than cut in the middle of a name.
        m_lastText[0] = '\0';
        m_text.clear();
        m_halfWidth = m_leftOffset = 0;
        return;
    }
    // The length is at most 127 here, so the text and its terminator fit the 128 bytes of the
    // buffer.
    std::memcpy(m_lastText, text, length + 1);
    m_text = utf8ToUtf16(text);
    CCharTextureManagerObj* glyphs = atlas == 0
                                         ? static_cast<CCharTextureManagerObj*>(CCharTextureManager32::getInstance())
                                         : CCharTextureManager16::getInstance();
    // The width has to be known before place runs, since the row starts half of it left of x. With
    // the default width of 26 a Latin letter counts 13 and a gap of 2, so "AB" is 30 wide and
    // starts 15 left of x.
    float sum = 0;
    for (char16_t c : m_text)
        sum += c > 128 ? m_glyphWidth : m_glyphWidth / 2 + 2;
    m_halfWidth = m_leftOffset = sum / 2;
    for (char16_t c : m_text) {
        if (m_count >= kMaxGlyphs)
            break;
        Glyph& g = m_glyphs[static_cast<std::size_t>(m_count++)];
        g.cell = glyphs->getGlyph(c, c > 127);
        g.texture = g.cell ? g.cell->texture : nullptr;
        g.advance = c > 128 ? m_glyphWidth : m_glyphWidth / 2;
        g.baseline = c <= 127 ? static_cast<float>(mapLabelBaseline(c)) : 0.f;
        // Glyph slots keep their geometry between texts, so only a text longer than those before
        // it creates new ones.
        if (!g.geometry)
            g.geometry = createRegisteredGeometry(getBigMapGeometries());
    }
    place(x, y);
}

void CMapTextLabel::place(float x, float y)
{
    float x0 = x - m_halfWidth;
    for (int i = 0; i < m_count; ++i) {
        Glyph& g = m_glyphs[static_cast<std::size_t>(i)];
        const float top = y + g.baseline;
        // A glyph without an atlas cell gets zero texture coordinates but still takes up its
        // advance, so the glyphs after it keep their places.
        const float u0 = g.cell ? g.cell->uLeft : 0, v0 = g.cell ? g.cell->vTop : 0;
        const float u1 = g.cell ? g.cell->uRight : 0, v1 = g.cell ? g.cell->vBottom : 0;
        const float xs[4] = {x0, x0 + g.advance, x0, x0 + g.advance};
        const float ys[4] = {top, top, top + m_glyphHeight, top + m_glyphHeight};
        const float us[4] = {u0, u1, u0, u1};
        const float vs[4] = {v0, v0, v1, v1};
        for (int k = 0; k < 4; ++k) {
            TEffectVertex& v = g.quad[static_cast<std::size_t>(k)];
            v.x = xs[k];
            v.y = ys[k];
            v.z = 0;
            v.r = m_colour[0];
            v.g = m_colour[1];
            v.b = m_colour[2];
            v.a = m_colour[3];
            v.u = us[k];
            v.v = vs[k];
        }
        if (g.geometry)
            g.geometry->setVertices(g.quad.data(), 4);
        x0 += g.advance + 2;
    }
}

void CMapTextLabel::draw(CBigMapShader* shader) const
{
    if (!m_visible || !shader)
        return;
    // Each glyph carries its own texture, so it is bound and drawn separately.
    for (int i = 0; i < m_count; ++i) {
        const Glyph& g = m_glyphs[static_cast<std::size_t>(i)];
        if (!g.geometry)
            continue;
        shader->setTexture(g.texture);
        shader->use();
        g.geometry->bindAttributes(shader);
        g.geometry->draw(CEffectGeometry::kTriangleStrip);
        g.geometry->endDraw();
    }
}
