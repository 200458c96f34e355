/*
 * Packs rendered glyphs into texture pages, row by row from the left, and records where each one
 * landed. prepareLetterDefinitions must have seen a character before getLetterDefinitionForChar
 * can answer for it, since the lookup does not render. renderGlyph asks the font for coverage
 * bytes, finds room at the pen position and calls addPage when the current page is full. Pen and
 * row height describe the current page alone, so earlier pages are not written again.
 */
#include "2d/CCFontAtlas.h"

#include "2d/CCFontFreeType.h"
#include "base/CCConsole.h"
#include "renderer/CCTexture2D.h"

namespace cocos2d {

namespace {
constexpr int kPadding = 2;
}

FontAtlas::FontAtlas(FontFreeType& font) : _font(&font)
{
    _font->retain();
    _lineHeight = float(font.getFontMaxHeight() + 2 * font.getOutlineSize());
    _ascender = float(font.getFontAscender() + font.getOutlineSize());
}

FontAtlas::~FontAtlas()
{
    for (auto& [slot, texture] : _textures)
        texture->release();
    _font->release();
}

Texture2D* FontAtlas::getTexture(int slot) const
{
    auto it = _textures.find(slot);
    return it == _textures.end() ? nullptr : it->second;
}

bool FontAtlas::addPage()
{
    auto* texture = new Texture2D();
    std::vector<unsigned char> clear(size_t(CacheTextureWidth) * CacheTextureHeight * 4, 0);
    if (!texture->initWithData(clear.data(), ssize_t(clear.size()), Texture2D::PixelFormat::RGBA8888, CacheTextureWidth,
                               CacheTextureHeight, Size(float(CacheTextureWidth), float(CacheTextureHeight)))) {
        texture->release();
        return false;
    }
    texture->setPremultipliedAlpha(true);
    // The number rises only once the texture exists, so a failure leaves the earlier page current
    // and pages are numbered 0, 1, 2 without gaps.
    _textures[++_currentPage] = texture;
    _penX = kPadding;
    _penY = kPadding;
    _rowHeight = 0;
    return true;
}

bool FontAtlas::renderGlyph(char32_t code)
{
    long width = 0, height = 0;
    Rect box;
    int advance = 0;
    unsigned char* bitmap = _font->getGlyphBitmap(uint32_t(code), width, height, box, advance);
    FontLetterDefinition def;
    def.xAdvance = advance;
    if (!bitmap || width > CacheTextureWidth - 2 * kPadding || height > CacheTextureHeight - 2 * kPadding) {
        _letters[code] = def; // remembered as missing so it is not rendered again
        return bitmap != nullptr;
    }
    if (_currentPage < 0 && !addPage())
        return false;
    // With the pen at 490 a width of 20 still fits (490 + 20 + 2 = 512), while 21 starts a new row
    // at x 2.
    if (_penX + width + kPadding > CacheTextureWidth) {
        _penX = kPadding;
        _penY += _rowHeight + kPadding;
        _rowHeight = 0;
    }
    if (_penY + height + kPadding > CacheTextureHeight) {
        if (!addPage())
            return false;
    }
    // A space has no pixels to upload but still gets a valid definition, so its advance counts.
    if (width > 0 && height > 0) {
        _scratch.resize(size_t(width) * height * 4);
        for (size_t i = 0, n = size_t(width) * height; i < n; ++i) {
            unsigned char c = bitmap[i];
            _scratch[i * 4 + 0] = c;
            _scratch[i * 4 + 1] = c;
            _scratch[i * 4 + 2] = c;
            _scratch[i * 4 + 3] = c;
        }
        _textures[_currentPage]->updateWithData(_scratch.data(), _penX, _penY, int(width), int(height));
    }
    def.U = float(_penX);
    def.V = float(_penY);
    def.width = float(width);
    def.height = float(height);
    def.offsetX = box.origin.x;
    // box.origin.y is negative above the baseline: an ascender of 23 and a y of -18 put the glyph
    // 5 pixels below the line's top.
    def.offsetY = _ascender + box.origin.y;
    def.textureID = _currentPage;
    def.validDefinition = true;
    _letters[code] = def;
    _penX += int(width) + kPadding;
    _rowHeight = std::max(_rowHeight, int(height));
    return true;
}

bool FontAtlas::prepareLetterDefinitions(const std::u32string& text)
{
    bool ok = true;
    // renderGlyph stands before "&& ok" so that one failure does not keep the later characters
    // from being rendered.
    for (char32_t code : text)
        if (!_letters.count(code))
            ok = renderGlyph(code) && ok;
    return ok;
}

bool FontAtlas::getLetterDefinitionForChar(char32_t utf32Char, FontLetterDefinition& letterDefinition)
{
    auto it = _letters.find(utf32Char);
    if (it == _letters.end())
        return false;
    letterDefinition = it->second;
    return letterDefinition.validDefinition;
}

} // namespace cocos2d
