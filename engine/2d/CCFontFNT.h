#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "math/CCGeometry.h"

namespace cocos2d {

// The glyph table of a bitmap font in the text form of the .fnt format: a "common" line with the line
// height, one "page" line per picture, one "char" line per glyph and optional "kerning" lines.
class BMFontConfiguration {
public:
    struct Glyph {
        Rect rect; // in the page picture, pixels from its top left
        float xOffset = 0.f;
        float yOffset = 0.f;
        float xAdvance = 0.f;
        int page = 0;
    };

    // False, with `error` naming the line and what is wrong with it, when the text is malformed. Page picture
    // names must be relative and stay inside the font's folder.
    bool parse(const std::string& text, std::string& error);
    // Reads and parses the file; the page names become paths next to it.
    bool loadFile(const std::string& path, std::string& error);
    // Parsed once per path; null (logged) when the file cannot be read or is malformed.
    static std::shared_ptr<const BMFontConfiguration> cached(const std::string& path);

    int getCommonHeight() const { return _commonHeight; }
    int getBase() const { return _base; }
    const std::vector<std::string>& getPages() const { return _pages; }
    const Glyph* glyph(char32_t code) const;
    float kerning(char32_t first, char32_t second) const;
    size_t getGlyphCount() const { return _glyphs.size(); }

private:
    bool parseLine(const std::string& tag, const std::string& rest, std::string& error);

    int _commonHeight = 0;
    int _base = 0;
    int _scaleW = 0;
    int _scaleH = 0;
    int _pageCount = -1;
    bool _haveCommon = false;
    std::vector<std::string> _pages;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<uint64_t, float> _kerning;
};

} // namespace cocos2d
