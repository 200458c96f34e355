/*
 * Tries an SDL message box on the director's window first and otherwise writes caption and text to
 * stderr.
 */
#include "platform/CCCommon.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "base/CCDirector.h"
#include "platform/CCGLViewImpl.h"

namespace cocos2d {

void MessageBox(const char* msg, const char* title)
{
    const char* text = msg ? msg : "";
    const char* caption = title ? title : "";
    auto* view = dynamic_cast<GLViewImpl*>(Director::getInstance()->getOpenGLView());
    // A failed SDL call also falls through, so the message still reaches stderr.
    if (view && view->getWindow() &&
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption, text, view->getWindow()) == 0)
        return;
    std::fprintf(stderr, "%s: %s\n", caption, text);
}

} // namespace cocos2d
