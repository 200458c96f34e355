#pragma once

#include "common/CCharTextureManagerObj.h"

#include <map>
#include <memory>
#include <vector>

namespace cocos2d {
class FontFreeType;
}

// Renders characters one by one into square cells of 1024 x 1024 textures, a new texture when the grid is
// full, and remembers each character's cell. The cell size N is 16 or 32; a 16-pixel atlas fills only a
// 16 x 16 grid of its texture.
class GlyphAtlas {
public:
    // The font may be null (a missing font file): glyphs then get empty cells.
    GlyphAtlas(int cellSize, cocos2d::FontFreeType* font);
    ~GlyphAtlas();
    // An atlas of the game font at the cell size.
    static std::unique_ptr<GlyphAtlas> createForGameFont(int cellSize);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const TCharGlyph* getGlyph(unsigned code, bool wide);
    int textureCount() const { return static_cast<int>(m_textures.size()); }
    int column() const { return m_column; }
    int row() const { return m_row; }
    static constexpr int kTextureSide = 1024;

private:
    void newTexture();
    TCharGlyph renderGlyph(unsigned code, bool wide);
    // Glyph cells of N x N, RGBA, coverage in all four bytes.
    void drawCoverage(unsigned code, bool wide, std::vector<unsigned char>& cell, float& originX, float& originY);

    const int m_cell;
    const int m_grid; // cells a side
    cocos2d::FontFreeType* m_font;
    std::vector<cocos2d::Texture2D*> m_textures;
    int m_column = 0;
    int m_row = 0;
    std::map<unsigned, TCharGlyph> m_glyphs;
};
