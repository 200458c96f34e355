#include "launch/CWorldSection.h"

#include "bigmap/BigMapScreen.h"
#include "bigmap/CBigMapUI.h"
#include "bigmap/CPublicLayer.h"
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

// Play time counts while the world scene runs: the clock starts anew when it enters, so time spent in the
// menus and the editors before it never lands in one jump.
class PlayClockNode : public cocos2d::Node {
public:
    static PlayClockNode* create()
    {
        auto* node = new PlayClockNode();
        node->init();
        node->autorelease();
        return node;
    }
    void onEnter() override
    {
        Node::onEnter();
        CAchievementManager::getInstance()->restartPlayClock();
        scheduleUpdate();
    }
    void update(float delta) override { CAchievementManager::getInstance()->addFrameTime(delta); }
};

} // namespace

void CWorldSection::enter()
{
    auto* scene = cocos2d::Scene::create();
    CWorldUI_0* world = CWorldUI_0::getInstance();
    world->removeFromParentAndCleanup(false);
    scene->addChild(world, 0);
    scene->addChild(PlayClockNode::create());
    world->bindCampaign();
    installBigMapControls(scene);
    if (CMainUI* desk = CMainUI::existing()) {
        desk->removeFromParentAndCleanup(false);
        scene->addChild(desk, kMainScreenZ);
    }
    CPublicLayer::getInstance()->moveToScene(scene, kPublicLayerZ);
    cocos2d::Director::getInstance()->replaceScene(scene);
}
