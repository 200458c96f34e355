/*
 * Turns two shader texts into a linked program and keeps tables of its attribute and uniform
 * locations. Creation runs initWithByteArrays(), link() and updateUniforms() in that order, since
 * each needs what the one before it set up. On the null backend no GL object is made, and link()
 * fills the tables from the names that scanDeclarations() found in the texts. The uniform setters
 * go through cacheUniform(), which remembers the last bytes for each location and decides whether
 * a GL call is due. Those GL calls write to the program in use, so use() must come before the
 * setters.
 */
#include "renderer/CCGLProgram.h"

#include <epoxy/gl.h>

#include <chrono>
#include <cstring>
#include <regex>

#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "math/Mat4.h"
#include "renderer/CCGLBackend.h"
#include "renderer/ccGLStateCache.h"

namespace cocos2d {

// GLProgramCache compares requested keys with these texts, so a lookup needs the string's value,
// not the constant's name.
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST = "ShaderPositionTextureColorAlphaTest";
const char* GLProgram::SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
const char* GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP = "ShaderPositionColor_noMVP";
const char* GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR = "ShaderPositionLengthTextureColor";
const char* GLProgram::SHADER_NAME_POSITION_TEXTURE = "ShaderPositionTexture";
const char* GLProgram::SHADER_NAME_POSITION_U_COLOR = "ShaderPosition_uColor";
const char* GLProgram::SHADER_NAME_POSITION_GRAYSCALE = "ShaderUIGrayScale";
const char* GLProgram::SHADER_NAME_LABEL_NORMAL = "ShaderLabelNormal";
const char* GLProgram::SHADER_NAME_LABEL_OUTLINE = "ShaderLabelOutline";

// These spellings must agree with the declarations in kHeader and, for the built-in slots, with
// kBuiltinNames.
const char* GLProgram::UNIFORM_NAME_P_MATRIX = "CC_PMatrix";
const char* GLProgram::UNIFORM_NAME_MV_MATRIX = "CC_MVMatrix";
const char* GLProgram::UNIFORM_NAME_MVP_MATRIX = "CC_MVPMatrix";
const char* GLProgram::UNIFORM_NAME_TIME = "CC_Time";
const char* GLProgram::UNIFORM_NAME_SIN_TIME = "CC_SinTime";
const char* GLProgram::UNIFORM_NAME_COS_TIME = "CC_CosTime";
const char* GLProgram::UNIFORM_NAME_RANDOM01 = "CC_Random01";
const char* GLProgram::UNIFORM_NAME_SAMPLER0 = "CC_Texture0";
const char* GLProgram::UNIFORM_NAME_SAMPLER1 = "CC_Texture1";
const char* GLProgram::UNIFORM_NAME_SAMPLER2 = "CC_Texture2";
const char* GLProgram::UNIFORM_NAME_SAMPLER3 = "CC_Texture3";
// Unlike the names above, this one is not declared by kHeader, so a program text that uses it has
// to declare it itself.
const char* GLProgram::UNIFORM_NAME_ALPHA_TEST_VALUE = "CC_alpha_value";

// initWithByteArrays() ties these three names to fixed slots; an attribute spelled differently
// gets whatever slot the linker picks.
const char* GLProgram::ATTRIBUTE_NAME_COLOR = "a_color";
const char* GLProgram::ATTRIBUTE_NAME_POSITION = "a_position";
const char* GLProgram::ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";

namespace {

// The empty definitions make the precision qualifiers of GLSL ES vanish, so texts that use them
// also compile where those words are unknown.
const char kHeader[] = "#define lowp\n"
                       "#define mediump\n"
                       "#define highp\n"
                       "uniform mat4 CC_PMatrix;\n"
                       "uniform mat4 CC_MVMatrix;\n"
                       "uniform mat4 CC_MVPMatrix;\n"
                       "uniform vec4 CC_Time;\n"
                       "uniform vec4 CC_SinTime;\n"
                       "uniform vec4 CC_CosTime;\n"
                       "uniform vec4 CC_Random01;\n"
                       "uniform sampler2D CC_Texture0;\n"
                       "uniform sampler2D CC_Texture1;\n"
                       "uniform sampler2D CC_Texture2;\n"
                       "uniform sampler2D CC_Texture3;\n"
                       "//CC INCLUDES END\n\n";

// A "#version" line must stay the first line of the text, so the header goes after it.
std::string withHeader(const char* source)
{
    std::string text(source);
    size_t start = text.find_first_not_of(" \t\r\n");
    // Leading blanks are skipped for the test but kept in the result. "#version 120\nvoid main..."
    // becomes the version line, the header, then "void main...".
    if (start != std::string::npos && text.compare(start, 8, "#version") == 0) {
        size_t eol = text.find('\n', start);
        // The version line is the whole text and has no line end; without the added one, the
        // header's first line would run into the directive.
        if (eol == std::string::npos)
            return text + "\n" + kHeader;
        return text.substr(0, eol + 1) + kHeader + text.substr(eol + 1);
    }
    return kHeader + text;
}

// The order must match the UNIFORM_* enumerators, because updateUniforms() uses the same index for
// the name and for its slot in _builtInUniforms.
const char* const kBuiltinNames[GLProgram::UNIFORM_MAX] = {
    "CC_PMatrix",  "CC_MVMatrix", "CC_MVPMatrix", "CC_Time",     "CC_SinTime",  "CC_CosTime",
    "CC_Random01", "CC_Texture0", "CC_Texture1",  "CC_Texture2", "CC_Texture3",
};

std::string infoLog(GLuint object, bool program)
{
    GLint length = 0;
    if (program)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The length GL reports includes the closing NUL and is 0 when there is no log; at least one
    // byte keeps the text terminated in that case.
    std::string text(size_t(std::max(length, 1)), '\0');
    if (program)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    // Going through c_str() ends the result at the first NUL, which drops the terminator counted
    // in the length.
    return text.c_str();
}

} // namespace

const char* GLProgram::builtinHeader()
{
    return kHeader;
}

// The returned program is autoreleased, so a caller that keeps it must retain it. A program that
// failed is deleted at once, and its destructor frees the GL objects made so far.
GLProgram* GLProgram::createWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray)
{
    auto* program = new GLProgram();
    if (program->initWithByteArrays(vShaderByteArray, fShaderByteArray) && program->link()) {
        program->updateUniforms();
        program->autorelease();
        return program;
    }
    delete program;
    return nullptr;
}

