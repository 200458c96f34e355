#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/CCRef.h"
#include "renderer/CCGLTypes.h"

namespace cocos2d {

class Mat4;

// One linked shader program. The engine's built-in declarations (CC_MVPMatrix, CC_Texture0...) are put in
// front of both program texts, so programs use them without declaring them.
class GLProgram : public Ref {
public:
    enum {
        VERTEX_ATTRIB_POSITION = 0,
        VERTEX_ATTRIB_COLOR = 1,
        VERTEX_ATTRIB_TEX_COORD = 2,
        VERTEX_ATTRIB_MAX = 3,
    };
    enum {
        UNIFORM_P_MATRIX,
        UNIFORM_MV_MATRIX,
        UNIFORM_MVP_MATRIX,
        UNIFORM_TIME,
        UNIFORM_SIN_TIME,
        UNIFORM_COS_TIME,
        UNIFORM_RANDOM01,
        UNIFORM_SAMPLER0,
        UNIFORM_SAMPLER1,
        UNIFORM_SAMPLER2,
        UNIFORM_SAMPLER3,
        UNIFORM_MAX,
    };

    static const char* SHADER_NAME_POSITION_TEXTURE_COLOR;
    static const char* SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP;
    static const char* SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST;
    static const char* SHADER_NAME_POSITION_COLOR;
    static const char* SHADER_NAME_POSITION_COLOR_NO_MVP;
    static const char* SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR;
    static const char* SHADER_NAME_POSITION_TEXTURE;
    static const char* SHADER_NAME_POSITION_U_COLOR;
    static const char* SHADER_NAME_POSITION_GRAYSCALE;
    static const char* SHADER_NAME_LABEL_NORMAL;
    static const char* SHADER_NAME_LABEL_OUTLINE;

    static const char* UNIFORM_NAME_P_MATRIX;
    static const char* UNIFORM_NAME_MV_MATRIX;
    static const char* UNIFORM_NAME_MVP_MATRIX;
    static const char* UNIFORM_NAME_TIME;
    static const char* UNIFORM_NAME_SIN_TIME;
    static const char* UNIFORM_NAME_COS_TIME;
    static const char* UNIFORM_NAME_RANDOM01;
    static const char* UNIFORM_NAME_SAMPLER0;
    static const char* UNIFORM_NAME_SAMPLER1;
    static const char* UNIFORM_NAME_SAMPLER2;
    static const char* UNIFORM_NAME_SAMPLER3;
    static const char* UNIFORM_NAME_ALPHA_TEST_VALUE;

    static const char* ATTRIBUTE_NAME_COLOR;
    static const char* ATTRIBUTE_NAME_POSITION;
    static const char* ATTRIBUTE_NAME_TEX_COORD;

    // Compiles and links; null (with the compiler's messages in the log) when either text fails.
    static GLProgram* createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);

    GLProgram();
    ~GLProgram() override;

    bool initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray);
    bool link();
    void updateUniforms();
    void use();

    // -1 when the program has no such active name.
    GLint getAttribLocation(const std::string& attributeName) const;
    GLint getUniformLocation(const std::string& attributeName) const;
    GLint getUniformLocationForName(const char* name) const { return getUniformLocation(name); }
    GLint getUniform(int builtin) const { return _builtInUniforms[builtin]; }
    // Whether the program reads the clock uniforms: what it draws changes every frame.
    bool readsClock() const
    {
        return _builtInUniforms[UNIFORM_TIME] != -1 || _builtInUniforms[UNIFORM_SIN_TIME] != -1 ||
               _builtInUniforms[UNIFORM_COS_TIME] != -1;
    }

    // Sets the director's current projection, the model-view and their product for a draw.
    void setUniformsForBuiltins(const Mat4& modelView);
    void setUniformsForBuiltins();

    // The uploads skip values that the location already holds.
    void setUniformLocationWith1i(GLint location, GLint i1);
    void setUniformLocationWith1f(GLint location, GLfloat f1);
    void setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2);
    void setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3);
    void setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4);
    void setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays);
    void setUniformLocationWithMatrix3fv(GLint location, const GLfloat* matrix, unsigned int numberOfMatrices);
    void setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrix, unsigned int numberOfMatrices);

    GLuint getProgram() const { return _program; }
    // The names and GLSL types of the program's uniforms and attributes, as declared.
    const std::unordered_map<std::string, std::string>& getDeclaredUniforms() const { return _declaredUniforms; }

    // The declarations put in front of every vertex and fragment text.
    static const char* builtinHeader();

private:
    bool compileShader(GLuint* shader, GLenum type, const char* source);
    bool cacheUniform(GLint location, const void* data, size_t bytes);
    void scanDeclarations(const char* source);

    GLuint _program = 0;
    GLuint _vertShader = 0;
    GLuint _fragShader = 0;
    GLint _builtInUniforms[UNIFORM_MAX] = {};
    bool _hasMVMatrix = false;
    std::unordered_map<std::string, GLint> _attributes;
    std::unordered_map<std::string, GLint> _uniforms;
    std::unordered_map<std::string, std::string> _declaredUniforms;
    std::vector<std::string> _declaredAttributes;
    std::unordered_map<GLint, std::vector<unsigned char>> _uniformValues;
    float _timeStart = 0;
};

} // namespace cocos2d
