#pragma once

#include "render/EffectGL.h"

#include <cstddef>
#include <string>
#include <vector>

// Stands in for GL while alive: records the calls a geometry's bind and draw make on the null backend.
class EffectGLRecorder : public IEffectGLCalls {
public:
    struct Pointer {
        int location, size, stride;
        std::size_t offset;
        const void* data;
    };
    struct Draw {
        int primitive, first, count;
    };

    EffectGLRecorder() : m_previous(setEffectGLCalls(this)) {}
    ~EffectGLRecorder() override { setEffectGLCalls(m_previous); }

    void enableVertexAttribArray(int location) override { enabled.push_back(location); }
    void vertexAttribPointer(int location, int size, int stride, std::size_t offset, const void* data) override
    {
        pointers.push_back({location, size, stride, offset, data});
    }
    void drawArrays(int primitive, int first, int count) override { draws.push_back({primitive, first, count}); }

    std::vector<int> enabled;
    std::vector<Pointer> pointers;
    std::vector<Draw> draws;

private:
    IEffectGLCalls* m_previous;
};
