/*
 * Checks how the stack of open screens decides which screen gets the mouse. Two screens, A and B,
 * carry a button at the same point, so the button that lights up tells which screen was chosen.
 * The tests show, close, hide and push screens in different orders, then send mouse events and
 * read the recorded hook calls, the button pictures and the stack entries. Every change of the
 * stack is also expected to clear the hover looks.
 */
#include <gtest/gtest.h>

#include "2d/CCLayer.h"
#include "../GuiFixture.h"
#include "gui/framework/ScreenPattern.h"
#include "gui/framework/StyleCodes.h"
#include "ui/UIButton.h"

using namespace cocos2d;
using cocos2d::ui::Button;

namespace {

// Two screens whose one button each lies under the same point, so the stack alone decides who is hovered.
class ScreenStackTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        addHoverStyle("hv");
        a = screen("A");
        b = screen("B");
    }

    // Plain pointers only: the node is held by the scene, and the recorder by `mice`.
    struct Screen {
        Layer* node = nullptr;
        Button* button = nullptr;
        RecordingMouse* mouse = nullptr;
    };

    Screen screen(const std::string& name)
    {
        Screen s;
        s.node = Layer::create();
        s.node->setName(name);
        // Hidden to begin with, so a screen becomes visible through showScreen or by an explicit
        // call in a test.
        s.node->setVisible(false);
        s.button = hoverButton(name + ".button", 200.f, 200.f, s.node);
        scene->addChild(s.node);
        // Held through unique_ptr so that a recorder keeps its address when the vector grows; the
        // first screen's pointer must survive adding the second.
        mice.push_back(std::make_unique<RecordingMouse>());
        s.mouse = mice.back().get();
        return s;
    }

    bool hovered(Button* button) { return shows(button, "hv_h"); }
    bool plain(Button* button) { return shows(button, "hv_n"); }

    std::vector<std::unique_ptr<RecordingMouse>> mice;
    Screen a, b;
};

TEST_F(ScreenStackTest, ShowingAScreenAgainRaisesItAndKeepsOneEntry)
{
    showScreen(a.node, a.mouse);
    showScreen(b.node, b.mouse);
    showScreen(a.node, a.mouse);
    ASSERT_EQ(openScreenCount(), 2);
    // Index 0 is the top. The second show moves A's entry there instead of adding another, and its
    // z order rises above B's, so drawing and input agree.
    EXPECT_EQ(openScreenAt(0)->screen, a.node);
    EXPECT_EQ(openScreenAt(1)->screen, b.node);
    EXPECT_GT(a.node->getLocalZOrder(), b.node->getLocalZOrder());
    EXPECT_EQ(topOpenScreen()->mouse, a.mouse);

    // Pushing again takes the new mouse interface.
    pushOpenScreen(a.node, nullptr);
    EXPECT_EQ(openScreenCount(), 2);
    // The entry is reused, but its mouse interface is replaced even when the new one is null.
    EXPECT_EQ(topOpenScreen()->mouse, nullptr);

    removeOpenScreen(b.node);
    removeOpenScreen(b.node); // not there: nothing changes
    ASSERT_EQ(openScreenCount(), 1);
    EXPECT_EQ(openScreenAt(0)->screen, a.node);
}

TEST_F(ScreenStackTest, ClosingTheScreenBelowLeavesTheMouseWithTheTop)
{
    showScreen(b.node, b.mouse);
    showScreen(a.node, a.mouse);
    // B is below A here, so closing it must take out its own entry and not simply the top one.
    closeScreen(b.node);
    EXPECT_FALSE(b.node->isVisible());
    moveTo(200.f, 200.f);
    EXPECT_EQ(a.mouse->calls, (std::vector<std::string>{"enter:A.button"}));
    EXPECT_TRUE(b.mouse->calls.empty());
}

TEST_F(ScreenStackTest, AScreenHiddenWithoutItsCloseGetsNoMouseUntilShownAgain)
{
    showScreen(a.node, a.mouse);
    showScreen(b.node, b.mouse);
    b.node->setVisible(false); // hidden by visibility alone: its entry stays

    moveTo(200.f, 200.f);
    mouse(EventMouse::MouseEventType::MOUSE_UP, 200.f, 200.f, EventMouse::MouseButton::BUTTON_RIGHT);
    EXPECT_EQ(openScreenCount(), 2);
    EXPECT_TRUE(b.mouse->calls.empty());
    EXPECT_FALSE(hovered(b.button));
    // The move and the right release both pass over B's entry, which is still on top, and go to
    // the next visible screen, A.
    EXPECT_EQ(a.mouse->calls, (std::vector<std::string>{"enter:A.button", "rightup:1"}));
    EXPECT_TRUE(hovered(a.button));

    b.node->setVisible(true);
    // Making B visible sends nothing by itself. The next move, even by one pixel, looks for the
    // top screen again, enters B's button and then leaves A's.
    moveTo(201.f, 200.f);
    EXPECT_EQ(b.mouse->calls, (std::vector<std::string>{"enter:B.button", "leave:A.button"}));
    EXPECT_TRUE(hovered(b.button));
    EXPECT_TRUE(plain(a.button));
}

