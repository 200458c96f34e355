#pragma once

#include <cstddef>

// The few GL calls the render layer makes itself to draw a geometry. On the GL backend they go to GL; on the
// null backend nothing is called unless a stand-in is installed, which the tests use to see what a draw would
// have asked of GL.
class IEffectGLCalls {
public:
    virtual ~IEffectGLCalls() = default;
    virtual void enableVertexAttribArray(int location) = 0;
    // offset: the attribute's byte offset within a vertex; data: where GL reads it.
    virtual void vertexAttribPointer(int location, int size, int stride, std::size_t offset, const void* data) = 0;
    virtual void drawArrays(int primitive, int first, int count) = 0;
};

// The installed stand-in (null: GL itself, or nothing on the null backend); returns the one it replaces.
IEffectGLCalls* setEffectGLCalls(IEffectGLCalls* calls);
IEffectGLCalls* effectGLCalls();
