/*
 * Runs the game's view on an SDL window with an OpenGL 2.1 context. The create functions go
 * through createWindow, which also switches the renderer to OpenGL; end takes both down again.
 * pollEvents drains SDL's queue into handleEvent, which turns window coordinates into design
 * points and passes mouse, touch, key and text input to the director's event dispatcher or the IME
 * dispatcher. A quit arrives as an SDL event or through a signal flag shared by the whole process,
 * and windowShouldClose joins the two.
 */
#include "platform/CCGLViewImpl.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <csignal>

#include "2d/CCFontAtlasCache.h"
#include "base/CCConsole.h"
#include "base/CCDirector.h"
#include "base/CCEventDispatcher.h"
#include "base/CCEventKeyboard.h"
#include "base/CCEventMouse.h"
#include "base/CCEventTouch.h"
#include "base/CCIMEDispatcher.h"
#include "base/CCTouch.h"
#include "platform/CCGLViewImplKeys.h"
#include "renderer/CCGLBackend.h"
#include "renderer/CCGLProgramCache.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/ccGLStateCache.h"

namespace cocos2d {

namespace {

// The events passed in live on the caller's stack, so a listener must not keep the pointer after
// it returns.
void dispatch(Event* event)
{
    if (EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher())
        dispatcher->dispatchEvent(event);
}

// Motion with no button held passes 0, which ends up as BUTTON_UNSET like every other value not
// named here.
EventMouse::MouseButton buttonOf(int sdlButton)
{
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return EventMouse::MouseButton::BUTTON_LEFT;
    case SDL_BUTTON_RIGHT:
        return EventMouse::MouseButton::BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE:
        return EventMouse::MouseButton::BUTTON_MIDDLE;
    case SDL_BUTTON_X1:
        return EventMouse::MouseButton::BUTTON_4;
    case SDL_BUTTON_X2:
        return EventMouse::MouseButton::BUTTON_5;
    default:
        return EventMouse::MouseButton::BUTTON_UNSET;
    }
}

// Only one view owns the GL context at a time; the backend follows it.
GLViewImpl* g_activeView = nullptr;

// A quit asked by a signal. SDL turns SIGTERM and SIGINT into a quit event when its event loop next pumps,
// but an event can be dropped on its way to the view, and a start-up section that waits then waits for a
// second signal. The flag is set in the signal itself, before SDL's own handler runs.
volatile std::sig_atomic_t g_quitSignalled = 0;
// Index 0 is SIGTERM and index 1 is SIGINT, the order of kQuitSignals; onQuitSignal relies on it.
struct sigaction g_previousHandlers[2];
constexpr int kQuitSignals[2] = {SIGTERM, SIGINT};

// Runs inside the signal, so it keeps to setting the flag and passing the signal on to whatever
// handled it before. An ignored signal stays ignored. An SA_SIGINFO handler is not called, though
// the flag is still set.
void onQuitSignal(int sig)
{
    const struct sigaction& previous = g_previousHandlers[sig == SIGINT ? 1 : 0];
    if (previous.sa_handler == SIG_IGN)
        return;
    g_quitSignalled = 1;
    if (previous.sa_handler == SIG_DFL) {
        // Nobody made an event of it: the signal ends the process as it would have.
        std::signal(sig, SIG_DFL);
        // The signal is blocked while its own handler runs, so this one stays pending and takes
        // effect when the handler returns.
        std::raise(sig);
    } else if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler != nullptr) {
        previous.sa_handler(sig);
    }
}

// In front of the handlers SDL installed when its video started; once per process.
void watchQuitSignals()
{
    // A second pass would save our own handler as the previous one, and onQuitSignal would then
    // call itself without end.
    static bool watching = false;
    if (watching)
        return;
    watching = true;
    for (int i = 0; i < 2; ++i) {
        struct sigaction ours = {};
        ours.sa_handler = onQuitSignal;
        sigemptyset(&ours.sa_mask);
        // System calls that can be restarted resume after the signal instead of failing with
        // EINTR.
        ours.sa_flags = SA_RESTART;
        sigaction(kQuitSignals[i], &ours, &g_previousHandlers[i]);
    }
}

} // namespace

