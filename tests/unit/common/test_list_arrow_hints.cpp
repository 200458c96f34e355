#include "../ui/test_ui_scroll_support.h"

#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "ui/UIPageView.h"
#include "ui/UIScrollView.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

struct Arrows {
    bool top;
    bool bottom;
    bool operator==(const Arrows&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Arrows& a)
{
    return out << "{top " << a.top << ", bottom " << a.bottom << "}";
}

class ListArrowHintTest : public ScrollFixture {
protected:
    // A vertical view of the given height, 200 wide, at (100, 100), over content of the given height.
    ScrollView* makeView(float viewHeight, float innerHeight)
    {
        ScrollView* view = ScrollView::create();
        view->setContentSize(Size(200, viewHeight));
        view->setPosition(Vec2(100, 100));
        view->setInnerContainerSize(Size(200, innerHeight));
        scene->addChild(view);
        step();
        return view;
    }

    static Arrows arrows(const ScrollView* view)
    {
        return {view->getTopArrow()->isVisible(), view->getBottomArrow()->isVisible()};
    }
};

TEST_F(ListArrowHintTest, ArrowsStandWhereAcrossTheViewTheyAreToldAndKeepThereWhenItIsResized)
{
    ScrollView* view = makeView(100.f, 500.f);
    EXPECT_FLOAT_EQ(view->getBottomArrow()->getPositionX(), 100.f) << "the middle by default";
    view->setArrowHintsAcross(0.9f);
    EXPECT_FLOAT_EQ(view->getTopArrow()->getPositionX(), 180.f);
    EXPECT_FLOAT_EQ(view->getBottomArrow()->getPositionX(), 180.f);
    view->setContentSize(Size(300, 100));
    EXPECT_FLOAT_EQ(view->getBottomArrow()->getPositionX(), 270.f) << "a resize keeps the share";
    view->setArrowHintsAcross(2.f);
    EXPECT_FLOAT_EQ(view->getBottomArrow()->getPositionX(), 300.f) << "never beyond the view's edge";
}

TEST_F(ListArrowHintTest, ArrowsPointAtTheContentOutsideTheView)
{
    struct Case {
        float view;
        float inner;
        Arrows atStart;
    };
    const Case cases[] = {
        {300.f, 200.f, {false, false}},   // content fits
        {300.2f, 300.7f, {false, false}}, // 300 is not greater than 300
        {300.f, 301.f, {false, true}},    // one point below the view
        {100.f, 500.f, {false, true}},
    };
    for (const Case& c : cases) {
        ScrollView* view = makeView(c.view, c.inner);
        EXPECT_EQ(arrows(view), c.atStart) << c.inner << " in " << c.view;
        view->removeFromParent();
    }
}

TEST_F(ListArrowHintTest, ScrollingByCodeMovesTheArrows)
{
    ScrollView* view = makeView(100.f, 500.f);
    view->jumpToPercentVertical(50.f);
    EXPECT_EQ(arrows(view), (Arrows{true, true})) << "half-way: content above and below";
    view->jumpToBottom();
    EXPECT_EQ(arrows(view), (Arrows{true, false}));
    view->jumpToTop();
    EXPECT_EQ(arrows(view), (Arrows{false, true}));
}

TEST_F(ListArrowHintTest, ArrowsSitThirtyPointsInAndAboveTheContent)
{
    ScrollView* view = makeView(100.f, 500.f);
    EXPECT_EQ(view->getTopArrow()->getPosition(), Vec2(100, 70));
    EXPECT_EQ(view->getBottomArrow()->getPosition(), Vec2(100, 30));
    EXPECT_EQ(view->getTopArrow()->getLocalZOrder(), 99999);
    EXPECT_EQ(view->getTopArrow()->getParent(), view) << "fixed while the content scrolls";
    auto* topSprite = view->getTopArrow()->getChildByTag(99);
    auto* bottomSprite = view->getBottomArrow()->getChildByTag(99);
    ASSERT_NE(topSprite, nullptr);
    ASSERT_NE(bottomSprite, nullptr);
    EXPECT_FLOAT_EQ(topSprite->getRotation(), -180.f);
    EXPECT_FLOAT_EQ(bottomSprite->getRotation(), 0.f);
    EXPECT_EQ(topSprite->getLocalZOrder(), 100);
}

TEST_F(ListArrowHintTest, ADragTurnsTheHintsOffForGoodUntilTheyAreSwitchedOn)
{
    ScrollView* view = makeView(100.f, 500.f);
    drag(Vec2(150, 150), Vec2(150, 180), 5);
    EXPECT_FALSE(view->isArrowHintsEnabled());
    EXPECT_EQ(arrows(view), (Arrows{false, false}));
    view->stopOverallScroll();
    view->jumpToPercentVertical(50.f);
    EXPECT_EQ(arrows(view), (Arrows{false, false})) << "scrolling by code after the drag";
    view->setArrowHintsEnabled(true);
    EXPECT_EQ(arrows(view), (Arrows{true, true}));
    view->setArrowHintsEnabled(false);
    EXPECT_EQ(arrows(view), (Arrows{false, false}));
}

TEST_F(ListArrowHintTest, ADragThroughAChildButtonTurnsTheHintsOffToo)
{
    ScrollView* view = makeView(100.f, 500.f);
    Widget* child = button("row", 200, 500);
    view->addChild(child);
    step();
    drag(Vec2(150, 150), Vec2(150, 190), 8);
    EXPECT_FALSE(view->isArrowHintsEnabled());
    EXPECT_FALSE(saw("row.click"));
}

TEST_F(ListArrowHintTest, APageViewAsTallAsItsPagesShowsNoArrow)
{
    PageView* pages = PageView::create();
    pages->setContentSize(Size(200, 100));
    pages->setDirection(ScrollView::Direction::HORIZONTAL);
    for (int i = 0; i < 3; ++i) {
        auto* page = Layout::create();
        page->setContentSize(Size(200, 100));
        pages->addPage(page);
    }
    scene->addChild(pages);
    step();
    ASSERT_NE(pages->getTopArrow(), nullptr);
    EXPECT_EQ(arrows(pages), (Arrows{false, false}));
}

TEST_F(ListArrowHintTest, ReenteringTheSceneGivesTheArrowsFreshAnimations)
{
    ScrollView* view = makeView(100.f, 500.f);
    view->retain();
    Node* before = view->getBottomArrow()->getChildByTag(99);
    before->retain(); // kept alive so that its address is not reused
    view->removeFromParent();
    scene->addChild(view);
    view->release();
    step();
    Node* after = view->getBottomArrow()->getChildByTag(99);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    before->release();
    EXPECT_NE(after->getActionByTag(99), nullptr);
    EXPECT_EQ(arrows(view), (Arrows{false, true}));
}

} // namespace
