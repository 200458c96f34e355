/*
 * Builds the battle map's atlas program and sets its mask and colours by slot. A slot number is a
 * place in the name table, so reordering the names would send values to the wrong uniforms.
 */
#include "render/CBattleShader.h"

#include "render/CEffectTexture.h"
#include "render/EffectShaderPrograms.h"

using namespace effectprograms;

namespace {

const char* const kBattleTable[] = {"u_Transform", "u_Texture", "maskcolor",    "color",
                                    "subsize",     "suboffset", "u_MaskTexture"};

} // namespace

int CBattleShader::init()
{
    return lookUp(kBattleTable, 1, kTransformVertex, kAtlasMaskFragment);
}

int CBattleShader::setMaskTexture(const CEffectTexture* texture)
{
    return bindAt(6, texture ? texture->texture() : nullptr);
}

int CBattleShader::setMaskColor(float r, float g, float b)
{
    return setUniformVec4(2, r, g, b, 1);
}

int CBattleShader::setColor(float r, float g, float b)
{
    return setUniformVec4(3, r, g, b, 1);
}
