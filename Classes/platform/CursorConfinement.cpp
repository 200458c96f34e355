#include "platform/CursorConfinement.h"

#include "base/CCDirector.h"
#include "platform/CCGLViewImpl.h"

#include <SDL2/SDL.h>

namespace platform {

namespace {

TCursorConfinementCalls g_calls;

SDL_Window* gameWindow()
{
    auto* view = dynamic_cast<cocos2d::GLViewImpl*>(cocos2d::Director::getInstance()->getOpenGLView());
    return view ? view->getWindow() : nullptr;
}

} // namespace

bool confineCursorToWindow()
{
    ++g_calls.confines;
    SDL_Window* window = gameWindow();
    if (window == nullptr)
        return false;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const SDL_Rect rect{0, 0, width, height};
    g_calls.confined = SDL_SetWindowMouseRect(window, &rect) == 0;
    return g_calls.confined;
}

void releaseCursor()
{
    ++g_calls.releases;
    g_calls.confined = false;
    if (SDL_Window* window = gameWindow())
        SDL_SetWindowMouseRect(window, nullptr);
}

bool gameWindowHasFocus()
{
    SDL_Window* window = gameWindow();
    return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

const TCursorConfinementCalls& cursorConfinementCalls()
{
    return g_calls;
}

} // namespace platform
