/*
 * Loads a font file through FreeType and renders single characters to 8-bit coverage. All fonts
 * share one FreeType library, started on first use, and fonts from the same file share its bytes.
 * init sets up the face and, for an outline, a stroker; getGlyphBitmap later picks its path by
 * whether that stroker exists. FreeType measures in 1/64 pixel here, hence the factors of 64 and
 * the shifts by 6.
 */
#include "2d/CCFontFreeType.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cstring>
#include <map>

#include "2d/CCFontAtlas.h"
#include "base/CCConsole.h"
#include "renderer/CCResourceReader.h"

namespace cocos2d {

namespace {

FT_Library g_library = nullptr;

// Font files stay in memory while any face made from them lives (FreeType reads them lazily).
std::map<std::string, std::weak_ptr<std::vector<unsigned char>>>& fontFiles()
{
    static std::map<std::string, std::weak_ptr<std::vector<unsigned char>>> files;
    return files;
}

FT_Library library()
{
    if (!g_library && FT_Init_FreeType(&g_library) != 0)
        g_library = nullptr;
    return g_library;
}

// Writes the rows without gaps, as pitch, the byte distance between source rows, may be larger
// than the width. One-bit bitmaps are widened to 0 or 255, leftmost pixel in the highest bit: x =
// 10 reads byte 1 with mask 0x20.
void copyBitmap(const FT_Bitmap& bitmap, std::vector<unsigned char>& out)
{
    out.assign(size_t(bitmap.width) * bitmap.rows, 0);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        const unsigned char* src = bitmap.buffer + long(row) * bitmap.pitch;
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (unsigned x = 0; x < bitmap.width; ++x)
                out[size_t(row) * bitmap.width + x] = (src[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
        } else {
            memcpy(&out[size_t(row) * bitmap.width], src, bitmap.width);
        }
    }
}

} // namespace

FontFreeType* FontFreeType::create(const std::string& fontName, float fontSize, GlyphCollection glyphs,
                                   const char* customGlyphs, bool distanceFieldEnabled, int outline)
{
    auto* font = new FontFreeType();
    if (font->init(fontName, fontSize, outline)) {
        font->autorelease();
        return font;
    }
    delete font;
    return nullptr;
}

// FT_Done_FreeType also destroys the faces made from the library, so every font must be gone
// before this call. A font created afterwards starts the library again.
void FontFreeType::shutdownFreeType()
{
    if (g_library) {
        FT_Done_FreeType(g_library);
        g_library = nullptr;
    }
}

bool FontFreeType::init(const std::string& fontName, float fontSize, int outline)
{
    _fontName = fontName;
    _fontSize = fontSize;
    _outlineSize = outline > 0 ? outline : 0;
    if (!library() || fontSize <= 0 || fontSize > 1000) {
        logWarning("FontFreeType: cannot load font \"%s\" at size %g", fontName.c_str(), double(fontSize));
        return false;
    }
    std::string path = resolveResourcePath(fontName);
    // Gives null both for a path not seen before and for one whose last font is gone; either way
    // the file is read again.
    _fontData = fontFiles()[path].lock();
    if (!_fontData) {
        auto data = std::make_shared<std::vector<unsigned char>>();
        if (!readResourceFile(fontName, *data)) {
            logWarning("FontFreeType: cannot read font \"%s\"", fontName.c_str());
            return false;
        }
        _fontData = data;
        fontFiles()[path] = data;
    }
    // FreeType does not copy the bytes, so _fontData has to stay alive and unchanged as long as
    // the face does.
    if (FT_New_Memory_Face(library(), _fontData->data(), FT_Long(_fontData->size()), 0, &_face) != 0) {
        log("FontFreeType: \"%s\" is not a font", fontName.c_str());
        _face = nullptr;
        return false;
    }
    // A width of 0 means the same as the height, and at 72 dpi one point is one pixel: size 24.5
    // is passed as 1568.
    if (FT_Select_Charmap(_face, FT_ENCODING_UNICODE) != 0 ||
        FT_Set_Char_Size(_face, 0, FT_F26Dot6(fontSize * 64), 72, 72) != 0) {
        log("FontFreeType: \"%s\" has no Unicode map or size %g", fontName.c_str(), double(fontSize));
        return false;
    }
    _ascender = int(_face->size->metrics.ascender >> 6);
    // The descender is negative below the baseline, so subtracting adds it: (1472 + 384) >> 6 = 29
    // pixels.
    _lineHeight = int((_face->size->metrics.ascender - _face->size->metrics.descender) >> 6);
    if (_outlineSize > 0) {
        FT_Stroker_New(library(), &_stroker);
        FT_Stroker_Set(_stroker, FT_Fixed(_outlineSize * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    }
    return true;
}

// The body runs before the members are destroyed, so the face is closed while _fontData still
// holds its bytes.
FontFreeType::~FontFreeType()
{
    if (_stroker)
        FT_Stroker_Done(_stroker);
    if (_face)
        FT_Done_Face(_face);
}

const char* FontFreeType::getFontFamily() const
{
    return _face && _face->family_name ? _face->family_name : "";
}

bool FontFreeType::hasGlyph(uint32_t charCode) const
{
    // Index 0 is FreeType's glyph for missing characters.
    return _face && FT_Get_Char_Index(_face, charCode) != 0;
}

int FontFreeType::getHorizontalKerning(uint32_t left, uint32_t right) const
{
    if (!_face || !FT_HAS_KERNING(_face))
        return 0;
    FT_Vector kerning;
    if (FT_Get_Kerning(_face, FT_Get_Char_Index(_face, left), FT_Get_Char_Index(_face, right), FT_KERNING_DEFAULT,
                       &kerning) != 0)
        return 0;
    return int(kerning.x >> 6);
}

// Returns _bitmap's storage, one byte per pixel, which the next call overwrites. Null means a
// failure; a character the font lacks is no failure, as FreeType then renders glyph 0. outRect is
// relative to the baseline with y pointing down, so FreeType's upward top value is negated.
unsigned char* FontFreeType::getGlyphBitmap(uint32_t charCode, long& outWidth, long& outHeight, Rect& outRect,
                                            int& xAdvance)
{
    outWidth = outHeight = 0;
    xAdvance = 0;
    if (!_face)
        return nullptr;
    if (!_stroker) {
        if (FT_Load_Char(_face, charCode, FT_LOAD_RENDER | FT_LOAD_NO_AUTOHINT) != 0)
            return nullptr;
        FT_GlyphSlot slot = _face->glyph;
        copyBitmap(slot->bitmap, _bitmap);
        outWidth = long(slot->bitmap.width);
        outHeight = long(slot->bitmap.rows);
        outRect.setRect(float(slot->bitmap_left), float(-slot->bitmap_top), float(outWidth), float(outHeight));
        xAdvance = int(slot->metrics.horiAdvance >> 6);
    } else {
        // The stroker needs an outline, so bitmaps embedded in the font are refused here.
        if (FT_Load_Char(_face, charCode, FT_LOAD_NO_BITMAP | FT_LOAD_NO_AUTOHINT) != 0)
            return nullptr;
        FT_Glyph glyph;
        if (FT_Get_Glyph(_face->glyph, &glyph) != 0)
            return nullptr;
        xAdvance = int(_face->glyph->metrics.horiAdvance >> 6);
        // Takes the outer border, replacing the glyph with a shape grown by the outline. The last
        // argument of both calls frees the glyph they replace, which leaves one to free on either
        // path.
        if (FT_Glyph_StrokeBorder(&glyph, _stroker, 0, 1) != 0 ||
            FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
            FT_Done_Glyph(glyph);
            return nullptr;
        }
        auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
        copyBitmap(bitmapGlyph->bitmap, _bitmap);
        outWidth = long(bitmapGlyph->bitmap.width);
        outHeight = long(bitmapGlyph->bitmap.rows);
        outRect.setRect(float(bitmapGlyph->left), float(-bitmapGlyph->top), float(outWidth), float(outHeight));
        // Frees the bitmap as well, so the copy and the measurements have to be taken before.
        FT_Done_Glyph(glyph);
    }
    // An empty glyph (a space) still has an advance; hand back a valid pointer to nothing.
    if (_bitmap.empty())
        _bitmap.push_back(0);
    return _bitmap.data();
}

// The caller owns the returned reference; the atlas retains this font for as long as it lives.
FontAtlas* FontFreeType::createFontAtlas()
{
    auto* atlas = new FontAtlas(*this);
    return atlas;
}

} // namespace cocos2d
