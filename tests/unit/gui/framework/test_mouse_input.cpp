/*
 * Drives the mouse handling with made-up moves, presses and wheel turns over one shown screen.
 * MouseInputTest shows a layer with a recording mouse interface, so a test can compare two results
 * of an event: the order of the hook calls and the picture each button displays. WheelTest builds
 * on it with a scroll view and reads the position of the inner container instead.
 */
#include <gtest/gtest.h>

#include "2d/CCLayer.h"
#include "../GuiFixture.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIButton.h"
#include "ui/UICheckBox.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"

using namespace cocos2d;
using cocos2d::ui::Button;

namespace {

class MouseInputTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        addHoverStyle("mi");
        layer = Layer::create();
        scene->addChild(layer);
        // Showing the layer, not just adding it to the scene, is what connects `hooks` to the
        // events.
        showScreen(layer, &hooks);
    }

    Button* button(const std::string& name, float x, float y, Node* parent = nullptr)
    {
        return hoverButton(name, x, y, parent != nullptr ? parent : layer);
    }

    // The hover look is read from the picture on display, independently of the hook log.
    bool hovered(Button* b) { return shows(b, "mi_h"); }

    Layer* layer = nullptr;
    RecordingMouse hooks;
};

TEST_F(MouseInputTest, MovingOntoTheNeighbourEntersItBeforeLeavingTheFirst)
{
    Button* a = button("A", 100.f, 100.f);
    Button* b = button("B", 200.f, 100.f); // edges touch at x 150
    moveTo(120.f, 100.f);
    EXPECT_TRUE(hovered(a));
    moveTo(180.f, 100.f);
    // The point has left A and entered B in a single move. The new widget's enter comes before the
    // old one's leave, and the vector comparison fixes that order.
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"enter:A", "enter:B", "leave:A"}));
    EXPECT_TRUE(hovered(b));
    EXPECT_FALSE(hovered(a));
    moveTo(180.f, 101.f); // still on B: nothing new
    moveTo(400.f, 400.f);
    EXPECT_EQ(hooks.calls.back(), "leave:B");
    // Three calls from the first two moves and one leave at the end make 4, so the move within B
    // added none.
    EXPECT_EQ(hooks.calls.size(), 4u);
    EXPECT_TRUE(CMouseEventManager::getInstance()->hoverWidgets().empty());
}

TEST_F(MouseInputTest, DisabledAndUntouchableButtonsNeverLightUp)
{
    Button* off = button("off", 100.f, 100.f);
    off->setEnabled(false);
    Button* still = button("still", 300.f, 100.f);
    still->setTouchEnabled(false);
    for (float x : {100.f, 300.f}) {
        moveTo(x, 100.f);
        // A right press updates the hover as a move does, so both ways of lighting a button are
        // tried on each of the two.
        mouse(EventMouse::MouseEventType::MOUSE_DOWN, x, 100.f, EventMouse::MouseButton::BUTTON_RIGHT);
    }
    EXPECT_FALSE(hovered(off));
    EXPECT_FALSE(hovered(still));
    EXPECT_TRUE(hooks.calls.empty());
}

TEST_F(MouseInputTest, RightReleaseCallsOnlyTheTopScreensCloseHook)
{
    Button* a = button("A", 100.f, 100.f);
    RecordingMouse below;
    Layer* lower = Layer::create();
    scene->addChild(lower);
    showScreen(lower, &below);
    // The layer is shown again because showing `lower` put that one on top. Now `hooks` belongs to
    // the top screen and `below` must stay silent.
    showScreen(layer, &hooks);

    // A right press moves the hover like a move; the release touches nothing but onMouseRightUp.
    mouse(EventMouse::MouseEventType::MOUSE_DOWN, 100.f, 100.f, EventMouse::MouseButton::BUTTON_RIGHT);
    EXPECT_TRUE(hovered(a));
    mouse(EventMouse::MouseEventType::MOUSE_UP, 400.f, 400.f, EventMouse::MouseButton::BUTTON_RIGHT);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"enter:A", "rightup:1"}));
    // The release came at (400, 400), well away from A, yet A stays lit: a right release does not
    // work out the hover again.
    EXPECT_TRUE(hovered(a));
    EXPECT_TRUE(below.calls.empty());

    // A left release is a plain event: the cursor left A.
    mouse(EventMouse::MouseEventType::MOUSE_UP, 400.f, 400.f, EventMouse::MouseButton::BUTTON_LEFT);
    EXPECT_EQ(hooks.calls.back(), "leave:A");
}

