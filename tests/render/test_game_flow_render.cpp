// The campaign's first and last screens on real OpenGL: an illustration page with its caption and more mark,
// an opening story entry, the closing roll half way up and the defeat screen.
#include <gtest/gtest.h>

#include <cstring>

#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "RecordedCampaignStarts.h"
#include "RenderHarness.h"
#include "gui/framework/CPublicLayer.h"
#include "common/Delegate.h"
#include "common/IllustrationManager.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "world/CampaignInPlay.h"
#include "gui/flow/CGameEndAnimationUI.h"
#include "gui/flow/CGameEndUI.h"
#include "gui/flow/CGameOverUI.h"
#include "gui/flow/CGameStartUI.h"
#include "gui/dialogs/CIllustrationsUI.h"
#include "gui/widgets/MyRichScrollView2.h"
#include "gui/flow/GameFlowSections.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "platform/CCImage.h"
#include "system/SetInfo.h"
#include "ui/UILayout.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

// Whether some pixel of the box is far brighter than the ground: drawn text or a mark.
bool hasBrightPixel(Image* image, int x0, int y0, int x1, int y1, int above)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Color4B c = pixelAt(image, x, y);
            if (c.r + c.g + c.b > above)
                return true;
        }
    return false;
}

class GameFlowRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        setLanguageId(0);
        setLanguageCode("en");
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        loadStyleTables();
        resetOpenScreenStack();
        m_previousStarts = setCampaignStarts(&m_starts);
        theSetInfo().reelSpeed = 2;
    }
    void TearDown() override
    {
        setCampaignStarts(m_previousStarts);
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
    Scene* scene()
    {
        Scene* s = Scene::create();
        CPublicLayer::getInstance()->moveToScene(s);
        return s;
    }

private:
    RecordedCampaignStarts m_starts;
    ICampaignStarts* m_previousStarts = nullptr;
};