GLProgram::GLProgram()
{
    // 0 is a valid location, so absence has to be -1. Until updateUniforms() runs, the built-ins
    // thus count as absent and cacheUniform() turns them away.
    for (GLint& location : _builtInUniforms)
        location = -1;
}

GLProgram::~GLProgram()
{
    // The null backend makes no GL objects, and after a switch back to it there is no context to
    // delete them in. The shader names are non-zero here only if building stopped before link()
    // cleared them.
    if (isOpenGLBackend()) {
        if (_vertShader)
            glDeleteShader(_vertShader);
        if (_fragShader)
            glDeleteShader(_fragShader);
        if (_program)
            GL::deleteProgram(_program);
    }
}

// Collects the declared names for link() on the null backend and for getDeclaredUniforms(). A name
// found in both texts is kept once, with the type seen first.
void GLProgram::scanDeclarations(const char* source)
{
    // Static, so the costly building of the expression happens once. In "uniform lowp vec4 tint"
    // the groups give "uniform", "vec4" and "tint", and the precision word is skipped.
    static const std::regex declaration(R"((uniform|attribute)\s+(?:(?:lowp|mediump|highp)\s+)?(\w+)\s+(\w+))");
    std::string text(source);
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (m[1] == "uniform") {
            _declaredUniforms.emplace(m[3].str(), m[2].str());
        } else if (std::find(_declaredAttributes.begin(), _declaredAttributes.end(), m[3].str()) ==
                   _declaredAttributes.end()) {
            // A vector keeps the order of declaration, which link() turns into numbers; a repeated
            // name would use up a second number there.
            _declaredAttributes.push_back(m[3].str());
        }
    }
}

