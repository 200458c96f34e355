/*
 * Keeps a GL program together with the uniform values to upload to it, and counts every change so
 * that callers can tell whether a picture may differ. The setters by name resolve a location and
 * call the setters by location, which go through slot() to find, make or retype the entry. A
 * setter stores only a differing value and then raises the generation shared by all states.
 * apply() later walks the stored entries and sends them to GL. Programs and textures are retained
 * while stored here, and released when replaced or when the state dies.
 */
#include "renderer/CCGLProgramState.h"

#include <cstring>

#include "renderer/CCGLProgram.h"
#include "renderer/CCCustomCommand.h"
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
    // The constructor leaves the program null, which the destructor accepts, so a failed init()
    // can simply be deleted. On success the state is autoreleased: a caller that wants to keep it
    // must retain it.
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
        // This reference belongs to the map and balances the release in clearSharedStates();
        // without it the autorelease in create() would leave a dangling pointer behind.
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
    // The map is emptied before the first release, so code run by a destructor finds no
    // half-released entries. A moved-from map has unspecified content, hence the explicit clear().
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

// Programs and textures are folded by address, numbers by value. The result therefore only has
// meaning within the running process.
uint64_t GLProgramState::foldValues(uint64_t key) const
{
    key = foldContentKey(key, &_glprogram, sizeof _glprogram);
    // The map's order is not the values' own: each value is keyed apart and the keys summed.
    uint64_t sum = 0;
    for (const auto& [location, v] : _uniforms) {
        // Two 32-bit values share each word: location 3 with type Vec4 (4) becomes
        // 0x0000000300000004.
        const uint64_t words[4] = {uint64_t(uint32_t(location)) << 32 | uint32_t(v.type),
                                   uint64_t(uint32_t(v.intValue)) << 32 | v.textureName,
                                   uint64_t(reinterpret_cast<uintptr_t>(v.texture)), 0};
        uint64_t one = foldContentWords(kContentKeySeed, words, sizeof words);
        one = foldContentWords(one, v.floats, sizeof v.floats);
        // Unsigned addition wraps and does not depend on order, so two maps with equal entries
        // give the same sum however they iterate.
        sum += one;
    }
    return foldContentKey(key, &sum, sizeof sum);
}

void GLProgramState::setGLProgram(GLProgram* glprogram)
{
    if (glprogram == _glprogram)
        return;
    ++g_valueGeneration;
    // Retaining the new program before releasing the old one keeps it alive even if the old one
    // held its last other reference.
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
    // glUniform calls write to the program in use, and this method may be called without
    // applyGLProgram(), so the program is selected again here.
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
            // A Texture2D takes precedence over the raw name. With neither set, name 0 is bound,
            // which unbinds the unit.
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

// Returns null for a negative location, which is how values for unknown names get dropped. The
// setters must check for that before writing.
UniformValue* GLProgramState::slot(GLint location, UniformValue::Type type)
{
    if (location < 0)
        return nullptr;
    auto it = _uniforms.find(location);
    // A new or retyped entry counts as a change by itself, because the setter may then find the
    // value equal and return early. Setting a new float to 0 matches the zeroed storage, yet the
    // entry now exists and will be uploaded.
    if (it == _uniforms.end() || it->second.type != type)
        ++g_valueGeneration;
    UniformValue& v = it == _uniforms.end() ? _uniforms[location] : it->second;
    // An entry that stops being a texture gives up its reference here, so a non-texture entry
    // holds no texture and setTexture() can rely on that.
    if (v.type == UniformValue::Type::Texture && type != UniformValue::Type::Texture && v.texture) {
        v.texture->release();
        v.texture = nullptr;
    }
    v.type = type;
    return &v;
}

// Reads exactly count floats from values and compares them as bytes: a Vec2 compares 8 bytes. By
// that measure 0.0 and -0.0 differ, while a NaN with the same bits counts as unchanged.
void GLProgramState::storeFloats(GLint location, UniformValue::Type type, const float* values, size_t count)
{
    UniformValue* v = slot(location, type);
    if (!v)
        return;
    // A screen that sets the same values for every draw leaves its picture the same: only a change counts.
    if (memcmp(v->floats, values, count * sizeof(float)) == 0)
        return;
    ++g_valueGeneration;
    memcpy(v->floats, values, count * sizeof(float));
}

const UniformValue* GLProgramState::getUniformValue(GLint uniformLocation) const
{
    auto it = _uniforms.find(uniformLocation);
    return it == _uniforms.end() ? nullptr : &it->second;
}

void GLProgramState::setUniformInt(GLint location, int value)
{
    UniformValue* v = slot(location, UniformValue::Type::Int);
    // A fresh entry already holds 0, so setting 0 returns here with the entry in place.
    if (!v || v->intValue == value)
        return;
    ++g_valueGeneration;
    v->intValue = value;
}

void GLProgramState::setUniformFloat(GLint location, float value)
{
    storeFloats(location, UniformValue::Type::Float, &value, 1);
}

void GLProgramState::setUniformVec2(GLint location, const Vec2& value)
{
    const float values[2] = {value.x, value.y};
    storeFloats(location, UniformValue::Type::Vec2, values, 2);
}

void GLProgramState::setUniformVec3(GLint location, const Vec3& value)
{
    const float values[3] = {value.x, value.y, value.z};
    storeFloats(location, UniformValue::Type::Vec3, values, 3);
}

void GLProgramState::setUniformVec4(GLint location, const Vec4& value)
{
    const float values[4] = {value.x, value.y, value.z, value.w};
    storeFloats(location, UniformValue::Type::Vec4, values, 4);
}

void GLProgramState::setUniformMat4(GLint location, const Mat4& value)
{
    storeFloats(location, UniformValue::Type::Mat4, value.m, 16);
}

void GLProgramState::setTexture(GLint location, Texture2D* texture, GLuint name)
{
    // This must be read before slot(), which makes or retypes the entry and would make it look
    // known. The count() test comes first so that the lookup does not insert anything.
    bool known = _uniforms.count(location) && _uniforms[location].type == UniformValue::Type::Texture;
    UniformValue* v = slot(location, UniformValue::Type::Texture);
    if (!v)
        return;
    // A sampler keeps the unit it got first, so resetting its texture never moves it.
    if (!known)
        v->textureUnit = _nextTextureUnit++;
    if (known && v->texture == texture && v->textureName == name)
        return;
    ++g_valueGeneration;
    // Retain comes before release, so that a texture replacing itself cannot drop to zero
    // references in between.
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

// Only the number is stored: nothing here keeps the GL texture alive, so the caller must do so
// while the state is in use.
void GLProgramState::setUniformTexture(GLint location, GLuint textureId)
{
    setTexture(location, nullptr, textureId);
}

// An unknown name gives location -1, slot() then returns null, and neither the map nor the
// generation changes. The other setters by name work the same way.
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
