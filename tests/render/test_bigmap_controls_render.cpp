// The big map's campaign controls on day 20 of the sample stage: the day dial, the date and the satrap panel
// of the player's capital over an empty scene.
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "2d/CCSprite.h"
#include "base/CCDirector.h"
#include "RenderHarness.h"
#include "bigmap/CBigMapHotspots.h"
#include "bigmap/CBigMapPopmenu.h"
#include "bigmap/CBigMapSprite.h"
#include "bigmap/CBigMapUI.h"
#include "bigmap/CMapCitySprite.h"
#include "bigmap/CMapCitySpriteList.h"
#include "city/CMainUI.h"
#include "cocostudio/CCActionTimeline.h"
#include "game/CTurnBased.h"
#include "general/CGeneral.h"
#include "general/CPortraitManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "launch/StageGame.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UILayout.h"
#include "ui/UIScrollView.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::pixelAt;

namespace {

// Some pixel of the box (x0..x1, y0..y1) that passes the test.
template <class Test> bool anyPixelPassing(Image* image, int x0, int y0, int x1, int y1, Test test)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (test(pixelAt(image, x, y)))
                return true;
    return false;
}

// The pixel of the shot under the middle of the node.
Vec2 pixelOf(const Node* node, const Image* shot)
{
    const Vec2 at = node->convertToWorldSpace(Vec2(node->getContentSize() / 2));
    const Size design = Director::getInstance()->getWinSize();
    return Vec2(at.x / design.width * static_cast<float>(shot->getWidth()),
                at.y / design.height * static_cast<float>(shot->getHeight()));
}

// The screen shown for the sample campaign on a scene of its own.
class BigMapControlsRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderharness::startSampleCampaign());
        scene = Scene::create();
        controls = CBigMapUI::getInstance();
        ASSERT_NE(controls, nullptr);
        scene->addChild(controls);
        controls->loadMapResources();
        controls->openMapUI();
        ASSERT_TRUE(controls->isVisible());
    }
    void TearDown() override
    {
        CBigMapUI::destroyInstance();
        CMainUI::clearGameState();
        resetWorldState();
        resetOpenScreenStack();
        StyleTables::get().clear();
    }

    Scene* scene = nullptr;
    CBigMapUI* controls = nullptr;
};

