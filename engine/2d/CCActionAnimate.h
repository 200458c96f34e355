#pragma once

#include <vector>

#include "2d/CCActionInterval.h"

namespace cocos2d {

class Animation;
class SpriteFrame;

// Shows an animation's frames on a sprite, each at its share of the duration; with the animation's restore
// flag the sprite gets its original frame back when the action stops.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    bool initWithAnimation(Animation* animation);
    Animation* getAnimation() const { return _animation; }
    void setAnimation(Animation* animation);
    int getCurrentFrameIndex() const { return _currFrameIndex; }

    Animate* clone() const override;
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    ~Animate() override;

protected:
    Animate() = default;

    std::vector<float> _splitTimes;
    int _nextFrame = 0;
    SpriteFrame* _origFrame = nullptr;
    int _currFrameIndex = 0;
    unsigned int _executedLoops = 0;
    Animation* _animation = nullptr;
};

} // namespace cocos2d
