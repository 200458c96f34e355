#include "renderer/CCGLProgramState.h"

#include <cstring>

#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCTexture2D.h"
#include "renderer/ccGLStateCache.h"

namespace cocos2d {

namespace {

// Never destroyed: the states live until the process ends, and stay reachable for the leak checker.
std::unordered_map<GLProgram*, GLProgramState*>& sharedStates()
{
    static auto* states = new std::unordered_map<GLProgram*, GLProgramState*>();
    return *states;
}

uint64_t g_valueGeneration = 0;

} // namespace

uint64_t GLProgramState::getValueGeneration()
{
    return g_valueGeneration;
}

GLProgramState* GLProgramState::create(GLProgram* glprogram)
{
    auto* state = new GLProgramState();
    if (state->init(glprogram)) {
        state->autorelease();
        return state;
    }
    delete state;
    return nullptr;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* glprogram)
{
    if (!glprogram)
        return nullptr;
    auto& states = sharedStates();
    auto it = states.find(glprogram);
    if (it != states.end())
        return it->second;
    GLProgramState* state = create(glprogram);
    if (state) {
        state->retain();
        states.emplace(glprogram, state);
    }
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& glProgramName)
{
    return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(glProgramName));
}

void GLProgramState::clearSharedStates()
{
    auto states = std::move(sharedStates());
    sharedStates().clear();
    for (auto& [program, state] : states)
        state->release();
}

bool GLProgramState::init(GLProgram* glprogram)
{
    if (!glprogram)
        return false;
    setGLProgram(glprogram);
    return true;
}

GLProgramState::~GLProgramState()
{
    for (auto& [location, value] : _uniforms)
        if (value.texture)
            value.texture->release();
    if (_glprogram)
        _glprogram->release();
}

void GLProgramState::setGLProgram(GLProgram* glprogram)
{
    if (glprogram == _glprogram)
        return;
    ++g_valueGeneration;
    if (glprogram)
        glprogram->retain();
    if (_glprogram)
        _glprogram->release();
    _glprogram = glprogram;
}

void GLProgramState::apply(const Mat4& modelView)
{
    applyGLProgram(modelView);
    applyAttributes();
    applyUniforms();
}

void GLProgramState::applyGLProgram(const Mat4& modelView)
{
    if (!_glprogram)
        return;
    _glprogram->use();
    _glprogram->setUniformsForBuiltins(modelView);
}

void GLProgramState::applyUniforms()
{
    if (!_glprogram)
        return;
    _glprogram->use();
    for (auto& [location, v] : _uniforms) {
        switch (v.type) {
        case UniformValue::Type::Int:
            _glprogram->setUniformLocationWith1i(location, v.intValue);
            break;
        case UniformValue::Type::Float:
            _glprogram->setUniformLocationWith1f(location, v.floats[0]);
            break;
        case UniformValue::Type::Vec2:
            _glprogram->setUniformLocationWith2f(location, v.floats[0], v.floats[1]);
            break;
        case UniformValue::Type::Vec3:
            _glprogram->setUniformLocationWith3f(location, v.floats[0], v.floats[1], v.floats[2]);
            break;
        case UniformValue::Type::Vec4:
            _glprogram->setUniformLocationWith4fv(location, v.floats, 1);
            break;
        case UniformValue::Type::Mat4:
            _glprogram->setUniformLocationWithMatrix4fv(location, v.floats, 1);
            break;
        case UniformValue::Type::Texture:
            GL::bindTexture2DN(v.textureUnit, v.texture ? v.texture->getName() : v.textureName);
            _glprogram->setUniformLocationWith1i(location, GLint(v.textureUnit));
            break;
        }
    }
    // Leave unit 0 active so later binds of the main texture land where samplers expect them.
    GL::activeTexture(0x84C0 /* GL_TEXTURE0 */);
}

GLint GLProgramState::locationOf(const std::string& name) const
{
    return _glprogram ? _glprogram->getUniformLocation(name) : -1;
}

