/*
 * Compares the view's input count with the last one seen and adds up the seconds while it stands
 * still; without a view the count is 0.
 */
#include "common/IdleWatch.h"

#include "base/CCDirector.h"
#include "platform/CCGLView.h"

bool IdleWatch::step(float seconds)
{
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    const unsigned long long inputs = view != nullptr ? view->getInputEventCount() : 0;
    if (inputs != m_inputsSeen) {
        m_inputsSeen = inputs;
        m_stillFor = 0.f;
    } else if (seconds > 0.f && !resting()) {
        m_stillFor += seconds;
    }
    return resting();
}