bool GLProgram::initWithByteArrays(const char* vShaderByteArray, const char* fShaderByteArray)
{
    if (!vShaderByteArray || !fShaderByteArray) {
        log("GLProgram: a program text is missing");
        return false;
    }
    // Scanning the header first makes the built-in uniforms part of each program's declarations.
    // On the null backend they all get a location, whether or not the texts use them.
    scanDeclarations(kHeader);
    scanDeclarations(vShaderByteArray);
    scanDeclarations(fShaderByteArray);
    _timeStart = 0;
    // Nothing is compiled without GL, so here any two non-null texts are accepted.
    if (!isOpenGLBackend())
        return true;
    _program = glCreateProgram();
    // A vertex shader that fails keeps the fragment shader from being made. Whatever exists by
    // then stays in the members for the destructor to free.
    if (!compileShader(&_vertShader, GL_VERTEX_SHADER, vShaderByteArray) ||
        !compileShader(&_fragShader, GL_FRAGMENT_SHADER, fShaderByteArray))
        return false;
    glAttachShader(_program, _vertShader);
    glAttachShader(_program, _fragShader);
    // Bindings take effect at the next link, so they must be set before link() runs. They give the
    // three attributes the same slots in each program.
    glBindAttribLocation(_program, VERTEX_ATTRIB_POSITION, ATTRIBUTE_NAME_POSITION);
    glBindAttribLocation(_program, VERTEX_ATTRIB_COLOR, ATTRIBUTE_NAME_COLOR);
    glBindAttribLocation(_program, VERTEX_ATTRIB_TEX_COORD, ATTRIBUTE_NAME_TEX_COORD);
    return true;
}

// Stores the new shader's name through the pointer before compiling, so that a shader that fails
// to compile is still freed with the program.
bool GLProgram::compileShader(GLuint* shader, GLenum type, const char* source)
{
    std::string text = withHeader(source);
    const char* sources[] = {text.c_str()};
    *shader = glCreateShader(type);
    // GL copies the text during this call, so the local string may go away afterwards.
    glShaderSource(*shader, 1, sources, nullptr);
    glCompileShader(*shader);
    GLint status = 0;
    glGetShaderiv(*shader, GL_COMPILE_STATUS, &status);
    if (!status) {
        log("GLProgram: %s shader failed to compile: %s", type == GL_VERTEX_SHADER ? "vertex" : "fragment",
            infoLog(*shader, false).c_str());
        return false;
    }
    return true;
}

bool GLProgram::link()
{
    if (!isOpenGLBackend()) {
        // The null backend hands out locations in declaration order, so callers see real, stable numbers.
        GLint next = VERTEX_ATTRIB_MAX;
        // Attributes with a fixed slot keep it, and others count up from 3: a_position, a_speed,
        // a_color get 0, 3 and 1.
        for (const std::string& name : _declaredAttributes) {
            if (name == ATTRIBUTE_NAME_POSITION)
                _attributes[name] = VERTEX_ATTRIB_POSITION;
            else if (name == ATTRIBUTE_NAME_COLOR)
                _attributes[name] = VERTEX_ATTRIB_COLOR;
            else if (name == ATTRIBUTE_NAME_TEX_COORD)
                _attributes[name] = VERTEX_ATTRIB_TEX_COORD;
            else
                _attributes[name] = next++;
        }
        GLint location = 0;
        std::vector<std::string> names;
        for (const auto& [name, type] : _declaredUniforms)
            names.push_back(name);
        // The map has no dependable order, so uniforms are numbered by sorted name rather than by
        // place in the text. With the header's names alone, CC_CosTime gets 0, CC_MVMatrix 1 and
        // CC_MVPMatrix 2.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            _uniforms[name] = location++;
        return true;
    }
    if (!_program)
        return false;
    glLinkProgram(_program);
    GLint status = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &status);
    // An attached shader is merely marked for deletion here and goes away with the program; the
    // linked program keeps working without its own reference to it.
    if (_vertShader)
        glDeleteShader(_vertShader);
    if (_fragShader)
        glDeleteShader(_fragShader);
    // Zeroed so that the destructor does not delete the same names again.
    _vertShader = _fragShader = 0;
    if (!status) {
        log("GLProgram: link failed: %s", infoLog(_program, true).c_str());
        GL::deleteProgram(_program);
        // The destructor tests this value, so clearing it prevents a second deletion.
        _program = 0;
        return false;
    }
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_ATTRIBUTES, &count);
    char name[256];
    for (GLint i = 0; i < count; ++i) {
        GLint size;
        GLenum type;
        glGetActiveAttrib(_program, GLuint(i), sizeof(name), nullptr, &size, &type, name);
        // The index in the active list is not the location, so the location is asked for by name.
        // Names the linker dropped as unused are not listed, and looking them up gives -1.
        _attributes[name] = glGetAttribLocation(_program, name);
    }
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        GLint size;
        GLenum type;
        glGetActiveUniform(_program, GLuint(i), sizeof(name), nullptr, &size, &type, name);
        std::string key(name);
        // GL lists an array under its first element. "weights[0]" is stored as "weights", so
        // callers can ask for it by its plain name.
        if (key.size() > 3 && key.ends_with("[0]"))
            key.resize(key.size() - 3);
        _uniforms[key] = glGetUniformLocation(_program, name);
    }
    return true;
}

