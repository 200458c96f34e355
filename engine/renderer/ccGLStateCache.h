#pragma once

#include <cstdint>

#include "renderer/CCGLTypes.h"

namespace cocos2d {

enum {
    VERTEX_ATTRIB_FLAG_NONE = 0,
    VERTEX_ATTRIB_FLAG_POSITION = 1 << 0,
    VERTEX_ATTRIB_FLAG_COLOR = 1 << 1,
    VERTEX_ATTRIB_FLAG_TEX_COORD = 1 << 2,
    VERTEX_ATTRIB_FLAG_POS_COLOR_TEX =
        (VERTEX_ATTRIB_FLAG_POSITION | VERTEX_ATTRIB_FLAG_COLOR | VERTEX_ATTRIB_FLAG_TEX_COORD),
};

// Remembers the bound program, textures, blend function and enabled attributes so repeated binds cost
// nothing. Code that changes GL state behind the cache's back calls invalidateStateCache afterwards.
// Every call is a no-op on the null backend.
namespace GL {

constexpr int kMaxTextureUnits = 16;

void invalidateStateCache();
void useProgram(GLuint program);
void deleteProgram(GLuint program);
void blendFunc(GLenum sfactor, GLenum dfactor);
void blendResetToCache();
void enableVertexAttribs(uint32_t flags);
void bindTexture2D(GLuint textureId);
void bindTexture2DN(GLuint textureUnit, GLuint textureId);
void deleteTexture(GLuint textureId);
void activeTexture(GLenum texture);
GLuint currentProgram();

} // namespace GL
} // namespace cocos2d
