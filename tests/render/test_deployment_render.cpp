/*
 * Builds a small battle with three units on each side, takes it through the deployment steps and
 * compares pictures taken between them. The map layer hangs inside the battle screen's map holder,
 * and each call of Update(0) lets the deployment take its next step before a picture is drawn. No
 * stored picture is used: each step must only change enough pixels against the one before. The
 * test replaces the process-wide map layer, battle screen, deployment maker and search paths, so
 * it saves them first and puts them back at the end.
 */
#include <gtest/gtest.h>

#include "2d/CCScene.h"
#include "2d/CCSpriteFrameCache.h"
#include "RenderHarness.h"
#include "common/LanguageId.h"
#include "common/LanguageManager.h"
#include "general/CArmyTypeManager.h"
#include "gui/battle/CBattleAllUiManager.h"
#include "gui/framework/OpenScreenStack.h"
#include "gui/framework/StyleTables.h"
#include "map/ArmySetupFile.h"
#include "map/CCorps.h"
#include "map/CFieldFightLayout.h"
#include "map/CMapLayer.h"
#include "map/CMapObjectPool.h"
#include "map/CReinforcementMember.h"
#include "map/FieldLayoutDeployment.h"
#include "platform/CCFileUtils.h"
#include "platform/CCImage.h"

#include <memory>
#include <vector>

using namespace cocos2d;
using renderharness::near;
using renderharness::pixelAt;

namespace {

class DeploymentHud : public CBattleAllUiManager {};

// Reads every second pixel in both directions, a quarter of the picture, so a result of 200 stands
// for about 800 changed pixels. Differences within the tolerance of 10 do not count.
int changedPixels(Image* a, Image* b)
{
    int changed = 0;
    for (int y = 0; y < renderharness::kHeight; y += 2)
        for (int x = 0; x < renderharness::kWidth; x += 2)
            changed += near(pixelAt(a, x, y), pixelAt(b, x, y), 10) ? 0 : 1;
    return changed;
}

} // namespace

// The battle screen while the sides deploy on the sample field: first the question of how to place the
// units, then, placing by hand, the unit rows and the bubble naming the unit to place.
TEST(DeploymentRender, ThePromptThenTheRowsAndTheBubble)
{
    setLanguageId(0);
    setLanguageCode("en");
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("res/elements/a1.plist");
    loadStyleTables();
    resetOpenScreenStack();
    const std::vector<std::string> paths = FileUtils::getInstance()->getSearchPaths();
    FileUtils::getInstance()->addSearchPath("res");
    IMapLayerQueries* previousLayer = CurrentMapLayer();
    IBattleHud* previousHud = CurrentBattleHud();
    // Setting the maker returns the one it replaces, which is kept to be restored at the end.
    const DeploymentMaker previousMaker = SetDeploymentMaker(nullptr);
    CMapLayer::DestroyInstance();
    CArmyTypeManager::getInstance()->load();
    InstallFieldLayouts();
    std::vector<std::unique_ptr<CReinforcementMember>> members;
    CCorps sides[2];
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 3; ++i) {
            // Ids run 0, 1, 2 for the first side and 10, 11, 12 for the second, so no two units
            // share one. The types alternate 1, 23, 1 within a side.
            battleArmy army;
            army.id = 10 * side + i;
            army.armyType = i % 2 ? 23 : 1;
            army.number = 2000;
            // The vector owns the members while the corps hold plain pointers to them, so it must
            // live as long as the layer uses the corps.
            members.push_back(std::make_unique<CReinforcementMember>(army));
            sides[side].m_members.push_back(members.back().get());
        }

    Scene* s = Scene::create();
    auto* hud = new DeploymentHud;
    ASSERT_TRUE(hud->init());
    ASSERT_TRUE(hud->BuildUI());
    s->addChild(hud);
    // The scene has retained the screen, so giving up the reference from new leaves the scene as
    // its owner.
    hud->release();
    CMapLayer* layer = CMapLayer::GetInstance();
    ASSERT_NE(layer, nullptr);
    hud->mapHolder->addChild(layer);
    hud->setVisible(true);
    layer->Init("battlefiled1.sgm", &sides[0], 1, &sides[1], 2, 0, 0, 1, -1, nullptr, nullptr);
    ASSERT_FALSE(layer->SetupFailed());
    // Taken before the first update, because that update brings up the prompt.
    Image* before = renderharness::renderScene(s, "deployment_before");
    layer->Update(0);
    Image* asked = renderharness::renderScene(s, "deployment_prompt");
    auto* deployment = dynamic_cast<CFieldLayoutDeployment*>(layer->m_fieldLayout);
    ASSERT_NE(deployment, nullptr);
    deployment->Layout()->OnPromptButton(2); // by hand
    // The answer shows on screen only after another update, so the third picture waits for it.
    layer->Update(0);
    Image* rows = renderharness::renderScene(s, "deployment_rows");
    ASSERT_TRUE(before && asked && rows);
    EXPECT_GT(changedPixels(before, asked), 200) << "the prompt shows";
    EXPECT_GT(changedPixels(asked, rows), 200) << "the prompt gives way to the rows and the bubble";
    before->release();
    asked->release();
    rows->release();

    // The layer goes first, while the screen that holds it still exists. Removing the screen from
    // the scene then drops its last reference, so hud must not be used afterwards.
    CMapLayer::DestroyInstance();
    CMapObjectPool::releaseAllMapObjects();
    hud->removeFromParent();
    SetDeploymentMaker(previousMaker);
    SetCurrentMapLayer(previousLayer);
    SetCurrentBattleHud(previousHud);
    FileUtils::getInstance()->setSearchPaths(paths);
    resetOpenScreenStack();
    StyleTables::get().clear();
}
