#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrame.h"
#include "HeadlessDirector.h"
#include "UiPictures.h"
#include "renderer/CCTexture2D.h"
#include "ui/UIButton.h"
#include "ui/UIImageView.h"
#include "ui/UIScale9Sprite.h"

using namespace cocos2d;
using namespace cocos2d::ui;

namespace {

using Cuts = std::vector<float>;

// The distinct vertex x (or y) values of the quads: the grid lines the slices were cut along.
Cuts gridLines(const Scale9Sprite* sprite, bool horizontal)
{
    std::set<float> seen;
    for (const V3F_C4B_T2F_Quad& q : sprite->getQuads()) {
        for (const V3F_C4B_T2F* v : {&q.bl, &q.br, &q.tl, &q.tr}) seen.insert(horizontal ? v->vertices.x : v->vertices.y);
    }
    return Cuts(seen.begin(), seen.end());
}

class Scale9SpriteTest : public HeadlessDirectorTest {};

struct SliceCase {
    const char* what;
    Size preferred;
    Cuts xs, ys;
    size_t quads;
};

TEST_F(Scale9SpriteTest, SlicesKeepCornersAndShrinkCapsThatDoNotFit)
{
    // A 30 x 30 picture with 10-pixel caps on every side.
    const SliceCase cases[] = {
        {"bigger than the picture", Size(90.f, 60.f), {0.f, 10.f, 80.f, 90.f}, {0.f, 10.f, 50.f, 60.f}, 9},
        {"exactly the two caps", Size(20.f, 20.f), {0.f, 10.f, 20.f}, {0.f, 10.f, 20.f}, 4},
        {"narrower than the caps", Size(15.f, 40.f), {0.f, 7.5f, 15.f}, {0.f, 10.f, 30.f, 40.f}, 6},
        {"smaller than the caps both ways", Size(8.f, 4.f), {0.f, 4.f, 8.f}, {0.f, 2.f, 4.f}, 4},
        {"nothing at all", Size(0.f, 0.f), {}, {}, 0},
    };
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(c.what);
        Scale9Sprite* sprite = Scale9Sprite::create(uiPicture("s9_30", 30, 30), Rect::ZERO, Rect(10, 10, 10, 10));
        ASSERT_NE(sprite, nullptr);
        sprite->setPreferredSize(c.preferred);
        EXPECT_EQ(sprite->getContentSize(), c.preferred);
        EXPECT_EQ(sprite->getQuads().size(), c.quads);
        EXPECT_EQ(gridLines(sprite, true), c.xs);
        EXPECT_EQ(gridLines(sprite, false), c.ys);
    }
}

