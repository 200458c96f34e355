/*
 * Compiles a GL program, records where its inputs live and passes values by table slot to the
 * engine's program state, which uploads them when it is applied. lookUp() comes first, from a
 * class's init(); until it succeeds the program state is null and the uniform setters do nothing
 * yet still return 0. While a key is being signed nothing is applied, and foldDrawState() adds the
 * stored values to the key instead. The base class has its own path: use() without a matrix
 * prepares an engine program and m_labelTexture for the labels.
 */
#include "render/CEffectShader.h"

#include "render/CEffectGeometry.h"
#include "render/CEffectTexture.h"

#include "renderer/CCCustomCommand.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCTexture2D.h"
#include "renderer/ccGLStateCache.h"

#include <epoxy/gl.h>

using cocos2d::GLProgram;
using cocos2d::GLProgramState;

CEffectShader::CEffectShader(int kind, MainTexture main) : m_kind(kind), m_main(main) {}

CEffectShader::~CEffectShader()
{
    if (m_programState)
        m_programState->release();
    if (m_program)
        m_program->release();
}

int CEffectShader::createProgram(const char* vertexText, const char* fragmentText)
{
    GLProgram* program = GLProgram::createWithByteArrays(vertexText, fragmentText);
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(program);
    if (!program || !state)
        return 1;
    // The create calls hand out objects the caller does not own, so these references keep both
    // alive until the destructor gives them back. The members are set only once both exist, so a
    // failed build leaves them unchanged.
    program->retain();
    state->retain();
    m_program = program;
    m_programState = state;
    return 0;
}

int CEffectShader::lookUp(const char* const* names, int count, int mainIndex, const char* vertexText,
                          const char* fragmentText)
{
    if (createProgram(vertexText, fragmentText) != 0)
        return 1;
    m_positionLocation = m_program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION);
    m_texCoordLocation = m_program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD);
    m_colorLocation = m_program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR);
    // Name i goes to slot i. Slots past count keep 0, which is a valid location and not a sign for
    // none, so callers must stay within their class's table: five names fill slots 0 to 4.
    for (int i = 0; i < count; ++i)
        m_uniforms[static_cast<std::size_t>(i)] = m_program->getUniformLocationForName(names[i]);
    m_mainTextureIndex = mainIndex;
    return 0;
}

int CEffectShader::uniformLocation(int index) const
{
    return index >= 0 && index < kUniformSlots ? m_uniforms[static_cast<std::size_t>(index)] : -1;
}

int CEffectShader::use(const cocos2d::Mat4& modelView)
{
    // A signed draw only asks what the values are.
    if (m_programState && !effectSigning())
        m_programState->apply(modelView);
    return 0;
}

int CEffectShader::bindAt(int index, cocos2d::Texture2D* texture)
{
    if (m_programState && index >= 0 && index < kUniformSlots)
        m_programState->setUniformTexture(uniformLocation(index), texture);
    return 0;
}

int CEffectShader::setTexture(int index, cocos2d::Texture2D* texture)
{
    return bindAt(index, texture);
}

int CEffectShader::setEffectTexture(int index, const CEffectTexture* texture)
{
    // Goes through the virtual setTexture(), so a class that redirects indexed textures redirects
    // this one too.
    return setTexture(index, texture ? texture->texture() : nullptr);
}

int CEffectShader::setMainTexture(cocos2d::Texture2D* texture)
{
    // bindAt() and not setTexture(), because a class may redirect the indexed call: CBigMapShader
    // sends every index to slot 2, while its main texture belongs in slot 1.
    if (m_main == MainTexture::Bind || (m_main == MainTexture::BindIfSet && texture))
        bindAt(m_mainTextureIndex, texture);
    return 0;
}

