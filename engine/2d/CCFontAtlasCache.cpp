/*
 * Finds an atlas by a text key made of path, size and outline; on a miss it loads the font and
 * keeps the new atlas under that key.
 */
#include "2d/CCFontAtlasCache.h"

#include <cstdio>

#include "2d/CCFontAtlas.h"
#include "2d/CCFontFreeType.h"

namespace cocos2d {

namespace {

// Never destroyed: atlases live until the process ends, and stay reachable for the leak checker.
std::unordered_map<std::string, FontAtlas*>& atlases()
{
    static auto* map = new std::unordered_map<std::string, FontAtlas*>();
    return *map;
}

} // namespace

FontAtlas* FontAtlasCache::getFontAtlasTTF(const std::string& fontFilePath, float fontSize, int outlineSize)
{
    char size[64];
    // Sizes differ only to two decimals: 24 and 24.001 both give "|24.00|0" and share one atlas.
    std::snprintf(size, sizeof(size), "|%.2f|%d", double(fontSize), outlineSize);
    std::string key = fontFilePath + size;
    auto it = atlases().find(key);
    if (it != atlases().end())
        return it->second;
    FontFreeType* font =
        FontFreeType::create(fontFilePath, fontSize, GlyphCollection::DYNAMIC, nullptr, false, outlineSize);
    if (!font)
        return nullptr;
    // The map takes over the atlas's first reference, which purgeCachedData releases; the atlas
    // itself retains the autoreleased font.
    FontAtlas* atlas = font->createFontAtlas();
    atlases().emplace(key, atlas);
    return atlas;
}

void FontAtlasCache::purgeCachedData()
{
    for (auto& [key, atlas] : atlases())
        atlas->release();
    atlases().clear();
}

} // namespace cocos2d
