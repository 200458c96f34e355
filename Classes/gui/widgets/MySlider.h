#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "ui/UISlider.h"

namespace cocos2d {
class Sprite;
}

// A slider that rests only on evenly spaced steps, each drawn as a dot; the dots up to the current step are
// lit. Touches snap to the nearest step and report it; setStep moves without a report.
class MySlider : public cocos2d::ui::Slider {
public:
    using StepCallback = std::function<void(MySlider*, int)>;
    // Height of the bar whatever size it is given.
    static constexpr float kBarHeight = 16.f;

    // stepCount below 2 is taken as 2.
    static MySlider* create(int stepCount);
    virtual bool initWithSteps(int stepCount);

    void setStep(int step);
    void setCallback(const StepCallback& callback) { _callback = callback; }
    int getStep() const { return _current; }
    int getStepCount() const { return _count; }
    // The step's normal and lit dots.
    const std::pair<cocos2d::Sprite*, cocos2d::Sprite*>& getStepDots(int step) const;
    const cocos2d::Rect& getTouchRect() const { return _touchRect; }

    void setContentSize(const cocos2d::Size& size) override;
    bool hitTest(const cocos2d::Vec2& pt, const cocos2d::Camera* camera = nullptr,
                 cocos2d::Vec3* p = nullptr) const override;
    bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event) override;

protected:
    MySlider() = default;

private:
    // The step nearest to x (slider space); moves ball, percent and bar there. -1 when it is the current one.
    int snapTo(float x);
    int nearestStep(float x) const;
    void moveTo(int step, bool report);
    void moveToTouch(cocos2d::Touch* touch);

    int _count = 2;
    int _current = 0;
    std::vector<std::pair<cocos2d::Sprite*, cocos2d::Sprite*>> _steps;
    StepCallback _callback;
    cocos2d::Rect _touchRect;
};
