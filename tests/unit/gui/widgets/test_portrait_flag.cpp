/*
 * Checks two widgets: a head that stacks a general's portrait, an overlay and a frame, and a
 * banner that shows a camp's colour and title. Heads get their textures by icon id from one static
 * lookup, which the fixture swaps for a recorder and afterwards resets. The banner is set either
 * by palette index or from a camp, and both ways are compared with palette colours. Clones of both
 * are checked for what they keep and what they start without.
 */
#include <gtest/gtest.h>

#include <vector>

#include "2d/CCSprite.h"
#include "2d/CCSpriteFrameCache.h"
#include "../GuiFixture.h"
#include "../../ui/UiTouch.h"
#include "WorldFixture.h"
#include "general/CGeneral.h"
#include "gui/widgets/CCampFlagIcon.h"
#include "gui/widgets/CGeneralHead.h"
#include "ui/UIImageView.h"
#include "ui/UILayout.h"
#include "ui/UIText.h"
#include "world/CCamp.h"

using namespace cocos2d;

namespace {

// Heads built with a lookup that records the icon ids asked for and answers with one 50 x 80 picture.
class GeneralHeadTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        picture = TextureCache::getInstance()->addImage(uiPicture("head_portrait", 50, 80));
        // The lookup is static and the lambda holds this, so it must not outlive the fixture:
        // TearDown replaces it. Every id asked for is kept in order, which lets the tests check
        // the choice of portrait without real files.
        CGeneralHead::setPortraitLookup([this](int id) {
            asked.push_back(id);
            return picture;
        });
    }
    void TearDown() override
    {
        // Null brings back the default lookup, which loads portrait files by id.
        CGeneralHead::setPortraitLookup(nullptr);
        GuiTest::TearDown();
    }

    Texture2D* picture = nullptr;
    std::vector<int> asked;
};

TEST_F(GeneralHeadTest, KindsOutsideTheTableAreClamped)
{
    CGeneralHead* big = CGeneralHead::createHead(-3);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->getSizeKind(), 0);
    EXPECT_EQ(big->getFrameSize(), Size(280.f, 280.f));
    EXPECT_EQ(big->getPortraitSprite()->getContentSize(), Size(258.f, 258.f));
    // A head is placed at half its frame size, 280 / 2 = 140, so its lower left corner lies at the
    // parent's origin.
    EXPECT_EQ(big->getPosition(), Vec2(140.f, 140.f));

    // The last kind, 9, has no size at all: the head and its parts exist but measure zero. 12 is
    // clamped to it.
    CGeneralHead* none = CGeneralHead::createHead(12);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getSizeKind(), 9);
    EXPECT_EQ(none->getFrameSize(), Size::ZERO);
    EXPECT_EQ(none->getPortraitSprite()->getContentSize(), Size::ZERO);
    EXPECT_EQ(none->getOverlay()->getContentSize(), Size::ZERO);
    EXPECT_EQ(none->getPosition(), Vec2::ZERO);

    // Children in drawing order: portrait under the overlay under the frame.
    CGeneralHead* head = CGeneralHead::createHead(5);
    EXPECT_EQ(head->getChildByTag(CGeneralHead::kPortraitTag)->getLocalZOrder(), 1);
    EXPECT_EQ(head->getChildByTag(CGeneralHead::kOverlayTag)->getLocalZOrder(), 4);
    EXPECT_EQ(head->getChildByTag(CGeneralHead::kFrameTag)->getLocalZOrder(), 5);
    EXPECT_FALSE(head->getOverlay()->isVisible());
    head->setOverlayShown(true);
    EXPECT_TRUE(head->getOverlay()->isVisible());
}

TEST_F(GeneralHeadTest, PortraitsAreScaledToThePortraitSide)
{
    CGeneralHead* head = CGeneralHead::createHead(5); // portrait side 110
    head->setPortrait(17);
    EXPECT_EQ(asked, (std::vector<int>{17}));
    EXPECT_EQ(head->getPortraitSprite()->getTexture(), picture);
    // Each axis is scaled on its own, 2.2 across and 1.375 up, so a picture that is not square is
    // stretched to fill the square side.
    EXPECT_FLOAT_EQ(head->getPortraitSprite()->getScaleX(), 110.f / 50.f);
    EXPECT_FLOAT_EQ(head->getPortraitSprite()->getScaleY(), 110.f / 80.f);
}

TEST_F(GeneralHeadTest, WithoutAGeneralTheModeChoosesThePortrait)
{
    CGeneralHead* head = CGeneralHead::createHead(7);
    head->setGeneral(nullptr, 1);
    head->setGeneral(nullptr, 0);
    head->setGeneral(nullptr, 2);
    // Mode 1 asks for icon 3000, modes 0 and 2 for icon 0. The exact list also shows that creating
    // a head asks for nothing.
    EXPECT_EQ(asked, (std::vector<int>{3000, 0, 0}));
}