UniformValue* GLProgramState::slot(GLint location, UniformValue::Type type)
{
    if (location < 0)
        return nullptr;
    ++g_valueGeneration;
    UniformValue& v = _uniforms[location];
    if (v.type == UniformValue::Type::Texture && type != UniformValue::Type::Texture && v.texture) {
        v.texture->release();
        v.texture = nullptr;
    }
    v.type = type;
    return &v;
}

const UniformValue* GLProgramState::getUniformValue(GLint uniformLocation) const
{
    auto it = _uniforms.find(uniformLocation);
    return it == _uniforms.end() ? nullptr : &it->second;
}

void GLProgramState::setUniformInt(GLint location, int value)
{
    if (UniformValue* v = slot(location, UniformValue::Type::Int))
        v->intValue = value;
}

void GLProgramState::setUniformFloat(GLint location, float value)
{
    if (UniformValue* v = slot(location, UniformValue::Type::Float))
        v->floats[0] = value;
}

void GLProgramState::setUniformVec2(GLint location, const Vec2& value)
{
    if (UniformValue* v = slot(location, UniformValue::Type::Vec2)) {
        v->floats[0] = value.x;
        v->floats[1] = value.y;
    }
}

void GLProgramState::setUniformVec3(GLint location, const Vec3& value)
{
    if (UniformValue* v = slot(location, UniformValue::Type::Vec3)) {
        v->floats[0] = value.x;
        v->floats[1] = value.y;
        v->floats[2] = value.z;
    }
}

void GLProgramState::setUniformVec4(GLint location, const Vec4& value)
{
    if (UniformValue* v = slot(location, UniformValue::Type::Vec4)) {
        v->floats[0] = value.x;
        v->floats[1] = value.y;
        v->floats[2] = value.z;
        v->floats[3] = value.w;
    }
}

void GLProgramState::setUniformMat4(GLint location, const Mat4& value)
{
    if (UniformValue* v = slot(location, UniformValue::Type::Mat4))
        memcpy(v->floats, value.m, sizeof(v->floats));
}

void GLProgramState::setTexture(GLint location, Texture2D* texture, GLuint name)
{
    bool known = _uniforms.count(location) && _uniforms[location].type == UniformValue::Type::Texture;
    UniformValue* v = slot(location, UniformValue::Type::Texture);
    if (!v)
        return;
    // A sampler keeps the unit it got first, so resetting its texture never moves it.
    if (!known)
        v->textureUnit = _nextTextureUnit++;
    if (texture)
        texture->retain();
    if (v->texture)
        v->texture->release();
    v->texture = texture;
    v->textureName = name;
}

void GLProgramState::setUniformTexture(GLint location, Texture2D* texture)
{
    setTexture(location, texture, 0);
}

void GLProgramState::setUniformTexture(GLint location, GLuint textureId)
{
    setTexture(location, nullptr, textureId);
}

void GLProgramState::setUniformInt(const std::string& name, int value)
{
    setUniformInt(locationOf(name), value);
}

void GLProgramState::setUniformFloat(const std::string& name, float value)
{
    setUniformFloat(locationOf(name), value);
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value)
{
    setUniformVec2(locationOf(name), value);
}

void GLProgramState::setUniformVec3(const std::string& name, const Vec3& value)
{
    setUniformVec3(locationOf(name), value);
}

void GLProgramState::setUniformVec4(const std::string& name, const Vec4& value)
{
    setUniformVec4(locationOf(name), value);
}

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& value)
{
    setUniformMat4(locationOf(name), value);
}

void GLProgramState::setUniformTexture(const std::string& name, Texture2D* texture)
{
    setUniformTexture(locationOf(name), texture);
}

void GLProgramState::setUniformTexture(const std::string& name, GLuint textureId)
{
    setUniformTexture(locationOf(name), textureId);
}

} // namespace cocos2d
