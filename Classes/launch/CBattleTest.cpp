#include "launch/CBattleTest.h"

#include "bigmap/CPublicLayer.h"
#include "gui/CBattleTestUI.h"
#include "gui/OpenScreenStack.h"
#include "launch/BattleTestResult.h"
#include "map/CMapLayer.h"

#include "2d/CCLayer.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"

namespace {

// The battle screen with a new battle layer in its map holder; null without the screen (the battle then
// ends on an empty screen).
CBattleTestUI* openBattleScreen()
{
    CBattleTestUI* screen = CBattleTestUI::getInstance();
    if (screen == nullptr)
        return nullptr;
    screen->makeCurrent();
    CMapLayer::DestroyInstance();
    CMapLayer* layer = CMapLayer::GetInstance();
    screen->mapHolder->removeAllChildren();
    if (layer != nullptr)
        screen->mapHolder->addChild(layer);
    if (screen->getParent() == nullptr)
        CPublicLayer::getInstance()->addChild(screen);
    screen->setVisible(true);
    return screen;
}

void closeBattleScreen(CBattleTestUI* screen)
{
    if (CMapLayer* layer = CMapLayer::GetCurrent()) {
        layer->removeFromParent();
        layer->ReleaseBattle();
        layer->setVisible(false);
    }
    if (screen != nullptr)
        screen->setVisible(false);
}

} // namespace

void CBattleTest::enter()
{
    // No battle is set up on the map yet: the battle screen opens with an empty map, and the battle ends at
    // once without a grade, so a battle started from the campaign returns to it through the automatic save.
    auto* scene = cocos2d::Scene::create();
    auto* screen = cocos2d::Layer::create();
    scene->addChild(screen);
    pushOpenScreen(screen, nullptr);
    CPublicLayer::getInstance()->moveToScene(scene);
    CBattleTestUI* battleScreen = openBattleScreen();
    cocos2d::Director::getInstance()->replaceScene(scene);
    screen->scheduleOnce(
        [screen, battleScreen](float) {
            closeBattleScreen(battleScreen);
            removeOpenScreen(screen);
            onBattleTestResult(1, nullptr);
        },
        0.f, "battleEnds");
}
