/*
 * Checks drawing into an offscreen texture and creating a texture while a GL error is pending. The
 * first test fills a RenderTexture between beginWithClear and end, renders a scene that shows it,
 * then reads the result twice: from the captured frame and from the texture's own image.
 */
#include <gtest/gtest.h>

#include "2d/CCDrawNode.h"
#include "2d/CCRenderTexture.h"
#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "RenderHarness.h"
#include "base/CCDirector.h"
#include "platform/CCImage.h"
#include "renderer/CCRenderer.h"
#include "renderer/CCTexture2D.h"

#include <epoxy/gl.h>

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

TEST(RenderTextureTest, DrawsIntoTheTextureAndShowsIt)
{
    const Color4B red(255, 0, 0, 255), blue(0, 0, 255, 255), black(0, 0, 0, 255);
    RenderTexture* rt = RenderTexture::create(64, 64);
    ASSERT_NE(rt, nullptr);
    rt->setPosition(160, 120);
    DrawNode* shape = DrawNode::create();
    shape->drawSolidRect(Vec2(0, 0), Vec2(32, 64), Color4F(1, 0, 0, 1));
    // The shape never joins the scene, so this reference keeps it alive until its queued drawing
    // has run in renderScene.
    shape->retain();

    Scene* scene = Scene::create();
    scene->addChild(rt);
    // What is visited before end goes into the texture: blue everywhere, then red over its left 32
    // columns.
    rt->beginWithClear(0, 0, 1, 1);
    shape->visit(Director::getInstance()->getRenderer(), Mat4::IDENTITY, 0);
    rt->end();
    Image* frame = renderharness::renderScene(scene, "render_texture");
    ASSERT_NE(frame, nullptr);
    struct Probe {
        // The texture spans x 128 to 192 in the frame, with the colours meeting at 160.
        int x, y;
        Color4B want;
    } probes[] = {{140, 100, red}, {140, 140, red}, {180, 100, blue}, {180, 140, blue}, {100, 120, black}};
    for (const Probe& p : probes)
        EXPECT_TRUE(near(pixelAt(frame, p.x, p.y), p.want))
            << p.x << "," << p.y << " " << describe(pixelAt(frame, p.x, p.y));
    frame->release();

    // Coordinates are now the texture's own, 0 to 63, and the caller releases this image too.
    Image* image = rt->newImage();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 64);
    EXPECT_TRUE(near(pixelAt(image, 5, 5), red));
    EXPECT_TRUE(near(pixelAt(image, 60, 60), blue));
    image->release();
    shape->release();
}

// The error flag keeps an error until it is read: a failed call of an earlier draw must not fail the next
// texture made.
TEST(RenderTextureTest, AnErrorLeftByAnEarlierCallDoesNotFailANewTexture)
{
    glBindTexture(GL_TEXTURE_2D + 1, 0); // an invalid target: sets GL_INVALID_ENUM and leaves it pending
    const unsigned char pixels[4 * 4 * 4] = {};
    auto* texture = new Texture2D();
    // 4 x 4 pixels of four bytes make the 64 bytes passed. Success here means the older error was
    // not taken for this upload's.
    EXPECT_TRUE(texture->initWithData(pixels, sizeof pixels, Texture2D::PixelFormat::RGBA8888, 4, 4, Size(4, 4)));
    texture->release();
}

} // namespace
