/*
 * Draws a cocos2d ProgressTimer and reads single pixels back from the captured frame to check
 * which part of its picture shows. The first test runs a table of cases: each builds a fresh
 * scene, has the harness render it and compares four probes with white or black. The second
 * renders no frame, since it only asks a SpriteBatchNode how many children it kept.
 */
#include <gtest/gtest.h>

#include "2d/CCProgressTimer.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "2d/CCSpriteBatchNode.h"
#include "RenderAssets.h"
#include "RenderHarness.h"
#include "platform/CCImage.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

// Writes the picture anew on each call, so neither test depends on the other having run first.
// Solid white sets a shown pixel apart from the black around it.
std::string whitePicture()
{
    std::string path = renderharness::assetPath("white64.png");
    testassets::writeFile(path, testassets::solidPng(64, 64, {255, 255, 255, 255}));
    return path;
}

TEST(RenderProgress, RadialAndBarShowTheirShare)
{
    const Color4B white(255, 255, 255, 255), black(0, 0, 0, 255);
    struct Case {
        const char* name;
        ProgressTimer::Type type;
        float percent;
        bool reverse;
        Vec2 midpoint, rate;
        // Probes at the four quadrant centres of the 64 x 64 picture: top-right, bottom-right, bottom-left,
        // top-left.
        bool tr, br, bl, tl;
    } cases[] = {
        {"progress_radial_25", ProgressTimer::Type::RADIAL, 25, false, {0.5f, 0.5f}, {1, 1}, true, false, false, false},
        {"progress_radial_75", ProgressTimer::Type::RADIAL, 75, false, {0.5f, 0.5f}, {1, 1}, true, true, true, false},
        {"progress_radial_25_reverse",
         ProgressTimer::Type::RADIAL,
         25,
         true,
         {0.5f, 0.5f},
         {1, 1},
         false,
         false,
         false,
         true},
        {"progress_bar_left_half", ProgressTimer::Type::BAR, 50, false, {0, 0.5f}, {1, 0}, false, false, true, true},
        {"progress_bar_bottom_half", ProgressTimer::Type::BAR, 50, false, {0.5f, 0}, {0, 1}, false, true, true, false},
    };
    std::string path = whitePicture();
    for (const Case& c : cases) {
        Scene* scene = Scene::create();
        ProgressTimer* timer = ProgressTimer::create(Sprite::create(path));
        ASSERT_NE(timer, nullptr);
        timer->setType(c.type);
        timer->setReverseDirection(c.reverse);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percent);
        timer->setPosition(160, 120);
        scene->addChild(timer);
        Image* image = renderharness::renderScene(scene, c.name);
        ASSERT_NE(image, nullptr) << c.name;
        // Centred at (160, 120), the picture spans x 128 to 192 and y 88 to 152, so 16 pixels
        // either way from the middle is a quadrant's centre. y grows upwards: 136 is in the top
        // half. At 25 percent the radial fill has swept only the top right quadrant, or the top
        // left one in reverse.
        struct Probe {
            int x, y;
            bool lit;
        } probes[] = {{176, 136, c.tr}, {176, 104, c.br}, {144, 104, c.bl}, {144, 136, c.tl}};
        for (const Probe& p : probes) {
            Color4B got = pixelAt(image, p.x, p.y);
            EXPECT_TRUE(near(got, p.lit ? white : black))
                << c.name << " at " << p.x << "," << p.y << ": " << describe(got);
        }
        image->release();
    }
}

// The second sprite is made from another picture than the batch's, so the batch leaves it out and
// the count stays at 1.
TEST(RenderProgress, BatchNodeTakesOnlyItsOwnTexture)
{
    std::string path = whitePicture();
    SpriteBatchNode* batch = SpriteBatchNode::create(path);
    ASSERT_NE(batch, nullptr);
    batch->addChild(Sprite::create(path));
    batch->addChild(Sprite::create(renderharness::assetPath("red_blue.png")));
    EXPECT_EQ(batch->getChildrenCount(), 1);
}

} // namespace