// Needs the table that link() filled. It resolves the built-in locations once, so that drawing can
// use them without searching by name.
void GLProgram::updateUniforms()
{
    for (int i = 0; i < UNIFORM_MAX; ++i)
        _builtInUniforms[i] = getUniformLocation(kBuiltinNames[i]);
    _hasMVMatrix = _builtInUniforms[UNIFORM_MV_MATRIX] != -1;
    // The sampler values below are written to the program in use, so this one has to be made
    // current first.
    use();
    // Ties CC_Texture0 to texture unit 0, CC_Texture1 to unit 1 and so on, which relies on the
    // four sampler enumerators being consecutive. Samplers the program lacks have location -1 and
    // are skipped.
    for (int i = 0; i < 4; ++i)
        setUniformLocationWith1i(_builtInUniforms[UNIFORM_SAMPLER0 + i], i);
}

void GLProgram::use()
{
    GL::useProgram(_program);
}

GLint GLProgram::getAttribLocation(const std::string& attributeName) const
{
    auto it = _attributes.find(attributeName);
    return it == _attributes.end() ? -1 : it->second;
}

GLint GLProgram::getUniformLocation(const std::string& attributeName) const
{
    auto it = _uniforms.find(attributeName);
    return it == _uniforms.end() ? -1 : it->second;
}

// Answers whether the caller must make its GL call, and records the value as a side effect. GL
// keeps uniform values per program object, so a store per program stays right when programs are
// switched. It goes stale if a uniform is set around these setters or while another program is in
// use: later calls with the same bytes would then be skipped.
bool GLProgram::cacheUniform(GLint location, const void* data, size_t bytes)
{
    if (location < 0)
        return false;
    std::vector<unsigned char>& stored = _uniformValues[location];
    // A location not seen before has an empty store, so its first value differs in size and goes
    // through. Bytes are compared, so 0.0 and -0.0 count as different, which costs just one more
    // upload.
    if (stored.size() == bytes && memcmp(stored.data(), data, bytes) == 0)
        return false;
    // The null backend records the value too, though it then answers false.
    stored.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + bytes);
    return isOpenGLBackend() && _program != 0;
}

void GLProgram::setUniformLocationWith1i(GLint location, GLint i1)
{
    if (cacheUniform(location, &i1, sizeof(i1)))
        glUniform1i(location, i1);
}

void GLProgram::setUniformLocationWith1f(GLint location, GLfloat f1)
{
    if (cacheUniform(location, &f1, sizeof(f1)))
        glUniform1f(location, f1);
}

