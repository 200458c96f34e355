/*
 * Remembers the GL state last set and skips calls that would not change it. All functions share
 * one record, which is right only while programs, blending, attributes and textures are changed
 * through them. Without the GL backend the setters return before touching the record.
 */
#include "renderer/ccGLStateCache.h"

#include <epoxy/gl.h>

#include "renderer/CCGLBackend.h"

namespace cocos2d::GL {

namespace {

struct StateCache {
    GLuint program = 0;
    GLenum blendSrc = GL_ONE;
    GLenum blendDst = GL_ZERO;
    bool blendKnown = false;
    uint32_t attribs = 0;
    GLenum activeUnit = 0;
    GLuint textures[kMaxTextureUnits] = {};
};

StateCache& cache()
{
    static StateCache state;
    return state;
}

// One and zero just replace the target with the source, so blending is switched off instead.
void setBlending(GLenum sfactor, GLenum dfactor)
{
    if (sfactor == GL_ONE && dfactor == GL_ZERO) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(sfactor, dfactor);
    }
}

} // namespace

void invalidateStateCache()
{
    StateCache& s = cache();
    s = StateCache{};
    s.attribs = 0;
    if (isOpenGLBackend()) {
        // Unknown state is made known so the cache and GL agree again.
        for (int i = 0; i < 3; ++i)
            glDisableVertexAttribArray(GLuint(i));
    }
}

void useProgram(GLuint program)
{
    if (!isOpenGLBackend())
        return;
    StateCache& s = cache();
    if (program != s.program) {
        s.program = program;
        glUseProgram(program);
    }
}

GLuint currentProgram()
{
    return cache().program;
}

void deleteProgram(GLuint program)
{
    if (!isOpenGLBackend())
        return;
    // GL may reuse the number, and useProgram would then skip the new program.
    if (program == cache().program)
        cache().program = 0;
    glDeleteProgram(program);
}

void blendFunc(GLenum sfactor, GLenum dfactor)
{
    if (!isOpenGLBackend())
        return;
    StateCache& s = cache();
    // Until `blendKnown` is set the stored factors are only defaults, so the first call always
    // reaches GL.
    if (!s.blendKnown || sfactor != s.blendSrc || dfactor != s.blendDst) {
        s.blendSrc = sfactor;
        s.blendDst = dfactor;
        s.blendKnown = true;
        setBlending(sfactor, dfactor);
    }
}

// Reissues the remembered blending without comparing, for use after GL's blending was changed
// directly.
void blendResetToCache()
{
    if (!isOpenGLBackend())
        return;
    StateCache& s = cache();
    glBlendEquation(GL_FUNC_ADD);
    if (s.blendKnown)
        setBlending(s.blendSrc, s.blendDst);
}

void enableVertexAttribs(uint32_t flags)
{
    if (!isOpenGLBackend())
        return;
    StateCache& s = cache();
    // Only differences reach GL: going from flags 3 to 5 disables attribute 1, enables attribute 2
    // and leaves 0 alone.
    for (int i = 0; i < 3; ++i) {
        uint32_t bit = 1u << i;
        bool want = (flags & bit) != 0;
        bool have = (s.attribs & bit) != 0;
        if (want != have) {
            if (want)
                glEnableVertexAttribArray(GLuint(i));
            else
                glDisableVertexAttribArray(GLuint(i));
        }
    }
    s.attribs = flags;
}

void activeTexture(GLenum texture)
{
    if (!isOpenGLBackend())
        return;
    StateCache& s = cache();
    // The record holds a plain index: GL_TEXTURE2 becomes 2.
    GLenum unit = texture - GL_TEXTURE0;
    if (unit != s.activeUnit) {
        s.activeUnit = unit;
        glActiveTexture(texture);
    }
}

void bindTexture2D(GLuint textureId)
{
    bindTexture2DN(0, textureId);
}

void bindTexture2DN(GLuint textureUnit, GLuint textureId)
{
    if (!isOpenGLBackend() || textureUnit >= GLuint(kMaxTextureUnits))
        return;
    StateCache& s = cache();
    if (s.textures[textureUnit] != textureId) {
        s.textures[textureUnit] = textureId;
        activeTexture(GL_TEXTURE0 + textureUnit);
        glBindTexture(GL_TEXTURE_2D, textureId);
    }
}

void deleteTexture(GLuint textureId)
{
    if (!isOpenGLBackend())
        return;
    StateCache& s = cache();
    // A texture can be bound to several units, so every entry holding it is cleared.
    for (GLuint& bound : s.textures)
        if (bound == textureId)
            bound = 0;
    glDeleteTextures(1, &textureId);
}

} // namespace cocos2d::GL
