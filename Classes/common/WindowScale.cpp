/*
 * Reads the window's frame size afresh on each call, so nothing is kept here that a resized window
 * could make stale.
 */
#include "common/WindowScale.h"

#include <algorithm>

#include "base/CCDirector.h"
#include "platform/CCGLView.h"

namespace {

// Without a window (the headless runs) the design itself is the frame.
cocos2d::Size windowFrameSize()
{
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    return view != nullptr ? view->getFrameSize() : cocos2d::Size(kDesignWidth, kDesignHeight);
}

} // namespace

void getDesignSize(cocos2d::Size& out)
{
    out = cocos2d::Size(kDesignWidth, kDesignHeight);
}

void getWindowScales(float& fit, float& cover)
{
    cocos2d::Size frame = windowFrameSize();
    float h = frame.height / kDesignHeight;
    float w = frame.width / kDesignWidth;
    // A 1280 x 1080 frame gives h 1 and w 0.667: fit 0.667, cover 1.
    fit = std::min(h, w);
    cover = std::max(h, w);
}
