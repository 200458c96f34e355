#pragma once

#include <string>
#include <vector>

#include "HeadlessDirector.h"
#include "UiTouch.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"

// Shared by the scroll, list and page view tests: a finger, a recorder of widget events and a drag that moves
// in even steps, one frame apart, so that release speeds are the same on every run.
class ScrollFixture : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        step();
    }

    // A plain panel of the given size, anchored at its lower left.
    static cocos2d::ui::Layout* panel(float w, float h, int tag = -1)
    {
        auto* layout = cocos2d::ui::Layout::create();
        layout->setContentSize(cocos2d::Size(w, h));
        layout->setTag(tag);
        return layout;
    }

    // A touchable widget of w x h that records "<name>.began", ".moved", ".ended", ".canceled" and ".click".
    cocos2d::ui::Widget* button(const std::string& name, float w, float h)
    {
        auto* widget = cocos2d::ui::Widget::create();
        widget->ignoreContentAdaptWithSize(false);
        widget->setContentSize(cocos2d::Size(w, h));
        widget->setAnchorPoint(cocos2d::Vec2::ZERO);
        widget->setTouchEnabled(true);
        widget->addTouchEventListener([this, name](cocos2d::Ref*, cocos2d::ui::Widget::TouchEventType type) {
            static const char* names[] = {"began", "moved", "ended", "canceled"};
            events.push_back(name + "." + names[static_cast<int>(type)]);
        });
        widget->addClickEventListener([this, name](cocos2d::Ref*) { events.push_back(name + ".click"); });
        return widget;
    }

    bool saw(const std::string& event) const
    {
        for (const std::string& e : events)
            if (e == event)
                return true;
        return false;
    }

    // Down at `from`, `steps` moves one frame apart to `to`, then up there (unless `release` is false).
    void drag(cocos2d::Vec2 from, cocos2d::Vec2 to, int steps, bool release = true, float dt = kFrame)
    {
        finger.down(from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            step(1, dt);
            cocos2d::Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            finger.move(p.x, p.y);
        }
        if (release)
            finger.up(to.x, to.y);
    }

    UiFinger finger{kHeight};
    std::vector<std::string> events;
};
