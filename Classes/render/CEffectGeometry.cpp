#include "render/CEffectGeometry.h"

#include "render/CEffectShader.h"

#include "renderer/CCGLBackend.h"
#include "renderer/CCGLProgram.h"
#include "renderer/ccGLStateCache.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace {

GLenum glPrimitive(int primitive)
{
    switch (primitive) {
    case CEffectGeometry::kLineStrip:
        return GL_LINE_STRIP;
    case CEffectGeometry::kTriangleStrip:
        return GL_TRIANGLE_STRIP;
    default:
        return GL_TRIANGLES;
    }
}

} // namespace

void CEffectGeometry::setVertices(const TEffectVertex* vertices, int count)
{
    m_vertices.assign(vertices, vertices + (vertices && count > 0 ? count : 0));
}

void CEffectGeometry::bindAttributes(CEffectShader* shader) const
{
    if (m_vertices.empty() || !shader || !cocos2d::isOpenGLBackend())
        return;
    using cocos2d::GLProgram;
    cocos2d::GL::enableVertexAttribs(cocos2d::VERTEX_ATTRIB_FLAG_POS_COLOR_TEX);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const GLsizei stride = sizeof(TEffectVertex);
    const auto* base = reinterpret_cast<const unsigned char*>(m_vertices.data());
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(TEffectVertex, x));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_COLOR, 4, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(TEffectVertex, r));
    glVertexAttribPointer(GLProgram::VERTEX_ATTRIB_TEX_COORD, 2, GL_FLOAT, GL_FALSE, stride,
                          base + offsetof(TEffectVertex, u));
}

void CEffectGeometry::draw(int primitive) const
{
    if (m_vertices.empty() || !cocos2d::isOpenGLBackend())
        return;
    glDrawArrays(glPrimitive(primitive), 0, static_cast<GLsizei>(m_vertices.size()));
}