void GLProgram::setUniformLocationWith2f(GLint location, GLfloat f1, GLfloat f2)
{
    GLfloat v[2] = {f1, f2};
    if (cacheUniform(location, v, sizeof(v)))
        glUniform2f(location, f1, f2);
}

void GLProgram::setUniformLocationWith3f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3)
{
    GLfloat v[3] = {f1, f2, f3};
    if (cacheUniform(location, v, sizeof(v)))
        glUniform3f(location, f1, f2, f3);
}

void GLProgram::setUniformLocationWith4f(GLint location, GLfloat f1, GLfloat f2, GLfloat f3, GLfloat f4)
{
    GLfloat v[4] = {f1, f2, f3, f4};
    if (cacheUniform(location, v, sizeof(v)))
        glUniform4f(location, f1, f2, f3, f4);
}

void GLProgram::setUniformLocationWith4fv(GLint location, const GLfloat* floats, unsigned int numberOfArrays)
{
    // The whole array is stored under its first location: two vectors make 32 bytes, and a change
    // in one float uploads both again.
    if (cacheUniform(location, floats, sizeof(GLfloat) * 4 * numberOfArrays))
        glUniform4fv(location, GLsizei(numberOfArrays), floats);
}

void GLProgram::setUniformLocationWithMatrix3fv(GLint location, const GLfloat* matrix, unsigned int numberOfMatrices)
{
    if (cacheUniform(location, matrix, sizeof(GLfloat) * 9 * numberOfMatrices))
        glUniformMatrix3fv(location, GLsizei(numberOfMatrices), GL_FALSE, matrix);
}

void GLProgram::setUniformLocationWithMatrix4fv(GLint location, const GLfloat* matrix, unsigned int numberOfMatrices)
{
    // GL_FALSE means that the 16 floats of a matrix are taken column by column, as GL stores them.
    if (cacheUniform(location, matrix, sizeof(GLfloat) * 16 * numberOfMatrices))
        glUniformMatrix4fv(location, GLsizei(numberOfMatrices), GL_FALSE, matrix);
}

void GLProgram::setUniformsForBuiltins()
{
    // For vertices that are already transformed: with the identity, CC_MVPMatrix equals the
    // projection.
    setUniformsForBuiltins(Mat4::IDENTITY);
}

// Expects this program to be in use. Matrices equal to those of the previous draw cost a
// comparison but no upload.
void GLProgram::setUniformsForBuiltins(const Mat4& modelView)
{
    const Mat4& projection = Director::getInstance()->getMatrix(MATRIX_STACK_TYPE::MATRIX_STACK_PROJECTION);
    setUniformLocationWithMatrix4fv(_builtInUniforms[UNIFORM_P_MATRIX], projection.m, 1);
    if (_hasMVMatrix)
        setUniformLocationWithMatrix4fv(_builtInUniforms[UNIFORM_MV_MATRIX], modelView.m, 1);
    // The order matters: a vertex is moved by the model-view first and projected afterwards.
    Mat4 mvp = projection * modelView;
    setUniformLocationWithMatrix4fv(_builtInUniforms[UNIFORM_MVP_MATRIX], mvp.m, 1);
    if (_builtInUniforms[UNIFORM_TIME] != -1) {
        using Clock = std::chrono::steady_clock;
        // The zero point is shared by all programs and set when this line is first reached, not at
        // the start of the process. The steady clock does not jump when the system time is
        // changed.
        static const Clock::time_point start = Clock::now();
        float t = std::chrono::duration<float>(Clock::now() - start).count();
        // Four speeds of the same clock: at t = 8 seconds the vector is 0.8, 8, 16, 32.
        setUniformLocationWith4f(_builtInUniforms[UNIFORM_TIME], t / 10.0f, t, t * 2, t * 4);
        setUniformLocationWith4f(_builtInUniforms[UNIFORM_SIN_TIME], sinf(t / 8), sinf(t / 4), sinf(t / 2), sinf(t));
        setUniformLocationWith4f(_builtInUniforms[UNIFORM_COS_TIME], cosf(t / 8), cosf(t / 4), cosf(t / 2), cosf(t));
    }
}

} // namespace cocos2d
