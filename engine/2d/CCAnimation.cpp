/*
 * Builds animations out of sprite frames and copies them. The factories return autoreleased
 * objects, so a caller that keeps one must retain it. _totalDelayUnits is built up as frames come
 * in: setFrames sums the whole list afresh, addSpriteFrame adds one, and the other ways of adding
 * frames end in one of these two.
 */
#include "2d/CCAnimation.h"

#include "2d/CCSpriteFrame.h"
#include "renderer/CCTexture2D.h"
#include "renderer/CCTextureCache.h"

namespace cocos2d {

AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo)
{
    auto* frame = new AnimationFrame();
    frame->setSpriteFrame(spriteFrame);
    frame->_delayUnits = delayUnits;
    frame->_userInfo = userInfo;
    frame->autorelease();
    return frame;
}

AnimationFrame::~AnimationFrame()
{
    if (_spriteFrame)
        _spriteFrame->release();
}

void AnimationFrame::setSpriteFrame(SpriteFrame* frame)
{
    // Retained before the old one is released, so setting the same frame again cannot destroy it
    // in between.
    if (frame)
        frame->retain();
    if (_spriteFrame)
        _spriteFrame->release();
    _spriteFrame = frame;
}

AnimationFrame* AnimationFrame::clone() const
{
    // The sprite frame is cloned as well, not shared with the copy.
    return create(_spriteFrame ? _spriteFrame->clone() : nullptr, _delayUnits, _userInfo);
}

Animation* Animation::create()
{
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay, unsigned int loops)
{
    Animation* animation = create();
    // Each frame gets one delay unit, so 4 frames with a delay of 0.1 last 0.4 seconds a pass.
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->_delayPerUnit = delay;
    animation->_loops = loops;
    return animation;
}

Animation* Animation::create(const Vector<AnimationFrame*>& frames, float delayPerUnit, unsigned int loops)
{
    Animation* animation = create();
    animation->setFrames(frames);
    animation->_delayPerUnit = delayPerUnit;
    animation->_loops = loops;
    return animation;
}

void Animation::setFrames(const Vector<AnimationFrame*>& frames)
{
    _frames = frames;
    _totalDelayUnits = 0;
    for (AnimationFrame* frame : _frames)
        _totalDelayUnits += frame->getDelayUnits();
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    _frames.pushBack(AnimationFrame::create(frame, 1.0f, ValueMap()));
    _totalDelayUnits += 1;
}

void Animation::addSpriteFrameWithFile(const std::string& filename)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    // A file that gives no texture adds no frame, and the caller is not told.
    if (!texture)
        return;
    Size size = texture->getContentSize();
    addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, size.width, size.height)));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect)
{
    if (texture)
        addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Animation* Animation::clone() const
{
    Animation* copy = create();
    Vector<AnimationFrame*> frames;
    for (AnimationFrame* frame : _frames)
        frames.pushBack(frame->clone());
    // setFrames also works out the copy's total, so that is not copied below.
    copy->setFrames(frames);
    copy->_delayPerUnit = _delayPerUnit;
    copy->_loops = _loops;
    copy->_restoreOriginalFrame = _restoreOriginalFrame;
    return copy;
}

} // namespace cocos2d
