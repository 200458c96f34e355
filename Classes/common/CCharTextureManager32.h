#pragma once

#include "common/CCharTextureManagerObj.h"

#include <memory>

class GlyphAtlas;

// The glyphs of the game font at 32 pixels, for map labels and flags: rendered once each, then looked up.
class CCharTextureManager32 : public CCharTextureManagerObj {
public:
    static CCharTextureManager32* getInstance();
    ~CCharTextureManager32() override;

    const TCharGlyph* getGlyph(unsigned code, bool wide) override;
    const GlyphAtlas& atlas() const { return *m_atlas; }

private:
    CCharTextureManager32();
    std::unique_ptr<GlyphAtlas> m_atlas;
};
