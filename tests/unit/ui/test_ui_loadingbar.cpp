#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "HeadlessDirector.h"
#include "UiPictures.h"
#include "ui/UILoadingBar.h"
#include "ui/UIScale9Sprite.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

class LoadingBarTest : public HeadlessDirectorTest {};

struct Span {
    float left, right;
};

// The part of the bar that is drawn, in the bar's own space.
Span drawnSpan(LoadingBar* bar)
{
    auto* renderer = static_cast<Scale9Sprite*>(bar->getVirtualRenderer());
    Span span{1e9f, -1e9f};
    for (const V3F_C4B_T2F_Quad& q : renderer->getQuads()) {
        for (const V3F_C4B_T2F* v : {&q.bl, &q.br, &q.tl, &q.tr}) {
            Vec2 inBar = bar->convertToNodeSpace(renderer->convertToWorldSpace(Vec2(v->vertices.x, v->vertices.y)));
            span.left = std::min(span.left, inBar.x);
            span.right = std::max(span.right, inBar.x);
        }
    }
    return span;
}

TEST_F(LoadingBarTest, FilledPartGrowsFromTheChosenEnd)
{
    struct Case {
        const char* what;
        LoadingBar::Direction direction;
        bool scale9;
        float percent;
        Span expected;
    } cases[] = {
        {"left, a quarter", LoadingBar::Direction::LEFT, false, 25.f, {0.f, 50.f}},
        {"left, full", LoadingBar::Direction::LEFT, false, 100.f, {0.f, 200.f}},
        {"right, a quarter", LoadingBar::Direction::RIGHT, false, 25.f, {150.f, 200.f}},
        {"left, sliced, 60", LoadingBar::Direction::LEFT, true, 60.f, {0.f, 120.f}},
        {"right, sliced, 60", LoadingBar::Direction::RIGHT, true, 60.f, {80.f, 200.f}},
        {"beyond 100 is full", LoadingBar::Direction::LEFT, false, 140.f, {0.f, 200.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A 100 x 10 picture stretched to a 200 x 20 bar.
        LoadingBar* bar = LoadingBar::create(uiPicture("lb_100x10", 100, 10), 0.f);
        ASSERT_NE(bar, nullptr);
        bar->setDirection(c.direction);
        bar->setScale9Enabled(c.scale9);
        bar->setCapInsets(Rect(3, 3, 94, 4));
        bar->ignoreContentAdaptWithSize(false);
        bar->setContentSize(Size(200.f, 20.f));
        bar->setPercent(c.percent);
        Span span = drawnSpan(bar);
        EXPECT_NEAR(span.left, c.expected.left, 0.01f);
        EXPECT_NEAR(span.right, c.expected.right, 0.01f);
    }
}

TEST_F(LoadingBarTest, PercentIsClampedAndEmptyDrawsNothing)
{
    LoadingBar* bar = LoadingBar::create(uiPicture("lb_100x10", 100, 10));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0.f);
    EXPECT_FLOAT_EQ(bar->getContentSize().width, 100.f);
    auto* renderer = static_cast<Scale9Sprite*>(bar->getVirtualRenderer());
    EXPECT_TRUE(renderer->getQuads().empty());
    bar->setPercent(-20.f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 0.f);
    bar->setPercent(250.f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 100.f);
    ASSERT_EQ(renderer->getQuads().size(), 1u);
}

TEST_F(LoadingBarTest, RightBarMirrorsThePictureUnlessSliced)
{
    LoadingBar* bar = LoadingBar::create(uiPicture("lb_100x10", 100, 10), 50.f);
    ASSERT_NE(bar, nullptr);
    auto* renderer = static_cast<Scale9Sprite*>(bar->getVirtualRenderer());
    bar->setDirection(LoadingBar::Direction::RIGHT);
    ASSERT_EQ(renderer->getQuads().size(), 1u);
    // The picture's left half, mirrored: its left edge (u 0) is drawn at the bar's right end.
    const V3F_C4B_T2F_Quad& q = renderer->getQuads().front();
    EXPECT_GT(q.bl.vertices.x, q.br.vertices.x);
    EXPECT_FLOAT_EQ(q.bl.texCoords.u, 0.f);
    bar->setScale9Enabled(true);
    EXPECT_FALSE(renderer->isFlippedX());
}

} // namespace
