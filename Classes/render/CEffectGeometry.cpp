/*
 * Sends a client-side vertex list to GL, or folds it into a key instead of drawing. The usual path
 * is setVertices, then bindAttributes with the shader, then draw, which relies on what the bind
 * left behind. File-wide pointers choose the route: while a key is being signed both calls leave
 * GL alone, else a replacement IEffectGLCalls object gets them if one is set, else GL itself when
 * it is the backend.
 */
#include "render/CEffectGeometry.h"

#include "render/CEffectShader.h"
#include "render/EffectGL.h"

#include "base/CCDirector.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCGLBackend.h"
#include "renderer/ccGLStateCache.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstring>

namespace {

IEffectGLCalls* g_standIn = nullptr;
std::uint64_t* g_signing = nullptr;
const CEffectShader* g_signingShader = nullptr;
std::uint64_t g_valuesBeforeSigning = 0;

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

// A core-profile context has no client-side arrays: the vertices are streamed into one buffer object.
bool coreProfile()
{
    // -1 means not asked yet. The profile mask exists from GL 3.2 on, so with an older version it
    // stays 0 and the answer is no.
    static int known = -1;
    if (known < 0) {
        GLint mask = 0;
        if (epoxy_gl_version() >= 32)
            glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &mask);
        known = (mask & GL_CONTEXT_CORE_PROFILE_BIT) ? 1 : 0;
    }
    return known == 1;
}

const unsigned char* streamedBase(const std::vector<TEffectVertex>& vertices)
{
    if (!coreProfile()) {
        // With a buffer bound, GL would read the pointer as an offset into that buffer, so buffer
        // 0 has to be bound before a client address is used.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        return reinterpret_cast<const unsigned char*>(vertices.data());
    }
    static GLuint buffer = 0;
    if (!buffer)
        glGenBuffers(1, &buffer);
    // One buffer is refilled with the whole list at each bind; the null returned below turns the
    // attribute addresses into plain offsets from its start.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(TEffectVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    return nullptr;
}

// A location below 0 means the program lacks the input, which is skipped. The engine's call takes
// the complete set of wanted arrays, so the bits are gathered across calls: locations 0, 1 and 2
// give the masks 1, 3 and 7, and passing one bit alone would switch the earlier arrays off.
void pointAttribute(int location, int size, std::size_t offset, const unsigned char* base, const void* data,
                    unsigned& enabledSoFar)
{
    if (location < 0)
        return;
    const int stride = sizeof(TEffectVertex);
    if (g_standIn) {
        g_standIn->enableVertexAttribArray(location);
        g_standIn->vertexAttribPointer(location, size, stride, offset, data);
        return;
    }
    // Through the engine's state cache, so that its own draws afterwards know which arrays are enabled.
    if (location <= 2)
        cocos2d::GL::enableVertexAttribs(enabledSoFar |= 1u << location);
    else
        glEnableVertexAttribArray(static_cast<GLuint>(location));
    // base is the array's address or null; with null the sum is the offset itself, 12 for colour
    // and 28 for texture coordinates.
    glVertexAttribPointer(static_cast<GLuint>(location), size, GL_FLOAT, GL_FALSE, stride, base + offset);
}

} // namespace

void beginEffectSigning(std::uint64_t& key)
{
    // Only the address is kept, so the key must live until endEffectSigning().
    g_signing = &key;
    g_signingShader = nullptr;
    g_valuesBeforeSigning = cocos2d::GLProgramState::getValueGeneration();
}

// The renderer is told how far the value generation moved since the begin: from 40 to 47, it
// discounts 7. Once g_signing is null, draws reach GL again.
void endEffectSigning()
{
    // The shaders' values were set as the draw will set them again.
    if (cocos2d::Renderer* renderer = cocos2d::Director::getInstance()->getRenderer())
        renderer->discountValueChanges(cocos2d::GLProgramState::getValueGeneration() - g_valuesBeforeSigning);
    g_signing = nullptr;
    g_signingShader = nullptr;
}

