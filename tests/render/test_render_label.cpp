/*
 * Draws text labels through the render harness and judges them by the pixels that reach the frame:
 * ink colour, outline, shadow, alignment, very thin strokes and the fallback for a missing font.
 * Each test puts its labels in a new scene, renders it under a name and looks for known colours in
 * boxes worked out from the label's position and size. Pixel rows count upward like node
 * positions, so the same numbers serve both. The image belongs to the test, which releases it at
 * the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "RenderHarness.h"
#include "platform/CCImage.h"

using namespace cocos2d;
using renderharness::pixelAt;

namespace {

// The size ranges below are meant for this font; another one in its place could move the measured
// widths and heights out of them.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Pixels of the frame inside a rectangle whose colour is within tolerance of `colour`.
int countNear(Image* image, const Rect& box, const Color4B& colour, int tolerance = 40)
{
    int count = 0;
    // Edges are cut to whole pixels and the upper one is left out: a box from 10.7 to 20.3 covers
    // columns 10 to 19. Pixels off the image are skipped, so a box may reach past the frame.
    for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y)
        for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x)
            if (x >= 0 && y >= 0 && x < image->getWidth() && y < image->getHeight() &&
                renderharness::near(pixelAt(image, x, y), colour, tolerance))
                ++count;
    return count;
}

TEST(RenderLabel, TextInkStaysInsideItsBox)
{
    Scene* scene = Scene::create();
    Label* label = Label::createWithTTF("Varkelm 123", kFont, 32);
    ASSERT_NE(label, nullptr);
    label->setTextColor(Color4B(255, 255, 0, 255));
    label->setPosition(160, 120);
    scene->addChild(label);
    Size size = label->getContentSize();
    EXPECT_GT(size.width, 150);
    EXPECT_LT(size.width, 300);
    EXPECT_NEAR(size.height, 38, 6);
    Image* image = renderharness::renderScene(scene, "label_yellow");
    ASSERT_NE(image, nullptr);
    // The label is anchored at its middle, so the box is half a size to each side: a width of 200
    // runs from 60 to 260.
    Rect box(160 - size.width / 2, 120 - size.height / 2, size.width, size.height);
    int ink = countNear(image, box, Color4B(255, 255, 0, 255));
    EXPECT_GT(ink, 300) << "the text is drawn in its colour";
    // No ink may lie below the box or, in the next line, above it. Two pixels at the edge are left
    // out of the check: with a height of 38 the box spans 101 to 139, and the strips end at 99 and
    // start at 141.
    EXPECT_EQ(countNear(image, Rect(0, 0, 320, box.getMinY() - 2), Color4B(255, 255, 0, 255)), 0);
    EXPECT_EQ(countNear(image, Rect(0, box.getMaxY() + 2, 320, 60), Color4B(255, 255, 0, 255)), 0);
    image->release();
}

// A hyphen drawn thinner than a pixel still shows at every position: "---" in a small list row must not
// vanish on one row and show on the next.
TEST(RenderLabel, AStrokeThinnerThanAPixelShowsAtEveryPosition)
{
    Scene* scene = Scene::create();
    constexpr int kPhases = 10;
    std::vector<Label*> dashes;
    for (int k = 0; k < kPhases; ++k) {
        Label* dash = Label::createWithTTF("---", kFont, 24);
        ASSERT_NE(dash, nullptr);
        dash->setTextColor(Color4B(255, 255, 0, 255));
        // The hyphen's two texels become 0.6 of a pixel; the rows step through a whole pixel in tenths.
        dash->setScale(0.3f);
        // Steps of 28 across keep the dashes apart, as each is searched in a window 16 wide: 12 to
        // 28 for the first, 40 to 56 for the second.
        dash->setPosition(20.f + 28.f * static_cast<float>(k), 120.f + 0.1f * static_cast<float>(k));
        scene->addChild(dash);
        dashes.push_back(dash);
    }
    Image* image = renderharness::renderScene(scene, "label_thin_dashes");
    ASSERT_NE(image, nullptr);
    for (int k = 0; k < kPhases; ++k) {
        // The window stays at the same height for every dash; the largest shift, 0.9 of a pixel,
        // is well inside its 6 pixels above the middle.
        const Rect box(20.f + 28.f * static_cast<float>(k) - 8.f, 120.f - 6.f, 16.f, 12.f);
        int ink = 0;
        for (int y = int(box.getMinY()); y < int(box.getMaxY()); ++y)
            for (int x = int(box.getMinX()); x < int(box.getMaxX()); ++x) {
                const Color4B c = pixelAt(image, x, y);
                // A stroke that covers part of a pixel is a dimmed yellow, so the limits are
                // looser than `countNear` with its tolerance of 40, which would miss it.
                ink += c.r > 100 && c.g > 100 && c.b < 60 ? 1 : 0;
            }
        EXPECT_GT(ink, 2) << "the dash moved up by " << k << " tenths of a pixel is not drawn";
    }
    image->release();
}

TEST(RenderLabel, OutlineAndShadowSurroundTheGlyphs)
{
    Scene* scene = Scene::create();
    Label* label = Label::createWithTTF("H", kFont, 64);
    ASSERT_NE(label, nullptr);
    label->enableOutline(Color4B(255, 0, 0, 255), 3);
    // The shadow falls 8 to the right and 8 down. No text colour is set, so the fill is expected
    // in white.
    label->enableShadow(Color4B(0, 0, 255, 255), Size(8, -8));
    label->setPosition(160, 120);
    scene->addChild(label);
    Image* image = renderharness::renderScene(scene, "label_outline_shadow");
    ASSERT_NE(image, nullptr);
    // The layout happens at the first visit; the anchor must already see its size.
    Size size = label->getContentSize();
    // Ten more pixels on the right make room for the shadow's offset of 8.
    Rect all(160 - size.width / 2, 120 - size.height / 2, size.width + 10, size.height);
    EXPECT_GT(countNear(image, all, Color4B(255, 255, 255, 255)), 200) << "fill";
    EXPECT_GT(countNear(image, all, Color4B(255, 0, 0, 255)), 100) << "outline";
    EXPECT_GT(countNear(image, all, Color4B(0, 0, 255, 255)), 30) << "shadow";
    // Only the white fill is looked for here, starting 4 pixels past the widened box.
    EXPECT_EQ(countNear(image, Rect(all.getMaxX() + 4, 0, 100, 240), Color4B(255, 255, 255, 255)), 0);
    image->release();
}

TEST(RenderLabel, AlignmentPlacesLinesInsideTheDimensions)
{
    struct Case {
        const char* name;
        TextHAlignment h;
        float inkLeft, inkRight; // where the ink's middle must fall, in the label's box
    } cases[] = {
        {"label_align_left", TextHAlignment::LEFT, 0, 100},
        {"label_align_center", TextHAlignment::CENTER, 100, 200},
        {"label_align_right", TextHAlignment::RIGHT, 200, 300},
    };
    for (const Case& c : cases) {
        Scene* scene = Scene::create();
        Label* label = Label::createWithTTF("ab", kFont, 24, Size(300, 60), c.h, TextVAlignment::CENTER);
        ASSERT_NE(label, nullptr);
        // Anchored at its lower left corner, the 300 by 60 box covers exactly the columns 10 to
        // 309 and rows 90 to 149 that are scanned below.
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(10, 90);
        scene->addChild(label);
        Image* image = renderharness::renderScene(scene, c.name);
        ASSERT_NE(image, nullptr);
        long sum = 0, count = 0;
        for (int y = 90; y < 150; ++y)
            for (int x = 10; x < 310; ++x)
                if (pixelAt(image, x, y).r > 128) {
                    // Columns are counted from the box's left edge, so their mean is the ink's
                    // middle: ink spread evenly over columns 0 to 30 gives 15, within the left
                    // third.
                    sum += x - 10;
                    ++count;
                }
        // Also keeps the division below from a count of zero.
        ASSERT_GT(count, 20) << c.name;
        float middle = float(sum) / float(count);
        EXPECT_GT(middle, c.inkLeft) << c.name;
        EXPECT_LT(middle, c.inkRight) << c.name;
        image->release();
    }
}

TEST(RenderLabel, MissingFontFallsBackToTheSystemFont)
{
    Label* label = Label::createWithTTF("stand-in", "/no/such/font.ttf", 20);
    ASSERT_NE(label, nullptr);
    // Having a width shows that glyphs were laid out from some other font; the pixel count below
    // shows that they are drawn too.
    EXPECT_GT(label->getContentSize().width, 40);
    Scene* scene = Scene::create();
    label->setPosition(160, 120);
    scene->addChild(label);
    Image* image = renderharness::renderScene(scene, "label_missing_font");
    ASSERT_NE(image, nullptr);
    EXPECT_GT(countNear(image, Rect(80, 100, 160, 40), Color4B(255, 255, 255, 255)), 50);
    image->release();
}

} // namespace
