/*
 * Tests Slider by touching its bar and by setting percents in code. slider() places the control so
 * that x 300 to 500 maps to 0 to 100, and its listener stores the event name with the percent at
 * that moment. Comparing the whole list therefore checks order, values and the absence of extra
 * events. Ball position and drawn progress width are read from the renderers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "HeadlessDirector.h"
#include "UiPictures.h"
#include "UiTouch.h"
#include "ui/UIScale9Sprite.h"
#include "ui/UISlider.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

class SliderTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        HeadlessDirectorTest::SetUp();
        step();
    }

    // A 200 x 20 bar centred on (400, 300), so it runs from x 300 to 500.
    Slider* slider()
    {
        Slider* s = Slider::create(uiPicture("sl_bar", 200, 20), uiPicture("sl_ball", 16, 16));
        s->loadProgressBarTexture(uiPicture("sl_progress", 200, 20));
        s->setPosition(Vec2(400.f, 300.f));
        s->addEventListener([this, s](Ref*, Slider::EventType type) {
            // Indexed by the enum's value, so the order must match Slider::EventType.
            static const char* names[] = {"changed", "down", "up", "cancel"};
            events.push_back(std::string(names[int(type)]) + " " + std::to_string(s->getPercent()));
        });
        scene->addChild(s);
        return s;
    }

    // Width of the progress bar as drawn, in the slider's space: the bar's renderer other than the base bar.
    static float progressWidth(Slider* slider)
    {
        // The base bar is the virtual renderer and is skipped. -1 means that no progress bar was
        // found, a width that no percent gives.
        Scale9Sprite* progress = nullptr;
        for (Node* child : slider->getProtectedChildren()) {
            auto* bar = dynamic_cast<Scale9Sprite*>(child);
            if (bar != nullptr && bar != slider->getVirtualRenderer()) progress = bar;
        }
        if (progress == nullptr) return -1.f;
        // Starting from 0 gives a bar without quads no width. The right edge is in the sprite's
        // own space, hence the scale applied afterwards.
        float width = 0.f;
        for (const V3F_C4B_T2F_Quad& q : progress->getQuads()) width = std::max(width, q.br.vertices.x);
        return width * progress->getScaleX();
    }

    UiFinger finger{kHeight};
    Events events;
};

TEST_F(SliderTest, PercentFollowsTheTouchAlongTheBar)
{
    Slider* s = slider();
    finger.down(350.f, 300.f);
    finger.move(460.f, 310.f);
    finger.move(700.f, 500.f);
    finger.up(700.f, 500.f);
    // 350 is 50 of 200 points, 25 percent, and 460 is 160 of 200, 80 percent. Once held, the ball
    // follows a finger that leaves the bar. The release reports a change before "up" although the
    // value stays 100; the cancel below does not.
    EXPECT_EQ(events, (Events{"down 25", "changed 80", "changed 100", "changed 100", "up 100"}));
    EXPECT_EQ(s->getPercent(), 100);

    events.clear();
    finger.down(299.f, 300.f);
    finger.move(100.f, 300.f);
    finger.cancel(100.f, 300.f);
    EXPECT_TRUE(events.empty()) << "a touch beside the bar belongs to something else";
    finger.down(301.f, 300.f);
    finger.move(100.f, 300.f);
    finger.cancel(100.f, 300.f);
    EXPECT_EQ(events, (Events{"down 0", "changed 0", "cancel 0"}));
}

TEST_F(SliderTest, BallAndProgressShowThePercent)
{
    Slider* s = slider();
    // The ball stands at 200 * percent / max after clamping, so 10 of 40 gives 50. A max of 0
    // leaves nothing to divide by, and the ball has to stay at 0.
    struct Case {
        int maxPercent, percent;
        float ballX;
    } cases[] = {
        {100, 50, 100.f}, {100, 130, 200.f}, {100, -4, 0.f}, {40, 10, 50.f}, {0, 30, 0.f},
    };
    for (bool scale9 : {false, true}) {
        s->setScale9Enabled(scale9);
        s->setContentSize(Size(200.f, 20.f));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.maxPercent) + "/" + std::to_string(c.percent) + (scale9 ? " sliced" : ""));
            s->setMaxPercent(c.maxPercent);
            s->setPercent(c.percent);
            EXPECT_GE(s->getPercent(), 0);
            EXPECT_LE(s->getPercent(), c.maxPercent);
            EXPECT_FLOAT_EQ(s->getSlidBallRenderer()->getPositionX(), c.ballX);
            EXPECT_FALSE(std::isnan(s->getSlidBallRenderer()->getPositionX()));
        }
    }
}

TEST_F(SliderTest, ProgressBarIsCutOrSlicedToTheBall)
{
    Slider* plain = slider();
    Slider* sliced = slider();
    sliced->setScale9Enabled(true);
    sliced->setCapInsets(Rect(4, 4, 192, 12));
    sliced->setContentSize(Size(300.f, 20.f));
    for (int percent : {0, 25, 100}) {
        SCOPED_TRACE(percent);
        plain->setPercent(percent);
        sliced->setPercent(percent);
        // One percent is 2 points of the 200 wide bar and 3 of the 300 wide one: at 25 the widths
        // are 50 and 75.
        EXPECT_FLOAT_EQ(progressWidth(plain), 2.f * percent);
        EXPECT_FLOAT_EQ(progressWidth(sliced), 3.f * percent);
    }
}

TEST_F(SliderTest, HeldBallZoomsAndListenerMayRemoveTheSlider)
{
    Slider* s = slider();
    finger.down(400.f, 300.f);
    EXPECT_FLOAT_EQ(s->getSlidBallNormalRenderer()->getScaleX(), 1.f + s->getZoomScale());
    // A release raises two events, so the slider has to live through the second after being
    // removed in the first. s may be gone afterwards, and reaching the end without a crash is the
    // result.
    s->addEventListener([](Ref* sender, Slider::EventType) { static_cast<Node*>(sender)->removeFromParent(); });
    finger.up(400.f, 300.f);
    SUCCEED();
}

} // namespace
