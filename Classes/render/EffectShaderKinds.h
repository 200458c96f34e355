#pragma once

#include "render/CBigMapShader.h"
#include "render/CEffectShader.h"

// The effect shader classes (the big map's, kind 9, in render/CBigMapShader.h). Each builds its own program and uniform
// table; the kind field is the factory's kind except where two kinds share a class (3 and 4) or a class is made outside
// the factory.

#define VARKELM_EFFECT_SHADER(Name, Kind, Main)                                                                        \
    class Name : public CEffectShader {                                                                                \
    public:                                                                                                            \
        Name() : CEffectShader(Kind, MainTexture::Main) {}                                                             \
        int init() override;                                                                                           \
    };

VARKELM_EFFECT_SHADER(CNormalShader, 0, BindIfSet)
VARKELM_EFFECT_SHADER(CWaterShader, 1, EffectIfSet)
VARKELM_EFFECT_SHADER(CVectexColTransMod, 2, EffectUnlessSame)
VARKELM_EFFECT_SHADER(CCityLightShader, 3, EffectUnlessSame)
VARKELM_EFFECT_SHADER(CBuildingShader, 3, EffectUnlessSame)
VARKELM_EFFECT_SHADER(CHaloShader, 5, EffectUnlessSame)
VARKELM_EFFECT_SHADER(CRainShader, 6, EffectUnlessSame)
VARKELM_EFFECT_SHADER(CTestShader, 7, Bind)
VARKELM_EFFECT_SHADER(CTransformShader, 8, EffectUnlessSame)

#undef VARKELM_EFFECT_SHADER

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

// The card table's weather shader: the battle shader's programs and table under kind 12.
class CSimWeatherShader : public CBattleShader {
public:
    CSimWeatherShader() : CBattleShader(12) {}
};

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

// A new shader of the kind (0 to 12) after its init, also when its program failed; null for other kinds.
CEffectShader* createEffectShader(int kind);
