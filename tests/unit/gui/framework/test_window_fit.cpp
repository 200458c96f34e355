/*
 * Checks how windows are scaled and placed when the frame differs from the 1920 x 1080 design
 * size. Each test first puts a headless view of the wanted size on the Director, then calls the
 * fitting functions, which take their sizes from it. The results are compared with ratios worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "2d/CCNode.h"
#include "HeadlessDirector.h"
#include "base/CCDirector.h"
#include "gui/framework/WindowFit.h"
#include "platform/CCGLViewHeadless.h"

using namespace cocos2d;

namespace {

// Runs each case on a view of its own frame size; the win size follows the frame, as the launch sets it.
class WindowFitTest : public HeadlessDirectorTest {
protected:
    void useFrame(float w, float h)
    {
        auto* v = GLViewHeadless::create("fit", w, h);
        Director::getInstance()->setOpenGLView(v);
    }

    // The fixture's own view goes back before the base class tears down, so that it does not work
    // on a view made by a test.
    void TearDown() override
    {
        Director::getInstance()->setOpenGLView(view);
        HeadlessDirectorTest::TearDown();
    }
};

struct FitCase {
    float width, height;
    float fit, cover;
};

TEST_F(WindowFitTest, ScalesFollowTheFrameAndNodesAreCentredOnTheWinSize)
{
    // Fit is the smaller of width / 1920 and height / 1080, cover the larger. For 800 x 1080 these
    // are 0.4167 and 1: fit keeps a panel whole, cover leaves no edge bare.
    const FitCase cases[] = {
        {1280.f, 720.f, 0.6667f, 0.6667f},
        {1920.f, 1200.f, 1.f, 1.1111f},
        {1920.f, 1080.f, 1.f, 1.f},
        {800.f, 1080.f, 0.4167f, 1.f},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        useFrame(c.width, c.height);
        float fit = 0.f, cover = 0.f;
        getWindowScales(fit, cover);
        EXPECT_NEAR(fit, c.fit, 1e-4f);
        EXPECT_NEAR(cover, c.cover, 1e-4f);

        Node* backdrop = Node::create();
        Node* panel = Node::create();
        // The flag picks the scale: true gives cover, false gives fit.
        centerOnScreen(backdrop, true);
        centerOnScreen(panel, false);
        EXPECT_NEAR(backdrop->getScale(), c.cover, 1e-4f);
        EXPECT_NEAR(panel->getScale(), c.fit, 1e-4f);
        EXPECT_FLOAT_EQ(panel->getPosition().x, c.width / 2);
        EXPECT_FLOAT_EQ(panel->getPosition().y, c.height / 2);
    }
}

TEST_F(WindowFitTest, DesignPointsAndChildrenMoveToTheWindow)
{
    // Two thirds of the design size on both axes, so (960, 540) becomes (640, 360).
    useFrame(1280.f, 720.f);
    Size design;
    getDesignSize(design);
    EXPECT_EQ(design, Size(1920.f, 1080.f));

    Vec2 out;
    designToWindow(out, Vec2(960.f, 540.f));
    EXPECT_FLOAT_EQ(out.x, 640.f);
    EXPECT_FLOAT_EQ(out.y, 360.f);

    Node* parent = Node::create();
    Node* child = Node::create();
    child->setPosition(Vec2(1920.f, 108.f));
    // A scale other than 1 shows that the child's own scale is multiplied, 2 x 0.6667, and not
    // replaced.
    child->setScaleX(2.f);
    parent->addChild(child);
    fitChildrenToWindow(parent);
    EXPECT_NEAR(child->getScaleX(), 2.f * 0.6667f, 1e-3f);
    EXPECT_NEAR(child->getScaleY(), 0.6667f, 1e-3f);
    EXPECT_FLOAT_EQ(child->getPosition().x, 1280.f);
    EXPECT_FLOAT_EQ(child->getPosition().y, 72.f);

    Node* formation = Node::create();
    // Switched on so that the call has to switch it off; left on, the position would set the
    // node's lower left corner and not its anchor.
    formation->setIgnoreAnchorPointForPosition(true);
    centerDesignSizedOnScreen(formation, false);
    EXPECT_EQ(formation->getContentSize(), Size(1920.f, 1080.f));
    EXPECT_FALSE(formation->isIgnoreAnchorPointForPosition());
    EXPECT_FLOAT_EQ(formation->getPosition().x, 640.f);
}

} // namespace
