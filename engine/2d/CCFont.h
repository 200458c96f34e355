#pragma once

#include "base/CCRef.h"

namespace cocos2d {

class FontAtlas;

enum class GlyphCollection { DYNAMIC, NEHE, ASCII, CUSTOM };

// A source of glyphs for labels.
class Font : public Ref {
public:
    virtual FontAtlas* createFontAtlas() = 0;
    virtual int getFontMaxHeight() const { return 0; }
};

} // namespace cocos2d
