#pragma once

#include "render/CEffectShader.h"

// The auto battle's shader in pixel space (origin top left, y downwards), with a brightness and a key colour.
class CSimBattleShader : public CEffectShader {
public:
    CSimBattleShader() : CEffectShader(12, MainTexture::Bind) {}
    int init() override;
    int setViewSize(float width, float height);
    int setTranslate(float x, float y, float z);
    int setColor(float r, float g, float b, float a);
    int setBrightness(float value);
    int setBrightAlpha(float value);
    float m_bright[4] = {1, 1, 1, 1};
};
