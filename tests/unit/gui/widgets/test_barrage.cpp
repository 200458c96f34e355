/*
 * Moves a CBarrage by hand over a strip 400 wide and checks where its lines stand, when they leave
 * and what its pool keeps. Each frame carries a line two units to the left, so positions follow
 * from the frame count. The width of a line is measured, not assumed, and expectations are written
 * in terms of it.
 */
#include <gtest/gtest.h>

#include "../GuiFixture.h"
#include "gui/widgets/CBarrage.h"
#include "gui/widgets/MyRichText.h"
#include "ui/UILayout.h"

using namespace cocos2d;

namespace {

const char* kLine = "<codelist><code>news</code></codelist>";

class BarrageTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        strip = ui::Layout::create();
        strip->setContentSize(Size(400.f, 40.f));
        ticker = CBarrage::create(strip);
        ASSERT_NE(ticker, nullptr);
        scene->addChild(strip);
        scene->addChild(ticker);
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            ticker->update(kFrame);
    }
    // Reads the first line, so a line must have been added before.
    float width() const { return static_cast<float>(ticker->line(0)->getTextRight()); }

    ui::Layout* strip = nullptr;
    CBarrage* ticker = nullptr;
};

TEST_F(BarrageTest, LinesQueueBehindEachOtherAtTheRightEdge)
{
    EXPECT_TRUE(strip->isClippingEnabled());
    ticker->start();
    ticker->addLine(kLine);
    ticker->addLine(kLine);
    const float r = width();
    ASSERT_GT(r, 0.f);
    ASSERT_LT(r, 190.f);
    EXPECT_FLOAT_EQ(ticker->linePosition(0).x, 400.f);
    EXPECT_FLOAT_EQ(ticker->linePosition(1).x, 400.f + r + 10.f);
    // Half the strip's height of 40.
    EXPECT_FLOAT_EQ(ticker->linePosition(0).y, 20.f);
    frames(60);
    EXPECT_FLOAT_EQ(ticker->linePosition(0).x, 280.f);
    EXPECT_FLOAT_EQ(ticker->linePosition(1).x, 290.f + r);
    ticker->addLine(kLine);
    // The second line has not fully entered with its gap yet, so the third queues behind it.
    EXPECT_FLOAT_EQ(ticker->linePosition(2).x, 290.f + 2.f * r + 10.f);
}

TEST_F(BarrageTest, OnceModeDropsALineThatLeftAndLoopModeBringsItBack)
{
    ticker->setMode(1);
    ticker->addLine(kLine);
    ticker->addLine(kLine);
    ticker->start(); // laid out from the left edge
    const float r = width();
    EXPECT_FLOAT_EQ(ticker->linePosition(1).x, r + 10.f);
    // With r = 100 this gives 51 frames or 102 units, just enough to carry the first line out. The
    // second then stands at 110 - 102 = 8.
    const int leave = static_cast<int>(r / 2.f) + 1;
    frames(leave);
    ASSERT_EQ(ticker->lineCount(), 1);
    EXPECT_EQ(ticker->poolSize(), 1u);
    EXPECT_FLOAT_EQ(ticker->linePosition(0).x, r + 10.f - 2.f * static_cast<float>(leave));

    ticker->clear();
    ticker->setMode(0);
    ticker->addLine(kLine);
    // One line was dropped and one cleared, which makes two in the pool; adding takes one of them.
    EXPECT_EQ(ticker->poolSize(), 1u); // the pooled line was taken again
    // Now the line enters at 400 and must travel 400 + r before it starts again there.
    frames(static_cast<int>((400.f + r) / 2.f) + 1);
    EXPECT_EQ(ticker->lineCount(), 1);
    EXPECT_FLOAT_EQ(ticker->linePosition(0).x, 400.f);
}

TEST_F(BarrageTest, OverflowComparesTheRowWithTheStrip)
{
    ticker->addLine(kLine);
    const float r = width();
    int lines = 1;
    // A row of n lines takes n * (r + 10) - 10, as the last needs no gap. With r = 90 four lines
    // take 390 and fit; the fifth makes 490.
    while ((r + 10.f) * static_cast<float>(lines + 1) - 10.f <= 400.f) {
        ticker->addLine(kLine);
        ++lines;
    }
    EXPECT_FALSE(ticker->overflows());
    ticker->addLine(kLine);
    EXPECT_TRUE(ticker->overflows());
}

} // namespace
