#include "launch/CWorldSection.h"

#include "bigmap/BigMapScreen.h"
#include "bigmap/CBigMapUI.h"
#include "gui/framework/CPublicLayer.h"
#include "bigmap/CWorldMapUI.h"
#include "bigmap/CWorldUI_0.h"
#include "city/CMainUI.h"
#include "city/MainScreenLinks.h"
#include "game/TurnServices.h"
#include "story/CAchievementManager.h"

#include "2d/CCScene.h"
#include "base/CCDirector.h"

namespace {

constexpr int kPublicLayerZ = 9999;
// Over the world map, under the dialogs of the public layer.
constexpr int kMainScreenZ = 10;
// The map's campaign controls lie over the map, under the desk that hides them during the player's turn.
constexpr int kBigMapControlsZ = 5;
// The map's picture and the big map's view under everything; the battle screen over the desk.
constexpr int kWorldMapZ = 0;
constexpr int kBattleScreenZ = 20;

// The turn loop and the desk reach the big map's controls once the window's world is up.
void installBigMapControls(cocos2d::Scene* scene)
{
    CBigMapUI* controls = CBigMapUI::getInstance();
    if (controls == nullptr)
        return;
    controls->removeFromParentAndCleanup(false);
    scene->addChild(controls, kBigMapControlsZ);
    controls->loadMapResources();
    turnservices::setBigMap(controls);
    mainscreen::setBigMap(controls);
    setBigMapScreen(&bigMapUIAnswers());
}

CWorldSection::BattleScreenMaker s_battleScreen = nullptr;

void addScreen(cocos2d::Scene* scene, cocos2d::Node* screen, int zOrder)
{
    if (screen == nullptr)
        return;
    screen->removeFromParentAndCleanup(false);
    scene->addChild(screen, zOrder);
}

} // namespace

void CWorldSection::setBattleScreenMaker(BattleScreenMaker maker)
{
    s_battleScreen = maker;
}

void CWorldSection::enter()
{
    auto* scene = cocos2d::Scene::create();
    // The world screen (and with it the campaign clock) exists from here on; it lives in the public layer.
    CWorldUI_0* world = CWorldUI_0::getInstance();
    CWorldMapUI* map = CWorldMapUI::existing();
    if (map) {
        map->setHome(scene, kWorldMapZ);
        if (world == nullptr || !world->isVisible())
            map->returnHome();
    }
    if (world)
        world->bindCampaign();
    addScreen(scene, CMainUI::existing(), kMainScreenZ);
    installBigMapControls(scene);
    if (s_battleScreen)
        addScreen(scene, s_battleScreen(), kBattleScreenZ);
    // The play clock starts anew with the campaign's scene: the menus' time before it is not play time.
    CAchievementManager::getInstance()->restartPlayClock();
    CPublicLayer::getInstance()->moveToScene(scene, kPublicLayerZ);
    cocos2d::Director::getInstance()->replaceScene(scene);
}