TEST_F(GameFlowRender, AnIllustrationPageWithItsCaptionAndMoreMark)
{
    Scene* s = scene();
    CIllustrationsUI* viewer = CIllustrationsUI::getInstance();
    ASSERT_NE(viewer, nullptr);
    TIllustrationInfo pages[2];
    for (int k = 0; k < 2; ++k) {
        pages[k].ID = k + 1;
        pages[k].Time = 3;
        std::snprintf(pages[k].Resource, sizeof pages[k].Resource, "illustration_%02d.csb", k);
    }
    TIllustrationEntry entry;
    entry.pages = {&pages[0], &pages[1]};
    CIllustrationManager::getInstance()->setTextCallback(
        new galehold::CFunctionDelegate<const TIllustrationInfo*, char*, int>(
            [](const TIllustrationInfo*, char* buffer, int size) {
                std::snprintf(buffer, static_cast<std::size_t>(size),
                              "<codelist><code color=\"0xffffffff\" size=\"80\">Banners on the road</code></codelist>");
            }));
    viewer->show(entry);
    Image* image = renderharness::renderScene(s, "illustration_page");
    ASSERT_NE(image, nullptr);
    // The page (1440 x 810 design units) sits in the upper half: its sky is the first page's blue.
    const Color4B sky = pixelAt(image, 160, 170);
    EXPECT_TRUE(near(sky, Color4B(90, 120, 170, 255), 30)) << "sky: " << describe(sky);
    // The caption strip along the bottom, with white text on it.
    EXPECT_TRUE(hasBrightPixel(image, 60, 36, 260, 60, 600)) << "no caption text";
    // The more mark at the bottom right.
    EXPECT_TRUE(hasBrightPixel(image, 280, 36, 306, 56, 400)) << "no more mark";
    image->release();
    // A one-line caption stands in the middle of its strip, not along the strip's upper edge.
    const auto worldBox = [](const Node* node) {
        const Vec2 low = node->convertToWorldSpace(Vec2::ZERO);
        const Vec2 high = node->convertToWorldSpace(Vec2(node->getContentSize().width, node->getContentSize().height));
        return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    const Node* strip = viewer->caption()->getParent();
    const auto rows = viewer->caption()->visibleRowLabels();
    ASSERT_EQ(rows.size(), 1u);
    const Rect stripBox = worldBox(strip);
    const Rect lineBox = worldBox(rows.front());
    EXPECT_TRUE(stripBox.containsPoint(Vec2(lineBox.getMidX(), lineBox.getMidY())));
    EXPECT_NEAR(lineBox.getMidY(), stripBox.getMidY(), stripBox.size.height / 8)
        << "the caption's line stands at " << lineBox.getMidY() << " in a strip from " << stripBox.getMinY() << " to "
        << stripBox.getMaxY();
    // The strip is a framed picture: the line begins inside its border, not on the frame's edge.
    const float border = strip->convertToWorldSpace(Vec2(16.f, 0.f)).x - stripBox.getMinX();
    EXPECT_GE(lineBox.getMinX(), stripBox.getMinX() + border)
        << "the caption's line begins at " << lineBox.getMinX() << " in a strip framed from " << stripBox.getMinX()
        << " to " << stripBox.getMinX() + border;
    viewer->closeSilently();
}

TEST_F(GameFlowRender, AnOpeningStoryEntry)
{
    Scene* s = scene();
    stageInPlay().guid = "7A3C19E05B2D4F81";
    CGameStartUI* story = CGameStartUI::getInstance();
    ASSERT_NE(story, nullptr);
    // The story goes on top of the scene that runs: run this one first.
    if (Image* before = renderharness::renderScene(s, "opening_story_before"))
        before->release();
    story->show();
    ASSERT_EQ(story->entries().size(), 3u);
    Image* image = renderharness::renderScene(s, "opening_story");
    ASSERT_NE(image, nullptr);
    // The first entry's picture fills the upper part of the story panel.
    const Color4B sky = pixelAt(image, 160, 180);
    EXPECT_TRUE(near(sky, Color4B(90, 120, 170, 255), 30)) << "picture: " << describe(sky);
    // The skip button at the bottom right.
    const Color4B skip = pixelAt(image, 290, 40);
    EXPECT_FALSE(near(skip, sky, 30)) << "skip button: " << describe(skip);
    // Beside the picture the backdrop is bare: no words of another screen peep out at its sides.
    const int w = static_cast<int>(image->getWidth());
    const int h = static_cast<int>(image->getHeight());
    EXPECT_FALSE(hasBrightPixel(image, w / 80, h * 2 / 5, w / 9, h * 3 / 5, 450)) << "left of the picture";
    EXPECT_FALSE(hasBrightPixel(image, w - w / 9, h * 2 / 5, w - w / 80, h * 3 / 5, 450)) << "right of the picture";
    image->release();
    story->onSkip(nullptr);
    stageInPlay().guid.clear();
}

TEST_F(GameFlowRender, TheClosingRollHalfWayUp)
{
    Scene* s = scene();
    campaignInPlay().year = 205;
    campaignInPlay().month = 3;
    CGameOverUI* roll = CGameOverUI::getInstance();
    ASSERT_NE(roll, nullptr);
    roll->show();
    // Stopped half way: the credits stand in the window.
    roll->container()->stopAllActions();
    roll->container()->setPositionY(roll->riseDistance() * 0.5f);
    // As after the start delay: the cover is off.
    CGameEndAnimationUI* animation = CGameEndAnimationUI::current();
    ASSERT_NE(animation, nullptr);
    animation->getChildren().at(0)->getChildByTag(9000)->setVisible(false);
    Image* image = renderharness::renderScene(s, "closing_roll");
    ASSERT_NE(image, nullptr);
    // The window on the right (1000 of 1920 units, 80 from the edge): dark, with light text on it.
    EXPECT_TRUE(hasBrightPixel(image, 160, 50, 300, 200, 500)) << "no roll text in the window";
    const Color4B mapSide = pixelAt(image, 40, 120);
    EXPECT_FALSE(near(mapSide, Color4B(0, 0, 0, 255), 10)) << "backdrop: " << describe(mapSide);
    image->release();
    animation->onTimelineEnd();
}

TEST_F(GameFlowRender, TheDefeatScreen)
{
    Scene* s = scene();
    CGameEndUI* defeat = CGameEndUI::getInstance();
    ASSERT_NE(defeat, nullptr);
    defeat->show();
    Image* image = renderharness::renderScene(s, "defeat_screen");
    ASSERT_NE(image, nullptr);
    // The banner at the centre and the button below it, on the dark backdrop.
    const Color4B banner = pixelAt(image, 132, 125);
    EXPECT_TRUE(near(banner, Color4B(150, 50, 40, 255), 40)) << "banner: " << describe(banner);
    const Color4B ground = pixelAt(image, 20, 200);
    EXPECT_TRUE(near(ground, Color4B(20, 12, 10, 255), 12)) << "backdrop: " << describe(ground);
    image->release();
    defeat->onReturnClicked(nullptr);
}

} // namespace
