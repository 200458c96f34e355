/*
 * Plays an animation by turning the action's 0 to 1 time into frame changes on a sprite.
 * Initialising works out the point in one pass at which each frame is due; update() then walks
 * forward from the next undrawn frame and starts over when a new loop begins. The animation and
 * the saved original frame are held by reference count, and startWithTarget() resets the walk so
 * the action can be run again.
 */
#include "2d/CCActionAnimate.h"

#include <cmath>

#include "2d/CCAnimation.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"

namespace cocos2d {

Animate* Animate::create(Animation* animation)
{
    auto* animate = new Animate();
    if (animate->initWithAnimation(animation)) {
        animate->autorelease();
        return animate;
    }
    delete animate;
    return nullptr;
}

Animate::~Animate()
{
    if (_animation)
        _animation->release();
    if (_origFrame)
        _origFrame->release();
}

void Animate::setAnimation(Animation* animation)
{
    // The new animation is retained before the old one is released, so passing the one already
    // held cannot destroy it.
    if (animation)
        animation->retain();
    if (_animation)
        _animation->release();
    _animation = animation;
}

bool Animate::initWithAnimation(Animation* animation)
{
    if (!animation)
        return false;
    float singleDuration = animation->getDuration();
    // The action lasts for all loops together: a pass of 0.5 s with 4 loops gives 2 s.
    if (!initWithDuration(singleDuration * float(animation->getLoops())))
        return false;
    setAnimation(animation);
    _nextFrame = 0;
    _origFrame = nullptr;
    _executedLoops = 0;
    _splitTimes.clear();
    float total = animation->getTotalDelayUnits();
    float accumulated = 0;
    // Each frame starts at its share of one pass; a pass without delay units shows every frame at once.
    for (AnimationFrame* frame : animation->getFrames()) {
        // Three frames of one unit each start at 0, 1/3 and 2/3 of a pass.
        _splitTimes.push_back(total > 0 ? accumulated / total : 0.0f);
        accumulated += frame->getDelayUnits();
    }
    return true;
}

Animate* Animate::clone() const
{
    return create(_animation->clone());
}

Animate* Animate::reverse() const
{
    Vector<AnimationFrame*> frames;
    const Vector<AnimationFrame*>& forward = _animation->getFrames();
    // Copies of the frames are taken from last to first, each keeping its own delay, so the
    // forward animation stays untouched.
    for (ptrdiff_t i = forward.size() - 1; i >= 0; --i)
        frames.pushBack(forward.at(i)->clone());
    Animation* backward = Animation::create(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    backward->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(backward);
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    // A frame saved by an earlier run is dropped before a new one is taken.
    if (_origFrame) {
        _origFrame->release();
        _origFrame = nullptr;
    }
    if (sprite && _animation->getRestoreOriginalFrame()) {
        _origFrame = sprite->getSpriteFrame();
        _origFrame->retain();
    }
    _nextFrame = 0;
    _executedLoops = 0;
}

void Animate::stop()
{
    // The frame goes back before the base class's stop(), which clears _target.
    if (auto* sprite = dynamic_cast<Sprite*>(_target); sprite && _origFrame && _animation->getRestoreOriginalFrame())
        sprite->setSpriteFrame(_origFrame);
    ActionInterval::stop();
}

void Animate::update(float t)
{
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (!sprite)
        return;
    if (t < 1.0f) {
        // With 2 loops, 0.75 becomes 1.5: loop 1, half way through the pass. At exactly 1 this is
        // skipped, so the remaining frames are walked and the last one stays, instead of wrapping
        // round to the first.
        t *= float(_animation->getLoops());
        auto loop = static_cast<unsigned int>(t);
        if (loop > _executedLoops) {
            _nextFrame = 0;
            ++_executedLoops;
        }
        t = std::fmod(t, 1.0f);
    }
    const Vector<AnimationFrame*>& frames = _animation->getFrames();
    for (int i = _nextFrame; i < int(frames.size()); ++i) {
        // Start points do not fall as the index grows, so the first one still ahead ends the walk.
        // A long step passes through several frames and leaves the latest showing.
        if (_splitTimes[size_t(i)] > t)
            break;
        _currFrameIndex = i;
        if (SpriteFrame* frame = frames.at(i)->getSpriteFrame())
            sprite->setSpriteFrame(frame);
        _nextFrame = i + 1;
    }
}

} // namespace cocos2d