TEST_F(GeneralHeadTest, FrameStylesShowOrHideTheFrame)
{
    frame("elements/a1/internal_affairs_3_1.png");
    frame("elements/a1/internal_affairs_3_3.png");
    CGeneralHead* head = CGeneralHead::createHead(4);
    // Style 2 only hides the frame; style 0 shows it again with its own picture.
    head->setFrameStyle(2);
    EXPECT_FALSE(head->getFrame()->isVisible());
    head->setFrameStyle(0);
    EXPECT_TRUE(head->getFrame()->isVisible());
    EXPECT_EQ(head->getFrame()->getTextureFile(), "elements/a1/internal_affairs_3_1.png");
    // The unknown state swaps the frame's picture, and leaving it must bring back the one that
    // belongs to style 0.
    head->setUnknownShown(true);
    EXPECT_EQ(head->getFrame()->getTextureFile(), "elements/a1/internal_affairs_3_3.png");
    head->setUnknownShown(false);
    EXPECT_EQ(head->getFrame()->getTextureFile(), "elements/a1/internal_affairs_3_1.png");
    // No portrait was set in this test, so the request for icon 0 comes from the style and unknown
    // calls themselves.
    EXPECT_EQ(asked.back(), 0);
    EXPECT_EQ(head->getFrameSize(), Size(140.f, 140.f)); // the picture does not resize the frame
}

TEST_F(GeneralHeadTest, AClickOnTheFrameReachesTheCallbackWithTheHeadAndPassesThrough)
{
    CGeneralHead* head = CGeneralHead::createHead(6); // covers (0, 0) to (100, 100)
    scene->addChild(head);
    // Without a callback the frame takes no touches; a real one switches them on below.
    head->setClickCallback(nullptr);
    EXPECT_FALSE(head->getFrame()->isTouchEnabled());

    std::vector<Ref*> senders;
    head->setClickCallback([&](Ref* sender) { senders.push_back(sender); });
    EXPECT_TRUE(head->getFrame()->isTouchEnabled());
    // Unswallowed touches also reach whatever lies behind the head.
    EXPECT_FALSE(head->getFrame()->isSwallowTouches());
    UiFinger finger(kHeight);
    finger.tap(50.f, 50.f);
    // The touch lands on the frame, but the callback is given the head that owns it.
    EXPECT_EQ(senders, (std::vector<Ref*>{head}));

    std::vector<ui::Widget::TouchEventType> touches;
    head->setTouchCallback([&](Ref* sender, ui::Widget::TouchEventType type) {
        EXPECT_EQ(sender, head);
        touches.push_back(type);
    });
    finger.tap(50.f, 50.f);
    // A tap that does not move gives just these two events, with no MOVED between them.
    EXPECT_EQ(touches, (std::vector<ui::Widget::TouchEventType>{ui::Widget::TouchEventType::BEGAN,
                                                                ui::Widget::TouchEventType::ENDED}));
}

TEST_F(GeneralHeadTest, ACloneKeepsItsKindWithAnEmptyPortrait)
{
    CGeneralHead* head = CGeneralHead::createHead(8);
    head->setPortrait(5);
    auto* copy = dynamic_cast<CGeneralHead*>(head->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getSizeKind(), 8);
    ASSERT_NE(copy->getPortraitSprite(), nullptr);
    // The copy needs sprites of its own: pointers still aimed at the model would let a change to
    // one head show on the other.
    EXPECT_NE(copy->getPortraitSprite(), head->getPortraitSprite());
    // 58 is the portrait side of kind 8. The model's 50 x 80 picture would have given its own
    // size, so the copy's portrait is blank.
    EXPECT_EQ(copy->getPortraitSprite()->getContentSize(), Size(58.f, 58.f));
    // The getters must agree with the copy's own children, found by tag.
    EXPECT_EQ(copy->getFrame(), copy->getChildByTag(CGeneralHead::kFrameTag));
    EXPECT_EQ(copy->getOverlay(), copy->getChildByTag(CGeneralHead::kOverlayTag));
    copy->setPortrait(6);
    EXPECT_EQ(copy->getPortraitSprite()->getTexture(), picture);
}

TEST(GeneralHeadDefaultLookup, IconIdsNameTheirPortraitFiles)
{
    CGeneralHead::setPortraitLookup(nullptr);
    // Comparing pointers works because the texture cache returns the same texture when a path is
    // asked for again.
    EXPECT_EQ(CGeneralHead::portraitTexture(1),
              TextureCache::getInstance()->addImage("res/generalicon/1.jpg")); // a shipped portrait
}

class CampFlagTest : public WorldFixture {};

// The palette's text colour for the camp colour, and the one the banner writes its title in: whichever of white
// and black stands out more on the cloth, where the palette calls a light colour dark.
struct FlagCase {
    int index;
    Color3B layer;
    Color4B text;
    Color4B title;
};

