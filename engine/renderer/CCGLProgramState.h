#pragma once

#include <string>
#include <unordered_map>

#include "base/CCRef.h"
#include "math/Mat4.h"
#include "math/Vec2.h"
#include "math/Vec3.h"
#include "math/Vec4.h"
#include "renderer/CCGLTypes.h"

namespace cocos2d {

class GLProgram;
class Texture2D;

// One stored uniform value of a program state.
struct UniformValue {
    enum class Type { Int, Float, Vec2, Vec3, Vec4, Mat4, Texture };
    Type type = Type::Int;
    int intValue = 0;
    float floats[16] = {};
    // For a texture: the unit it is bound on, and the texture (retained) or a raw GL name.
    GLuint textureUnit = 0;
    Texture2D* texture = nullptr;
    GLuint textureName = 0;
};

// A program together with uniform values that persist between draws; apply() uses the program, sets the
// built-in matrices and uploads every stored value.
class GLProgramState : public Ref {
public:
    static GLProgramState* create(GLProgram* glprogram);
    // The one shared state of a program (made on the first request, then kept).
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* glprogram);
    static GLProgramState* getOrCreateWithGLProgramName(const std::string& glProgramName);
    // Forgets the shared states (after a GL context change).
    static void clearSharedStates();
    // Grows whenever any state's program or uniform values change: the same commands may draw otherwise.
    static uint64_t getValueGeneration();
    // Folds the program and every stored value into a content key (see CustomCommand::setContentKey).
    uint64_t foldValues(uint64_t key) const;

    ~GLProgramState() override;

    void apply(const Mat4& modelView);
    void applyGLProgram(const Mat4& modelView);
    void applyAttributes(bool applyAttribFlags = true) {}
    void applyUniforms();

    GLProgram* getGLProgram() const { return _glprogram; }
    void setGLProgram(GLProgram* glprogram);

    // Names the program lacks are ignored, as GL ignores location -1.
    void setUniformInt(const std::string& uniformName, int value);
    void setUniformFloat(const std::string& uniformName, float value);
    void setUniformVec2(const std::string& uniformName, const Vec2& value);
    void setUniformVec3(const std::string& uniformName, const Vec3& value);
    void setUniformVec4(const std::string& uniformName, const Vec4& value);
    void setUniformMat4(const std::string& uniformName, const Mat4& value);
    void setUniformTexture(const std::string& uniformName, Texture2D* texture);
    void setUniformTexture(const std::string& uniformName, GLuint textureId);

    void setUniformInt(GLint uniformLocation, int value);
    void setUniformFloat(GLint uniformLocation, float value);
    void setUniformVec2(GLint uniformLocation, const Vec2& value);
    void setUniformVec3(GLint uniformLocation, const Vec3& value);
    void setUniformVec4(GLint uniformLocation, const Vec4& value);
    void setUniformMat4(GLint uniformLocation, const Mat4& value);
    // A null texture binds none (the unit gets texture 0).
    void setUniformTexture(GLint uniformLocation, Texture2D* texture);
    void setUniformTexture(GLint uniformLocation, GLuint textureId);

    // The value stored for a location, or null.
    const UniformValue* getUniformValue(GLint uniformLocation) const;
    ssize_t getUniformCount() const { return ssize_t(_uniforms.size()); }

protected:
    GLProgramState() = default;
    bool init(GLProgram* glprogram);
    // The value at the location, made or retyped for the type (either counts as a change).
    UniformValue* slot(GLint location, UniformValue::Type type);
    void storeFloats(GLint location, UniformValue::Type type, const float* values, size_t count);
    void setTexture(GLint location, Texture2D* texture, GLuint name);
    GLint locationOf(const std::string& name) const;

    GLProgram* _glprogram = nullptr;
    std::unordered_map<GLint, UniformValue> _uniforms;
    GLuint _nextTextureUnit = 1;
};

} // namespace cocos2d
