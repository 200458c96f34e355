#pragma once

#include "common/EffectTextureCache.h"
#include "common/TextureModes.h"

#include <string>

// Battle map pictures come from the battle-map texture cache, sharp and clamped (tiles and pieces meet edge
// to edge; a repeating edge would bleed the far side's pixels into the seams).
inline CEffectTexture* acquireBattleTexture(const std::string& path)
{
    return CEffectTextureCache::getBattleMapCache()->acquire(path.c_str(), texturemode::kNearest,
                                                             texturemode::kClampToEdge);
}

// The battle UI atlas and the black mask that shadows, markers, bars, labels and floating texts draw with.
// The battle set-up takes them (holdBattleSpriteTextures) and the tear-down forgets them before it empties
// the battle map's cache; drawing before a set-up takes them on first use.
struct TBattleSpriteTextures {
    CEffectTexture* atlas = nullptr; // battlesprite/BattleSprite_1.png
    CEffectTexture* black = nullptr; // battlesprite/black.jpg
};

inline TBattleSpriteTextures& battleSpriteTextures()
{
    static TBattleSpriteTextures textures;
    return textures;
}

inline const TBattleSpriteTextures& holdBattleSpriteTextures()
{
    TBattleSpriteTextures& t = battleSpriteTextures();
    if (t.atlas == nullptr)
        t.atlas = acquireBattleTexture("battlesprite/BattleSprite_1.png");
    if (t.black == nullptr)
        t.black = acquireBattleTexture("battlesprite/black.jpg");
    return t;
}

inline void forgetBattleSpriteTextures()
{
    battleSpriteTextures() = TBattleSpriteTextures{};
}
