/*
 * Points the position, colour and texture coordinate attributes at an interleaved vertex array and
 * draws it in one call.
 */
#include "renderer/CCVertexDraw.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "renderer/CCGLProgram.h"
#include "renderer/ccGLStateCache.h"

namespace cocos2d {

void drawColouredVertices(const V2F_C4B_T2F* vertices, GLsizei count, GLenum mode)
{
    if (!vertices || count <= 0)
        return;
    GL::enableVertexAttribs(VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    // With a buffer bound, GL would read the pointers below as offsets into it instead of memory
    // addresses.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const GLsizei stride = sizeof(V2F_C4B_T2F);
    const auto* v = reinterpret_cast<const unsigned char*>(vertices);
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 2, GL_FLOAT, GL_FALSE, stride,
                          v + offsetof(V2F_C4B_T2F, vertices));
    // Normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          v + offsetof(V2F_C4B_T2F, colors));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          v + offsetof(V2F_C4B_T2F, texCoords));
    glDrawArrays(mode, 0, count);
}

} // namespace cocos2d
