#pragma once

#include "render/CEffectGeometry.h"

#include <array>
#include <cstdint>
#include <string>

namespace cocos2d {
class Texture2D;
}
class CEffectShader;
class CGeometryRegistry;
struct TCharGlyph;

// The small banner in a camp's colour with a one-character name on it, carried by generals and cities on the
// big map and by units on the battle map. It draws as two quads through the map's effect renderer: the
// 50 x 55 flag picture tinted with the camp colour, and one glyph of the 32-pixel atlas on top.
class CNameFlag {
public:
    static constexpr int kPictureWidth = 50;
    static constexpr int kPictureHeight = 55;
    static constexpr int kUnplaced = -321;

    // The flag and mask pictures are read once and shared by every flag; this forgets them, so the next flag
    // reads them again (another stage's pictures may stand under the same names).
    static void purgePictures();

    explicit CNameFlag(int onBigMap);
    ~CNameFlag();
    CNameFlag(const CNameFlag&) = delete;
    CNameFlag& operator=(const CNameFlag&) = delete;

    // Drops the flag texture, gives both geometries back to their registry and empties the text.
    void release();
    void setup(float x, float y, float lift, int colourIndex, const std::string& text);
    // Builds the flag texture in the colour and the glyph of the text (UTF-8), then the vertices.
    void setText(int colourIndex, const std::string& text);
    // x = trunc(x), y = trunc(y) - trunc(lift); the vertices are rebuilt only when one of them changed.
    void setPosition(float x, float y, float lift);
    void setAlpha(float alpha);
    void show() { m_visible = true; }
    void hide() { m_visible = false; }
    bool isVisible() const { return m_visible; }
    // The flag as triangles, then the glyph as a strip; nothing while hidden, no glyph without a text.
    void draw(CEffectShader* shader) const;

    int x() const { return m_x; }
    int y() const { return m_y; }
    const std::u16string& text() const { return m_text; }
    cocos2d::Texture2D* flagTexture() const { return m_flagTexture; }
    const CEffectGeometry* flagGeometry() const { return m_flagGeometry; }
    const CEffectGeometry* textGeometry() const { return m_textGeometry; }
    // Red, green, blue and alpha of the character: white, or black on light camp colours.
    const std::array<std::uint8_t, 4>& textColour() const { return m_textColour; }
    // How many times the vertices were built (a move to the same place builds none).
    int vertexBuilds() const { return m_vertexBuilds; }

private:
    void buildFlagTexture(int colourIndex);
    void rebuildVertices();
    CGeometryRegistry* registry() const;

    cocos2d::Texture2D* m_flagTexture = nullptr;
    CEffectGeometry* m_flagGeometry = nullptr;
    CEffectGeometry* m_textGeometry = nullptr;
    const TCharGlyph* m_glyph = nullptr;
    std::array<TEffectVertex, 4> m_textVertices{};
    float m_cellWidth = 20.f;
    float m_cellHeight = 20.f;
    std::u16string m_text;
    int m_colourIndex = -1;
    std::array<std::uint8_t, 4> m_textColour{255, 255, 255, 255};
    int m_x = kUnplaced;
    int m_y = 0;
    float m_alpha = 1.f;
    float m_red = 1.f, m_green = 1.f, m_blue = 1.f;
    const int m_onBigMap;
    bool m_visible = true;
    int m_vertexBuilds = 0;
};
