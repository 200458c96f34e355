/*
 * Renders characters on demand into square texture cells and caches where each one lies. On a miss
 * getGlyph calls renderGlyph, which has drawCoverage fill a cell buffer, uploads it at the current
 * column and row, works out the texture coordinates and moves on. The cursor always stands on a
 * free cell of the last texture, since a full grid opens a new one at once.
 */
#include "common/GlyphAtlas.h"

#include "2d/CCFontFreeType.h"
#include "gui/framework/LayoutHelpers.h"
#include "renderer/CCTexture2D.h"

#include <algorithm>

namespace {

bool isBroadLetter(unsigned code)
{
    return code == 'M' || code == 'W' || code == 'm' || code == 'w';
}

} // namespace

GlyphAtlas::GlyphAtlas(int cellSize, cocos2d::FontFreeType* font)
    : m_cell(cellSize), m_grid(cellSize == 16 ? 16 : kTextureSide / cellSize), m_font(font)
{
    // A reference of its own keeps the font alive as long as the atlas; the destructor gives it
    // back.
    if (m_font != nullptr)
        m_font->retain();
    newTexture();
}

std::unique_ptr<GlyphAtlas> GlyphAtlas::createForGameFont(int cellSize)
{
    cocos2d::FontFreeType* font = cocos2d::FontFreeType::create(getGameFontPath(), static_cast<float>(cellSize),
                                                                cocos2d::GlyphCollection::DYNAMIC, nullptr, false, 0);
    return std::make_unique<GlyphAtlas>(cellSize, font);
}

GlyphAtlas::~GlyphAtlas()
{
    for (cocos2d::Texture2D* texture : m_textures)
        texture->release();
    if (m_font != nullptr)
        m_font->release();
}

void GlyphAtlas::newTexture()
{
    // Untouched texels are 0x55 in every byte, as the cells were always laid on.
    std::vector<unsigned char> block(static_cast<std::size_t>(kTextureSide) * kTextureSide * 4, 0x55);
    auto* texture = new cocos2d::Texture2D();
    texture->initWithData(block.data(), static_cast<ssize_t>(block.size()), cocos2d::Texture2D::PixelFormat::RGBA8888,
                          kTextureSide, kTextureSide, cocos2d::Size(kTextureSide, kTextureSide));
    // Earlier textures stay in the list because cached glyphs still point at them.
    m_textures.push_back(texture);
    m_column = 0;
    m_row = 0;
}

const TCharGlyph* GlyphAtlas::getGlyph(unsigned code, bool wide)
{
    auto found = m_glyphs.find(code);
    if (found != m_glyphs.end())
        return &found->second;
    // Map entries never move, so the returned pointer stays good until the atlas is destroyed.
    return &m_glyphs.emplace(code, renderGlyph(code, wide)).first->second;
}

void GlyphAtlas::drawCoverage(unsigned code, bool wide, std::vector<unsigned char>& cell, float& originX,
                              float& originY)
{
    if (m_font == nullptr)
        return;
    long w = 0;
    long h = 0;
    cocos2d::Rect box;
    int advance = 0;
    const unsigned char* bitmap = m_font->getGlyphBitmap(code & 0xFFFF, w, h, box, advance);
    // The cell then stays zero and the origin 0, yet it is still used up and cached.
    if (bitmap == nullptr)
        return;
    originX = box.origin.x;
    originY = box.origin.y;
    const int n = m_cell;
    // Narrow glyphs are centred in the left part of the cell, the broad letters in a little more of it.
    const int reference = wide ? n : (isBroadLetter(code) ? (n == 16 ? 11 : 22) : n / 2);
    // In a 32-pixel cell a narrow glyph 10 wide and 20 high starts at row 6 and column (16 - 10) /
    // 2 = 3.
    const int rowOffset = (n - static_cast<int>(h)) / 2;
    const int columnOffset = (reference - static_cast<int>(w)) / 2;
    const int rows = static_cast<int>(std::min<long>(h, n));
    const int columns = static_cast<int>(std::min<long>(w, n));
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < columns; ++k) {
            const int c = columnOffset + k;
            const int r = rowOffset + i;
            if (c < 0 || c >= n || r < 0 || r >= n)
                continue; // clipped to the cell, never scaled
            const unsigned char g = bitmap[static_cast<std::size_t>(i) * static_cast<std::size_t>(w) + k];
            std::fill_n(cell.begin() + (static_cast<std::size_t>(r) * n + c) * 4, 4, g);
        }
}

TCharGlyph GlyphAtlas::renderGlyph(unsigned code, bool wide)
{
    const int n = m_cell;
    std::vector<unsigned char> cell(static_cast<std::size_t>(n) * n * 4, 0);
    float originX = 0.f;
    float originY = 0.f;
    drawCoverage(code, wide, cell, originX, originY);
    cocos2d::Texture2D* texture = m_textures.back();
    texture->updateWithData(cell.data(), m_column * n, m_row * n, n, n);

    // One cell in texture coordinates: 32 / 1024 = 0.03125, so column 3 starts at 0.09375.
    const float step = static_cast<float>(n) / kTextureSide;
    TCharGlyph glyph;
    glyph.texture = texture;
    glyph.wide = wide ? 1 : 0;
    glyph.uLeft = m_column * step;
    glyph.vTop = m_row * step;
    glyph.vBottom = glyph.vTop + step;
    // The right edge follows the part drawCoverage centred in: the whole cell, half of it, or for
    // broad letters 0.02225 x 1024, about 22.8 texels against 22.
    if (wide)
        glyph.uRight = glyph.uLeft + step;
    else if (isBroadLetter(code))
        glyph.uRight = glyph.uLeft + (n == 16 ? 0.011125f : 0.02225f);
    else
        glyph.uRight = glyph.uLeft + step / 2;
    // Offsets are fractions of the cell size: an originY of -24 at 32 pixels gives 1 - 0.75 =
    // 0.25.
    glyph.offsetX = originX / n;
    glyph.offsetY = 1.f + originY / n;

    if (++m_column == m_grid) {
        m_column = 0;
        if (++m_row == m_grid)
            newTexture();
    }
    return glyph;
}
