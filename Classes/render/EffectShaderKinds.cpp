/*
 * Builds the effect shaders by kind. Each init pairs a table of uniform names with a vertex and a
 * fragment program and passes them to lookUp, together with the place of u_Texture in that table.
 * createEffectShader picks a maker by kind, and the maker constructs the class and runs init.
 */
#include "render/EffectShaderKinds.h"

#include "render/CEffectTexture.h"
#include "render/EffectShaderPrograms.h"

using namespace effectprograms;

namespace {

// drawWithEffectMaterial writes entries 0 and 2 to 5 of this table by number, so the order has to
// stay as it is.
const char* const kAtlasTable[] = {"u_Transform", "u_Texture", "gray", "color", "subsize", "suboffset"};
const char* const kWaterTable[] = {"u_Transform", "u_Texture", "color"};
// Without u_Layer1UV the texture sits at 2 here, not at 3 as in kLayerTable and kHaloTable.
const char* const kLayerSingleTable[] = {"u_MainTex_ST", "u_Layer1Rotate", "u_Texture", "u_Alpha"};
const char* const kLayerTable[] = {"u_MainTex_ST", "u_Layer1UV", "u_Layer1Rotate", "u_Texture"};
const char* const kHaloTable[] = {"u_MainTex_ST", "u_Layer1UV", "u_Layer1Rotate", "u_Texture", "u_Position", "u_Alpha"};
const char* const kRainTable[] = {"u_Texture", "u_Position", "u_MainTex_ST", "u_Alpha"};
const char* const kTestTable[] = {"u_Transform", "u_Texture", "u_mode", "color"};
const char* const kTransformTable[] = {"u_Texture", "u_Position", "u_Rotation", "u_Scale", "u_Alpha"};

template <class T> CEffectShader* made()
{
    auto* shader = new T();
    // A base class constructor cannot reach the override of init, so it is called once the object
    // is complete.
    shader->init();
    return shader;
}

} // namespace

int CNormalShader::init()
{
    return lookUp(kAtlasTable, 1, kTransformVertex, kAtlasGreyFragment);
}

int CWaterShader::init()
{
    return lookUp(kWaterTable, 1, kTransformVertex, kOpaqueTexelFragment);
}

int CVectexColTransMod::init()
{
    return lookUp(kLayerSingleTable, 2, kLayerUvSingleVertex, kAlphaScaledFragment);
}

int CCityLightShader::init()
{
    return lookUp(kLayerTable, 3, kLayerUvVertex, kPlainFragment);
}

int CBuildingShader::init()
{
    return lookUp(kLayerTable, 3, kIndentedLayerUvVertex, kIndentedPlainFragment);
}

int CHaloShader::init()
{
    return lookUp(kHaloTable, 3, kLayerUvOffsetVertex, kAlphaScaledFragment);
}

int CRainShader::init()
{
    return lookUp(kRainTable, 0, kOffsetScrollVertex, kAlphaScaledFragment);
}

int CTestShader::init()
{
    return lookUp(kTestTable, 1, kTransformVertex, kAlphaTestFragment);
}

int CTransformShader::init()
{
    return lookUp(kTransformTable, 0, kScaleRotateMoveVertex, kAlphaScaledFragment);
}

CEffectShader* createEffectShader(int kind)
{
    using Maker = CEffectShader* (*)();
    // The position in the array is the kind. An object made for kind 4 carries 3 in its own kind
    // field, as both entries construct the same class.
    static const Maker makers[] = {made<CNormalShader>,    made<CWaterShader>,     made<CVectexColTransMod>,
                                   made<CCityLightShader>, made<CCityLightShader>, made<CHaloShader>,
                                   made<CRainShader>,      made<CTestShader>,      made<CTransformShader>,
                                   made<CBigMapShader>,    made<CBattleShader>,    made<CCitySceneShader>,
                                   made<CSimBattleShader>};
    // The bound follows the array, but a new entry also needs kShaderKinds raised before
    // CSpecialEffectManager::getShader will ask for it.
    if (kind < 0 || kind >= static_cast<int>(sizeof(makers) / sizeof(makers[0])))
        return nullptr;
    return makers[kind]();
}
