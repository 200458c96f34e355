/*
 * Builds the city scene's program and sets its two pictures, colour and mode by place in the name
 * table. The class takes no main texture, so setMainTexture and setMainEffectTexture do nothing
 * here and the picture in slot 1 comes through setTexture.
 */
#include "render/CCitySceneShader.h"

#include "render/CEffectTexture.h"
#include "render/EffectShaderPrograms.h"

using namespace effectprograms;

namespace {

const char* const kCityTable[] = {"u_Transform", "u_Texture", "u_TextureAlpha", "color", "u_mode"};

} // namespace

int CCitySceneShader::init()
{
    return lookUp(kCityTable, 1, kTransformVertex, kAlphaTextureCutFragment);
}

int CCitySceneShader::setTexture(const CEffectTexture* texture)
{
    return bindAt(1, texture ? texture->texture() : nullptr);
}

int CCitySceneShader::setAlphaTexture(const CEffectTexture* texture)
{
    return bindAt(2, texture ? texture->texture() : nullptr);
}

int CCitySceneShader::setMode(float value)
{
    return setUniformFloat(4, value);
}

int CCitySceneShader::setColor(float r, float g, float b, float a)
{
    return setUniformVec4(3, r, g, b, a);
}
