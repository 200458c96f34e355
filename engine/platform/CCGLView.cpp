/*
 * Works out how design-space coordinates map onto the frame. The frame size, the design size and a
 * policy go in; updateDesignResolutionSize turns them into two scales and a centred viewport
 * rectangle, then tells the director the resulting design size. The visible-area getters read
 * those stored results, so they are right only once the scales have been derived.
 */
#include "platform/CCGLView.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "base/CCDirector.h"

namespace cocos2d {

namespace {
GLContextAttrs s_glContextAttrs;
}

GLView::GLView() = default;
GLView::~GLView() = default;

void GLView::waitForInput(float seconds)
{
    // A view without input has nothing to wake it early.
    std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
}

void GLView::setGLContextAttrs(GLContextAttrs& glContextAttrs) { s_glContextAttrs = glContextAttrs; }
GLContextAttrs GLView::getGLContextAttrs() { return s_glContextAttrs; }

// Leaves the policy, scales and viewport as they are; setDesignResolutionSize derives the last two
// anew.
void GLView::setFrameSize(float width, float height) { _designResolutionSize = _screenSize = Size(width, height); }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy resolutionPolicy)
{
    if (width == 0.f || height == 0.f) return;
    _designResolutionSize.setSize(width, height);
    _resolutionPolicy = resolutionPolicy;
    updateDesignResolutionSize();
}

// For a 1920 x 1080 frame and a 960 x 640 design the raw scales are 2 and 1.6875. NO_BORDER takes
// 2, a 1920 x 1280 viewport at (0, -100); SHOW_ALL takes 1.6875, a 1620 x 1080 viewport at (150,
// 0).
void GLView::updateDesignResolutionSize()
{
    if (_screenSize.width <= 0.f || _screenSize.height <= 0.f || _designResolutionSize.width <= 0.f ||
        _designResolutionSize.height <= 0.f) {
        return;
    }
    _scaleX = _screenSize.width / _designResolutionSize.width;
    _scaleY = _screenSize.height / _designResolutionSize.height;
    switch (_resolutionPolicy) {
    case ResolutionPolicy::NO_BORDER:
        _scaleX = _scaleY = std::max(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::SHOW_ALL:
        _scaleX = _scaleY = std::min(_scaleX, _scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        _scaleX = _scaleY;
        // 1920 / 1.6875 is rounded up to 1138. The stored width is overwritten, so a later resize
        // works from the height alone.
        _designResolutionSize.width = std::ceil(_screenSize.width / _scaleX);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        _scaleY = _scaleX;
        _designResolutionSize.height = std::ceil(_screenSize.height / _scaleY);
        break;
    default:
        break;
    }
    float viewPortW = _designResolutionSize.width * _scaleX;
    float viewPortH = _designResolutionSize.height * _scaleY;
    _viewPortRect.setRect((_screenSize.width - viewPortW) / 2, (_screenSize.height - viewPortH) / 2, viewPortW,
                          viewPortH);
    Director::getInstance()->updateWinSize(_designResolutionSize);
}

Size GLView::getVisibleSize() const
{
    if (_resolutionPolicy == ResolutionPolicy::NO_BORDER) {
        return Size(_screenSize.width / _scaleX, _screenSize.height / _scaleY);
    }
    return _designResolutionSize;
}

// Half of what NO_BORDER cuts off: (640 - 1080 / 2) / 2 = 50 for the sizes above.
Vec2 GLView::getVisibleOrigin() const
{
    if (_resolutionPolicy == ResolutionPolicy::NO_BORDER) {
        return Vec2((_designResolutionSize.width - _screenSize.width / _scaleX) / 2,
                    (_designResolutionSize.height - _screenSize.height / _scaleY) / 2);
    }
    return Vec2::ZERO;
}

Rect GLView::getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }

} // namespace cocos2d
