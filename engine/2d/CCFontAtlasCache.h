#pragma once

#include <string>
#include <unordered_map>

namespace cocos2d {

class FontAtlas;

// Glyph atlases shared by every label of one font file, size and outline.
class FontAtlasCache {
public:
    // Null (logged by the font) when the font cannot be loaded. Not retained for the caller.
    static FontAtlas* getFontAtlasTTF(const std::string& fontFilePath, float fontSize, int outlineSize);
    static void purgeCachedData();
};

} // namespace cocos2d
