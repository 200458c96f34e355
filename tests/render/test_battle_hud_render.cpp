#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderHarness.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "gui/battle/CBattleAllUiManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "map/BattleMapCore.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"
#include "ui/UILayout.h"

using namespace cocos2d;
using renderharness::describe;
using renderharness::near;
using renderharness::pixelAt;

namespace {

const Color4B kGround(70, 110, 60, 255);

class RenderedHud : public CBattleAllUiManager {};

class BattleHudRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        setLanguageId(0);
        setLanguageCode("en");
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
        loadStyleTables();
        resetOpenScreenStack();
        previousLayer = CurrentMapLayer();
        previousHud = CurrentBattleHud();
        CMapLayer::DestroyInstance();
    }
    void TearDown() override
    {
        CMapLayer::DestroyInstance();
        CMapObjectPool::releaseAllMapObjects();
        SetCurrentMapLayer(previousLayer);
        SetCurrentBattleHud(previousHud);
        resetOpenScreenStack();
        StyleTables::get().clear();
    }
    IMapLayerQueries* previousLayer = nullptr;
    IBattleHud* previousHud = nullptr;
};

// The display over an empty battle map (a plain ground: the map draws nothing before a battle is set up), as
// the battle screen shows it when a battle opens: the layer in the map holder, the display made visible.
TEST_F(BattleHudRender, TheDisplayOverAnEmptyBattleMap)
{
    Scene* s = Scene::create();
    auto* hud = new RenderedHud;
    ASSERT_TRUE(hud->init());
    ASSERT_TRUE(hud->BuildUI());
    s->addChild(hud);
    hud->release();
    CMapLayer* layer = CMapLayer::GetInstance();
    ASSERT_NE(layer, nullptr);
    auto* ground = ui::Layout::create();
    ground->setContentSize(Size(renderharness::kWidth, renderharness::kHeight));
    ground->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    ground->setBackGroundColor(Color3B(kGround.r, kGround.g, kGround.b));
    hud->mapHolder->addChild(ground);
    hud->mapHolder->addChild(layer);
    hud->setVisible(true);

    Image* image = renderharness::renderScene(s, "battle_hud");
    ASSERT_NE(image, nullptr);
    // The groups' children are fitted to the window's width, a sixth of the 1920 x 1080 design: the display
    // takes the lowest 180 rows of the 320 x 240 window and the map shows above it.
    const Color4B map = pixelAt(image, 160, 120);
    EXPECT_TRUE(near(map, kGround, 6)) << "map: " << describe(map);
    const Color4B info = pixelAt(image, 160, 170);
    EXPECT_TRUE(near(info, Color4B(54, 46, 33, 255), 14)) << "information panel: " << describe(info);
    const Color4B log = pixelAt(image, 30, 40);
    EXPECT_TRUE(near(log, Color4B(43, 38, 27, 255), 14)) << "log panel: " << describe(log);
    const Color4B above = pixelAt(image, 160, 230);
    EXPECT_TRUE(near(above, kGround, 6)) << "above the design area the map shows: " << describe(above);
    const Color4B endGroup = pixelAt(image, 292, 6);
    EXPECT_FALSE(near(endGroup, kGround, 20)) << "the end group's buttons: " << describe(endGroup);
    image->release();
    hud->removeFromParent();
}

} // namespace

// The result panel as the battle's end shows it: the defeat picture of the field with its text.
TEST_F(BattleHudRender, TheResultPanelOfALostField)
{
    const std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    FileUtils::getInstance()->addSearchPath("res");
    Scene* s = Scene::create();
    auto* hud = new RenderedHud;
    ASSERT_TRUE(hud->init());
    ASSERT_TRUE(hud->BuildUI());
    s->addChild(hud);
    hud->release();
    CMapLayer* layer = CMapLayer::GetInstance();
    ASSERT_NE(layer, nullptr);
    hud->mapHolder->addChild(layer);
    hud->setVisible(true);
    Image* before = renderharness::renderScene(s, "battle_result_hidden");
    ASSERT_NE(before, nullptr);
    layer->ShowBattleResult(4);
    Image* image = renderharness::renderScene(s, "battle_result");
    ASSERT_NE(image, nullptr);
    int changed = 0;
    for (int y = 0; y < renderharness::kHeight; y += 4)
        for (int x = 0; x < renderharness::kWidth; x += 4)
            changed += near(pixelAt(image, x, y), pixelAt(before, x, y), 10) ? 0 : 1;
    EXPECT_GT(changed, 100) << "the panel covers a part of the screen";
    before->release();
    image->release();
    hud->removeFromParent();
    FileUtils::getInstance()->setSearchPaths(paths);
}
