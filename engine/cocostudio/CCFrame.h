/*
 * Key frame types for the node properties an animation can change. A timeline owns the frames in
 * order and hands them the node; it calls onEnter when a key frame becomes current, then apply
 * with the part of the way to the next one. Each subclass holds one value and, if it can tween,
 * the difference that its onEnter computes and its onApply uses. Frames keep plain pointers to
 * node and timeline and retain neither.
 */
#pragma once

#include <string>

#include "base/CCRef.h"
#include "base/ccTypes.h"
#include "cocostudio/CCTweenType.h"
#include "math/Vec2.h"

namespace cocos2d {
class Node;
}

namespace cocostudio::timeline {

class Timeline;

// One key frame of a timeline: the value a node property takes from its frame index on, optionally tweened
// towards the next key frame.
class Frame : public cocos2d::Ref {
public:
    // Set this before Timeline::addFrame, which sorts by it. Changing it later doesn't move the
    // frame within its timeline, whose search needs ascending order.
    void setFrameIndex(unsigned int frameIndex) { _frameIndex = frameIndex; }
    unsigned int getFrameIndex() const { return _frameIndex; }
    // Called by the timeline on insertion, and with null on removal or when the timeline is
    // destroyed.
    void setTimeline(Timeline* timeline) { _timeline = timeline; }
    Timeline* getTimeline() const { return _timeline; }
    virtual void setNode(cocos2d::Node* node) { _node = node; }
    cocos2d::Node* getNode() const { return _node; }
    void setTween(bool tween) { _tween = tween; }
    bool isTween() const { return _tween; }
    void setTweenType(cocos2d::tweenfunc::TweenType type) { _tweenType = type; }
    cocos2d::tweenfunc::TweenType getTweenType() const { return _tweenType; }

    // The timeline reached this key frame; nextFrame (null for the last) is where a tween heads.
    virtual void onEnter(Frame* nextFrame, int currentFrameIndex) = 0;
    // percent runs from 0 at this key frame to 1 at the next.
    virtual void apply(float percent);
    // Gives an autoreleased copy of the value and tween settings, attached to no node or timeline.
    virtual Frame* clone() = 0;

protected:
    Frame() = default;
    // Does nothing by default, for frames whose value can't be blended.
    virtual void onApply(float percent) {}
    void cloneProperty(Frame* from);

    // Counted in animation frames, not in the position within the timeline.
    unsigned int _frameIndex = 0;
    bool _tween = true;
    cocos2d::tweenfunc::TweenType _tweenType = cocos2d::tweenfunc::Linear;
    Timeline* _timeline = nullptr;
    // Not retained here: the timeline retains the node and clears this pointer before letting it
    // go.
    cocos2d::Node* _node = nullptr;
};

// A plain switch: the value holds until the next key frame, even with tweening on.
class VisibleFrame : public Frame {
public:
    static VisibleFrame* create();
    void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;
    Frame* clone() override;

protected:
    bool _visible = true;
};

// Shows a sheet frame of that name when one is loaded, else the picture file of that name. Works on sprites
// and image views.
class TextureFrame : public Frame {
public:
    static TextureFrame* create();
    void setTextureName(const std::string& textureName) { _textureName = textureName; }
    const std::string& getTextureName() const { return _textureName; }
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;
    Frame* clone() override;

protected:
    // While empty, entering the frame changes nothing.
    std::string _textureName;
};

class RotationFrame : public Frame {
public:
    static RotationFrame* create();
    void setRotation(float rotation) { _rotation = rotation; }
    float getRotation() const { return _rotation; }
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;
    Frame* clone() override;

protected:
    void onApply(float percent) override;
    float _rotation = 0.f;
    // Difference to the next key frame's rotation, refreshed by onEnter; zero when there is
    // nothing to tween towards.
    float _between = 0.f;
};

class PositionFrame : public Frame {
public:
    static PositionFrame* create();
    void setPosition(const cocos2d::Vec2& position) { _position = position; }
    const cocos2d::Vec2& getPosition() const { return _position; }
    void setX(float x) { _position.x = x; }
    void setY(float y) { _position.y = y; }
    float getX() const { return _position.x; }
    float getY() const { return _position.y; }
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;
    Frame* clone() override;

protected:
    void onApply(float percent) override;
    cocos2d::Vec2 _position;
    // An offset, not a target: the node is placed at _position plus this times the percent.
    cocos2d::Vec2 _between;
};

class ScaleFrame : public Frame {
public:
    static ScaleFrame* create();
    // Sets both axes; call setScaleX or setScaleY afterwards for an uneven scale.
    void setScale(float scale) { _scaleX = _scaleY = scale; }
    void setScaleX(float scaleX) { _scaleX = scaleX; }
    void setScaleY(float scaleY) { _scaleY = scaleY; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;
    Frame* clone() override;

protected:
    void onApply(float percent) override;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    float _betweenX = 0.f;
    float _betweenY = 0.f;
};

class AlphaFrame : public Frame {
public:
    static AlphaFrame* create();
    void setAlpha(GLubyte alpha) { _alpha = alpha; }
    GLubyte getAlpha() const { return _alpha; }
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;
    Frame* clone() override;

protected:
    void onApply(float percent) override;
    GLubyte _alpha = 255;
    // A float because the difference runs from -255 to 255, which a GLubyte can't hold.
    float _between = 0.f;
};

class ColorFrame : public Frame {
public:
    static ColorFrame* create();
    void setColor(const cocos2d::Color3B& color) { _color = color; }
    const cocos2d::Color3B& getColor() const { return _color; }
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;
    Frame* clone() override;

protected:
    void onApply(float percent) override;
    cocos2d::Color3B _color = cocos2d::Color3B::WHITE;
    // One signed difference per channel, for the same reason as in AlphaFrame.
    float _betweenR = 0.f;
    float _betweenG = 0.f;
    float _betweenB = 0.f;
};

// A named moment: reaching it calls the animation's frame-event listener with the frame.
class EventFrame : public Frame {
public:
    // Turns tweening off in the new frame, unlike the other create methods.
    static EventFrame* create();
    void setEvent(const std::string& event) { _event = event; }
    const std::string& getEvent() const { return _event; }
    void onEnter(Frame* nextFrame, int currentFrameIndex) override;
    Frame* clone() override;

protected:
    // Handed on unread; the listener gets the frame and tells events apart by this text.
    std::string _event;
};

} // namespace cocostudio::timeline
