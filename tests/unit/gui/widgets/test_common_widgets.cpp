/*
 * Exercises a captioned check box, a stepped slider and an animation that reports its frames.
 * Touches go through a simulated finger, and the callbacks write into counters or vectors. That
 * way a test can tell a change made by touch, which is reported, from one made by code, which is
 * not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "2d/CCAnimation.h"
#include "2d/CCLabel.h"
#include "2d/CCSprite.h"
#include "../GuiFixture.h"
#include "../../ui/UiTouch.h"
#include "gui/widgets/CMyCheckBox.h"
#include "gui/widgets/MyAnimate.h"
#include "gui/widgets/MySlider.h"
#include "ui/UICheckBox.h"
#include "ui/UIImageView.h"

using namespace cocos2d;

namespace {

class CommonWidgetTest : public GuiTest {
protected:
    UiFinger finger{kHeight};
};

TEST_F(CommonWidgetTest, ClickingTheTextTogglesTheBoxOnce)
{
    CMyCheckBox* box = CMyCheckBox::create(0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLabel()->getString(), " ");
    box->setPosition(Vec2(100.f, 300.f));
    scene->addChild(box);
    int toggles = 0;
    box->setCallback([&](ui::CheckBox* b) {
        EXPECT_EQ(b, box->getBox());
        ++toggles;
    });
    box->setText("Keep the camp's treasury");
    ASSERT_GT(box->getLabel()->getContentSize().width, 40.f);
    // A point 20 units into the caption; the width check above ensures that it lies on the text
    // and not past it.
    float textX = 100.f + box->getLabel()->getPositionX() + 20.f;
    finger.tap(textX, 300.f);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(box->isSelected());
    // Setting the state from code must not reach the callback, so the count stays at 1.
    box->setSelected(false);
    EXPECT_EQ(toggles, 1);

    // Box and caption area take touches separately, so both have to be switched off.
    box->setEnabled(false);
    EXPECT_FALSE(box->getHitArea()->isEnabled());
    EXPECT_FALSE(box->getBox()->isEnabled());
    finger.tap(textX, 300.f);
    EXPECT_EQ(toggles, 1);
}

class SteppedSliderTest : public CommonWidgetTest {
protected:
    // Six steps over 250 pixels from (100, 100): the steps lie at x 100, 150, ..., 350.
    MySlider* slider()
    {
        MySlider* s = MySlider::create(6);
        s->setAnchorPoint(Vec2::ZERO);
        s->setPosition(Vec2(100.f, 100.f));
        s->setContentSize(Size(250.f, 40.f));
        scene->addChild(s);
        s->setStep(0);
        s->setCallback([this](MySlider*, int step) { reported.push_back(step); });
        return s;
    }
    std::vector<int> reported;
};

TEST_F(SteppedSliderTest, TouchesSnapToTheNearestStepFirstOnATie)
{
    MySlider* s = slider();
    // The slider keeps its own height of 16 whatever is asked, so the taps at y 108 hit its
    // middle.
    EXPECT_EQ(s->getContentSize(), Size(250.f, 16.f));
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(s->getStepDots(i).second->getPositionX(), 50.f * float(i));
    finger.tap(224.f, 108.f); // 24 from step 2, 26 from step 3
    EXPECT_EQ(s->getStep(), 2);
    s->setStep(0);
    finger.tap(225.f, 108.f); // 25 from both: the first wins
    EXPECT_EQ(s->getStep(), 2);
    EXPECT_EQ(reported, (std::vector<int>{2, 2}));
    // 101 units from the left edge, so the nearest is still step 2 at 100.
    finger.tap(201.f, 108.f); // the current step again: no report
    EXPECT_EQ(reported.size(), 2u);
    // Step 2 of the five intervals.
    EXPECT_EQ(s->getPercent(), 40);
}

TEST_F(SteppedSliderTest, SetStepLightsTheDotsQuietlyAndRefusesStepsOutside)
{
    MySlider* s = slider();
    s->setStep(5);
    EXPECT_EQ(s->getStep(), 5);
    EXPECT_EQ(s->getPercent(), 100);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(s->getStepDots(i).second->isVisible()) << i;
    // Six steps are numbered 0 to 5; anything outside leaves the current step alone.
    s->setStep(6);
    s->setStep(-1);
    EXPECT_EQ(s->getStep(), 5);
    // Going down must also put out the dots above the step: 0 and 1 stay lit, 2 goes dark.
    s->setStep(1);
    EXPECT_TRUE(s->getStepDots(1).second->isVisible());
    EXPECT_FALSE(s->getStepDots(2).second->isVisible());
    EXPECT_TRUE(reported.empty());
}

// The dots are spread over one interval fewer than there are steps, and a single step would leave
// none. With two, step 1 lies at the full width.
TEST_F(SteppedSliderTest, ASingleStepSliderStillHasTwoSteps)
{
    MySlider* s = MySlider::create(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getStepCount(), 2);
    s->setContentSize(Size(100.f, 10.f));
    EXPECT_FLOAT_EQ(s->getStepDots(1).second->getPositionX(), 100.f);
}

TEST_F(CommonWidgetTest, AnimateReportsEveryFrameItShows)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(uiPicture("anim_sheet", 16, 16));
    Vector<SpriteFrame*> frames;
    for (int i = 0; i < 4; ++i)
        frames.pushBack(SpriteFrame::createWithTexture(texture, Rect(float(i) * 4.f, 0.f, 4.f, 4.f)));
    // Four frames of 0.1 s played twice take 0.8 s. The stepping below runs well beyond that, so a
    // report after the end would show up in the vector.
    Animation* animation = Animation::createWithSpriteFrames(frames, 0.1f, 2);
    MyAnimate* animate = MyAnimate::create(animation);
    ASSERT_NE(animate, nullptr);
    std::vector<int> shown;
    Sprite* sprite = Sprite::createWithTexture(texture);
    animate->setFrameCallback([&](Node* target, int index) {
        EXPECT_EQ(target, sprite);
        shown.push_back(index);
    });
    scene->addChild(sprite);
    sprite->runAction(animate);
    step(60, 0.05f);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
}

} // namespace