bool effectSigning()
{
    return g_signing != nullptr;
}

IEffectGLCalls* setEffectGLCalls(IEffectGLCalls* calls)
{
    IEffectGLCalls* previous = g_standIn;
    g_standIn = calls;
    return previous;
}

IEffectGLCalls* effectGLCalls()
{
    return g_standIn;
}

void CEffectGeometry::setVertices(const TEffectVertex* vertices, int count)
{
    if (!vertices || count <= 0) {
        m_vertices.clear();
        m_vertexCount = 0;
        return;
    }
    m_vertices.assign(vertices, vertices + count);
    m_vertexCount = count;
}

int CEffectGeometry::bindAttributes(const CEffectShader* shader) const
{
    if (m_vertices.empty())
        return 1;
    if (g_signing) {
        // draw() is not given the shader, so it is remembered here for the key.
        g_signingShader = shader;
        return 0;
    }
    if (!shader || (!g_standIn && !cocos2d::isOpenGLBackend()))
        return 0;
    const unsigned char* base = g_standIn ? nullptr : streamedBase(m_vertices);
    const void* data = m_vertices.data();
    const auto* bytes = static_cast<const unsigned char*>(data);
    unsigned enabled = 0;
    pointAttribute(shader->positionLocation(), 3, offsetof(TEffectVertex, x), base, bytes + offsetof(TEffectVertex, x),
                   enabled);
    pointAttribute(shader->colorLocation(), 4, offsetof(TEffectVertex, r), base, bytes + offsetof(TEffectVertex, r),
                   enabled);
    pointAttribute(shader->texCoordLocation(), 2, offsetof(TEffectVertex, u), base, bytes + offsetof(TEffectVertex, u),
                   enabled);
    return 0;
}

int CEffectGeometry::draw(int primitive) const
{
    if (m_vertices.empty())
        return 1;
    if (g_signing) {
        std::uint64_t& key = *g_signing;
        // The shader's address goes in first, so the same vertices drawn with another shader count
        // as another picture. A quad later adds 6 * 36 = 216 bytes of vertices.
        key = cocos2d::foldContentKey(key, &g_signingShader, sizeof g_signingShader);
        if (g_signingShader)
            key = g_signingShader->foldDrawState(key);
        key = cocos2d::foldContentKey(key, &primitive, sizeof primitive);
        key = cocos2d::foldContentWords(key, m_vertices.data(),
                                        static_cast<std::size_t>(m_vertexCount) * sizeof(TEffectVertex));
        return 0;
    }
    if (g_standIn)
        g_standIn->drawArrays(primitive, 0, m_vertexCount);
    else if (cocos2d::isOpenGLBackend())
        glDrawArrays(glPrimitive(primitive), 0, static_cast<GLsizei>(m_vertexCount));
    return 0;
}

void buildEffectQuad(const TEffectQuad& q, TEffectVertex out[6])
{
    const TEffectVertex tl{q.left, q.top, q.z, q.r, q.g, q.b, q.a, q.uLeft, q.vTop};
    const TEffectVertex tr{q.right, q.top, q.z, q.r, q.g, q.b, q.a, q.uRight, q.vTop};
    const TEffectVertex br{q.right, q.bottom, q.z, q.r, q.g, q.b, q.a, q.uRight, q.vBottom};
    const TEffectVertex bl{q.left, q.bottom, q.z, q.r, q.g, q.b, q.a, q.uLeft, q.vBottom};
    // The corners tl and br are written twice because kTriangles takes three vertices for each
    // triangle.
    out[0] = tl;
    out[1] = tr;
    out[2] = br;
    out[3] = br;
    out[4] = bl;
    out[5] = tl;
}

CEffectGeometry* newEffectGeometry()
{
    return new CEffectGeometry();
}

void deleteEffectGeometry(CEffectGeometry* geometry)
{
    delete geometry;
}
