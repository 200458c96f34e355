#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "2d/CCFont.h"
#include "math/CCGeometry.h"

struct FT_FaceRec_;
struct FT_StrokerRec_;

namespace cocos2d {

// A TrueType or OpenType face at one pixel size, rendered through FreeType.
class FontFreeType : public Font {
public:
    // Null, with the path in the log, when the file is missing or no font.
    static FontFreeType* create(const std::string& fontName, float fontSize, GlyphCollection glyphs,
                                const char* customGlyphs, bool distanceFieldEnabled = false, int outline = 0);
    static void shutdownFreeType();

    // The 8-bit coverage bitmap of a character (valid until the next call) with its size, its box (origin x =
    // left bearing, origin y = minus the top bearing) and its advance; null when the font cannot render it.
    // With an outline size the bitmap covers the stroked outline and the glyph together.
    unsigned char* getGlyphBitmap(uint32_t charCode, long& outWidth, long& outHeight, Rect& outRect, int& xAdvance);
    bool hasGlyph(uint32_t charCode) const;
    int getHorizontalKerning(uint32_t left, uint32_t right) const;

    FontAtlas* createFontAtlas() override;
    int getFontMaxHeight() const override { return _lineHeight; }
    int getFontAscender() const { return _ascender; }
    float getFontSize() const { return _fontSize; }
    int getOutlineSize() const { return _outlineSize; }
    bool isDistanceFieldEnabled() const { return false; }
    const std::string& getFontName() const { return _fontName; }
    const char* getFontFamily() const;

    ~FontFreeType() override;

private:
    FontFreeType() = default;
    bool init(const std::string& fontName, float fontSize, int outline);

    FT_FaceRec_* _face = nullptr;
    FT_StrokerRec_* _stroker = nullptr;
    std::shared_ptr<std::vector<unsigned char>> _fontData;
    std::string _fontName;
    float _fontSize = 0;
    int _outlineSize = 0;
    int _lineHeight = 0;
    int _ascender = 0;
    std::vector<unsigned char> _bitmap;
};

} // namespace cocos2d
