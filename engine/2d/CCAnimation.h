/*
 * Declares the data of a frame animation: Animation holds a list of AnimationFrame objects, and
 * each of those holds a reference to its sprite frame. Time is kept in units, which the delay per
 * unit turns into seconds, so changing that one value alters the speed of the whole animation.
 * Nothing here plays the frames; the classes only store and copy them.
 */
#pragma once

#include <string>

#include "base/CCRef.h"
#include "base/CCValue.h"
#include "base/CCVector.h"
#include "math/CCGeometry.h"

namespace cocos2d {

class SpriteFrame;
class Texture2D;

// One frame of an animation and how many delay units it is shown for.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits, const ValueMap& userInfo);
    ~AnimationFrame() override;

    SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    void setSpriteFrame(SpriteFrame* frame);
    float getDelayUnits() const { return _delayUnits; }
    void setDelayUnits(float delayUnits) { _delayUnits = delayUnits; }
    const ValueMap& getUserInfo() const { return _userInfo; }
    AnimationFrame* clone() const;

private:
    // Private, so frames come from create, already autoreleased.
    AnimationFrame() = default;

    // Kept by a reference taken in setSpriteFrame and given back in the destructor; may be null.
    SpriteFrame* _spriteFrame = nullptr;
    float _delayUnits = 0;
    ValueMap _userInfo;
};

// Frames shown one after another: each lasts its delay units times the delay per unit; the whole runs `loops`
// times.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& arrayOfSpriteFrameNames, float delay = 0.0f,
                                             unsigned int loops = 1);
    static Animation* create(const Vector<AnimationFrame*>& arrayOfAnimationFrameNames, float delayPerUnit,
                             unsigned int loops = 1);

    void addSpriteFrame(SpriteFrame* frame);
    void addSpriteFrameWithFile(const std::string& filename);
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);

    float getTotalDelayUnits() const { return _totalDelayUnits; }
    void setDelayPerUnit(float delayPerUnit) { _delayPerUnit = delayPerUnit; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    // One pass, in seconds.
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }
    const Vector<AnimationFrame*>& getFrames() const { return _frames; }
    void setFrames(const Vector<AnimationFrame*>& frames);
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setRestoreOriginalFrame(bool restoreOriginalFrame) { _restoreOriginalFrame = restoreOriginalFrame; }
    unsigned int getLoops() const { return _loops; }
    void setLoops(unsigned int loops) { _loops = loops; }
    Animation* clone() const;

private:
    Animation() = default;

    // Sum of the frames' delay units, taken when frames are set or added. With frames of 1, 1 and
    // 2 units and 0.25 seconds per unit, a pass lasts 4 * 0.25 = 1 second.
    float _totalDelayUnits = 0;
    float _delayPerUnit = 0;
    Vector<AnimationFrame*> _frames;
    // Only stored and cloned by this class, which does not act on it.
    bool _restoreOriginalFrame = false;
    unsigned int _loops = 1;
};

} // namespace cocos2d
