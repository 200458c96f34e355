#include "gui/widgets/MyAnimate.h"

#include <new>

MyAnimate* MyAnimate::create(cocos2d::Animation* animation)
{
    auto* action = new (std::nothrow) MyAnimate();
    if (action != nullptr && action->initWithAnimation(animation)) {
        action->autorelease();
        return action;
    }
    delete action;
    return nullptr;
}

void MyAnimate::update(float t)
{
    // The frames the engine's step shows are the ones from the next frame (the first again after a new loop)
    // up to the new next frame.
    int first = _nextFrame;
    unsigned int loops = _executedLoops;
    Animate::update(t);
    if (_executedLoops != loops)
        first = 0;
    if (!_onFrameShown)
        return;
    for (int i = first; i < _nextFrame; ++i)
        _onFrameShown(_target, i);
}
