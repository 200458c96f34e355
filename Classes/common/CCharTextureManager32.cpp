/*
 * Serves glyphs through one shared instance that passes lookups to its own size 32 atlas.
 */
#include "common/CCharTextureManager32.h"

#include "common/GlyphAtlas.h"

CCharTextureManager32* CCharTextureManager32::getInstance()
{
    static CCharTextureManager32* instance = new CCharTextureManager32();
    return instance;
}

CCharTextureManager32::CCharTextureManager32() : m_atlas(GlyphAtlas::createForGameFont(32)) {}

// Stays out of the header, where GlyphAtlas is only declared and unique_ptr could not delete it.
CCharTextureManager32::~CCharTextureManager32() = default;

const TCharGlyph* CCharTextureManager32::getGlyph(unsigned code, bool wide)
{
    return m_atlas->getGlyph(code, wide);
}