TEST_F(BigMapControlsRender, DayTwentyWithTheDialDateAndSatrapPanel)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);

    // The portraits come from the portrait manager, which this campaign start does not make.
    const bool ownPortraits = CPortraitManager::getInstance() == nullptr;
    if (ownPortraits)
        CPortraitManager::recreate();
    ASSERT_NE(capital->getSatrap(), nullptr);
    controls->dayDial()->setVisible(true);
    controls->onTurnDay(static_cast<unsigned>(campaignInPlay().year), static_cast<unsigned>(campaignInPlay().month), 20);
    controls->setSatrapPanel(capital);
    EXPECT_EQ(controls->dialTimeline()->getCurrentFrame(), 30);
    EXPECT_FALSE(controls->dateText()->getString().empty());
    EXPECT_FALSE(controls->dayText()->getString().empty());
    // The satrap's figures each stand after the caption on their row that says what they count.
    for (ui::Text* value : {controls->prestigeText(), controls->notorietyText()}) {
        ASSERT_NE(value, nullptr);
        EXPECT_FALSE(value->getString().empty()) << value->getName();
        const std::string captionName = value == controls->prestigeText() ? "cap_prestige" : "cap_notoriety";
        Node* caption = value->getParent()->getChildByName(captionName);
        ASSERT_NE(caption, nullptr) << captionName;
        EXPECT_TRUE(caption->isVisible()) << captionName;
        const Rect v = value->getBoundingBox(), c = caption->getBoundingBox();
        EXPECT_NEAR(v.getMidY(), c.getMidY(), 2.f) << captionName << " is not on the row of " << value->getName();
        EXPECT_LT(c.getMaxX(), v.getMinX()) << captionName << " runs into " << value->getName();
    }

    Image* shot = renderharness::renderScene(scene, "bigmap_controls");
    ASSERT_NE(shot, nullptr);
    const int w = shot->getWidth();
    const int h = shot->getHeight();
    // The dial's brown face lies left of the turn button in the bottom right corner.
    const int dialX = w * 1610 / 1920;
    // The captured frame counts its rows from the bottom, as the design does.
    const int dialY = h * 120 / 1080;
    EXPECT_TRUE(
        anyPixelPassing(shot, dialX - 6, dialY - 6, dialX + 6, dialY + 6,
                        [](const Color4B& c) { return c.r > 50 && c.r < 100 && c.g > 40 && c.g < 90 && c.b < 70; }))
        << "no dial face at " << dialX << ", " << dialY << ": " << describe(pixelAt(shot, dialX, dialY));
    // Its pale needle has gone two thirds of its turn: it points down to the left, not up as on day 0.
    const auto needle = [](const Color4B& c) { return c.r > 200 && c.g > 170 && c.b > 80; };
    EXPECT_TRUE(anyPixelPassing(shot, dialX - 10, dialY - 10, dialX - 3, dialY - 2, needle)) << "no needle down left";
    EXPECT_FALSE(anyPixelPassing(shot, dialX - 1, dialY + 4, dialX + 1, dialY + 10, needle)) << "the needle still up";
    // The satrap's portrait fills the frame in the top left corner; the bare frame is the plain panel blue.
    ASSERT_NE(controls->satrapPortrait()->getTexture(), nullptr);
    const int frameX = w * 110 / 1920;
    const int frameY = h * 980 / 1080;
    EXPECT_TRUE(anyPixelPassing(
        shot, frameX - 8, frameY - 8, frameX + 8, frameY + 8,
        [](const Color4B& c) { return !(c.r == 52 && c.g == 74 && c.b == 110) && c.r + c.g + c.b > 60; }))
        << "no portrait at " << frameX << ", " << frameY << ": " << describe(pixelAt(shot, frameX, frameY));
    shot->release();
    controls->closeMapUI();
    if (ownPortraits)
        CPortraitManager::destroy();
}

TEST_F(BigMapControlsRender, TheSideListNamesThePlayersCities)
{
    controls->onOpenSideList(controls);
    ASSERT_TRUE(controls->sidePanel()->isVisible());
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    size_t shown = 0;
    for (const ui::Button* row : controls->sideListRows())
        shown += row->isVisible();
    EXPECT_EQ(shown, player->getCities().size());

    Image* shot = renderharness::renderScene(scene, "bigmap_side_list");
    ASSERT_NE(shot, nullptr);
    // Each row's button has style 1, the warm brown family.
    for (const ui::Button* row : controls->sideListRows()) {
        const Vec2 at = pixelOf(row, shot);
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        EXPECT_TRUE(anyPixelPassing(
            shot, x - 6, y - 2, x + 6, y + 2,
            [](const Color4B& c) { return c.r > 120 && c.r < 160 && c.g > 55 && c.g < 85 && c.b < 60; }))
            << "no row button " << row->getTag() << " at " << x << ", " << y << ": " << describe(pixelAt(shot, x, y));
    }
    // The centre button names the capital it goes to on a button's warm face, not on the pale field of a
    // search box whose hint the name would seem.
    char capital[128] = "";
    player->getCapital()->formatName(capital, sizeof capital);
    EXPECT_EQ(controls->centreText()->getString(), capital);
    const Vec2 centre = pixelOf(controls->centreButton(), shot);
    const int cx = static_cast<int>(centre.x) - 20, cy = static_cast<int>(centre.y);
    EXPECT_TRUE(anyPixelPassing(shot, cx - 4, cy - 1, cx + 4, cy + 1, [](const Color4B& c) {
        return c.r > 120 && c.r < 170 && c.g > 55 && c.g < 90 && c.b < 60;
    })) << "the centre button's face at " << cx << ", " << cy << ": " << describe(pixelAt(shot, cx, cy));
    shot->release();
    controls->closeMapUI();
}

