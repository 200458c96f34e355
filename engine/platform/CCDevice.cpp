/*
 * Rounds SDL's diagonal DPI for display 0 to a whole number.
 */
#include "platform/CCDevice.h"

#include <SDL2/SDL.h>

#include <cmath>

namespace cocos2d {

int Device::getDPI()
{
    constexpr int kFallback = 96;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return kFallback;
    float diagonal = 0;
    if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0 || !std::isfinite(diagonal) || diagonal < 1)
        return kFallback;
    // 109.7 becomes 110; the cast alone would give 109.
    return static_cast<int>(diagonal + 0.5f);
}

} // namespace cocos2d
