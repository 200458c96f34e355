#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/CCRef.h"

namespace cocos2d {

class FontFreeType;
class Texture2D;

// Where one glyph sits in the atlas and how it is placed on the line (pixels; offsetY from the line's top).
struct FontLetterDefinition {
    float U = 0;
    float V = 0;
    float width = 0;
    float height = 0;
    float offsetX = 0;
    float offsetY = 0;
    int textureID = 0;
    bool validDefinition = false;
    int xAdvance = 0;
};

// Glyphs of one font, rendered on first use into 512 x 512 RGBA pages (white with coverage as alpha,
// premultiplied); a full page is followed by a new one, earlier pages stay.
class FontAtlas : public Ref {
public:
    static const int CacheTextureWidth = 512;
    static const int CacheTextureHeight = 512;

    explicit FontAtlas(FontFreeType& font);
    ~FontAtlas() override;

    // Renders every character not yet in the atlas; false when a page could not be made.
    bool prepareLetterDefinitions(const std::u32string& text);
    bool getLetterDefinitionForChar(char32_t utf32Char, FontLetterDefinition& letterDefinition);

    Texture2D* getTexture(int slot) const;
    const std::unordered_map<int, Texture2D*>& getTextures() const { return _textures; }
    float getLineHeight() const { return _lineHeight; }
    float getAscender() const { return _ascender; }
    FontFreeType* getFont() const { return _font; }

private:
    bool addPage();
    bool renderGlyph(char32_t code);

    FontFreeType* _font;
    std::unordered_map<int, Texture2D*> _textures;
    std::unordered_map<char32_t, FontLetterDefinition> _letters;
    int _currentPage = -1;
    int _penX = 0;
    int _penY = 0;
    int _rowHeight = 0;
    float _lineHeight = 0;
    float _ascender = 0;
    std::vector<unsigned char> _scratch;
};

} // namespace cocos2d