TEST_F(MouseInputTest, AWidgetScrolledOutOfItsClippingLayoutIsNotHit)
{
    auto* clip = ui::Layout::create();
    clip->setContentSize(Size(200.f, 100.f));
    clip->setPosition(Vec2(0.f, 0.f));
    // The clip rectangle covers y 0 to 100. The second button is centred at y 150, so the cursor
    // can be on the button and still miss it.
    clip->setClippingEnabled(true);
    layer->addChild(clip);
    Button* inside = button("inside", 100.f, 50.f, clip);
    Button* outside = button("outside", 100.f, 150.f, clip); // drawn above the clip rectangle
    moveTo(100.f, 150.f);
    EXPECT_FALSE(hovered(outside));
    moveTo(100.f, 50.f);
    EXPECT_TRUE(hovered(inside));
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"enter:inside"}));
}

TEST_F(MouseInputTest, HiddenSubtreesAreSkipped)
{
    auto* holder = Node::create();
    layer->addChild(holder);
    Button* a = button("A", 100.f, 100.f, holder);
    // Only the parent is hidden and the button's own flag stays visible, so the hit test has to
    // respect the ancestors too.
    holder->setVisible(false);
    moveTo(100.f, 100.f);
    EXPECT_FALSE(hovered(a));
    EXPECT_TRUE(hooks.calls.empty());
}

class WheelTest : public MouseInputTest {
protected:
    // A 300 x 200 vertical scroll view at the origin over 1000 pixels of content: 800 pixels of travel.
    ui::ScrollView* view()
    {
        auto* v = ui::ScrollView::create();
        v->setDirection(ui::ScrollView::Direction::VERTICAL);
        v->setContentSize(Size(300.f, 200.f));
        v->setInnerContainerSize(Size(300.f, 1000.f));
        v->setTouchEnabled(true);
        layer->addChild(v);
        return v;
    }

    // The container's y is 200 - 1000 = -800 with the view at its top and 0 at its bottom, so
    // scrolling down raises the value.
    float innerY(ui::ScrollView* v) { return v->getInnerContainerPosition().y; }
};

TEST_F(WheelTest, ANotchOfAnySizeMovesFortyPixelsAndStopsAtTheEnds)
{
    ui::ScrollView* v = view();
    v->jumpToTop();
    ASSERT_FLOAT_EQ(innerY(v), -800.f);

    // Only the sign of the wheel value counts. 3 and 0.25 both move the content by 40 pixels, from
    // -800 to -760 to -720, and -1 takes it back to -760.
    wheel(150.f, 100.f, 3.f);
    // The position is read after some steps because the scroll is given time to arrive; the
    // tolerance of 0.5 absorbs the rounding of the percentage.
    step(3);
    EXPECT_NEAR(innerY(v), -760.f, 0.5f);
    wheel(150.f, 100.f, 0.25f);
    step(3);
    EXPECT_NEAR(innerY(v), -720.f, 0.5f);
    wheel(150.f, 100.f, -1.f);
    step(3);
    EXPECT_NEAR(innerY(v), -760.f, 0.5f);

    v->jumpToTop();
    wheel(150.f, 100.f, -1.f);
    step(3);
    EXPECT_NEAR(innerY(v), -800.f, 0.5f); // clamped at 0 %

    v->jumpToBottom();
    wheel(150.f, 100.f, 5.f);
    step(3);
    EXPECT_NEAR(innerY(v), 0.f, 0.5f); // clamped at 100 %
}

TEST_F(WheelTest, TheWheelOutsideTheViewScrollsNothing)
{
    ui::ScrollView* v = view();
    v->jumpToTop();
    // (500, 500) lies outside the 300 x 200 view, so the turn must not reach it even though it is
    // the only scroll view on the screen.
    wheel(500.f, 500.f, 1.f);
    step(3);
    EXPECT_FLOAT_EQ(innerY(v), -800.f);
}

} // namespace
