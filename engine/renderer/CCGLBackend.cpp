/*
 * Holds the drawing backend for the whole process in one atomic, Null until set; relaxed access
 * orders no other memory around it.
 */
#include "renderer/CCGLBackend.h"

#include <atomic>

namespace cocos2d {

namespace {
std::atomic<RenderBackend> g_backend{RenderBackend::Null};
}

RenderBackend getRenderBackend()
{
    return g_backend.load(std::memory_order_relaxed);
}

void setRenderBackend(RenderBackend backend)
{
    g_backend.store(backend, std::memory_order_relaxed);
}

} // namespace cocos2d
