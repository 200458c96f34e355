/*
 * Allocates a windowless view, names and sizes it, and returns it autoreleased, or null when
 * memory runs out.
 */
#include "platform/CCGLViewHeadless.h"

#include <new>

namespace cocos2d {

GLViewHeadless* GLViewHeadless::create(const std::string& viewName, float width, float height)
{
    auto* view = new (std::nothrow) GLViewHeadless();
    if (view == nullptr) return nullptr;
    view->setViewName(viewName);
    view->setFrameSize(width, height);
    view->autorelease();
    return view;
}

} // namespace cocos2d
