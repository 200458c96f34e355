/*
 * Applies key frames to nodes. When a timeline reaches a key frame it calls onEnter, which sets
 * the frame's own value on the node and, for numeric properties, stores the difference to the next
 * key frame. Later calls to apply add a part of that difference through onApply. onEnter must
 * therefore come before apply, or the stored difference is out of date. Visibility, texture and
 * event frames act in onEnter alone.
 */
#include "cocostudio/CCFrame.h"

#include <new>

#include "2d/CCNode.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "cocostudio/CCActionTimeline.h"
#include "cocostudio/CCTimeLine.h"
#include "ui/UIImageView.h"

namespace cocostudio::timeline {

namespace {

template <typename T> T* make()
{
    auto* frame = new (std::nothrow) T();
    if (frame != nullptr)
        frame->autorelease();
    return frame;
}

// The part of the way from this key frame to the next, or 0 when there is nothing to move towards.
template <typename T> const T* towards(Frame* self, Frame* next)
{
    // Null when this frame doesn't tween, when there is no next frame, or when the next one is of
    // another type; callers then store a difference of zero and the value holds.
    return self->isTween() ? dynamic_cast<const T*>(next) : nullptr;
}

// Rounds to the nearest byte, so 127.5 gives 128. The limits come first because converting a float
// outside the byte's range is undefined.
GLubyte channel(float value)
{
    if (value <= 0.f)
        return 0;
    if (value >= 255.f)
        return 255;
    return static_cast<GLubyte>(value + 0.5f);
}

} // namespace

void Frame::apply(float percent)
{
    // The onApply overrides use _node without a check and rely on this one.
    if (!_tween || _node == nullptr)
        return;
    // Only linear easing is known; any other type eases linearly too rather than jumping.
    onApply(percent);
}

// The node and timeline links are left out; a clone gets its own when it is inserted into a
// timeline.
void Frame::cloneProperty(Frame* from)
{
    _frameIndex = from->_frameIndex;
    _tween = from->_tween;
    _tweenType = from->_tweenType;
}

// --- visible ---

VisibleFrame* VisibleFrame::create()
{
    return make<VisibleFrame>();
}

void VisibleFrame::onEnter(Frame*, int)
{
    if (_node != nullptr)
        _node->setVisible(_visible);
}

Frame* VisibleFrame::clone()
{
    VisibleFrame* frame = create();
    frame->cloneProperty(this);
    frame->_visible = _visible;
    return frame;
}

// --- texture ---

TextureFrame* TextureFrame::create()
{
    return make<TextureFrame>();
}

void TextureFrame::onEnter(Frame*, int)
{
    // An empty name leaves the node's present picture alone.
    if (_node == nullptr || _textureName.empty())
        return;
    cocos2d::SpriteFrame* sheetFrame = cocos2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(_textureName);
    if (auto* sprite = dynamic_cast<cocos2d::Sprite*>(_node)) {
        if (sheetFrame != nullptr)
            sprite->setSpriteFrame(sheetFrame);
        else
            sprite->setTexture(_textureName);
    } else if (auto* image = dynamic_cast<cocos2d::ui::ImageView*>(_node)) {
        // The resource type must match where the name was found: PLIST for a loaded sheet frame,
        // LOCAL for a picture file.
        image->loadTexture(_textureName, sheetFrame != nullptr ? cocos2d::ui::Widget::TextureResType::PLIST
                                                               : cocos2d::ui::Widget::TextureResType::LOCAL);
    }
}

Frame* TextureFrame::clone()
{
    TextureFrame* frame = create();
    frame->cloneProperty(this);
    frame->_textureName = _textureName;
    return frame;
}

// --- rotation ---

RotationFrame* RotationFrame::create()
{
    return make<RotationFrame>();
}

void RotationFrame::onEnter(Frame* nextFrame, int)
{
    if (_node == nullptr)
        return;
    _node->setRotation(_rotation);
    const auto* next = towards<RotationFrame>(this, nextFrame);
    // A plain difference: from 10 to 40 it is 30, so half way gives 25. From 350 to 10 it is -340,
    // so the node turns back through the whole range and not forward by 20.
    _between = next != nullptr ? next->getRotation() - _rotation : 0.f;
}

void RotationFrame::onApply(float percent)
{
    _node->setRotation(_rotation + _between * percent);
}

Frame* RotationFrame::clone()
{
    RotationFrame* frame = create();
    frame->cloneProperty(this);
    frame->_rotation = _rotation;
    return frame;
}

// --- position ---

PositionFrame* PositionFrame::create()
{
    return make<PositionFrame>();
}

void PositionFrame::onEnter(Frame* nextFrame, int)
{
    if (_node == nullptr)
        return;
    _node->setPosition(_position);
    const auto* next = towards<PositionFrame>(this, nextFrame);
    // Zero replaces a difference left from an earlier entry, when this frame may have had another
    // successor.
    _between = next != nullptr ? next->getPosition() - _position : cocos2d::Vec2::ZERO;
}

void PositionFrame::onApply(float percent)
{
    _node->setPosition(_position + _between * percent);
}

Frame* PositionFrame::clone()
{
    PositionFrame* frame = create();
    frame->cloneProperty(this);
    frame->_position = _position;
    return frame;
}

// --- scale ---

ScaleFrame* ScaleFrame::create()
{
    return make<ScaleFrame>();
}

void ScaleFrame::onEnter(Frame* nextFrame, int)
{
    if (_node == nullptr)
        return;
    _node->setScale(_scaleX, _scaleY);
    const auto* next = towards<ScaleFrame>(this, nextFrame);
    // The axes are kept apart, so one can grow while the other shrinks.
    _betweenX = next != nullptr ? next->getScaleX() - _scaleX : 0.f;
    _betweenY = next != nullptr ? next->getScaleY() - _scaleY : 0.f;
}

void ScaleFrame::onApply(float percent)
{
    _node->setScale(_scaleX + _betweenX * percent, _scaleY + _betweenY * percent);
}

Frame* ScaleFrame::clone()
{
    ScaleFrame* frame = create();
    frame->cloneProperty(this);
    frame->_scaleX = _scaleX;
    frame->_scaleY = _scaleY;
    return frame;
}

// --- alpha ---

AlphaFrame* AlphaFrame::create()
{
    return make<AlphaFrame>();
}

void AlphaFrame::onEnter(Frame* nextFrame, int)
{
    if (_node == nullptr)
        return;
    _node->setOpacity(_alpha);
    const auto* next = towards<AlphaFrame>(this, nextFrame);
    // Signed, so fading out works: from 200 to 100 it is -100, and a quarter of the way gives 175.
    _between = next != nullptr ? static_cast<float>(next->getAlpha()) - _alpha : 0.f;
}

void AlphaFrame::onApply(float percent)
{
    _node->setOpacity(channel(_alpha + _between * percent));
}

Frame* AlphaFrame::clone()
{
    AlphaFrame* frame = create();
    frame->cloneProperty(this);
    frame->_alpha = _alpha;
    return frame;
}

// --- colour ---

ColorFrame* ColorFrame::create()
{
    return make<ColorFrame>();
}

void ColorFrame::onEnter(Frame* nextFrame, int)
{
    if (_node == nullptr)
        return;
    _node->setColor(_color);
    const auto* next = towards<ColorFrame>(this, nextFrame);
    _betweenR = next != nullptr ? static_cast<float>(next->getColor().r) - _color.r : 0.f;
    _betweenG = next != nullptr ? static_cast<float>(next->getColor().g) - _color.g : 0.f;
    _betweenB = next != nullptr ? static_cast<float>(next->getColor().b) - _color.b : 0.f;
}

void ColorFrame::onApply(float percent)
{
    // Each channel moves on its own in a straight line and is rounded only here, so rounding
    // errors don't build up from frame to frame.
    _node->setColor(cocos2d::Color3B(channel(_color.r + _betweenR * percent), channel(_color.g + _betweenG * percent),
                                     channel(_color.b + _betweenB * percent)));
}

Frame* ColorFrame::clone()
{
    ColorFrame* frame = create();
    frame->cloneProperty(this);
    frame->_color = _color;
    return frame;
}

// --- event ---

EventFrame* EventFrame::create()
{
    EventFrame* frame = make<EventFrame>();
    if (frame != nullptr)
        frame->_tween = false;
    return frame;
}

void EventFrame::onEnter(Frame*, int currentFrameIndex)
{
    ActionTimeline* action = _timeline != nullptr ? _timeline->getActionTimeline() : nullptr;
    // A timeline also enters its first key frame early, to hold its value. An event at frame 10
    // entered at frame 4 stays silent and fires when frame 10 is reached; a jump straight to frame
    // 15 fires it too.
    if (action == nullptr || currentFrameIndex < static_cast<int>(_frameIndex))
        return;
    action->emitFrameEvent(this);
}

Frame* EventFrame::clone()
{
    EventFrame* frame = create();
    frame->cloneProperty(this);
    frame->_event = _event;
    return frame;
}

} // namespace cocostudio::timeline
