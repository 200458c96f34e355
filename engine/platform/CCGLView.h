#pragma once

#include <string>

#include "base/CCRef.h"
#include "math/CCGeometry.h"

namespace cocos2d {

enum class ResolutionPolicy {
    // The whole design size fills the frame; the picture may be stretched.
    EXACT_FIT,
    // The design size fills the frame with one scale; parts of it may be cut off.
    NO_BORDER,
    // The whole design size is shown with one scale; bars may show at two sides.
    SHOW_ALL,
    // The design height is kept; the design width follows the frame's shape.
    FIXED_HEIGHT,
    // The design width is kept; the design height follows the frame's shape.
    FIXED_WIDTH,
    UNKNOWN,
};

struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;
};

// What the director needs of a window: its frame size (pixels), the design resolution that scenes are laid
// out in, input polling and buffer swapping. The base class keeps the sizes and scales and makes no OpenGL
// calls; a windowed view derives from it and adds the context.
class GLView : public Ref {
public:
    GLView();
    ~GLView() override;

    // Closes the view; windowShouldClose answers true from then on.
    virtual void end() = 0;
    virtual bool isOpenGLReady() = 0;
    virtual void swapBuffers() = 0;
    virtual void setIMEKeyboardState(bool open) = 0;
    virtual bool windowShouldClose() { return false; }
    // Delivers pending input events through the director's event dispatcher.
    virtual void pollEvents() {}
    // Waits up to this many seconds, less when an input event comes (it is left for pollEvents).
    virtual void waitForInput(float seconds);

    static void setGLContextAttrs(GLContextAttrs& glContextAttrs);
    static GLContextAttrs getGLContextAttrs();

    virtual const Size& getFrameSize() const { return _screenSize; }
    // Sets the frame size and makes it the design size too.
    virtual void setFrameSize(float width, float height);
    virtual void setFrameZoomFactor(float zoomFactor) {}
    virtual float getFrameZoomFactor() const { return 1.f; }
    virtual void setCursorVisible(bool isVisible) {}
    virtual int getRetinaFactor() const { return 1; }
    virtual bool setContentScaleFactor(float scaleFactor) { return false; }
    virtual float getContentScaleFactor() const { return 1.f; }
    virtual bool isRetinaDisplay() const { return false; }

    virtual Size getVisibleSize() const;
    virtual Vec2 getVisibleOrigin() const;
    virtual Rect getVisibleRect() const;
    virtual Rect getSafeAreaRect() const { return getVisibleRect(); }
    // Ignored when either size is 0.
    virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy);
    virtual const Size& getDesignResolutionSize() const { return _designResolutionSize; }

    // Design-space rectangles; the windowed view turns them into OpenGL viewport and scissor calls.
    virtual void setViewPortInPoints(float x, float y, float w, float h) {}
    virtual void setScissorInPoints(float x, float y, float w, float h) {}
    virtual bool isScissorEnabled() { return false; }
    virtual Rect getScissorRect() const { return Rect::ZERO; }

    virtual void setViewName(const std::string& viewname) { _viewName = viewname; }
    const std::string& getViewName() const { return _viewName; }

    // Frame pixels per design point.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    ResolutionPolicy getResolutionPolicy() const { return _resolutionPolicy; }
    // How many mouse, wheel and key events the player gave the window: a screen that animates on its own
    // while nobody is at the game compares it to tell when to rest.
    unsigned long long getInputEventCount() const { return _inputEvents; }
    // The part of the frame that the design size covers, in frame pixels.
    const Rect& getViewPortRect() const { return _viewPortRect; }

protected:
    void updateDesignResolutionSize();

    Size _screenSize;
    Size _designResolutionSize;
    Rect _viewPortRect;
    std::string _viewName;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    ResolutionPolicy _resolutionPolicy = ResolutionPolicy::UNKNOWN;
    unsigned long long _inputEvents = 0;
};

} // namespace cocos2d
