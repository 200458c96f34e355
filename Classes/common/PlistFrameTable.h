#pragma once

#include <cstdint>
#include <map>
#include <string>

// One frame of an atlas: its key text as written (at most 63 bytes), its pixel rectangle and the same
// rectangle in texture coordinates.
struct PlistFrame {
    char keyText[64] = {};
    float x = 0, y = 0, w = 0, h = 0;
    float texLeft = 0, texTop = 0, texRight = 0, texBottom = 0;
};

// The frame list of one atlas .plist, without its picture: frames by number (a numeric base name) or by the
// nameHash of the base name.
class CPlistFrameTable {
public:
    explicit CPlistFrameTable(const std::string& path);
    // Reads a plist text directly (what the constructor does once the file is read).
    static CPlistFrameTable fromText(const std::string& text);

    const PlistFrame* findFrame(std::int32_t key) const;
    const PlistFrame* findFrameByName(const char* name) const;

    // The key of a frame's key text: its base name read as a number when it is one, else its nameHash.
    static std::int32_t frameKey(const char* keyText);

    size_t size() const { return _frames.size(); }
    float textureWidth() const { return _textureWidth; }
    float textureHeight() const { return _textureHeight; }

private:
    CPlistFrameTable() = default;
    void read(const std::string& text);

    std::map<std::int32_t, PlistFrame> _frames;
    float _textureWidth = 0;
    float _textureHeight = 0;
};
