#pragma once

#include "render/CEffectShader.h"

// The city scene's shader: a picture cut by an alpha picture; textures are set by its own calls only.
class CCitySceneShader : public CEffectShader {
public:
    CCitySceneShader() : CEffectShader(11, MainTexture::None) {}
    int init() override;
    using CEffectShader::setTexture;
    virtual int setTexture(const CEffectTexture* texture);
    virtual int setAlphaTexture(const CEffectTexture* texture);
    virtual int setMode(float value);
    virtual int setColor(float r, float g, float b, float a);
};
