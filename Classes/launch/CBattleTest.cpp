#include "launch/CBattleTest.h"

#include "bigmap/CPublicLayer.h"
#include "gui/OpenScreenStack.h"
#include "launch/BattleTestResult.h"

#include "2d/CCLayer.h"
#include "2d/CCScene.h"
#include "base/CCDirector.h"

void CBattleTest::enter()
{
    // The battle map is not in this build: the screen is an empty layer, and the battle ends at once without
    // a grade, so a battle started from the campaign returns to it through the automatic save.
    auto* scene = cocos2d::Scene::create();
    auto* screen = cocos2d::Layer::create();
    scene->addChild(screen);
    pushOpenScreen(screen, nullptr);
    CPublicLayer::getInstance()->moveToScene(scene);
    cocos2d::Director::getInstance()->replaceScene(scene);
    screen->scheduleOnce(
        [screen](float) {
            removeOpenScreen(screen);
            onBattleTestResult(1, nullptr);
        },
        0.f, "battleEnds");
}
