#include "render/CEffectShader.h"

#include "renderer/CCGLBackend.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCTexture2D.h"
#include "renderer/ccGLStateCache.h"

#include <epoxy/gl.h>

cocos2d::GLProgram* CEffectShader::program()
{
    // The engine's textured, vertex-coloured program. The flag text's colour of 255 saturates in the
    // framebuffer while the glyph's alpha still shapes it.
    // Looked up on each use: the cache rebuilds its programs with a new context.
    if (!cocos2d::isOpenGLBackend())
        return nullptr;
    return cocos2d::GLProgramCache::getInstance()->getGLProgram(cocos2d::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
}

void CEffectShader::setTexture(cocos2d::Texture2D* texture)
{
    m_texture = texture;
}

void CEffectShader::use()
{
    cocos2d::GLProgram* shader = program();
    if (!shader)
        return;
    shader->use();
    shader->setUniformsForBuiltins(m_transform);
    cocos2d::GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    cocos2d::GL::bindTexture2D(m_texture ? m_texture->getName() : 0);
}