int CEffectShader::setMainEffectTexture(const CEffectTexture* texture)
{
    cocos2d::Texture2D* engineTexture = texture ? texture->texture() : nullptr;
    switch (m_main) {
    case MainTexture::Bind:
        return bindAt(m_mainTextureIndex, engineTexture);
    case MainTexture::BindIfSet:
    case MainTexture::EffectIfSet:
        // The test is on the wrapper: a non-null effect texture without an engine texture still
        // binds null.
        return texture ? bindAt(m_mainTextureIndex, engineTexture) : 0;
    case MainTexture::EffectUnlessSame:
        // The calls A, A, null, A store A, skip the repeat, store null and store A again; null is
        // never skipped, so the slot can be cleared.
        if (texture && engineTexture && engineTexture == m_lastMain)
            return 0;
        m_lastMain = engineTexture;
        return bindAt(m_mainTextureIndex, engineTexture);
    case MainTexture::None:
        break;
    }
    return 0;
}

// Params comes in parentheses so that its commas do not split the macro's arguments, and its first
// parameter has to be called index, since the guard uses that name. An index outside 0 to 19 is
// dropped.
#define VARKELM_SHADER_SETTER(Name, Params, Call)                                                                      \
    int CEffectShader::Name Params                                                                                     \
    {                                                                                                                  \
        if (m_programState && index >= 0 && index < kUniformSlots)                                                     \
            m_programState->Call;                                                                                      \
        return 0;                                                                                                      \
    }

VARKELM_SHADER_SETTER(setUniformMat4, (int index, const cocos2d::Mat4& value),
                      setUniformMat4(uniformLocation(index), value))
VARKELM_SHADER_SETTER(setUniformVec4, (int index, float x, float y, float z, float w),
                      setUniformVec4(uniformLocation(index), cocos2d::Vec4(x, y, z, w)))
VARKELM_SHADER_SETTER(setUniformVec3, (int index, float x, float y, float z),
                      setUniformVec3(uniformLocation(index), cocos2d::Vec3(x, y, z)))
VARKELM_SHADER_SETTER(setUniformVec2, (int index, float x, float y),
                      setUniformVec2(uniformLocation(index), cocos2d::Vec2(x, y)))
VARKELM_SHADER_SETTER(setUniformFloat, (int index, float value), setUniformFloat(uniformLocation(index), value))
VARKELM_SHADER_SETTER(setUniformInt, (int index, int value), setUniformInt(uniformLocation(index), value))

#undef VARKELM_SHADER_SETTER

std::uint64_t CEffectShader::foldDrawState(std::uint64_t key) const
{
    // The base has no program state, so its key rests on the transform and the label texture's
    // pointer; the pixels are not folded.
    if (m_programState)
        key = m_programState->foldValues(key);
    key = cocos2d::foldContentKey(key, m_transform.m, sizeof m_transform.m);
    return cocos2d::foldContentKey(key, &m_labelTexture, sizeof m_labelTexture);
}

int CEffectShader::applyUniforms()
{
    if (m_programState && !effectSigning())
        m_programState->applyUniforms();
    return 0;
}

void CEffectShader::use()
{
    // The flag text's colour of 255 saturates in the framebuffer while the glyph's alpha still shapes it.
    // Looked up on each use: the cache rebuilds its programs with a new context.
    if (!cocos2d::isOpenGLBackend())
        return;
    GLProgram* shader =
        cocos2d::GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    if (!shader)
        return;
    m_positionLocation = shader->getAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION);
    m_texCoordLocation = shader->getAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD);
    m_colorLocation = shader->getAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR);
    if (effectSigning())
        return;
    // The program must be current before the matrices are uploaded, since GL writes uniforms to
    // the program in use.
    shader->use();
    shader->setUniformsForBuiltins(m_transform);
    cocos2d::GL::blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Without a label texture, name 0 is bound. The texture is held as a plain pointer, so its
    // owner must keep it alive until here.
    cocos2d::GL::bindTexture2D(m_labelTexture ? m_labelTexture->getName() : 0);
}
