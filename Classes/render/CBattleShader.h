#pragma once

#include "render/CEffectShader.h"

// The battle map's atlas shader with a mask picture and a key colour.
class CBattleShader : public CEffectShader {
public:
    CBattleShader() : CBattleShader(10) {}
    int init() override;
    virtual int setMaskTexture(const CEffectTexture* texture);
    virtual int setMaskColor(float r, float g, float b);
    virtual int setColor(float r, float g, float b);

protected:
    explicit CBattleShader(int kind) : CEffectShader(kind, MainTexture::Bind) {}
};
