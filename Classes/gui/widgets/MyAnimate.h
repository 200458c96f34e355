#pragma once

#include <functional>

#include "2d/CCActionAnimate.h"

// An animation that also tells its owner each time it shows a new frame.
class MyAnimate : public cocos2d::Animate {
public:
    using FrameCallback = std::function<void(cocos2d::Node* target, int frameIndex)>;

    static MyAnimate* create(cocos2d::Animation* animation);
    void setFrameCallback(const FrameCallback& callback) { _onFrameShown = callback; }
    void update(float t) override;

protected:
    MyAnimate() = default;

private:
    FrameCallback _onFrameShown;
};
