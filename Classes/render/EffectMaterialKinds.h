/*
 * Declares the material classes through two macros that differ only in whether the class overrides
 * setInitialUniforms. Each class hands its base a material kind and a shader kind, and several
 * materials name the same shader kind: 2 appears for five of them.
 */
#pragma once

#include "render/CEffectMaterial.h"

// The eighteen materials by kind; those that set first values override setInitialUniforms.

#define VARKELM_EFFECT_MATERIAL(Name, Kind, ShaderKind)                                                                \
    class Name : public CEffectMaterial {                                                                              \
    public:                                                                                                            \
        Name() : CEffectMaterial(Kind, ShaderKind) {}                                                                  \
    };
// The override is only declared here, so each class made with this macro needs a definition of
// setInitialUniforms in a source file, or the program does not link.
#define VARKELM_EFFECT_MATERIAL_WITH_VALUES(Name, Kind, ShaderKind)                                                    \
    class Name : public CEffectMaterial {                                                                              \
    public:                                                                                                            \
        Name() : CEffectMaterial(Kind, ShaderKind) {}                                                                  \
                                                                                                                       \
    protected:                                                                                                         \
        void setInitialUniforms() override;                                                                            \
    };

// The first number is the material kind and the second the shader kind; both are plain integers,
// so a swap compiles. CWaterMaterial is material 3 on shader 1, while shader 3 belongs to material
// 2. Material kinds run from 0 to 17 without gaps, and a further one also needs a larger
// kMaterialKinds, or acquireMaterial returns null for it.
VARKELM_EFFECT_MATERIAL(CNormalMaterial, 0, 0)
VARKELM_EFFECT_MATERIAL_WITH_VALUES(CWaterFallMaterial, 1, 2)
VARKELM_EFFECT_MATERIAL_WITH_VALUES(CCityLightMaterial, 2, 3)
VARKELM_EFFECT_MATERIAL_WITH_VALUES(CWaterMaterial, 3, 1)
VARKELM_EFFECT_MATERIAL_WITH_VALUES(CBuildingMaterial, 4, 2)
VARKELM_EFFECT_MATERIAL_WITH_VALUES(CHaloMaterial, 5, 5)
VARKELM_EFFECT_MATERIAL_WITH_VALUES(CRainMaterial, 6, 6)
VARKELM_EFFECT_MATERIAL_WITH_VALUES(CRainMeshMaterial, 7, 2)
VARKELM_EFFECT_MATERIAL(CTestMaterial, 8, 7)
VARKELM_EFFECT_MATERIAL(CBombMaterial, 9, 8)
VARKELM_EFFECT_MATERIAL(CWaterSmokeMaterial, 10, 2)
VARKELM_EFFECT_MATERIAL(CRiverMaterial, 11, 2)
VARKELM_EFFECT_MATERIAL(CSkyFireMaterial, 12, 8)
VARKELM_EFFECT_MATERIAL(CLaunchFireMaterial, 13, 1)
VARKELM_EFFECT_MATERIAL(CBigMapMaterial, 14, 9)
VARKELM_EFFECT_MATERIAL(CBattleMapMaterial, 15, 10)
VARKELM_EFFECT_MATERIAL(CCitySceneMaterial, 16, 11)
VARKELM_EFFECT_MATERIAL(CSimBattleMapMaterial, 17, 12)

#undef VARKELM_EFFECT_MATERIAL
#undef VARKELM_EFFECT_MATERIAL_WITH_VALUES
