#pragma once

#include "render/CBattleShader.h"
#include "render/CBigMapShader.h"
#include "render/CCitySceneShader.h"
#include "render/CSimBattleShader.h"
#include "render/CSimWeatherShader.h"
#include "render/CEffectShader.h"

// The effect shader classes (those with calls of their own in files of their own). Each builds its own program and
// uniform table; the kind field is the factory's kind except where two kinds share a class (3 and 4) or a class is made
// outside the factory.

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

// A new shader of the kind (0 to 12) after its init, also when its program failed; null for other kinds.
CEffectShader* createEffectShader(int kind);
