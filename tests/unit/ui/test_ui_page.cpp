#include <gtest/gtest.h>

#include <vector>

#include "2d/CCScene.h"
#include "test_ui_scroll_support.h"
#include "ui/UIPageView.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

// A 200 x 100 page view at (100, 100) in the scene.
class UiPageTest : public ScrollFixture {
protected:
    PageView* makePages(int n)
    {
        PageView* pages = PageView::create();
        pages->setContentSize(Size(200, 100));
        pages->setPosition(Vec2(100, 100));
        for (int i = 0; i < n; ++i)
            pages->addPage(panel(10, 10, i));
        pages->addEventListener([this](Ref*, PageView::EventType) { ++turns; });
        scene->addChild(pages);
        step();
        return pages;
    }

    std::vector<int> tags(PageView* pages)
    {
        std::vector<int> out;
        for (Widget* w : pages->getItems())
            out.push_back(w->getTag());
        return out;
    }

    int turns = 0;
};

TEST_F(UiPageTest, PagesTakeTheViewSizeAndLineUpWithoutScrollBars)
{
    PageView* pages = makePages(3);
    EXPECT_EQ(pages->getDirection(), ScrollView::Direction::HORIZONTAL);
    EXPECT_EQ(pages->getVerticalScrollBar(), nullptr);
    EXPECT_EQ(pages->getHorizontalScrollBar(), nullptr);
    EXPECT_EQ(pages->getInnerContainerSize(), Size(600, 100));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages->getItem(i)->getContentSize(), Size(200, 100));
        EXPECT_EQ(pages->getItem(i)->getPosition(), Vec2(200.f * i, 0)) << i;
    }
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);

    pages->insertPage(panel(1, 1, 7), 1);
    pages->removePageAtIndex(0);
    pages->removePage(pages->getItem(2));
    EXPECT_EQ(tags(pages), (std::vector<int>{7, 1}));
    pages->removeAllPages();
    EXPECT_EQ(pages->getCurrentPageIndex(), -1);
}

TEST_F(UiPageTest, ScrollingToAPageTurnsOnceAndAJumpTurnsQuietly)
{
    PageView* pages = makePages(3);
    pages->scrollToPage(2, 0.3f);
    step(30);
    EXPECT_EQ(pages->getInnerContainerPosition().x, -400);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2);
    EXPECT_EQ(turns, 1);

    pages->scrollToPage(2, 0.3f);
    step(30);
    EXPECT_EQ(turns, 1) << "already there";
    pages->scrollToPage(7, 0.3f);
    step(30);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2) << "no such page";

    pages->setCurrentPageIndex(0);
    EXPECT_EQ(pages->getInnerContainerPosition().x, 0);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0);
    step(30);
    EXPECT_EQ(turns, 1);
}

struct SwipeCase {
    const char* what;
    float dx;
    int steps;
    int startPage, endPage;
};

TEST_F(UiPageTest, ADragSettlesOnTheNearestPageAndAFlickTurnsToTheNext)
{
    const SwipeCase cases[] = {
        {"slow drag past half way", -120, 30, 0, 1},
        {"slow drag short of half way", -60, 15, 0, 0},
        {"slow drag back past half way", 120, 30, 2, 1},
        {"quick short flick", -60, 3, 0, 1},
        {"quick flick back", 60, 3, 1, 0},
        {"quick flick past the first page", 60, 3, 0, 0},
        {"quick flick past the last page", -60, 3, 2, 2},
    };
    PageView* pages = makePages(3);
    for (const SwipeCase& c : cases) {
        pages->setCurrentPageIndex(c.startPage);
        turns = 0;
        drag(Vec2(200, 150), Vec2(200 + c.dx, 150), c.steps);
        step(90);
        EXPECT_EQ(pages->getCurrentPageIndex(), c.endPage) << c.what;
        EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, -200.f * c.endPage) << c.what;
        EXPECT_EQ(turns, c.startPage == c.endPage ? 0 : 1) << c.what;
    }
}

} // namespace
