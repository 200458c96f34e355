/*
 * Drives the extension's scroll view through offsets, drags, zoom and clipping in a headless
 * scene. Offsets are the container's position, so scrolling further makes them more negative, and
 * the view keeps them between a minimum and a maximum end. Programmed moves and finger drags both
 * change that one offset, which is why most checks read it back after some frames. Animations, the
 * coasting after a release and the bounce need step() to make progress.
 */
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "extensions/CCScrollView.h"
#include "test_ui_scroll_support.h"

using namespace cocos2d;
using ExtScrollView = cocos2d::extension::ScrollView;

namespace {

// Counts the view's calls so that a test can tell a silent change from a reported one.
class CountingDelegate : public extension::ScrollViewDelegate {
public:
    void scrollViewDidScroll(ExtScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ExtScrollView*) override { ++zooms; }
    int scrolls = 0;
    int zooms = 0;
};

// Opens the view's rectangles to the tests.
class OpenScrollView : public ExtScrollView {
public:
    // Follows the library's two-phase creation. A view whose init fails is deleted here, and a
    // good one is autoreleased, so it lives on only once a parent has retained it.
    static OpenScrollView* create(Size size)
    {
        auto* view = new OpenScrollView();
        if (!view->initWithViewSize(size)) {
            delete view;
            return nullptr;
        }
        view->autorelease();
        return view;
    }
    using ExtScrollView::clippingRect;
    using ExtScrollView::getViewRect;
};

// A 200 x 100 view at (100, 100) in the scene over 400 x 300 of content.
class ExtScrollTest : public ScrollFixture {
protected:
    OpenScrollView* makeView(ExtScrollView::Direction dir = ExtScrollView::Direction::BOTH, Node* parent = nullptr)
    {
        OpenScrollView* view = OpenScrollView::create(Size(200, 100));
        view->setPosition(Vec2(100, 100));
        view->setContentSize(Size(400, 300));
        view->setDirection(dir);
        view->setDelegate(&delegate);
        (parent != nullptr ? parent : scene)->addChild(view);
        // Runs a frame with the view in the scene before the test sends touches to it.
        step();
        return view;
    }

    CountingDelegate delegate;
};

TEST_F(ExtScrollTest, ContentSizeIsTheContainersAndTheEndsFollowFromIt)
{
    OpenScrollView* view = makeView();
    EXPECT_EQ(view->getContentSize(), Size(400, 300));
    EXPECT_EQ(view->getContainer()->getContentSize(), Size(400, 300));
    EXPECT_EQ(view->getViewSize(), Size(200, 100));
    // The minimum is view size minus content size: 200 - 400 = -200 across and 100 - 300 = -200
    // up.
    EXPECT_EQ(view->minContainerOffset(), Vec2(-200, -200));
    EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
}

// One request and the offset it should end at, for a given content size and bounce setting. For
// content smaller than the view, y is 100 - 50 = 50, which puts its top edge at the view's top.
struct OffsetCase {
    const char* what;
    Size content;
    bool bounceable;
    Vec2 asked, got;
};

TEST_F(ExtScrollTest, OffsetsStayBetweenTheEndsUnlessTheViewBounces)
{
    const OffsetCase cases[] = {
        {"inside", {400, 300}, false, {-50, -120}, {-50, -120}},
        {"past the near ends", {400, 300}, false, {50, 20}, {0, 0}},
        {"past the far ends", {400, 300}, false, {-500, -500}, {-200, -200}},
        {"bouncing lets it past", {400, 300}, true, {50, -500}, {50, -500}},
        {"small content sits at the top left", {100, 50}, false, {30, 10}, {0, 50}},
    };
    OpenScrollView* view = makeView();
    for (const OffsetCase& c : cases) {
        view->setContentSize(c.content);
        view->setBounceable(c.bounceable);
        // Taken after the size and bounce changes, so only the call below is counted. It reports
        // one scroll even when the offset is cut back to an end.
        int before = delegate.scrolls;
        view->setContentOffset(c.asked);
        EXPECT_EQ(view->getContentOffset(), c.got) << c.what;
        EXPECT_EQ(delegate.scrolls, before + 1) << c.what;
    }
}

TEST_F(ExtScrollTest, AnimatedOffsetMovesOverFramesAndCanBeStopped)
{
    OpenScrollView* view = makeView();
    view->setContentOffset(Vec2(-100, -100), true);
    // An animated move changes nothing until a frame has run.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    step(20);
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, -100));
    EXPECT_GE(delegate.scrolls, 5) << "told every frame";

    view->setContentOffsetInDuration(Vec2(-200, -200), 1.f);
    // Half of the one-second move from -100 to -200 should stop near -150. The bounds are wide
    // because the exact frame does not matter.
    step(30);
    view->stopAnimatedContentOffset();
    Vec2 stopped = view->getContentOffset();
    EXPECT_LT(stopped.x, -120);
    EXPECT_GT(stopped.x, -180);
    step(30);
    EXPECT_EQ(view->getContentOffset(), stopped);
}

