#pragma once

#include <string>

#include "platform/CCGLView.h"

namespace cocos2d {

// A view without a window or OpenGL context: a fixed frame size, no input, nothing drawn.
// Tests and tools run the director on it.
class GLViewHeadless : public GLView {
public:
    static GLViewHeadless* create(const std::string& viewName, float width, float height);

    void end() override { _shouldClose = true; }
    bool isOpenGLReady() override { return false; }
    void swapBuffers() override { ++_swapCount; }
    void setIMEKeyboardState(bool open) override { _imeOpen = open; }
    bool windowShouldClose() override { return _shouldClose; }
    void pollEvents() override { ++_pollCount; }

    // How often the director polled and swapped (frames it ran on this view).
    unsigned int getPollCount() const { return _pollCount; }
    unsigned int getSwapCount() const { return _swapCount; }
    bool isIMEKeyboardOpen() const { return _imeOpen; }

protected:
    GLViewHeadless() = default;

private:
    bool _shouldClose = false;
    bool _imeOpen = false;
    unsigned int _pollCount = 0;
    unsigned int _swapCount = 0;
};

} // namespace cocos2d
