#pragma once

namespace cocos2d {

// Which path drawing takes. The null path makes no GL call at all: textures keep their pixels in memory and
// commands are sorted and counted but not drawn, so the engine runs headless in unit tests.
enum class RenderBackend { Null, OpenGL };

RenderBackend getRenderBackend();
// The GL view switches to OpenGL once its context is current, and back to Null when it is destroyed.
void setRenderBackend(RenderBackend backend);
inline bool isOpenGLBackend()
{
    return getRenderBackend() == RenderBackend::OpenGL;
}

} // namespace cocos2d
