/*
 * Serves glyphs through one shared instance that passes lookups to its own size 16 atlas.
 */
#include "common/CCharTextureManager16.h"

#include "common/GlyphAtlas.h"

CCharTextureManager16* CCharTextureManager16::getInstance()
{
    static CCharTextureManager16* instance = new CCharTextureManager16();
    return instance;
}

CCharTextureManager16::CCharTextureManager16() : m_atlas(GlyphAtlas::createForGameFont(16)) {}

// Defined here, where GlyphAtlas is complete, as unique_ptr needs to delete it.
CCharTextureManager16::~CCharTextureManager16() = default;

const TCharGlyph* CCharTextureManager16::getGlyph(unsigned code, bool wide)
{
    return m_atlas->getGlyph(code, wide);
}
