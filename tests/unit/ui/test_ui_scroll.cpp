/*
 * Tests ScrollView through its public calls and a simulated finger. makeView puts a view in the
 * scene, runs one frame and empties the event list, so a test counts just what it causes itself.
 * Movement needs frames: step() advances the scheduler, and the checks read the container position
 * before and after. With 500 of content in a height of 100, y is -400 at the top and 0 at the
 * bottom. HookedScrollView, near the end, records which overrides the view calls on itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "2d/CCScene.h"
#include "test_ui_scroll_support.h"
#include "ui/UIHelper.h"
#include "ui/UIScrollView.h"
#include "ui/UIScrollViewBar.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

// A 200 x 100 view at (100, 100) in the scene over 400 x 500 of content.
class UiScrollTest : public ScrollFixture {
protected:
    // The frame after addChild lets the view settle, and events this raises are dropped before the
    // view is returned. The scene keeps the view alive, so the pointer is good while the view
    // stays in it.
    ScrollView* makeView(ScrollView::Direction dir = ScrollView::Direction::VERTICAL, Size inner = Size(400, 500))
    {
        ScrollView* view = ScrollView::create();
        view->setDirection(dir);
        view->setContentSize(Size(200, 100));
        view->setPosition(Vec2(100, 100));
        view->setInnerContainerSize(inner);
        view->addEventListener([this](Ref*, ScrollView::EventType type) { scrollEvents.push_back(type); });
        scene->addChild(view);
        step();
        scrollEvents.clear();
        return view;
    }

    int count(ScrollView::EventType type) const
    {
        int n = 0;
        for (auto e : scrollEvents)
            n += e == type ? 1 : 0;
        return n;
    }

    std::vector<ScrollView::EventType> scrollEvents;
};

TEST_F(UiScrollTest, InnerContainerIsNeverSmallerThanTheViewAndStartsAtTheTopLeft)
{
    // The request for 50 x 20 is raised to the view's own 200 x 100. Top and bottom then coincide,
    // so y is 100 - 100 = 0.
    ScrollView* view = makeView(ScrollView::Direction::BOTH, Size(50, 20));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 100));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));

    view->setInnerContainerSize(Size(400, 500));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));

    // A new view size puts the content back at its top.
    view->jumpToBottomRight();
    // The top is now at 250 - 500 = -250. The jump to the right before it makes the check on x
    // mean something, as x has to return to 0.
    view->setContentSize(Size(100, 250));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -250));
}

struct JumpCase {
    const char* what;
    void (*jump)(ScrollView*);
    Vec2 position;
    // Vertical comes first here, while jumpToPercentBothDirection takes the horizontal share in x.
    // Vec2(50, 25) gives x = -200 * 0.5 = -100 and y = -400 + 400 * 0.25 = -300, and reads back as
    // 25 vertical, 50 horizontal.
    float percentV, percentH;
};

TEST_F(UiScrollTest, JumpsPlaceTheContainerAndStayWithinTheContent)
{
    const JumpCase cases[] = {
        {"top", [](ScrollView* v) { v->jumpToTop(); }, {0, -400}, 0, 0},
        {"bottom", [](ScrollView* v) { v->jumpToBottom(); }, {0, 0}, 100, 0},
        {"right", [](ScrollView* v) { v->jumpToRight(); }, {-200, -400}, 0, 100},
        {"bottom right", [](ScrollView* v) { v->jumpToBottomRight(); }, {-200, 0}, 100, 100},
        {"half way down", [](ScrollView* v) { v->jumpToPercentVertical(50); }, {0, -200}, 50, 0},
        {"a quarter across", [](ScrollView* v) { v->jumpToPercentHorizontal(25); }, {-50, -400}, 0, 25},
        {"both at once", [](ScrollView* v) { v->jumpToPercentBothDirection(Vec2(50, 25)); }, {-100, -300}, 25, 50},
        {"past the bottom", [](ScrollView* v) { v->jumpToPercentVertical(150); }, {0, 0}, 100, 0},
        {"above the top", [](ScrollView* v) { v->jumpToPercentVertical(-50); }, {0, -400}, 0, 0},
        {"past the right", [](ScrollView* v) { v->jumpToPercentHorizontal(300); }, {-200, -400}, 0, 100},
    };
    ScrollView* view = makeView(ScrollView::Direction::BOTH);
    for (const JumpCase& c : cases) {
        // A jump along one axis leaves the other as it was, so each case starts from (0, -400);
        // otherwise "right" would inherit y = 0 from "bottom".
        view->jumpToTopLeft();
        c.jump(view);
        EXPECT_EQ(view->getInnerContainerPosition(), c.position) << c.what;
        EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), c.percentV) << c.what;
        EXPECT_FLOAT_EQ(view->getScrolledPercentHorizontal(), c.percentH) << c.what;
    }
}

TEST_F(UiScrollTest, ScrolledPercentOfContentThatFitsIsZeroNotNaN)
{
    // The content is raised to the view's size, so the distance to scroll is 0 and a plain
    // division would be 0 / 0. NaN equals nothing, so the comparisons reject it.
    ScrollView* view = makeView(ScrollView::Direction::BOTH, Size(10, 10));
    EXPECT_EQ(view->getScrolledPercentVertical(), 0.f);
    EXPECT_EQ(view->getScrolledPercentHorizontal(), 0.f);
}

TEST_F(UiScrollTest, ScrollToRunsOnTheSchedulerAndEndsOnceAtItsDestination)
{
    ScrollView* view = makeView();
    view->scrollToPercentVertical(100, 0.5f, false);
    EXPECT_EQ(view->getInnerContainerPosition().y, -400) << "nothing moves before a frame";
    step(15); // a quarter second: linear, so half way
    // The 400 points take 30 frames, about 13 a frame, so a tolerance of 15 lets the scroll be one
    // frame early or late.
    EXPECT_NEAR(view->getInnerContainerPosition().y, -200, 15);
    EXPECT_TRUE(view->isAutoScrolling());
    // 15 more frames would complete the half second; the other 15 show that the end event does not
    // repeat.
    step(30);
    EXPECT_EQ(view->getInnerContainerPosition().y, 0);
    EXPECT_FALSE(view->isAutoScrolling());
    EXPECT_EQ(count(ScrollView::EventType::AUTOSCROLL_ENDED), 1);
    EXPECT_GE(count(ScrollView::EventType::CONTAINER_MOVED), 15);

    view->scrollToTop(0.2f, true);
    step(20);
    EXPECT_EQ(view->getInnerContainerPosition().y, -400);
    EXPECT_EQ(count(ScrollView::EventType::AUTOSCROLL_ENDED), 2);
}

TEST_F(UiScrollTest, WithoutBounceADragStopsAtTheEnd)
{
    ScrollView* view = makeView();
    drag(Vec2(200, 150), Vec2(200, 110), 4); // pulling down at the top
    EXPECT_EQ(view->getInnerContainerPosition().y, -400);

    // 95 percent is y = -400 + 380 = -20. The drag of 40 points would carry it to 20, and it has
    // to stop at 0.
    view->jumpToPercentVertical(95); // 20 points above the bottom end
    drag(Vec2(200, 110), Vec2(200, 150), 4);
    EXPECT_EQ(view->getInnerContainerPosition().y, 0);
    EXPECT_GE(count(ScrollView::EventType::SCROLL_TO_BOTTOM), 1);
    EXPECT_EQ(count(ScrollView::EventType::BOUNCE_BOTTOM), 0);
}

TEST_F(UiScrollTest, BounceLetsTheContentPastTheEndAndBringsItBack)
{
    ScrollView* view = makeView();
    view->setBounceEnabled(true);
    // The finger stays down, because letting go starts the way back and the overshoot could no
    // longer be read.
    drag(Vec2(200, 190), Vec2(200, 110), 4, false);
    float pulled = view->getInnerContainerPosition().y;
    EXPECT_LT(pulled, -400.f + 0.01f - 20.f) << "pulled past the top while the finger is down";
    // The drag covers 80 points: full speed would give -480, half speed about -440. The two bounds
    // accept an overshoot between 20 and 80.
    EXPECT_GT(pulled, -400.f - 80.f) << "past an end the content follows at half speed";
    EXPECT_GE(count(ScrollView::EventType::BOUNCE_TOP), 1);
    finger.up(200, 110);
    step(90);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().y, -400);
    EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(UiScrollTest, ReleaseSpeedCarriesTheContentOnUnlessInertiaIsOff)
{
    for (bool inertia : {true, false}) {
        ScrollView* view = makeView();
        view->setInertiaScrollEnabled(inertia);
        // Six moves of 10 points put y at -400 + 60 = -340. The finger lifts right after the last
        // move with no idle frame between, so the view still sees the release speed.
        drag(Vec2(200, 110), Vec2(200, 170), 6); // 10 points a frame, upwards
        float atRelease = view->getInnerContainerPosition().y;
        EXPECT_FLOAT_EQ(atRelease, -340) << inertia;
        step(120);
        if (inertia) {
            EXPECT_GT(view->getInnerContainerPosition().y, atRelease + 100.f);
        } else {
            EXPECT_EQ(view->getInnerContainerPosition().y, atRelease);
        }
        // Both passes put their view in the same place, so the first has to go before the second
        // is touched.
        view->removeFromParent();
    }
}

TEST_F(UiScrollTest, DragStartingOnAChildButtonScrollsAndCancelsTheButton)
{
    ScrollView* view = makeView();
    Widget* b = button("b", 100, 40);
    b->setPosition(Vec2(20, 440)); // in view: scene (120..220, 140..180)
    view->addChild(b);

    drag(Vec2(150, 150), Vec2(150, 190), 8);
    EXPECT_TRUE(saw("b.began"));
    EXPECT_TRUE(saw("b.canceled"));
    EXPECT_FALSE(saw("b.click"));
    EXPECT_GT(view->getInnerContainerPosition().y, -400.f + 25.f) << "the drag moved the list";
}

TEST_F(UiScrollTest, TapOnAChildButtonClicksItAndLeavesTheListInPlace)
{
    ScrollView* view = makeView();
    Widget* b = button("b", 100, 40);
    b->setPosition(Vec2(20, 440));
    view->addChild(b);

    finger.down(150, 150);
    finger.move(152, 153); // a small wobble stays below the cancel distance
    finger.up(152, 153);
    EXPECT_TRUE(saw("b.click"));
    EXPECT_FALSE(saw("b.canceled"));
    step(30);
    EXPECT_NEAR(view->getInnerContainerPosition().y, -400, 5);
}

TEST_F(UiScrollTest, DragThatReturnsToItsStartStillCancelsTheButton)
{
    ScrollView* view = makeView();
    Widget* b = button("b", 100, 40);
    b->setPosition(Vec2(20, 440));
    view->addChild(b);

    finger.down(150, 150);
    // This move of 20 points is what has to cancel the button. At the release the finger is back
    // at its start, so measuring the distance at that moment would show a tap.
    finger.move(150, 170);
    finger.move(150, 150);
    finger.up(150, 150);
    EXPECT_TRUE(saw("b.canceled"));
    EXPECT_FALSE(saw("b.click"));
}

TEST_F(UiScrollTest, ChildrenLiveInTheInnerContainer)
{
    ScrollView* view = makeView();
    Layout* a = panel(10, 10, 7);
    a->setName("a");
    view->addChild(a);
    // The view hands the child to its inner container, and the count, the lookups and removeChild
    // have to work on that same container.
    EXPECT_EQ(a->getParent(), view->getInnerContainer());
    EXPECT_EQ(view->getChildrenCount(), 1);
    EXPECT_EQ(view->getChildByTag(7), a);
    EXPECT_EQ(view->getChildByName("a"), a);
    EXPECT_EQ(Helper::seekWidgetByTag(view, 7), a);
    view->removeChild(a);
    EXPECT_EQ(view->getChildrenCount(), 0);
}

TEST_F(UiScrollTest, ScrollBarsFollowTheDirectionAndShowWhereTheContentIs)
{
    ScrollView* view = makeView();
    ASSERT_NE(view->getVerticalScrollBar(), nullptr) << "on from construction";
    EXPECT_EQ(view->getHorizontalScrollBar(), nullptr);

    // 100 of 500 in view: the bar is a fifth of the 60 points between its margins, at the top.
    ScrollViewBar* bar = view->getVerticalScrollBar();
    view->jumpToTop();
    // 60 * 100 / 500 = 12. The position checked next is the bar's lower end: 20 + 60 - 12 = 68 at
    // the top, and the margin of 20 at the bottom.
    EXPECT_FLOAT_EQ(bar->getLength(), 12);
    EXPECT_EQ(bar->getPosition(), Vec2(180, 68));
    view->jumpToBottom();
    EXPECT_EQ(bar->getPosition(), Vec2(180, 20));

    EXPECT_EQ(bar->getDisplayedOpacity(), 100) << "shown while scrolling";
    step(30);
    EXPECT_EQ(bar->getDisplayedOpacity(), 0) << "and faded soon after";

    view->setDirection(ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(view->getVerticalScrollBar(), nullptr);
    EXPECT_NE(view->getHorizontalScrollBar(), nullptr);
    view->setScrollBarEnabled(false);
    EXPECT_EQ(view->getHorizontalScrollBar(), nullptr);
    // Switching off is remembered: a later change of direction must not bring bars back.
    view->setDirection(ScrollView::Direction::BOTH);
    EXPECT_EQ(view->getVerticalScrollBar(), nullptr) << "stays off";
}

// A game-side scroll view that wraps the hooks, as list decorations do.
class HookedScrollView : public ScrollView {
public:
    // init() runs after the constructor has finished, so it reaches this class's override and
    // calls can take entries. On success the autorelease pool holds the view until a parent
    // retains it; on failure it is deleted here.
    static HookedScrollView* create()
    {
        auto* view = new HookedScrollView();
        if (view->init()) {
            view->autorelease();
            return view;
        }
        delete view;
        return nullptr;
    }
    bool init() override
    {
        // Recorded before the base call, unlike in the other hooks, so "init" comes first even if
        // the base class calls further hooks.
        calls.push_back("init");
        return ScrollView::init();
    }
    void onEnter() override
    {
        ScrollView::onEnter();
        calls.push_back("onEnter");
    }
    void setInnerContainerPosition(const Vec2& pos) override
    {
        ScrollView::setInnerContainerPosition(pos);
        calls.push_back("position");
    }
    void setInnerContainerSize(const Size& size) override
    {
        ScrollView::setInnerContainerSize(size);
        calls.push_back("size");
    }
    void onTouchMoved(Touch* touch, Event* event) override
    {
        ScrollView::onTouchMoved(touch, event);
        calls.push_back("touchMoved");
    }
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override
    {
        ScrollView::interceptTouchEvent(event, sender, touch);
        calls.push_back("intercept");
    }
    bool saw(const std::string& call) const
    {
        for (const auto& c : calls)
            if (c == call)
                return true;
        return false;
    }
    std::vector<std::string> calls;

protected:
    void onSizeChanged() override
    {
        ScrollView::onSizeChanged();
        calls.push_back("sizeChanged");
    }
};

TEST_F(UiScrollTest, SubclassHooksAreCalledByTheViewItself)
{
    HookedScrollView* view = HookedScrollView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->saw("init"));
    view->setContentSize(Size(200, 100));
    view->setPosition(Vec2(100, 100));
    EXPECT_TRUE(view->saw("sizeChanged"));
    view->setInnerContainerSize(Size(200, 500));
    EXPECT_TRUE(view->saw("size"));
    scene->addChild(view);
    EXPECT_TRUE(view->saw("onEnter"));

    // Scrolling by code moves the container through the hook, frame by frame.
    view->calls.clear();
    view->scrollToBottom(0.2f, false);
    step(20);
    // 0.2 seconds is about 12 frames, and at least 10 of them have to pass through the override.
    EXPECT_GE(std::count(view->calls.begin(), view->calls.end(), "position"), 10);

    view->calls.clear();
    drag(Vec2(200, 190), Vec2(200, 130), 3);
    EXPECT_TRUE(view->saw("touchMoved"));
    EXPECT_FALSE(view->saw("intercept"));

    Widget* b = button("b", 100, 40);
    b->setPosition(Vec2(20, 20));
    view->addChild(b);
    // At the bottom the container is at y = 0, which puts the button at scene y 120 to 160, under
    // the finger at 130.
    view->jumpToBottom();
    view->calls.clear();
    drag(Vec2(150, 130), Vec2(150, 190), 3);
    EXPECT_TRUE(view->saw("intercept"));
}

} // namespace
