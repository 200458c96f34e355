#pragma once

#include <string>
#include <vector>

#include "platform/CCGLView.h"

struct SDL_Window;
union SDL_Event;

namespace cocos2d {

class Touch;

// A desktop window with an OpenGL 2.1 compatibility context (the game draws with client-side vertex arrays),
// on SDL2. SDL input becomes engine events: mouse down, up, move and wheel, the left button also as a single
// touch; keys with the engine's key codes; text input for the IME dispatcher; closing the window.
class GLViewImpl : public GLView {
public:
    static GLViewImpl* create(const std::string& viewName);
    static GLViewImpl* create(const std::string& viewName, bool resizable);
    // A window of the rectangle's size, centred on the primary display.
    static GLViewImpl* createWithRect(const std::string& viewName, Rect rect, float frameZoomFactor = 1.0f,
                                      bool resizable = false);
    // Full screen at the display's current mode.
    static GLViewImpl* createWithFullScreen(const std::string& viewName);
    // Full screen at width x height on the primary display; null when there is no display or no context.
    static GLViewImpl* createWithFullScreenSize(const std::string& viewName, int width, int height);

    // One mode the primary display offers: its size and the bits a pixel takes in memory (32 for 8-bit
    // channels padded to four bytes).
    struct DisplayModeInfo {
        int width = 0;
        int height = 0;
        int bitsPerPixel = 0;
    };
    // Every mode of the primary display; empty when video cannot be started or there is no display.
    static std::vector<DisplayModeInfo> listDisplayModes();

    bool initWithRect(const std::string& viewName, Rect rect, float frameZoomFactor, bool resizable);
    bool initWithFullScreen(const std::string& viewName, int width, int height);

    void end() override;
    bool isOpenGLReady() override { return _context != nullptr; }
    void swapBuffers() override;
    void setIMEKeyboardState(bool open) override;
    // True once the window was closed or the process was asked to quit (SIGTERM, SIGINT), whether or not the
    // quit event SDL makes of the signal ever reached the view.
    bool windowShouldClose() override;
    void pollEvents() override;
    void waitForInput(float seconds) override;

    void setFrameSize(float width, float height) override;
    void setCursorVisible(bool isVisible) override;
    void setViewPortInPoints(float x, float y, float w, float h) override;
    void setScissorInPoints(float x, float y, float w, float h) override;
    bool isScissorEnabled() override;
    Rect getScissorRect() const override;

    // Turns vertical sync on or off; off is for benchmarks.
    void setVSync(bool enabled);
    bool isFullscreen() const { return _fullscreen; }
    SDL_Window* getWindow() const { return _window; }

    std::string getClipboardString() const;
    void setClipboardString(const std::string& text);

    // Turns one SDL event into engine events (pollEvents calls it for each pending event).
    void handleEvent(const SDL_Event& event);
    // Forgets a quit signal already received (tests that send one to their own process).
    static void forgetQuitSignal();

protected:
    GLViewImpl();
    ~GLViewImpl() override;

    bool createWindow(const std::string& viewName, int width, int height, unsigned flags, int x, int y);
    // A window pixel position as design units with the origin top left (the form touches store).
    Vec2 toViewPoint(int x, int y) const;
    void dispatchMouse(int type, int button, int x, int y);
    void dispatchTouch(int code, int x, int y);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _shouldClose = false;
    bool _fullscreen = false;
    bool _leftDown = false;
    bool _textInputOn = false;
    Touch* _touch = nullptr;
};

} // namespace cocos2d
