/*
 * Taps a check box with a simulated finger and checks its state, its pictures and the order of its
 * listeners. The box's listeners write into one list, so a test can compare the whole sequence of
 * events at once. A tap released on an enabled box first reports the touch, then the click, and
 * only then toggles and reports the new state. Changes made by code go around the listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "HeadlessDirector.h"
#include "UiPictures.h"
#include "UiTouch.h"
#include "ui/UICheckBox.h"
#include "ui/UIText.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

class CheckBoxTest : public HeadlessDirectorTest {
protected:
    void SetUp() override
    {
        // The base has to run first, as it sets up the director and scene that step() needs.
        HeadlessDirectorTest::SetUp();
        step();
    }

    // A 40 x 40 box centred on (100, 100), recording its touch, click and select events.
    CheckBox* box(bool allPictures)
    {
        std::string bg = uiPicture("cb_bg", 40, 40), cross = uiPicture("cb_cross", 40, 40);
        CheckBox* b = allPictures ? CheckBox::create(bg, uiPicture("cb_press", 40, 40), cross,
                                                     uiPicture("cb_off", 40, 40), uiPicture("cb_crossoff", 40, 40))
                                  : CheckBox::create(bg, cross);
        b->setPosition(Vec2(100.f, 100.f));
        // Only ENDED is written down. A press that is released outside the box therefore leaves
        // the list empty.
        b->addTouchEventListener([this](Ref*, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::ENDED) events.push_back("ended");
        });
        b->addClickEventListener([this](Ref*) { events.push_back("click"); });
        b->addEventListener([this](Ref*, CheckBox::EventType type) {
            events.push_back(type == CheckBox::EventType::SELECTED ? "selected" : "unselected");
        });
        scene->addChild(b);
        return b;
    }

    // Needs the view's height because touches are sent with y measured from the top, while the
    // tests give it from the bottom.
    UiFinger finger{kHeight};
    Events events;
};

// The caption a box carries as its own text child: a press on its words toggles the box as a press on the box
// does; beside the words, or with the words hidden, the press misses it.
TEST_F(CheckBoxTest, APressOnTheBoxsOwnWordsTogglesIt)
{
    CheckBox* b = box(false);
    Text* words = Text::create("Hostile", "", 20);
    ASSERT_NE(words, nullptr);
    words->setAnchorPoint(Vec2(0.f, 0.5f));
    words->setPosition(Vec2(50.f, 20.f));
    b->addChild(words);
    // The box is 40 wide around x = 100, so its left edge is at 80 and the words start at 80 + 50
    // = 130. Half their width more is their middle. This is past the box's own right edge at 120,
    // so only the caption can catch the tap.
    const float wordsX = 80.f + 50.f + words->getContentSize().width / 2;
    finger.tap(wordsX, 100.f);
    EXPECT_TRUE(b->isSelected());
    // A full width from the middle lands half a width past the end of the words.
    finger.tap(wordsX + words->getContentSize().width, 100.f);
    EXPECT_TRUE(b->isSelected()) << "a press past the words reached the box";
    words->setVisible(false);
    finger.tap(wordsX, 100.f);
    EXPECT_TRUE(b->isSelected()) << "hidden words took a press";
    words->setVisible(true);
    finger.tap(wordsX, 100.f);
    EXPECT_FALSE(b->isSelected());
}

TEST_F(CheckBoxTest, ClickTogglesAfterTheClickListenersAndSetSelectedStaysQuiet)
{
    CheckBox* b = box(false);
    EXPECT_FALSE(b->isSelected());
    EXPECT_FALSE(b->getRendererFrontCross()->isVisible());

    finger.tap(100.f, 100.f);
    EXPECT_TRUE(b->isSelected());
    EXPECT_TRUE(b->getRendererFrontCross()->isVisible());
    // Off centre but still within the box, which reaches from 80 to 120 both ways.
    finger.tap(110.f, 90.f);
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(events, (Events{"ended", "click", "selected", "ended", "click", "unselected"}));

    events.clear();
    // Code may set the state without starting the listeners again: the cross follows, but no event
    // is written.
    b->setSelected(true);
    EXPECT_TRUE(b->getRendererFrontCross()->isVisible());
    EXPECT_TRUE(events.empty());
}

TEST_F(CheckBoxTest, NoToggleWhenReleasedOutsideOrDisabled)
{
    CheckBox* b = box(false);
    finger.down(100.f, 100.f);
    // The finger leaves the box before it lifts, so the press is dropped and neither a click nor a
    // toggle follows.
    finger.move(200.f, 200.f);
    finger.up(200.f, 200.f);
    EXPECT_FALSE(b->isSelected());

    b->setEnabled(false);
    finger.tap(100.f, 100.f);
    EXPECT_FALSE(b->isSelected());
    EXPECT_TRUE(events.empty());
}

TEST_F(CheckBoxTest, PressedAndDisabledLooks)
{
    CheckBox* plain = box(false);
    finger.down(100.f, 100.f);
    // Without its own pressed picture the box zooms while held.
    EXPECT_FLOAT_EQ(plain->getRendererBackground()->getScaleX(), 1.f + plain->getZoomScale());
    // The release both ends the zoom and selects the box, and the cross checked below depends on
    // that.
    finger.up(100.f, 100.f);
    EXPECT_FLOAT_EQ(plain->getRendererBackground()->getScaleX(), 1.f);
    plain->setEnabled(false);
    // Without disabled pictures the normal ones stay, greyed; the cross still shows the state.
    EXPECT_TRUE(plain->getRendererBackground()->isVisible());
    EXPECT_TRUE(plain->getRendererFrontCross()->isVisible());
    // The pressed picture's renderer is not greyed, so differing program states show that the
    // background was switched to the grey one.
    EXPECT_NE(plain->getRendererBackground()->getGLProgramState(),
              plain->getRendererBackgroundSelected()->getGLProgramState());
    // The next box goes to the same place, so this one is removed to keep it from sharing the
    // touches.
    plain->removeFromParent();

    CheckBox* full = box(true);
    finger.down(100.f, 100.f);
    EXPECT_TRUE(full->getRendererBackgroundSelected()->isVisible());
    EXPECT_FALSE(full->getRendererBackground()->isVisible());
    finger.up(100.f, 100.f);
    EXPECT_TRUE(full->isSelected());
    // The box is selected at this point, so disabling it must swap both the background and the
    // cross for their disabled pictures.
    full->setEnabled(false);
    EXPECT_TRUE(full->getRendererBackgroundDisabled()->isVisible());
    EXPECT_TRUE(full->getRendererFrontCrossDisabled()->isVisible());
    EXPECT_FALSE(full->getRendererFrontCross()->isVisible());
    // A disabled box ignores touches but still accepts a state set by code.
    full->setSelected(false);
    EXPECT_FALSE(full->getRendererFrontCrossDisabled()->isVisible());
    full->setEnabled(true);
    EXPECT_TRUE(full->getRendererBackground()->isVisible());
    EXPECT_FALSE(full->getRendererBackgroundDisabled()->isVisible());
}

TEST_F(CheckBoxTest, ListenerMayTakeTheBoxOffTheScreen)
{
    ptrdiff_t before = scene->getChildrenCount();
    CheckBox* b = box(false);
    // Replaces the listener that box() installed, so "removed" appears in the list where
    // "selected" would have been.
    b->addEventListener([this](Ref* sender, CheckBox::EventType) {
        static_cast<Node*>(sender)->removeFromParent();
        events.push_back("removed");
    });
    // The box leaves its parent in the middle of its own event. It is not used after this tap, as
    // the scene may have held the last reference to it.
    finger.tap(100.f, 100.f);
    EXPECT_EQ(events, (Events{"ended", "click", "removed"}));
    EXPECT_EQ(scene->getChildrenCount(), before);
}

} // namespace
