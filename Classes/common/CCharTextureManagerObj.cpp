/*
 * Supplies the base lookup, which answers null for every character.
 */
#include "common/CCharTextureManagerObj.h"

const TCharGlyph* CCharTextureManagerObj::getGlyph(unsigned /*code*/, bool /*wide*/)
{
    return nullptr;
}