TEST_F(ScreenStackTest, PushAndRemoveSwitchEveryHoverLookOff)
{
    showScreen(a.node, a.mouse);
    moveTo(200.f, 200.f);
    ASSERT_TRUE(hovered(a.button));
    showScreen(b.node, b.mouse);
    // No mouse event came in between: showing B alone has put A's button back to its normal
    // picture and emptied the hover set.
    EXPECT_TRUE(plain(a.button));
    EXPECT_TRUE(CMouseEventManager::getInstance()->hoverWidgets().empty());

    moveTo(200.f, 200.f);
    ASSERT_TRUE(hovered(b.button));
    closeScreen(b.node);
    // Closing clears in the same way, although the cursor has not moved.
    EXPECT_TRUE(plain(b.button));
    EXPECT_TRUE(CMouseEventManager::getInstance()->hoverWidgets().empty());

    // Any switch clears the looks: so does a section change.
    moveTo(200.f, 200.f);
    ASSERT_TRUE(hovered(a.button));
    CMouseEventManager::getInstance()->clearHover();
    EXPECT_TRUE(plain(a.button));
}

// A hook that opens a screen while the event is being handled: the looks go off at once and the set is emptied
// when the event is done, so the new screen starts with nothing lit.
class OpeningMouse : public RecordingMouse {
public:
    void onMouseEnter(cocos2d::Ref* widget, cocos2d::EventMouse* event) override
    {
        // Recorded before the new screen is opened, so the log holds the enter even though the
        // stack changes within this call.
        RecordingMouse::onMouseEnter(widget, event);
        if (opens != nullptr)
            showScreen(opens, nullptr);
    }
    Node* opens = nullptr;
};

TEST_F(ScreenStackTest, AScreenOpenedFromAHookStartsWithoutHoverLooks)
{
    OpeningMouse opening;
    // B opens from inside the enter call for A's button, while the manager is still going through
    // that event.
    opening.opens = b.node;
    showScreen(a.node, &opening);
    moveTo(200.f, 200.f);
    // A's look goes off without a leave call; clearing on a stack change does not report to the
    // hooks.
    EXPECT_EQ(opening.calls, (std::vector<std::string>{"enter:A.button"}));
    // The dispatching flag must be down again once the event has returned, even though the stack
    // changed in the middle of it.
    EXPECT_FALSE(CMouseEventManager::getInstance()->isDispatching());
    EXPECT_TRUE(CMouseEventManager::getInstance()->hoverWidgets().empty());
    EXPECT_TRUE(plain(a.button));
    EXPECT_EQ(topOpenScreen()->screen, b.node);
}

TEST_F(ScreenStackTest, AScreenWithoutMouseHooksStillShowsHoverLooks)
{
    showScreen(a.node, nullptr);
    moveTo(200.f, 200.f);
    // The hover picture does not depend on a mouse interface; a null one only means that nobody is
    // told.
    EXPECT_TRUE(hovered(a.button));
    mouse(EventMouse::MouseEventType::MOUSE_UP, 200.f, 200.f, EventMouse::MouseButton::BUTTON_RIGHT);
    // The result is the entry that was picked, so A is returned although it has no interface to
    // call.
    EXPECT_EQ(forwardRightUpToTop(nullptr, 1)->screen, a.node);
}

TEST_F(ScreenStackTest, AnEmptyStackIgnoresTheMouse)
{
    EXPECT_EQ(topOpenScreen(), nullptr);
    EXPECT_EQ(forwardRightUpToTop(nullptr, 1), nullptr);
    // Visible, but without an entry in the stack: visibility alone does not make a screen receive
    // the mouse.
    a.node->setVisible(true);
    moveTo(200.f, 200.f);
    wheel(200.f, 200.f, 1.f);
    EXPECT_TRUE(CMouseEventManager::getInstance()->hoverWidgets().empty());
    EXPECT_TRUE(a.mouse->calls.empty());
}

TEST_F(ScreenStackTest, TheZOrderCounterOnlyGrows)
{
    // Peeking returns the number the next shown screen will get, without using it up.
    std::uint32_t before = peekScreenZOrder();
    showScreen(a.node, a.mouse);
    EXPECT_EQ(a.node->getLocalZOrder(), static_cast<int>(before));
    closeScreen(a.node);
    // Emptying the stack does not wind the counter back. If A got 40, B gets 41 and the next peek
    // reads 42.
    resetOpenScreenStack();
    showScreen(b.node, b.mouse);
    EXPECT_EQ(b.node->getLocalZOrder(), static_cast<int>(before + 1));
    EXPECT_EQ(peekScreenZOrder(), before + 2);
}

} // namespace
