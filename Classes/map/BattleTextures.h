#pragma once

#include "common/EffectTextureCache.h"

#include <string>

// Battle map pictures come from the battle-map texture cache, sharp and clamped (tiles and pieces meet edge
// to edge; a repeating edge would bleed the far side's pixels into the seams).
inline CEffectTexture* acquireBattleTexture(const std::string& path)
{
    constexpr unsigned kGlNearest = 0x2600;
    constexpr unsigned kGlClampToEdge = 0x812F;
    return CEffectTextureCache::getBattleMapCache()->acquire(path.c_str(), kGlNearest, kGlClampToEdge);
}