TEST_F(BigMapControlsRender, TheChooserListsTwoCitiesUnderOneTap)
{
    const auto& sprites = CMapCitySpriteList::getInstance()->sprites();
    ASSERT_GE(sprites.size(), 2u);
    std::vector<BigMapHotspot> hits(2);
    hits[0].sprite = sprites[0];
    hits[1].sprite = sprites[1];
    controls->showTargetChooser(hits);
    ASSERT_TRUE(controls->isChooserShown());

    Image* shot = renderharness::renderScene(scene, "bigmap_chooser");
    ASSERT_NE(shot, nullptr);
    // Two gold entries (style 109), the first above the second.
    std::vector<Vec2> entries;
    for (Node* child : controls->chooserList()->getChildren())
        entries.push_back(pixelOf(child, shot));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_GT(entries[0].y, entries[1].y);
    const auto gold = [](const Color4B& c) { return c.r > 150 && c.g > 110 && c.g < 150 && c.b < 60; };
    for (const Vec2& at : entries) {
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        EXPECT_TRUE(anyPixelPassing(shot, x - 20, y - 2, x + 20, y + 2, gold))
            << "no entry at " << x << ", " << y << ": " << describe(pixelAt(shot, x, y));
    }
    shot->release();
    controls->closeMapUI();
}

// The capital's menu in the player's turn: six commands, the four submenu openers in their own style.
TEST_F(BigMapControlsRender, TheCapitalsMenuInThePlayersTurn)
{
    const CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CMapCitySprite* capital = nullptr;
    for (CMapCitySprite* sprite : CMapCitySpriteList::getInstance()->sprites())
        if (sprite->getCity() == player->getCapital())
            capital = sprite;
    ASSERT_NE(capital, nullptr);
    CTurnBased::getInstance()->phase = 1;
    CBigMapPopmenu* menu = CBigMapPopmenu::getInstance();
    menu->openFor(capital);
    ASSERT_EQ(menu->shownRow(), 4);
    ASSERT_TRUE(controls->isChooserShown());

    Image* shot = renderharness::renderScene(scene, "bigmap_capital_menu");
    ASSERT_NE(shot, nullptr);
    std::vector<std::pair<int, Vec2>> entries;
    for (Node* child : controls->chooserList()->getChildren())
        entries.emplace_back(child->getTag(), pixelOf(child, shot));
    ASSERT_EQ(entries.size(), 6u);
    const auto gold = [](const Color4B& c) { return c.r > 150 && c.g > 110 && c.g < 150 && c.b < 60; };
    const auto brown = [](const Color4B& c) { return c.r > 120 && c.r < 160 && c.g > 55 && c.g < 85 && c.b < 60; };
    EXPECT_GT(entries.front().second.y, entries.back().second.y);
    // The list scrolls: the entries below its window are clipped.
    const Vec2 listBottom =
        pixelOf(controls->chooserList(), shot) -
        Vec2(0, controls->chooserList()->getContentSize().height / 2 * static_cast<float>(shot->getHeight()) / 1080.f);
    int checked = 0, openers = 0;
    for (const auto& [command, at] : entries) {
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        if (at.y < listBottom.y + 4)
            continue;
        ++checked;
        openers += command >= 33 && command <= 36;
        // The commands are gold (style 109), the submenu openers brown (style 110).
        const bool opener = command >= 33 && command <= 36;
        EXPECT_TRUE(anyPixelPassing(shot, x - 20, y - 2, x + 20, y + 2, opener ? brown : gold))
            << "entry " << command << " at " << x << ", " << y << ": " << describe(pixelAt(shot, x, y));
        EXPECT_FALSE(anyPixelPassing(shot, x - 20, y - 2, x + 20, y + 2, opener ? gold : brown)) << command;
    }
    EXPECT_GE(checked, 4);
    EXPECT_GE(openers, 2);
    shot->release();
    menu->close();
    controls->closeMapUI();
}

} // namespace
