#include "ui/UIScrollViewBar.h"

#include <algorithm>
#include <cmath>

#include "2d/CCLayerColor.h"

namespace cocos2d::ui {

namespace {

// Pulled past an end, the bar shrinks this many times faster than the content moves.
constexpr float kShrinkFactor = 20.f;
const Color3B kDefaultColor(52, 65, 87);

} // namespace

ScrollViewBar::ScrollViewBar(ScrollView* parent, ScrollView::Direction direction)
    : _scrollView(parent), _direction(direction)
{
}

ScrollViewBar* ScrollViewBar::create(ScrollView* parent, ScrollView::Direction direction)
{
    auto* bar = new (std::nothrow) ScrollViewBar(parent, direction);
    if (bar != nullptr && bar->init()) {
        bar->autorelease();
        return bar;
    }
    delete bar;
    return nullptr;
}

bool ScrollViewBar::init()
{
    if (!ProtectedNode::init())
        return false;
    _body = LayerColor::create();
    addProtectedChild(_body);
    setColor(kDefaultColor);
    updateLength(0.f);
    showOpacity(_autoHideEnabled ? 0 : _opacity);
    return true;
}

void ScrollViewBar::setPositionFromCorner(const Vec2& positionFromCorner)
{
    if (_direction == ScrollView::Direction::VERTICAL) {
        _marginForLength = positionFromCorner.y;
        _marginFromBoundary = positionFromCorner.x;
    } else {
        _marginForLength = positionFromCorner.x;
        _marginFromBoundary = positionFromCorner.y;
    }
}

Vec2 ScrollViewBar::getPositionFromCorner() const
{
    if (_direction == ScrollView::Direction::VERTICAL)
        return Vec2(_marginFromBoundary, _marginForLength);
    return Vec2(_marginForLength, _marginFromBoundary);
}

void ScrollViewBar::setWidth(float width)
{
    _width = width;
    updateLength(_length);
}

void ScrollViewBar::setAutoHideEnabled(bool enabled)
{
    _autoHideEnabled = enabled;
    showOpacity(enabled ? 0 : _opacity);
}

void ScrollViewBar::setColor(const Color3B& color)
{
    ProtectedNode::setColor(color);
    _body->setColor(color);
}

void ScrollViewBar::showOpacity(GLubyte opacity)
{
    ProtectedNode::setOpacity(opacity);
    _body->setOpacity(opacity);
}

void ScrollViewBar::updateLength(float length)
{
    _length = std::max(0.f, length);
    // The bar's origin is the middle of its start: it grows up (vertical) or right (horizontal) from there.
    if (_direction == ScrollView::Direction::VERTICAL) {
        _body->setContentSize(Size(_width, _length));
        _body->setPosition(Vec2(-_width / 2.f, 0.f));
    } else {
        _body->setContentSize(Size(_length, _width));
        _body->setPosition(Vec2(0.f, -_width / 2.f));
    }
}

void ScrollViewBar::onScrolled(const Vec2& outOfBoundary)
{
    if (_autoHideEnabled) {
        _autoHideRemainingTime = _autoHideTime;
        showOpacity(_opacity);
    }
    place(outOfBoundary);
}

void ScrollViewBar::place(const Vec2& outOfBoundary)
{
    Layout* inner = _scrollView->getInnerContainer();
    if (inner == nullptr)
        return;
    bool vertical = _direction == ScrollView::Direction::VERTICAL;
    float innerMeasure = vertical ? inner->getContentSize().height : inner->getContentSize().width;
    float viewMeasure = vertical ? _scrollView->getContentSize().height : _scrollView->getContentSize().width;
    float out = vertical ? outOfBoundary.y : outOfBoundary.x;
    float innerPosition = vertical ? -inner->getPositionY() : -inner->getPositionX();
    float length = calculateLength(innerMeasure, viewMeasure, out);
    updateLength(length);
    setPosition(calculatePosition(innerMeasure, viewMeasure, innerPosition, out, length));
}

float ScrollViewBar::calculateLength(float innerMeasure, float viewMeasure, float outOfBoundary) const
{
    float denominator = innerMeasure + std::abs(outOfBoundary) * kShrinkFactor;
    if (denominator <= 0.f)
        return 0.f;
    return std::abs(viewMeasure - 2.f * _marginForLength) * (viewMeasure / denominator);
}

Vec2 ScrollViewBar::calculatePosition(float innerMeasure, float viewMeasure, float innerPosition, float outOfBoundary,
                                      float length) const
{
    float denominator = innerMeasure - viewMeasure + std::abs(outOfBoundary);
    float ratio = denominator != 0.f ? std::clamp(innerPosition / denominator, 0.f, 1.f) : 0.f;
    float position = (viewMeasure - length - 2.f * _marginForLength) * ratio + _marginForLength;
    if (_direction == ScrollView::Direction::VERTICAL)
        return Vec2(_scrollView->getContentSize().width - _marginFromBoundary, position);
    return Vec2(position, _marginFromBoundary);
}

void ScrollViewBar::onTouchBegan()
{
    if (!_autoHideEnabled)
        return;
    _touching = true;
}

void ScrollViewBar::onTouchEnded()
{
    if (!_autoHideEnabled)
        return;
    _touching = false;
    if (_autoHideRemainingTime <= 0.f)
        return;
    // The bar was showing while the finger was down: it fades from now on.
    _autoHideRemainingTime = _autoHideTime;
}

void ScrollViewBar::update(float dt)
{
    if (!_autoHideEnabled || _touching || _autoHideRemainingTime <= 0.f)
        return;
    _autoHideRemainingTime = std::max(0.f, _autoHideRemainingTime - dt);
    float share = _autoHideTime > 0.f ? _autoHideRemainingTime / _autoHideTime : 0.f;
    showOpacity(static_cast<GLubyte>(std::lround(_opacity * share)));
}

} // namespace cocos2d::ui
