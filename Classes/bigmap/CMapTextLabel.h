#pragma once

#include "render/CEffectGeometry.h"

#include <array>
#include <string>

namespace cocos2d {
class Texture2D;
}
class CBigMapShader;
struct TCharGlyph;

// A name on the big map: up to 128 glyph quads of the glyph atlas, centred on a point with their top on it.
// The layout is done again only when the text changes; a new integer position only moves the glyphs.
class CMapTextLabel {
public:
    static constexpr int kMaxGlyphs = 128;
    // Bytes of the text kept, without its terminator; a longer text is shown empty.
    static constexpr int kMaxTextBytes = 127;

    // atlas 0 takes the 32-pixel glyphs, any other value the 16-pixel ones.
    explicit CMapTextLabel(int atlas = 0);
    ~CMapTextLabel();
    CMapTextLabel(const CMapTextLabel&) = delete;
    CMapTextLabel& operator=(const CMapTextLabel&) = delete;

    // Gives every glyph geometry back and empties the label.
    void release();
    void setText(float x, float y, const char* text);
    // Lays the text out again whatever was there, always from the 32-pixel atlas.
    void setTextAlways(float x, float y, const char* text);
    void setGlyphSize(float width, float height);
    void setColour(float r, float g, float b, float a);
    void show() { m_visible = 1; }
    void hide() { m_visible = 0; }
    float getHalfWidth() const { return m_halfWidth; }
    void draw(CBigMapShader* shader) const;

    int glyphCount() const { return m_count; }
    // The quad of glyph i (left-top, right-top, left-bottom, right-bottom).
    const std::array<TEffectVertex, 4>& glyphQuad(int i) const { return m_glyphs[static_cast<std::size_t>(i)].quad; }
    // How many times the glyphs were fetched and laid out, and how many times only moved.
    int layouts() const { return m_layouts; }
    int moves() const { return m_moves; }

private:
    struct Glyph {
        cocos2d::Texture2D* texture = nullptr;
        CEffectGeometry* geometry = nullptr;
        const TCharGlyph* cell = nullptr;
        std::array<TEffectVertex, 4> quad{};
        float advance = 0;
        float baseline = 0;
    };

    void layOut(float x, float y, const char* text, int atlas);
    void place(float x, float y);

    int m_visible = 1;
    std::array<Glyph, kMaxGlyphs> m_glyphs;
    int m_count = 0;
    float m_halfWidth = 0;
    float m_leftOffset = 0;
    float m_glyphWidth = 26;
    float m_glyphHeight = 26;
    char m_lastText[kMaxTextBytes + 1] = {};
    int m_lastX = 0;
    int m_lastY = 0;
    float m_colour[4] = {1, 1, 1, 1};
    std::u16string m_text;
    int m_atlas;
    int m_layouts = 0;
    int m_moves = 0;
};

// What a 7-bit character adds to a glyph's top so that letters sit on one line.
int mapLabelBaseline(unsigned code);