TEST_F(CampFlagTest, TheLayerTakesThePaletteColourAndTheTitleStaysReadable)
{
    const Color4B white(255, 255, 255, 255), black(0, 0, 0, 255);
    // Entries 87 and 68 are almost the same green, yet the palette gives them opposite text
    // colours; the title is black on both. Entry 4 is another where title and palette differ.
    const FlagCase cases[] = {
        {0, Color3B(255, 255, 255), black, black},  {1, Color3B(3, 3, 161), white, white},
        {87, Color3B(168, 208, 141), white, black}, {68, Color3B(171, 208, 141), black, black},
        {4, Color3B(3, 161, 3), white, black},      {142, Color3B(3, 64, 106), white, white},
        {143, Color3B(3, 64, 106), white, white}, // past the palette: its last entry
        {100000, Color3B(3, 64, 106), white, white},
    };
    CCampFlagIcon* flag = CCampFlagIcon::create();
    ASSERT_NE(flag, nullptr);
    // One banner goes through all the cases, so each call must replace everything the one before
    // it set.
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.index);
        flag->setFlag(c.index, "Title");
        EXPECT_EQ(flag->getColourLayer()->getColor(), c.layer);
        EXPECT_EQ(flag->getTitle()->getTextColor(), c.title);
        EXPECT_EQ(flag->getTitle()->getString(), "Title");

        Color4B text, colour;
        // getCampColors fills both outputs and returns its first argument.
        EXPECT_EQ(getCampColors(&text, c.index, &colour), &text);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(Color3B(colour.r, colour.g, colour.b), c.layer);
    }
}

// The banner holds the whole title: a long leader's name is written smaller, a short one at its own size, and
// the next short one grows back.
TEST_F(CampFlagTest, ALongTitleStaysOnTheBanner)
{
    cocos2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
    CCampFlagIcon* flag = CCampFlagIcon::create();
    ASSERT_NE(flag, nullptr);
    // The title may use nine tenths of the cloth's width.
    const float room = flag->getColourLayer()->getContentSize().width * 0.9f;
    ASSERT_GT(room, 0);
    // The order matters: the titles after the long one show whether a reduced scale is wrongly
    // left behind.
    for (const char* title : {"A", "Dastmor Nerys of the Long Road", "Iskar Ulric", "B"}) {
        SCOPED_TRACE(title);
        flag->setFlag(1, title);
        // The content size leaves out the label's own scale, so the width on screen is the product
        // of the two.
        const float drawn = flag->getTitle()->getContentSize().width * flag->getTitle()->getScale();
        EXPECT_LE(drawn, room + 0.5f);
        if (flag->getTitle()->getContentSize().width <= room) {
            EXPECT_FLOAT_EQ(flag->getTitle()->getScale(), 1.f);
        }
    }
}

TEST_F(CampFlagTest, ANegativeIndexMeansNoCamp)
{
    CCampFlagIcon* flag = CCampFlagIcon::create();
    flag->setFlag(1, "A");
    flag->setFlag(-1, "");
    EXPECT_EQ(flag->getColourLayer()->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(flag->getTitle()->getTextColor(), Color4B(255, 255, 255, 255)); // kept from index 1
    // White could also have been a default, so the check is repeated from index 0, whose title is
    // black: the negative index keeps the title colour that was there.
    flag->setFlag(0, "B");
    flag->setFlag(-7, "");
    EXPECT_EQ(flag->getTitle()->getTextColor(), Color4B(0, 0, 0, 255));
    EXPECT_EQ(flag->getTitle()->getString(), "");

    // Odd starting values prove that both outputs are written. The colour comes back fully
    // transparent here, while the banner itself shows white.
    Color4B text(1, 1, 1, 1), colour(9, 9, 9, 9);
    getCampColors(&text, -1, &colour);
    EXPECT_EQ(text, Color4B(255, 255, 255, 255));
    EXPECT_EQ(colour, Color4B(0, 0, 0, 0));
}

TEST_F(CampFlagTest, OnlyValidCampsShowTheirColourAndTitle)
{
    CCampFlagIcon* flag = CCampFlagIcon::create();
    CCamp* c = camp(1);
    c->color = 2;
    flag->setCamp(c);
    EXPECT_EQ(flag->getColourLayer()->getColor(), Color3B(161, 3, 3));
    EXPECT_FALSE(flag->getTitle()->getString().empty());

    flag->setCamp(nullptr);
    EXPECT_EQ(flag->getColourLayer()->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(flag->getTitle()->getString(), "");

    // The title is filled again first; otherwise the empty one below could be left over from the
    // null camp.
    flag->setCamp(c);
    c->active = 0;
    flag->setCamp(c);
    EXPECT_EQ(flag->getTitle()->getString(), "");

    // A clone shows no camp, and takes the scale its model's slot gave, not the one the model grew to.
    flag->setScale(0.4f);
    // The qualified call goes past the icon's own setScale, so the node is drawn at 0.7 while
    // placedScale stays 0.4.
    flag->cocos2d::Node::setScale(0.7f);
    auto* copy = dynamic_cast<CCampFlagIcon*>(flag->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getTitle()->getString(), "");
    EXPECT_FLOAT_EQ(copy->placedScale(), 0.4f);
}

} // namespace
