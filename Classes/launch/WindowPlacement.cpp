/*
 * Positions a window by its outer rectangle, frame included, using the usable bounds of display 0;
 * without an SDL window or readable bounds the window stays where it is.
 */
#include "launch/WindowPlacement.h"

#include "platform/CCGLViewImpl.h"

#include <SDL.h>

void centredWindowPosition(int areaRight, int areaBottom, int width, int height, int& x, int& y)
{
    // A right edge of 1920 and a width of 1280 give x = 320.
    x = (areaRight - width) / 2;
    y = (areaBottom - height) / 2;
}

void centreWindowOnWorkArea(cocos2d::GLView* view)
{
    auto* impl = dynamic_cast<cocos2d::GLViewImpl*>(view);
    SDL_Window* window = impl ? impl->getWindow() : nullptr;
    if (window == nullptr)
        return;
    SDL_Rect area;
    if (SDL_GetDisplayUsableBounds(0, &area) != 0)
        return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    int top = 0, left = 0, bottom = 0, right = 0;
    // The outer rectangle counts the frame, when the window manager reports one.
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
        width += left + right;
        height += top + bottom;
    }
    int x = 0;
    int y = 0;
    centredWindowPosition(area.x + area.w, area.y + area.h, width, height, x, y);
    // SDL places the client area, so the frame's left and top are added back.
    SDL_SetWindowPosition(window, x + left, y + top);
}
