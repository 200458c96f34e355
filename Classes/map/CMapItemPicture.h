#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CEffectTexture;

// The drawn frame of a map item picture: its texture, the quad's size and anchor in pixels and the texture
// rectangle.
struct CMapItemFrame {
    CEffectTexture* texture = nullptr;
    std::string textureName; // "mapitem/pic/..."
    float width = 0, height = 0, anchorX = 0, anchorY = 0;
    float l = 0, t = 0, r = 1, b = 1;
};

// A map item's picture file ("sprite" with one "sequence" of frames; the last frame counts), shared by every
// item that names the same file.
struct CMapItemPicture {
    std::uint32_t key = 0;
    float width = 0, height = 0, anchorX = 0, anchorY = 0;
    std::unique_ptr<CMapItemFrame> frame; // null when the file is missing or does not parse
};

// Reads a picture file's text; false (and no frame) when it is not a picture file or names a texture outside
// "mapitem/pic/". Missing numbers read as 0. The texture is not loaded here.
bool ReadMapItemPicture(const std::string& text, const char* sourceName, CMapItemPicture& picture);

// The process-wide picture cache, by the name hash of the path; the battle's tear-down clears it.
CMapItemPicture* GetMapItemPicture(const std::string& path);
void ClearMapItemPictureCache();
int MapItemPictureCount();
