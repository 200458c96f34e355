#include "launch/CWorldSection.h"

#include "bigmap/CPublicLayer.h"
#include "bigmap/CWorldUI_0.h"
#include "city/CMainUI.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"

namespace {

constexpr int kPublicLayerZ = 9999;
// Over the world map, under the dialogs of the public layer.
constexpr int kMainScreenZ = 10;

} // namespace

void CWorldSection::enter()
{
    auto* scene = cocos2d::Scene::create();
    CWorldUI_0* world = CWorldUI_0::getInstance();
    world->removeFromParentAndCleanup(false);
    scene->addChild(world, 0);
    world->bindCampaign();
    if (CMainUI* desk = CMainUI::existing()) {
        desk->removeFromParentAndCleanup(false);
        scene->addChild(desk, kMainScreenZ);
    }
    CPublicLayer::getInstance()->moveToScene(scene, kPublicLayerZ);
    cocos2d::Director::getInstance()->replaceScene(scene);
}