TEST_F(Scale9SpriteTest, InsetsDefaultToTheMiddleThirdAndStayInsideThePicture)
{
    struct Case {
        const char* what;
        Rect given;
        float left, top, right, bottom;
    } cases[] = {
        {"zero means the middle third", Rect::ZERO, 20.f, 10.f, 20.f, 10.f},
        {"as given", Rect(5, 4, 40, 20), 5.f, 4.f, 15.f, 6.f},
        {"wider than the picture", Rect(50, 0, 100, 30), 50.f, 0.f, 0.f, 0.f},
        {"starting outside it", Rect(-5, 40, 10, 10), 0.f, 30.f, 50.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scale9Sprite* sprite = Scale9Sprite::create(c.given, uiPicture("s9_60x30", 60, 30));
        ASSERT_NE(sprite, nullptr);
        EXPECT_FLOAT_EQ(sprite->getInsetLeft(), c.left);
        EXPECT_FLOAT_EQ(sprite->getInsetTop(), c.top);
        EXPECT_FLOAT_EQ(sprite->getInsetRight(), c.right);
        EXPECT_FLOAT_EQ(sprite->getInsetBottom(), c.bottom);
        sprite->setPreferredSize(Size(200.f, 100.f));
        for (const V3F_C4B_T2F_Quad& q : sprite->getQuads()) {
            EXPECT_LE(q.bl.vertices.x, q.br.vertices.x);
            EXPECT_LE(q.bl.vertices.y, q.tl.vertices.y);
        }
    }
}

TEST_F(Scale9SpriteTest, CornerSlicesShowTheCornersOfThePicture)
{
    Scale9Sprite* sprite = Scale9Sprite::create(uiPicture("s9_40x20", 40, 20), Rect::ZERO, Rect(10, 5, 20, 10));
    ASSERT_NE(sprite, nullptr);
    Texture2D* texture = sprite->getSprite()->getTexture();
    float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
    sprite->setPreferredSize(Size(100.f, 50.f));
    ASSERT_EQ(sprite->getQuads().size(), 9u);
    // The first quad is the top left corner: 10 x 5 pixels at the picture's top left, drawn at the box's.
    const V3F_C4B_T2F_Quad& corner = sprite->getQuads().front();
    EXPECT_FLOAT_EQ(corner.tl.vertices.x, 0.f);
    EXPECT_FLOAT_EQ(corner.tl.vertices.y, 50.f);
    EXPECT_FLOAT_EQ(corner.br.vertices.x, 10.f);
    EXPECT_FLOAT_EQ(corner.br.vertices.y, 45.f);
    EXPECT_FLOAT_EQ(corner.tl.texCoords.u, 0.f);
    EXPECT_FLOAT_EQ(corner.tl.texCoords.v, 0.f);
    EXPECT_FLOAT_EQ(corner.br.texCoords.u, 10.f / tw);
    EXPECT_FLOAT_EQ(corner.br.texCoords.v, 5.f / th);
    // The last is the bottom right corner.
    const V3F_C4B_T2F_Quad& last = sprite->getQuads().back();
    EXPECT_FLOAT_EQ(last.br.vertices.x, 100.f);
    EXPECT_FLOAT_EQ(last.br.vertices.y, 0.f);
    EXPECT_FLOAT_EQ(last.br.texCoords.u, 40.f / tw);
    EXPECT_FLOAT_EQ(last.br.texCoords.v, 20.f / th);
}

TEST_F(Scale9SpriteTest, TurnedSheetFramesMapLikeASpriteOfTheSameFrame)
{
    // A 20 x 10 picture stored turned in a sheet: it takes 10 x 20 pixels of the texture at (2, 4).
    Sprite* holder = Sprite::create(uiPicture("s9_sheet", 32, 32));
    ASSERT_NE(holder, nullptr);
    SpriteFrame* frame =
        SpriteFrame::createWithTexture(holder->getTexture(), Rect(2, 4, 20, 10), true, Vec2::ZERO, Size(20, 10));
    Sprite* reference = Sprite::createWithSpriteFrame(frame);
    Scale9Sprite* plain = Scale9Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(plain, nullptr);
    plain->setScale9Enabled(false);
    ASSERT_EQ(plain->getQuads().size(), 1u);
    const V3F_C4B_T2F_Quad& q = plain->getQuads().front();
    const V3F_C4B_T2F_Quad& r = reference->getQuad();
    for (auto [mine, theirs] : {std::pair{&q.bl, &r.bl}, {&q.br, &r.br}, {&q.tl, &r.tl}, {&q.tr, &r.tr}}) {
        EXPECT_FLOAT_EQ(mine->texCoords.u, theirs->texCoords.u);
        EXPECT_FLOAT_EQ(mine->texCoords.v, theirs->texCoords.v);
    }
    // Sliced, the picture's top left corner still comes from the same texture point.
    Scale9Sprite* sliced = Scale9Sprite::createWithSpriteFrame(frame, Rect(5, 2, 10, 6));
    sliced->setPreferredSize(Size(60.f, 30.f));
    ASSERT_EQ(sliced->getQuads().size(), 9u);
    EXPECT_FLOAT_EQ(sliced->getQuads().front().tl.texCoords.u, r.tl.texCoords.u);
    EXPECT_FLOAT_EQ(sliced->getQuads().front().tl.texCoords.v, r.tl.texCoords.v);
    EXPECT_FLOAT_EQ(sliced->getQuads().back().br.texCoords.u, r.br.texCoords.u);
    EXPECT_FLOAT_EQ(sliced->getQuads().back().br.texCoords.v, r.br.texCoords.v);
}

TEST_F(Scale9SpriteTest, ColourOpacityFlipAndGreyState)
{
    Scale9Sprite* sprite = Scale9Sprite::create(uiPicture("s9_30", 30, 30), Rect::ZERO, Rect(10, 10, 10, 10));
    ASSERT_NE(sprite, nullptr);
    sprite->setPreferredSize(Size(60.f, 60.f));
    sprite->setColor(Color3B(255, 0, 0));
    for (const V3F_C4B_T2F_Quad& q : sprite->getQuads()) EXPECT_EQ(q.tr.colors, Color4B(255, 0, 0, 255));
    sprite->setFlippedX(true);
    // Mirrored: the first slice (the picture's left column) now sits at the right edge.
    EXPECT_FLOAT_EQ(sprite->getQuads().front().bl.vertices.x, 60.f);
    EXPECT_EQ(sprite->getState(), Scale9Sprite::State::NORMAL);
    sprite->setState(Scale9Sprite::State::GRAY);
    EXPECT_EQ(sprite->getState(), Scale9Sprite::State::GRAY);
}

TEST_F(Scale9SpriteTest, MissingPicturesAndFramesFailCleanly)
{
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("no_such_frame.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::create(std::string()), nullptr);
    Scale9Sprite* empty = Scale9Sprite::create();
    ASSERT_NE(empty, nullptr);
    empty->setPreferredSize(Size(40.f, 40.f));
    empty->setCapInsets(Rect(1, 1, 1, 1));
    EXPECT_TRUE(empty->getQuads().empty());
}

TEST_F(Scale9SpriteTest, ScaleNineButtonsAndImagesSliceTheirPictures)
{
    std::string picture = uiPicture("s9_30", 30, 30);
    Button* button = Button::create(picture, picture);
    ImageView* image = ImageView::create(picture);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(image, nullptr);
    struct Holder {
        const char* what;
        Widget* widget;
        Scale9Sprite* renderer;
    } holders[] = {{"button", button, button->getRendererNormal()},
                   {"image", image, static_cast<Scale9Sprite*>(image->getVirtualRenderer())}};
    button->setCapInsets(Rect(10, 10, 10, 10));
    button->setScale9Enabled(true);
    image->setScale9Enabled(true);
    image->setCapInsets(Rect(10, 10, 10, 10));
    for (const Holder& h : holders) {
        SCOPED_TRACE(h.what);
        h.widget->setContentSize(Size(120.f, 50.f));
        EXPECT_EQ(h.renderer->getQuads().size(), 9u);
        EXPECT_EQ(gridLines(h.renderer, true), (Cuts{0.f, 10.f, 110.f, 120.f}));
        EXPECT_EQ(gridLines(h.renderer, false), (Cuts{0.f, 10.f, 40.f, 50.f}));
        EXPECT_FLOAT_EQ(h.renderer->getScaleX(), 1.f);
        EXPECT_EQ(h.renderer->getPosition(), Vec2(60.f, 25.f));
    }
    // Off again, the whole picture stretches to the size.
    image->setScale9Enabled(false);
    EXPECT_EQ(holders[1].renderer->getQuads().size(), 1u);
    EXPECT_FLOAT_EQ(holders[1].renderer->getScaleX(), 4.f);
}

} // namespace