// SDL video has to start first: it installs the handlers that watchQuitSignals must sit in front
// of. A failed start is only logged, as a constructor has no result to return.
GLViewImpl::GLViewImpl()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        logWarning("GLViewImpl: cannot start SDL video: %s", SDL_GetError());
    else
        watchQuitSignals();
}

// The signal flag is read directly, so a quit shows here even when no events have been pumped.
bool GLViewImpl::windowShouldClose()
{
    return _shouldClose || g_quitSignalled != 0;
}

// Clears the signal's half only; a close already stored in _shouldClose stays. The flag outlives
// the view, so while it is set a view opened later asks to close at once.
void GLViewImpl::forgetQuitSignal()
{
    g_quitSignalled = 0;
}

// Also covers a view that never got a window, since end checks each handle.
GLViewImpl::~GLViewImpl()
{
    end();
    if (_touch)
        _touch->release();
}

GLViewImpl* GLViewImpl::create(const std::string& viewName)
{
    return create(viewName, false);
}

GLViewImpl* GLViewImpl::create(const std::string& viewName, bool resizable)
{
    return createWithRect(viewName, Rect(0, 0, 960, 640), 1.0f, resizable);
}

// The view comes back autoreleased, so a caller that keeps it must retain it. On failure the
// caller gets null.
GLViewImpl* GLViewImpl::createWithRect(const std::string& viewName, Rect rect, float frameZoomFactor, bool resizable)
{
    auto* view = new GLViewImpl();
    if (view->initWithRect(viewName, rect, frameZoomFactor, resizable)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

// Uses the current mode of display 0. The order of the conditions matters: mode is filled in
// before its width and height are read.
GLViewImpl* GLViewImpl::createWithFullScreen(const std::string& viewName)
{
    auto* view = new GLViewImpl();
    SDL_DisplayMode mode;
    if (SDL_GetNumVideoDisplays() > 0 && SDL_GetCurrentDisplayMode(0, &mode) == 0 &&
        view->initWithFullScreen(viewName, mode.w, mode.h)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

GLViewImpl* GLViewImpl::createWithFullScreenSize(const std::string& viewName, int width, int height)
{
    auto* view = new GLViewImpl();
    if (SDL_GetNumVideoDisplays() <= 0) {
        delete view;
        return nullptr;
    }
    if (view->initWithFullScreen(viewName, width, height)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

// Needs no open view, as it starts SDL video itself. SDL reports an error as a negative count, and
// the loop then adds nothing. Refresh rates are left out, so the same size can appear several
// times.
std::vector<GLViewImpl::DisplayModeInfo> GLViewImpl::listDisplayModes()
{
    std::vector<DisplayModeInfo> modes;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logWarning("GLViewImpl: cannot start SDL video: %s", SDL_GetError());
        return modes;
    }
    if (SDL_GetNumVideoDisplays() <= 0)
        return modes;
    const int count = SDL_GetNumDisplayModes(0);
    for (int n = 0; n < count; ++n) {
        SDL_DisplayMode mode;
        // Storage bits, not colour bits: 24 colour bits kept in 4 bytes give 32.
        if (SDL_GetDisplayMode(0, n, &mode) == 0)
            modes.push_back({mode.w, mode.h, int(SDL_BYTESPERPIXEL(mode.format)) * 8});
    }
    return modes;
}

// Opens the window and context, then moves the shared rendering state over to them. The steps that
// can refuse come before g_activeView is set, and a failed context takes its window down again, so
// a refused view leaves an open one undisturbed.
bool GLViewImpl::createWindow(const std::string& viewName, int width, int height, unsigned flags, int x, int y)
{
    if (g_activeView) {
        log("GLViewImpl: a view is already open");
        return false;
    }
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        log("GLViewImpl: no window of %d x %d", width, height);
        return false;
    }
    GLContextAttrs attrs = getGLContextAttrs();
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    _window = SDL_CreateWindow(viewName.c_str(), x, y, width, height, SDL_WINDOW_OPENGL | flags);
    if (!_window) {
        logWarning("GLViewImpl: cannot open a window: %s", SDL_GetError());
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (!_context) {
        logWarning("GLViewImpl: cannot create an OpenGL context: %s", SDL_GetError());
        SDL_DestroyWindow(_window);
        _window = nullptr;
        return false;
    }
    // SDL made the new context current when it created it, so GL work can start from here.
    g_activeView = this;
    _viewName = viewName;
    setRenderBackend(RenderBackend::OpenGL);
    // Programs and states made before (for the null backend) are no use to this context.
    GLProgramState::clearSharedStates();
    GLProgramCache::getInstance()->reloadDefaultGLPrograms();
    FontAtlasCache::purgeCachedData();
    GL::invalidateStateCache();
    setVSync(true);
    // The handler captures this view, so end has to remove it before the view goes away.
    IMEDispatcher::sharedDispatcher()->setKeyboardStateHandler([this](bool open) { setIMEKeyboardState(open); });
    // SDL may start with text input on; text events are wanted only once the IME dispatcher asks
    // for them.
    SDL_StopTextInput();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    // The base version, because the window already has its size: the override would resize it
    // using drawable pixels, which can differ from window units.
    GLView::setFrameSize(float(w), float(h));
    return true;
}

// A 960 x 640 rectangle at zoom 1.5 opens a 1440 x 960 window; the rectangle's origin is not used,
// as the window is centred.
bool GLViewImpl::initWithRect(const std::string& viewName, Rect rect, float frameZoomFactor, bool resizable)
{
    int w = int(std::lround(rect.size.width * frameZoomFactor));
    int h = int(std::lround(rect.size.height * frameZoomFactor));
    unsigned flags = resizable ? SDL_WINDOW_RESIZABLE : 0;
    if (!createWindow(viewName, w, h, flags, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED))
        return false;
    return true;
}

bool GLViewImpl::initWithFullScreen(const std::string& viewName, int width, int height)
{
    if (!createWindow(viewName, width, height, SDL_WINDOW_FULLSCREEN, SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                      SDL_WINDOWPOS_CENTERED_DISPLAY(0)))
        return false;
    // From here on setFrameSize leaves the window's own size alone.
    _fullscreen = true;
    return true;
}

// Handles are nulled once destroyed, so an explicit call followed by the destructor's does no
// harm. Shared states are cleared while the context still lives, and the context goes before its
// window.
void GLViewImpl::end()
{
    _shouldClose = true;
    if (_context) {
        GLProgramState::clearSharedStates();
        GLProgramCache::getInstance()->reloadDefaultGLPrograms();
        SDL_GL_DeleteContext(_context);
        _context = nullptr;
        setRenderBackend(RenderBackend::Null);
        IMEDispatcher::sharedDispatcher()->setKeyboardStateHandler(nullptr);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
        _window = nullptr;
    }
    // A view refused because another was open passes through here too and must not free the
    // other's slot.
    if (g_activeView == this)
        g_activeView = nullptr;
}

void GLViewImpl::swapBuffers()
{
    if (_window && _context)
        SDL_GL_SwapWindow(_window);
}

// The swap interval belongs to the current context, so nothing happens without one. Only a failure
// to turn it on is logged.
void GLViewImpl::setVSync(bool enabled)
{
    if (_context && SDL_GL_SetSwapInterval(enabled ? 1 : 0) != 0 && enabled)
        log("GLViewImpl: no vertical sync here: %s", SDL_GetError());
}

void GLViewImpl::setIMEKeyboardState(bool open)
{
    _textInputOn = open;
    if (open)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// The frame takes the requested size at once; if the window ends up with another, the size event
// in handleEvent corrects it.
void GLViewImpl::setFrameSize(float width, float height)
{
    if (_window && !_fullscreen)
        SDL_SetWindowSize(_window, int(width), int(height));
    GLView::setFrameSize(width, height);
}

void GLViewImpl::setCursorVisible(bool isVisible)
{
    SDL_ShowCursor(isVisible ? SDL_ENABLE : SDL_DISABLE);
}

// With scale 1.6875 and the viewport at x 150, x 10 becomes 166.875 and is cut to 166, while a
// width of 100 becomes 168.75 and is raised to 169.
void GLViewImpl::setViewPortInPoints(float x, float y, float w, float h)
{
    if (!_context)
        return;
    glViewport(GLint(x * _scaleX + _viewPortRect.origin.x), GLint(y * _scaleY + _viewPortRect.origin.y),
               GLsizei(std::ceil(w * _scaleX)), GLsizei(std::ceil(h * _scaleY)));
}

// The corner is floored, not cut toward zero, which matters for the negative origins NO_BORDER can
// give: -99.5 becomes -100.
void GLViewImpl::setScissorInPoints(float x, float y, float w, float h)
{
    if (!_context)
        return;
    glScissor(GLint(std::floor(x * _scaleX + _viewPortRect.origin.x)),
              GLint(std::floor(y * _scaleY + _viewPortRect.origin.y)), GLsizei(std::ceil(w * _scaleX)),
              GLsizei(std::ceil(h * _scaleY)));
}

bool GLViewImpl::isScissorEnabled()
{
    return _context && glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
}

// Converts back from the whole pixels GL holds, so the result can differ a little from what was
// set: x 10, stored as pixel 166 at scale 1.6875 and origin 150, returns as about 9.48.
Rect GLViewImpl::getScissorRect() const
{
    if (!_context)
        return Rect::ZERO;
    GLint box[4];
    glGetIntegerv(GL_SCISSOR_BOX, box);
    float x = (float(box[0]) - _viewPortRect.origin.x) / _scaleX;
    float y = (float(box[1]) - _viewPortRect.origin.y) / _scaleY;
    return Rect(x, y, float(box[2]) / _scaleX, float(box[3]) / _scaleY);
}

// SDL allocates the text, so it is copied before being given back with SDL_free.
std::string GLViewImpl::getClipboardString() const
{
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void GLViewImpl::setClipboardString(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        log("GLViewImpl: cannot set the clipboard: %s", SDL_GetError());
}

// Goes from window units to frame pixels, then to design points. With a 960-wide window, a
// 1920-wide drawable, scale 2 and no offset, x 100 becomes pixel 200 and then point 100. A pointer
// over the bars of SHOW_ALL gives a point outside the design size, possibly negative.
Vec2 GLViewImpl::toViewPoint(int x, int y) const
{
    // Window coordinates can differ from drawable pixels (high-density displays).
    float px = float(x), py = float(y);
    if (_window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(_window, &ww, &wh);
        if (ww > 0 && wh > 0) {
            px *= _screenSize.width / float(ww);
            py *= _screenSize.height / float(wh);
        }
    }
    return Vec2((px - _viewPortRect.origin.x) / _scaleX, (py - _viewPortRect.origin.y) / _scaleY);
}

void GLViewImpl::dispatchMouse(int type, int button, int x, int y)
{
    EventMouse event(static_cast<EventMouse::MouseEventType>(type));
    Vec2 scene = Director::getInstance()->convertToGL(toViewPoint(x, y));
    event.setCursorPosition(scene.x, scene.y);
    event.setMouseButton(buttonOf(button));
    dispatch(&event);
}

// The left mouse button plays a single touch with id 0. The touch takes the view point as it is,
// whereas dispatchMouse first passes it through convertToGL.
void GLViewImpl::dispatchTouch(int code, int x, int y)
{
    if (!_touch)
        _touch = new Touch();
    Vec2 view = toViewPoint(x, y);
    if (static_cast<EventTouch::EventCode>(code) == EventTouch::EventCode::BEGAN) {
        // A fresh touch object per press, so its start point is the press point.
        _touch->release();
        _touch = new Touch();
    }
    _touch->setTouchInfo(0, view.x, view.y);
    EventTouch event;
    event.setEventCode(static_cast<EventTouch::EventCode>(code));
    event.setTouches({_touch});
    dispatch(&event);
}

void GLViewImpl::handleEvent(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        // Counted before dispatch, so a listener sees its own event included. Key repeats count,
        // and one typed letter can count twice, as SDL_KEYDOWN and as SDL_TEXTINPUT.
        ++_inputEvents;
        break;
    default:
        break;
    }
    switch (e.type) {
    case SDL_QUIT:
        _shouldClose = true;
        break;
    case SDL_WINDOWEVENT:
        // Whatever else happened to the window (uncovered, shown, resized), what it shows may be gone.
        Director::getInstance()->requestRedraw();
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            _shouldClose = true;
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && _window) {
            // The window manager may give another size than asked (a full screen without that mode): the
            // frame follows the drawable, the design size stays.
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(_window, &w, &h);
            // An unchanged size is skipped to spare the layout work, and an empty one because no
            // scale can be derived from it.
            if (w > 0 && h > 0 && (float(w) != _screenSize.width || float(h) != _screenSize.height)) {
                _screenSize = Size(float(w), float(h));
                // Under FIXED_HEIGHT or FIXED_WIDTH this also recomputes the free side of the
                // design size.
                updateDesignResolutionSize();
            }
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        dispatchMouse(int(EventMouse::MouseEventType::MOUSE_DOWN), e.button.button, e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_LEFT) {
            _leftDown = true;
            dispatchTouch(int(EventTouch::EventCode::BEGAN), e.button.x, e.button.y);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        dispatchMouse(int(EventMouse::MouseEventType::MOUSE_UP), e.button.button, e.button.x, e.button.y);
        // A release whose press never reached this view sends no touch, so an ENDED has a BEGAN
        // before it.
        if (e.button.button == SDL_BUTTON_LEFT && _leftDown) {
            _leftDown = false;
            dispatchTouch(int(EventTouch::EventCode::ENDED), e.button.x, e.button.y);
        }
        break;
    case SDL_MOUSEMOTION: {
        // A move carries one button: with several held, left wins over right and right over
        // middle.
        int button = (e.motion.state & SDL_BUTTON_LMASK)   ? SDL_BUTTON_LEFT
                     : (e.motion.state & SDL_BUTTON_RMASK) ? SDL_BUTTON_RIGHT
                     : (e.motion.state & SDL_BUTTON_MMASK) ? SDL_BUTTON_MIDDLE
                                                           : 0;
        dispatchMouse(int(EventMouse::MouseEventType::MOUSE_MOVE), button, e.motion.x, e.motion.y);
        if (_leftDown)
            dispatchTouch(int(EventTouch::EventCode::MOVED), e.motion.x, e.motion.y);
        break;
    }
    case SDL_MOUSEWHEEL: {
        // Where the pointer stood when the wheel turned: the event's own place, not the state at the time it
        // is read, which later motion in the queue has already moved.
        EventMouse event(EventMouse::MouseEventType::MOUSE_SCROLL);
        Vec2 scene = Director::getInstance()->convertToGL(toViewPoint(e.wheel.mouseX, e.wheel.mouseY));
        event.setCursorPosition(scene.x, scene.y);
        float dy = float(e.wheel.y), dx = float(e.wheel.x);
        // A flipped wheel reports both signs reversed. With the negation below, y 1 goes out as -1
        // normally and as 1 when flipped.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            dx = -dx;
            dy = -dy;
        }
        // As on the desktop engine: turning the wheel away from the user gives a negative Y.
        event.setScrollData(dx, -dy);
        dispatch(&event);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool pressed = e.type == SDL_KEYDOWN;
        EventKeyboard::KeyCode code = keyCodeFromSdl(e.key.keysym.sym);
        // Listeners get a single press for a held key; its repeats go only to the IME below.
        if (!e.key.repeat) {
            EventKeyboard event(code, pressed);
            dispatch(&event);
        }
        // Asked after the dispatch, because a listener may just have attached or detached a text
        // field.
        if (pressed && IMEDispatcher::sharedDispatcher()->isAnyDelegateAttachedWithIME())
            forwardKeyToIme(code);
        break;
    }
    case SDL_TEXTINPUT:
        // The text is UTF-8, so the length is in bytes, not characters.
        IMEDispatcher::sharedDispatcher()->dispatchInsertText(e.text.text, SDL_strlen(e.text.text));
        break;
    default:
        break;
    }
}

// Runs until the queue is empty, so events that arrive during handling are taken in the same call.
void GLViewImpl::pollEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
}

// 0.25 seconds waits up to 250 ms. Less than a millisecond would be cut to 0 and return at once,
// leaving a waiting loop to spin, hence the minimum of 1.
void GLViewImpl::waitForInput(float seconds)
{
    // A null event leaves the one that came in the queue.
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(seconds * 1000.f)));
}

} // namespace cocos2d
