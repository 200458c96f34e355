#pragma once

#include "render/CEffectShader.h"

#include <vector>

// A shader without a program that counts the pictures bound through it: whether and what a drawing bound.
class EffectShowProbe : public CEffectShader {
public:
    int setMainEffectTexture(const CEffectTexture* texture) override
    {
        ++textures;
        bound.push_back(texture);
        return 0;
    }
    int setMainTexture(cocos2d::Texture2D*) override
    {
        ++engineTextures;
        return 0;
    }

    int textures = 0;
    int engineTextures = 0;
    std::vector<const CEffectTexture*> bound;
};
