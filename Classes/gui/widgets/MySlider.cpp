/*
 * Turns touches into moves between evenly spaced dots. A touch handler converts the touch to
 * slider space, nearestStep picks the dot by its x position, and a step other than _current goes
 * to moveTo, which shifts ball and bar through snapTo, stores the step, lights the dots and calls
 * the callback. The lit dots' positions, set by setContentSize, are the only record of where a
 * step lies, so the size has to be given before steps can be told apart.
 */
#include "gui/widgets/MySlider.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "2d/CCSprite.h"
#include "base/CCTouch.h"
#include "ui/UIScale9Sprite.h"

using cocos2d::Sprite;
using cocos2d::Vec2;

namespace {

constexpr auto kFrame = cocos2d::ui::Widget::TextureResType::PLIST;

} // namespace

MySlider* MySlider::create(int stepCount)
{
    auto* slider = new (std::nothrow) MySlider();
    if (slider != nullptr && slider->initWithSteps(stepCount)) {
        slider->autorelease();
        return slider;
    }
    delete slider;
    return nullptr;
}

bool MySlider::initWithSteps(int stepCount)
{
    if (!Slider::init())
        return false;
    setScale9Enabled(true);
    // One step would divide by zero when the dots are spread.
    _count = std::max(stepCount, 2);
    for (int i = 0; i < _count; ++i) {
        Sprite* dot = Sprite::createWithSpriteFrameName("elements/a1/public_button_28_n.png");
        Sprite* lit = Sprite::createWithSpriteFrameName("elements/a1/public_button_28_h.png");
        // An empty sprite stands in for an image that gives none, so the later code can position
        // and show both dots without null checks.
        if (dot == nullptr)
            dot = Sprite::create();
        if (lit == nullptr)
            lit = Sprite::create();
        lit->setVisible(false);
        // The slider holds the sprites as protected children; _steps keeps bare pointers to them.
        addProtectedChild(dot, 0, i);
        addProtectedChild(lit, 2, i);
        _steps.emplace_back(dot, lit);
    }
    loadBarTexture("elements/a1/public_10.png", kFrame);
    loadSlidBallTextures("elements/a1/public_button_28_h.png", "", "elements/a1/public_button_28_d.png", kFrame);
    loadProgressBarTexture("elements/a1/public_10_1.png", kFrame);
    // Drawn above the lit dots at 2, so the dot under the ball does not cover it.
    if (getSlidBallRenderer() != nullptr)
        getSlidBallRenderer()->setLocalZOrder(3);
    return true;
}

const std::pair<Sprite*, Sprite*>& MySlider::getStepDots(int step) const
{
    // Out-of-range steps give an end dot: with 4 steps, -1 gives the first and 9 the last.
    return _steps.at(static_cast<std::size_t>(std::clamp(step, 0, _count - 1)));
}

void MySlider::setContentSize(const cocos2d::Size& size)
{
    Slider::setContentSize(cocos2d::Size(size.width, kBarHeight));
    _touchRect = getBoundingBox();
    // hitTest checks points in the slider's own space, while the bounding box has its origin in
    // the parent's.
    _touchRect.origin = Vec2::ZERO;
    if (_steps.empty())
        return;
    float width = std::trunc(getContentSize().width);
    for (int i = 0; i < _count; ++i) {
        // The first dot sits at the left end and the last at the right: a width of 300 with 4
        // steps gives 0, 100, 200 and 300.
        Vec2 at(width / float(_count - 1) * float(i), getContentSize().height / 2);
        _steps[size_t(i)].first->setPosition(at);
        _steps[size_t(i)].second->setPosition(at);
    }
    // Touches half a dot beyond either end still hit.
    cocos2d::Size dot = _steps.front().first->getContentSize();
    _touchRect.size.width += dot.width;
    _touchRect.size.height += dot.height;
    // A 300 by 16 bar with dots of 20 by 20 is hit from -10 to 310 across and from -10 to 26 up.
    _touchRect.origin = Vec2(-dot.width / 2, -dot.height / 2);
}

bool MySlider::hitTest(const Vec2& pt, const cocos2d::Camera*, cocos2d::Vec3*) const
{
    return _touchRect.containsPoint(convertToNodeSpace(pt));
}

int MySlider::nearestStep(float x) const
{
    int best = 0;
    int bestDistance = -1;
    for (int i = 0; i < _count; ++i) {
        // Distances are compared in whole units and a tie keeps the lower step: with dots 100
        // apart, x = 150 is 50 from steps 1 and 2, and step 1 wins.
        int d = static_cast<int>(std::fabs(_steps[size_t(i)].second->getPositionX() - x));
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

int MySlider::snapTo(float x)
{
    int step = nearestStep(x);
    if (step == _current)
        return -1;
    // The fraction is dropped: step 2 of 4 steps gives 66.
    int percent = std::clamp(static_cast<int>(100.f / float(_count - 1) * float(step)), 0, getMaxPercent());
    float stepX = _steps[size_t(step)].second->getPositionX();
    _percent = percent;
    if (getSlidBallRenderer() != nullptr)
        getSlidBallRenderer()->setPosition(stepX, getContentSize().height / 2);
    if (_progressBarRenderer != nullptr)
        _progressBarRenderer->setPreferredSize(cocos2d::Size(stepX, getContentSize().height));
    return step;
}

void MySlider::moveTo(int step, bool report)
{
    if (step < 0 || step >= _count)
        return;
    // Has to run before _current changes: snapTo compares against the old step and would otherwise
    // leave the ball where it was.
    snapTo(_steps[size_t(step)].second->getPositionX());
    _current = step;
    // Also done when the step is already current, so setStep(0) on a new slider lights its first
    // dot.
    for (int i = 0; i < _count; ++i)
        _steps[size_t(i)].second->setVisible(i <= step);
    if (report && _callback)
        _callback(this, step);
}

void MySlider::setStep(int step)
{
    moveTo(step, false);
}

void MySlider::moveToTouch(cocos2d::Touch* touch)
{
    int step = nearestStep(convertToNodeSpace(touch->getLocation()).x);
    if (step != _current)
        moveTo(step, true);
}

bool MySlider::onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event)
{
    if (!Widget::onTouchBegan(touch, event))
        return false;
    moveToTouch(touch);
    percentChangedEvent(EventType::ON_SLIDEBALL_DOWN);
    return true;
}

void MySlider::onTouchMoved(cocos2d::Touch* touch, cocos2d::Event*)
{
    _touchMovePosition = touch->getLocation();
    moveToTouch(touch);
    // Sent for each move, even within one step; the step callback runs only when the step changes.
    percentChangedEvent(EventType::ON_PERCENTAGE_CHANGED);
}

void MySlider::onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event)
{
    Widget::onTouchEnded(touch, event);
    moveToTouch(touch);
    percentChangedEvent(EventType::ON_PERCENTAGE_CHANGED);
    percentChangedEvent(EventType::ON_SLIDEBALL_UP);
}

void MySlider::onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event)
{
    Widget::onTouchCancelled(touch, event);
    // The step reached so far stays; a cancelled touch does not go back to the one before it.
    percentChangedEvent(EventType::ON_SLIDEBALL_CANCEL);
}
