// The main screen drawn for the sample stage's capital: the city panel filled, the date on the end-turn button
// and two dynamic buttons ringed; the frame is held against a reference picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "BuildPaths.h"
#include "RenderHarness.h"
#include "gui/framework/CPublicLayer.h"
#include "city/CMainUI.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "game/CTurnBased.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "launch/StageGame.h"
#include "common/StagePaths.h"
#include "launch/StartupTables.h"
#include "platform/CCImage.h"
#include "ui/UIButton.h"
#include "ui/UIText.h"
#include "world/CCamp.h"
#include "world/CCampManager.h"
#include "world/CCity.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::pixelAt;

namespace {

const std::string kReference = std::string(VARKELM_SOURCE_DIR) + "/tests/golden/render/main_screen.png";

// The share of pixels whose colour differs from the reference by more than the tolerance in some channel.
double differingShare(Image* shot, Image* reference, int tolerance)
{
    if (shot->getWidth() != reference->getWidth() || shot->getHeight() != reference->getHeight())
        return 1.0;
    int differing = 0;
    for (int y = 0; y < shot->getHeight(); ++y)
        for (int x = 0; x < shot->getWidth(); ++x) {
            const Color4B a = pixelAt(shot, x, y);
            const Color4B b = pixelAt(reference, x, y);
            differing +=
                std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance;
        }
    return static_cast<double>(differing) / (shot->getWidth() * shot->getHeight());
}

// A colour of the gold ring within the box (x0..x1, y0..y1).
bool hasRingPixel(Image* image, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const Color4B c = pixelAt(image, x, y);
            if (c.r > 180 && c.g > 140 && c.b < 140)
                return true;
        }
    return false;
}

class MainScreenRender : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(renderharness::startSampleCampaign()); }
    void TearDown() override
    {
        CMainUI::clearGameState();
        resetWorldState();
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
};

TEST_F(MainScreenRender, TheCapitalsPanelWithTwoRingedButtons)
{
    CCamp* player = CCampManager::getInstance()->getPlayerCamp();
    ASSERT_NE(player, nullptr);
    CCity* capital = player->getCapital();
    ASSERT_NE(capital, nullptr);

    // The desk alone: the city scene under it is not drawn yet, and the world map is the big map's to draw.
    Scene* scene = Scene::create();
    CMainUI* desk = CMainUI::getInstance();
    ASSERT_NE(desk, nullptr) << CMainUI::loadError();
    scene->addChild(desk, 10);
    CPublicLayer::getInstance()->moveToScene(scene);

    // The first two functions the capital offers are new; every other one was opened this turn.
    std::vector<int> open;
    for (int kind = 0; kind < CMainUI::kDynamicCount; ++kind)
        if (desk->isFunctionAvailable(kind))
            open.push_back(kind);
    ASSERT_GE(open.size(), 2u) << "the sample capital offers fewer than two functions";
    for (int kind = 0; kind < CMainUI::kDynamicCount; ++kind)
        desk->setDynamicNewFlag(kind, kind == open[0] || kind == open[1]);
    desk->setDateText(campaignInPlay().year, campaignInPlay().month);
    desk->refreshForCity(capital);
    desk->layoutFunctionButtons();
    desk->backToMainScreen();
    EXPECT_EQ(desk->panelText("cityname")->getString(), capital->getName());
    EXPECT_FALSE(desk->panelText("money")->getString().empty());
    EXPECT_FALSE(desk->yearText()->getString().empty());
    // The satrap's figures are bare numbers without the caption on their row that says what they count.
    for (const auto& [figure, caption] : {std::pair{"prestige_num", "cap_prestige"}, {"notoriety_num", "cap_notoriety"}}) {
        Node* value = desk->panelText(figure);
        Node* label = desk->cityPanel()->getChildByName(caption);
        ASSERT_TRUE(value && label) << figure;
        EXPECT_FALSE(desk->panelText(figure)->getString().empty()) << figure;
        EXPECT_TRUE(label->isVisible()) << caption;
        const Rect v = value->getBoundingBox(), l = label->getBoundingBox();
        EXPECT_NEAR(v.getMidY(), l.getMidY(), 2.f) << caption << " is not on the row of " << figure;
        EXPECT_LT(l.getMaxX(), v.getMinX()) << caption << " runs into " << figure;
    }

    Image* shot = renderharness::renderScene(scene, "main_screen");
    ASSERT_NE(shot, nullptr);
    // The dark blue panel sits at the top left (a sixth of the design here).
    for (const Vec2 at : {Vec2(60, 170), Vec2(100, 140)}) {
        const Color4B panel = pixelAt(shot, int(at.x), int(at.y));
        EXPECT_TRUE(panel.b > panel.g && panel.b > panel.r + 20 && panel.r < 90) << "panel: " << describe(panel);
    }
    // Both laid-out buttons carry the gold ring; the row starts at the left edge, 680 design pixels up.
    EXPECT_TRUE(hasRingPixel(shot, 0, 100, 60, 126)) << "no ring on the dynamic buttons";

    if (std::getenv("VARKELM_UPDATE_REFERENCES")) {
        std::filesystem::create_directories(std::filesystem::path(kReference).parent_path());
        shot->saveToFile(kReference, false);
    }
    auto* reference = new Image();
    ASSERT_TRUE(reference->initWithImageFile(kReference)) << "no reference " << kReference;
    // Text edges may fall a pixel apart between drivers; the layout may not.
    EXPECT_LT(differingShare(shot, reference, 40), 0.02) << "the main screen differs from " << kReference;
    reference->release();
    shot->release();
    desk->hideForWorld();
}

} // namespace
