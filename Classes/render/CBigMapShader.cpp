/*
 * Turns the values kept by the setters into one upload: use() builds the program if needed, writes
 * the slots in table order and applies them with the kept transform.
 */
#include "render/CBigMapShader.h"

#include "render/EffectShaderPrograms.h"

#include "renderer/CCGLBackend.h"

namespace {

const char* const kBigMapTable[] = {"u_Transform", "u_Texture", "u_Texture1", "texttype",
                                    "color",       "subsize",   "suboffset"};

} // namespace

int CBigMapShader::init()
{
    return lookUp(kBigMapTable, 1, effectprograms::kTransformVertex, effectprograms::kAtlasAlphaTextureFragment);
}

int CBigMapShader::setTexture(int, cocos2d::Texture2D* texture)
{
    return bindAt(2, texture);
}

// The main texture and the transform keep their values.
void CBigMapShader::resetUniforms()
{
    m_texture1 = nullptr;
    m_textType = 0;
    m_colour = Colour{};
    m_subSize = {1, 1};
    m_subOffset = {0, 0};
}

void CBigMapShader::use()
{
    if (!cocos2d::isOpenGLBackend())
        return;
    if (!program() && init() != 0)
        return;
    setUniformMat4(0, transform());
    setMainTexture(m_texture);
    // A null is stored too; otherwise the mask of an earlier layer would stay in the program
    // state.
    bindAt(2, m_texture1);
    setUniformFloat(3, m_textType);
    setUniformVec4(4, m_colour.r, m_colour.g, m_colour.b, m_colour.a);
    setUniformVec2(5, m_subSize.x, m_subSize.y);
    setUniformVec2(6, m_subOffset.x, m_subOffset.y);
    CEffectShader::use(transform());
}
