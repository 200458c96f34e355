#include "render/CBigMapShader.h"

#include "renderer/CCGLBackend.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCTexture2D.h"
#include "renderer/ccGLStateCache.h"

#include <epoxy/gl.h>

namespace {

constexpr const char* kProgramKey = "varkelm_bigmap";

const char* kVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_Transform;
varying vec4 v_color;
varying vec2 v_texCoord;
void main()
{
    gl_Position = u_Transform * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// The whole part of a texture coordinate is kept and its fraction lands in the chosen cell of the sheet, so a
// mesh whose coordinates repeat over many units still shows one animation frame in every repeat.
const char* kFragment = R"(
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_Texture;
uniform sampler2D u_Texture1;
uniform float texttype;
uniform vec4 color;
uniform vec2 subsize;
uniform vec2 suboffset;
void main()
{
    vec2 t = floor(v_texCoord) + fract(v_texCoord) * subsize + suboffset * subsize;
    vec4 texel = texture2D(u_Texture, t);
    if (texttype >= 1.0)
        texel.a = texture2D(u_Texture1, t).a;
    if (texel.a < 0.01)
        discard;
    gl_FragColor = texel * v_color * color;
}
)";

cocos2d::GLProgram* bigMapProgram()
{
    using cocos2d::GLProgramCache;
    // Kept in the engine's cache, which drops its programs with a lost context; built again then.
    cocos2d::GLProgram* program = GLProgramCache::getInstance()->getGLProgram(kProgramKey);
    if (program)
        return program;
    program = cocos2d::GLProgram::createWithByteArrays(kVertex, kFragment);
    if (program)
        GLProgramCache::getInstance()->addGLProgram(program, kProgramKey);
    return program;
}

// The uniforms by index, looked up once per linked program.
struct Locations {
    GLuint program = 0;
    GLint transform = -1, texture = -1, texture1 = -1, textType = -1, colour = -1, subSize = -1, subOffset = -1;
};

const Locations& locationsOf(GLuint program)
{
    static Locations at;
    if (at.program == program)
        return at;
    at.program = program;
    at.transform = glGetUniformLocation(program, "u_Transform");
    at.texture = glGetUniformLocation(program, "u_Texture");
    at.texture1 = glGetUniformLocation(program, "u_Texture1");
    at.textType = glGetUniformLocation(program, "texttype");
    at.colour = glGetUniformLocation(program, "color");
    at.subSize = glGetUniformLocation(program, "subsize");
    at.subOffset = glGetUniformLocation(program, "suboffset");
    return at;
}

} // namespace

void CBigMapShader::setTexture(cocos2d::Texture2D* texture)
{
    m_texture = texture;
    CEffectShader::setTexture(texture);
}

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
    cocos2d::GLProgram* program = bigMapProgram();
    if (!program)
        return;
    program->use();
    const Locations& at = locationsOf(program->getProgram());
    glUniformMatrix4fv(at.transform, 1, GL_FALSE, transform().m);
    glUniform1i(at.texture, 0);
    glUniform1i(at.texture1, 1);
    glUniform1f(at.textType, m_textType);
    glUniform4f(at.colour, m_colour.r, m_colour.g, m_colour.b, m_colour.a);
    glUniform2f(at.subSize, m_subSize.x, m_subSize.y);
    glUniform2f(at.subOffset, m_subOffset.x, m_subOffset.y);
    cocos2d::GL::bindTexture2DN(1, m_texture1 ? m_texture1->getName() : 0);
    cocos2d::GL::bindTexture2DN(0, m_texture ? m_texture->getName() : 0);
}