TEST_F(ExtScrollTest, DragFollowsTheDirectionAfterASmallThreshold)
{
    OpenScrollView* view = makeView(ExtScrollView::Direction::VERTICAL);
    view->setContentOffset(Vec2(0, -100));
    drag(Vec2(200, 190), Vec2(230, 140), 10, false); // 5 points a step; the first two only start the drag
    EXPECT_TRUE(view->isDragging());
    EXPECT_TRUE(view->isTouchMoved());
    // The remaining eight steps of 5 points move the content by 40, from -100 to -140. The finger
    // also goes 30 points sideways, but a vertical view keeps x at 0.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -140));
    finger.up(230, 140);
    EXPECT_FALSE(view->isDragging());
    step(120);
    EXPECT_LT(view->getContentOffset().y, -140) << "the release speed carries on";
    EXPECT_GE(view->getContentOffset().y, -200);

    OpenScrollView* sideways = makeView(ExtScrollView::Direction::HORIZONTAL);
    // Moved clear of the first view, which covers 100 to 300 across, so that this drag reaches the
    // second one alone.
    sideways->setPosition(Vec2(400, 300));
    drag(Vec2(450, 350), Vec2(430, 320), 4);
    EXPECT_EQ(sideways->getContentOffset().y, 0);
    EXPECT_LT(sideways->getContentOffset().x, 0);
}

TEST_F(ExtScrollTest, ABouncingViewComesBackWithinItsEnds)
{
    OpenScrollView* view = makeView(ExtScrollView::Direction::VERTICAL);
    // The offset starts at 0, its upper end, so pulling upwards goes straight past it. The finger
    // stays down to let the overshoot be read before the view springs back.
    drag(Vec2(200, 110), Vec2(200, 160), 10, false);
    EXPECT_GT(view->getContentOffset().y, 30) << "pulled past the bottom end";
    finger.up(200, 160);
    step(60);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));

    view->setBounceable(false);
    drag(Vec2(200, 110), Vec2(200, 160), 10);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ExtScrollTest, TouchesOutsideTheViewAreNotTaken)
{
    // The view hangs under a holder so that the holder can be hidden while the view's own visible
    // flag stays set. Touch handling has to look at the parents too.
    Node* holder = Node::create();
    scene->addChild(holder);
    OpenScrollView* view = makeView(ExtScrollView::Direction::BOTH, holder);
    finger.down(50, 50);
    EXPECT_FALSE(view->isDragging());
    finger.up(50, 50);
    holder->setVisible(false);
    finger.down(150, 150);
    EXPECT_FALSE(view->isDragging()) << "a hidden parent hides the view";
    finger.up(150, 150);
    holder->setVisible(true);
    finger.down(150, 150);
    EXPECT_TRUE(view->isDragging());
    finger.up(150, 150);
}

TEST_F(ExtScrollTest, ZoomStaysWithinItsLimitsAndKeepsTheCentre)
{
    OpenScrollView* view = makeView();
    view->setMinScale(0.5f);
    view->setMaxScale(1.f);
    view->setContentOffset(Vec2(-100, -100));
    // The request is raised to the minimum of 0.5. Content point (200, 150) then lies at (100, 75)
    // in the container, so centring it at (100, 50) gives the offset (0, -25).
    view->setZoomScale(0.25f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.5f);
    EXPECT_EQ(delegate.zooms, 1);
    // The content point (200, 150) was at the view's centre (100, 50) and stays there.
    EXPECT_NEAR(view->getContentOffset().x, 0, 1e-3);
    EXPECT_NEAR(view->getContentOffset().y, -25, 1e-3);
    view->setZoomScale(0.5f);
    EXPECT_EQ(delegate.zooms, 1) << "no change, no call";
    // Cut to the maximum of 1, where the same point needs 100 - 200 = -100 and 50 - 150 = -100.
    // The zoom out and back loses nothing.
    view->setZoomScale(3.f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.f);
    EXPECT_NEAR(view->getContentOffset().x, -100, 1e-3);
    EXPECT_NEAR(view->getContentOffset().y, -100, 1e-3);
}

TEST_F(ExtScrollTest, ClippingRectangleIsTheViewOnScreenCutByTheScissorAbove)
{
    Node* holder = Node::create();
    scene->addChild(holder);
    OpenScrollView* view = makeView(ExtScrollView::Direction::BOTH, holder);
    EXPECT_EQ(view->getViewRect(), Rect(100, 100, 200, 100));
    EXPECT_TRUE(view->isClippingToBounds());

    const Rect overlapping(250, 50, 200, 100);
    // The view covers 100 to 300 by 100 to 200, and the scissor 250 to 450 by 50 to 150. They
    // share 250 to 300 by 100 to 150, which is 50 by 50.
    EXPECT_EQ(view->clippingRect(&overlapping), Rect(250, 100, 50, 50));
    const Rect apart(400, 400, 10, 10);
    EXPECT_EQ(view->clippingRect(&apart).size, Size::ZERO) << "nothing of the content may show";
    EXPECT_EQ(view->clippingRect(nullptr), Rect(100, 100, 200, 100));

    holder->setScale(2.f);
    // The rectangle is in scene coordinates, so the holder's scale doubles the position as well as
    // the size.
    EXPECT_EQ(view->getViewRect(), Rect(200, 200, 400, 200));
    holder->setScale(1.f);
    view->setScaleX(-1.f);
    // Mirrored about its centre it covers the same ground, still as a rectangle of positive size.
    EXPECT_EQ(view->getViewRect(), Rect(100, 100, 200, 100));
}

} // namespace
