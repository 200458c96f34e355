/*
 * Keeps shader programs by name and builds a built-in one when it is first asked for. Each stored
 * program carries one reference, taken in addGLProgram() and given back when the entry is replaced
 * or the cache is emptied. Callers of getGLProgram() get a borrowed pointer and must retain it to
 * keep it beyond that.
 */
#include "renderer/CCGLProgramCache.h"

#include <utility>

#include "renderer/ccShaders.h"

namespace cocos2d {

namespace {

GLProgramCache* g_instance = nullptr;

struct BuiltIn {
    const char* name;
    // Points to the variable that holds the text, not to the text, so the text is read when the
    // program is built rather than when this table is set up.
    const char* const* vert;
    const char* const* frag;
};

const BuiltIn kBuiltIns[] = {
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, &ccPositionTextureColor_vert, &ccPositionTextureColor_frag},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, &ccPositionTextureColor_noMVP_vert,
     &ccPositionTextureColor_frag},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE_ALPHA_TEST, &ccPositionTextureColor_noMVP_vert,
     &ccPositionTextureColorAlphaTest_frag},
    {GLProgram::SHADER_NAME_POSITION_COLOR, &ccPositionColor_vert, &ccPositionColor_frag},
    {GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP, &ccPositionColor_noMVP_vert, &ccPositionColor_frag},
    {GLProgram::SHADER_NAME_POSITION_LENGTH_TEXTURE_COLOR, &ccPositionColorLengthTexture_vert,
     &ccPositionColorLengthTexture_frag},
    {GLProgram::SHADER_NAME_POSITION_TEXTURE, &ccPositionTexture_vert, &ccPositionTexture_frag},
    {GLProgram::SHADER_NAME_POSITION_U_COLOR, &ccPosition_uColor_vert, &ccPosition_uColor_frag},
    {GLProgram::SHADER_NAME_POSITION_GRAYSCALE, &ccPositionTextureColor_noMVP_vert, &ccPositionTexture_GrayScale_frag},
    // Labels draw white glyph coverage tinted by the vertex colour, like any textured quad.
    {GLProgram::SHADER_NAME_LABEL_NORMAL, &ccPositionTextureColor_noMVP_vert, &ccPositionTextureColor_frag},
    {GLProgram::SHADER_NAME_LABEL_OUTLINE, &ccPositionTextureColor_noMVP_vert, &ccPositionTextureColor_frag},
};

} // namespace

GLProgramCache* GLProgramCache::getInstance()
{
    if (!g_instance)
        g_instance = new GLProgramCache();
    return g_instance;
}

void GLProgramCache::destroyInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

GLProgramCache::~GLProgramCache()
{
    // Releases the stored programs; nothing is built here, as building waits for a request.
    reloadDefaultGLPrograms();
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key)
{
    auto it = _programs.find(key);
    if (it != _programs.end())
        return it->second;
    for (const BuiltIn& builtIn : kBuiltIns) {
        if (key == builtIn.name) {
            GLProgram* program = GLProgram::createWithByteArrays(*builtIn.vert, *builtIn.frag);
            // The new program is autoreleased, so the reference taken by addGLProgram() is what
            // keeps it. A failed build is not stored, and the next request tries again.
            if (program)
                addGLProgram(program, key);
            return program;
        }
    }
    return nullptr;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key)
{
    // Retained before the old entry is released, so that adding the same program under its own key
    // again cannot destroy it in between. A null is stored too, and getGLProgram() then answers
    // null for that key, even for a built-in name.
    if (program)
        program->retain();
    auto it = _programs.find(key);
    if (it != _programs.end()) {
        if (it->second)
            it->second->release();
        it->second = program;
    } else {
        _programs.emplace(key, program);
    }
}

void GLProgramCache::loadDefaultGLPrograms()
{
    for (const BuiltIn& builtIn : kBuiltIns)
        getGLProgram(builtIn.name);
}

void GLProgramCache::reloadDefaultGLPrograms()
{
    // The entries are moved out first, so the cache is already empty while programs are being
    // released. A moved-from map has no guaranteed content, hence the clear().
    auto programs = std::move(_programs);
    _programs.clear();
    for (auto& [key, program] : programs)
        if (program)
            program->release();
}

} // namespace cocos2d
