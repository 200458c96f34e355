#pragma once

#include "common/CCharTextureManagerObj.h"

#include <memory>

class GlyphAtlas;

// The glyphs of the game font at 16 pixels, for map labels and flags: rendered once each, then looked up.
class CCharTextureManager16 : public CCharTextureManagerObj {
public:
    static CCharTextureManager16* getInstance();
    ~CCharTextureManager16() override;

    const TCharGlyph* getGlyph(unsigned code, bool wide) override;
    const GlyphAtlas& atlas() const { return *m_atlas; }

private:
    CCharTextureManager16();
    std::unique_ptr<GlyphAtlas> m_atlas;
};
