#pragma once

namespace cocos2d {
class Texture2D;
}

// Where one character sits in a glyph atlas. Records live in their atlas for the whole run, so callers keep
// pointers to them.
struct TCharGlyph {
    cocos2d::Texture2D* texture = nullptr;
    int wide = 0;
    float uLeft = 0.f;
    float vTop = 0.f;
    float uRight = 0.f;
    float vBottom = 0.f;
    // The bitmap's origin as fractions of the cell.
    float offsetX = 0.f;
    float offsetY = 0.f;
};

// A source of glyphs for the map's own label renderer; this base has none.
class CCharTextureManagerObj {
public:
    virtual ~CCharTextureManagerObj() = default;
    // Callers pass wide = (code >= 128).
    virtual const TCharGlyph* getGlyph(unsigned code, bool wide);
};
